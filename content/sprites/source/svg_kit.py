"""Small helpers for writing the game's SVG sprites.

Everything here emits only what the game's rasteriser understands: paths, basic shapes,
solid fills, linear and radial gradients, strokes, opacity and transforms. No text, filters,
masks, clip paths, patterns, <use> or CSS classes: the game would silently drop them.
"""

import math


def hex_to_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, amount):
    """Colour between a (amount 0) and b (amount 1)."""
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * amount for x, y in zip(ra, rb)))


def lighter(colour, amount):
    return mix(colour, "#FFFFFF", amount)


def darker(colour, amount):
    return mix(colour, "#000000", amount)


def num(value):
    """Short decimal text for coordinates."""
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Sprite:
    """One SVG document: a design size in pixels of the 1080 x 1920 canvas and a viewBox."""

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    # Gradients are always written in user space: the game's rasteriser paints a gradient given in
    # bounding-box units with its last colour only. `box` (x, y, w, h) is the shape the gradient is
    # laid over; the other coordinates are fractions of it, as bounding-box units would be.
    def linear(self, stops, box, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        bx, by, bw, bh = box
        gid = self.new_id("l")
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="userSpaceOnUse">'
                         '%s</linearGradient>' % (gid, num(bx + x1 * bw), num(by + y1 * bh), num(bx + x2 * bw),
                                                  num(by + y2 * bh), _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, box, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        bx, by, bw, bh = box
        gid = self.new_id("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s" gradientUnits="userSpaceOnUse">'
                         '%s</radialGradient>' % (gid, num(bx + cx * bw), num(by + cy * bh), num(r * max(bw, bh)),
                                                  num(bx + fx * bw), num(by + fy * bh), _stops(stops)))
        return "url(#%s)" % gid

    def add(self, element):
        self.body.append(element)
        return self

    def text(self):
        vx, vy, vw, vh = self.view
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">' % (
            self.width, self.height, num(vx), num(vy), num(vw), num(vh))]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def _stops(stops):
    parts = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        extra = "" if opacity == 1 else ' stop-opacity="%s"' % num(opacity)
        parts.append('<stop offset="%s" stop-color="%s"%s/>' % (num(offset), colour, extra))
    return "".join(parts)


def attrs(fill=None, stroke=None, width=None, opacity=None, join=None, cap=None, rule=None, dash=None,
          transform=None, fill_opacity=None, stroke_opacity=None):
    parts = []
    parts.append(' fill="%s"' % (fill if fill is not None else "none"))
    if fill_opacity is not None:
        parts.append(' fill-opacity="%s"' % num(fill_opacity))
    if stroke is not None:
        parts.append(' stroke="%s"' % stroke)
        if width is not None:
            parts.append(' stroke-width="%s"' % num(width))
        if join:
            parts.append(' stroke-linejoin="%s"' % join)
        if cap:
            parts.append(' stroke-linecap="%s"' % cap)
        if dash:
            parts.append(' stroke-dasharray="%s"' % dash)
        if stroke_opacity is not None:
            parts.append(' stroke-opacity="%s"' % num(stroke_opacity))
    if opacity is not None and opacity != 1:
        parts.append(' opacity="%s"' % num(opacity))
    if rule:
        parts.append(' fill-rule="%s"' % rule)
    if transform:
        parts.append(' transform="%s"' % transform)
    return "".join(parts)


def rect(x, y, w, h, r=0, **style):
    corner = ' rx="%s" ry="%s"' % (num(r), num(r)) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (num(x), num(y), num(w), num(h), corner, attrs(**style))


def circle(cx, cy, r, **style):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r), attrs(**style))


def ellipse(cx, cy, rx, ry, **style):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (num(cx), num(cy), num(rx), num(ry), attrs(**style))


def path(d, **style):
    return '<path d="%s"%s/>' % (d, attrs(**style))


def polygon(points, **style):
    return '<polygon points="%s"%s/>' % (" ".join("%s,%s" % (num(x), num(y)) for x, y in points), attrs(**style))


def line(x1, y1, x2, y2, **style):
    style.setdefault("cap", "round")
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (num(x1), num(y1), num(x2), num(y2), attrs(**style))


def group(children, transform=None, opacity=None):
    extra = ""
    if transform:
        extra += ' transform="%s"' % transform
    if opacity is not None and opacity != 1:
        extra += ' opacity="%s"' % num(opacity)
    return "<g%s>%s</g>" % (extra, "".join(children))


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    result = []
    for k in range(points * 2):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(rotation + k * 180 / points)
        result.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return result


def rounded_polygon_path(points, radius):
    """Closed path through the points with every corner rounded by a quadratic curve."""
    count = len(points)
    parts = []
    for k in range(count):
        px, py = points[k - 1]
        cx, cy = points[k]
        nx, ny = points[(k + 1) % count]
        d1 = math.hypot(cx - px, cy - py)
        d2 = math.hypot(nx - cx, ny - cy)
        r1 = min(radius, d1 / 2) / d1
        r2 = min(radius, d2 / 2) / d2
        ax, ay = cx + (px - cx) * r1, cy + (py - cy) * r1
        bx, by = cx + (nx - cx) * r2, cy + (ny - cy) * r2
        parts.append(("M" if k == 0 else "L") + "%s %s" % (num(ax), num(ay)))
        parts.append("Q%s %s %s %s" % (num(cx), num(cy), num(bx), num(by)))
    return " ".join(parts) + " Z"


def arc_path(cx, cy, r, start_deg, end_deg):
    """Open circular arc, angles in degrees clockwise from +x (screen coordinates)."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (num(x0), num(y0), num(r), num(r), large, num(x1), num(y1))


def pie_path(cx, cy, r, start_deg, end_deg):
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    return "M%s %s L%s %s A%s %s 0 %d 1 %s %s Z" % (num(cx), num(cy), num(x0), num(y0), num(r), num(r), large,
                                                    num(x1), num(y1))


def ring_path(cx, cy, outer, inner):
    """A ring as one path (draw with fill-rule evenodd)."""
    def full(r):
        return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
            num(cx - r), num(cy), num(r), num(r), num(cx + r), num(cy), num(r), num(r), num(cx - r), num(cy))
    return full(outer) + " " + full(inner)


def dashed_rounded_rect(x, y, w, h, r, dash, stroke, width):
    """A dashed rounded-rectangle outline built from separate strokes: the rasteriser's own
    dashing of a closed path leaves one side solid. Corners are whole arcs, sides are dashed."""
    parts = []
    corners = [(x + r, y + r, 180), (x + w - r, y + r, 270), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90)]
    for cx, cy, start in corners:
        parts.append(path(arc_path(cx, cy, r, start, start + 90), stroke=stroke, width=width, cap="round"))
    sides = [((x + r, y), (x + w - r, y)), ((x + w, y + r), (x + w, y + h - r)),
             ((x + w - r, y + h), (x + r, y + h)), ((x, y + h - r), (x, y + r))]
    for (x0, y0), (x1, y1) in sides:
        length = math.hypot(x1 - x0, y1 - y0)
        count = max(1, int(round(length / (2 * dash))))
        period = length / count
        for k in range(count):
            # Dashes sit in the middle of each period so the gaps meet the corner arcs.
            t0 = (k * period + period * 0.25) / length
            t1 = (k * period + period * 0.75) / length
            parts.append(line(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0, x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1,
                              stroke=stroke, width=width))
    return parts
