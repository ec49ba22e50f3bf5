"""Shared drawing pieces of the board items: badges, bombs, rockets, cats, bubbles."""

import math

from svg_kit import (circle, darker, ellipse, group, lighter, line, path, polygon, rect, rounded_polygon_path,
                     star_points)

OUTLINE = "#2B2250"
BADGE = "#1E1A3C"


def badge(sprite, cx=50, cy=50, r=21):
    """The dark round badge on which the game writes a timed item's countdown number."""
    fill = sprite.radial([(0, "#3A3468"), (1, BADGE)], (cx - r, cy - r, 2 * r, 2 * r), cx=0.5, cy=0.35, r=0.7)
    sprite.add(circle(cx, cy + 2, r + 3, fill="#000000", opacity=0.25))
    sprite.add(circle(cx, cy, r + 3, fill="#FFFFFF"))
    sprite.add(circle(cx, cy, r, fill=fill))


def sphere(sprite, cx, cy, r, base, outline=OUTLINE):
    fill = sprite.radial([(0, lighter(base, 0.45)), (0.55, base), (1, darker(base, 0.3))], (cx - r, cy - r, 2 * r, 2 * r), cx=0.38, cy=0.32, r=0.75)
    sprite.add(circle(cx, cy, r + 2.5, fill=outline))
    sprite.add(circle(cx, cy, r, fill=fill))
    sprite.add(ellipse(cx - r * 0.38, cy - r * 0.45, r * 0.28, r * 0.16, fill="#FFFFFF", opacity=0.7,
                       transform="rotate(-35 %g %g)" % (cx - r * 0.38, cy - r * 0.45)))


def spark(sprite, cx, cy, size=9):
    sprite.add(path(rounded_polygon_path(star_points(cx, cy, size, size * 0.42, 6, -90), 1), fill="#FFB938"))
    sprite.add(path(rounded_polygon_path(star_points(cx, cy, size * 0.55, size * 0.25, 6, -60), 0.5), fill="#FFF4C2"))


def bomb(sprite, cx, cy, r, base, fuse_colour="#6B5A3E"):
    """A round bomb with a cap, a curled fuse and a spark, cap towards the upper right."""
    sphere(sprite, cx, cy, r, base)
    angle = math.radians(-45)
    capx, capy = cx + (r - 2) * math.cos(angle), cy + (r - 2) * math.sin(angle)
    sprite.add(rect(capx - 7, capy - 6, 14, 12, 3, fill="#5D6275", stroke=OUTLINE, width=2.5,
                    transform="rotate(45 %g %g)" % (capx, capy)))
    fx, fy = capx + 5, capy - 5
    sprite.add(path("M%g %g Q%g %g %g %g" % (fx, fy, fx + 10, fy - 2, fx + 9, fy - 12), stroke=fuse_colour, width=3.5,
                    cap="round"))
    spark(sprite, fx + 9, fy - 13, 8)


def rocket(sprite, cx, cy, length, angle, body="#F2F4FA", accent="#E8524A", window="#3CB4E6", flame=True):
    """A rocket centred on (cx, cy), nose pointing at `angle` degrees (0 = up, clockwise)."""
    s = length / 60.0
    parts = []
    if flame:
        parts.append(path("M-6 22 Q0 42 6 22 Z", fill="#FFB938"))
        parts.append(path("M-3 22 Q0 33 3 22 Z", fill="#FFF0B0"))
    parts.append(path("M-9 10 L-18 24 L-8 21 Z", fill=accent, stroke=OUTLINE, width=2.2, join="round"))
    parts.append(path("M9 10 L18 24 L8 21 Z", fill=accent, stroke=OUTLINE, width=2.2, join="round"))
    parts.append(path("M0 -30 C12 -20 12 4 9 22 H-9 C-12 4 -12 -20 0 -30 Z", fill=body, stroke=OUTLINE, width=2.5,
                      join="round"))
    parts.append(path("M0 -30 C6 -25 8.5 -19 9.6 -14 H-9.6 C-8.5 -19 -6 -25 0 -30 Z", fill=accent))
    parts.append(circle(0, -2, 5.5, fill=window, stroke=OUTLINE, width=2))
    parts.append(circle(-1.6, -3.6, 1.8, fill="#FFFFFF", opacity=0.8))
    parts.append(path("M-8 -12 C-9 0 -8 10 -7 18", stroke="#FFFFFF", width=2, opacity=0.6, cap="round"))
    sprite.add(group(parts, transform="translate(%g %g) rotate(%g) scale(%g)" % (cx, cy, angle, s)))


CAT_SKINS = [
    # fur, darker patch or stripes, muzzle, ear inside
    {"fur": "#F5A742", "mark": "#D97B22", "muzzle": "#FFE3BC", "ear": "#FFB7A8", "style": "stripes"},
    {"fur": "#A3ABBF", "mark": "#7D8499", "muzzle": "#F1F3F8", "ear": "#F3B5C4", "style": "plain"},
    {"fur": "#FFF4E6", "mark": "#3E3A4A", "muzzle": "#FFFFFF", "ear": "#FFC0C8", "style": "patch"},
]


def cat_face(cx, cy, size, skin, eyes_open=True):
    """The head of a small cat as a list of shapes (about `size` px wide)."""
    s = size / 40.0
    fur, mark = skin["fur"], skin["mark"]
    t = "translate(%g %g) scale(%g)" % (cx, cy, s)
    parts = [
        path("M-17 -6 L-16 -22 L-5 -15 Z", fill=fur, stroke=OUTLINE, width=2.2, join="round"),
        path("M17 -6 L16 -22 L5 -15 Z", fill=fur, stroke=OUTLINE, width=2.2, join="round"),
        path("M-14 -9 L-14 -18 L-8 -14 Z", fill=skin["ear"]),
        path("M14 -9 L14 -18 L8 -14 Z", fill=skin["ear"]),
        ellipse(0, 0, 19, 16, fill=fur, stroke=OUTLINE, width=2.2),
    ]
    if skin["style"] == "stripes":
        parts += [path("M-4 -15.5 Q-3 -11 -3 -9 M4 -15.5 Q3 -11 3 -9 M0 -16 V-10", stroke=mark, width=2.2,
                       cap="round"),
                  path("M-18 -2 H-13 M-18.5 2 H-13.5 M18 -2 H13 M18.5 2 H13.5", stroke=mark, width=1.8, cap="round")]
    elif skin["style"] == "patch":
        parts += [path("M2 -15.7 Q12 -16 16 -8 Q10 -4 4 -7 Q1 -11 2 -15.7 Z", fill=mark)]
    parts += [ellipse(0, 6, 9, 6.5, fill=skin["muzzle"])]
    if eyes_open:
        parts += [ellipse(-7, -1, 3.2, 4, fill=OUTLINE), ellipse(7, -1, 3.2, 4, fill=OUTLINE),
                  circle(-6, -2.5, 1.3, fill="#FFFFFF"), circle(8, -2.5, 1.3, fill="#FFFFFF")]
    else:
        parts += [path("M-10 -1 Q-7 2 -4 -1 M4 -1 Q7 2 10 -1", stroke=OUTLINE, width=2, cap="round")]
    parts += [
        path("M-2.2 3.5 H2.2 L0 6 Z", fill="#F27A93", join="round", stroke="#F27A93", width=1),
        path("M0 6 Q-2 9 -4.5 8 M0 6 Q2 9 4.5 8", stroke=OUTLINE, width=1.5, cap="round"),
        ellipse(-12, 5, 3, 1.8, fill="#FF8FA3", opacity=0.55),
        ellipse(12, 5, 3, 1.8, fill="#FF8FA3", opacity=0.55),
        path("M-10 5 L-22 3 M-10 7 L-21 9 M10 5 L22 3 M10 7 L21 9", stroke=OUTLINE, width=1, opacity=0.6,
             cap="round"),
    ]
    return group(parts, transform=t)


def cat_body(cx, cy, size, skin):
    """Body with paws, drawn under the head."""
    s = size / 40.0
    fur = skin["fur"]
    parts = [
        path("M12 6 Q26 2 22 -10", stroke=OUTLINE, width=7, cap="round"),
        path("M12 6 Q26 2 22 -10", stroke=fur, width=3.5, cap="round"),
        ellipse(0, 4, 15, 12, fill=fur, stroke=OUTLINE, width=2.2),
        ellipse(0, 6, 8, 7, fill=skin["muzzle"]),
        ellipse(-7, 14, 5, 3.5, fill=fur, stroke=OUTLINE, width=2),
        ellipse(7, 14, 5, 3.5, fill=fur, stroke=OUTLINE, width=2),
    ]
    return group(parts, transform="translate(%g %g) scale(%g)" % (cx, cy, s))


def bubble(sprite, cx, cy, r, tint="#BDEBFF", rim="#E6F8FF", thick=False):
    """A clear soap bubble (drawn over what is inside it)."""
    fill = sprite.radial([(0, tint, 0), (0.75, tint, 0.06), (1, tint, 0.55)], (cx - r, cy - r, 2 * r, 2 * r), cx=0.5, cy=0.5, r=0.5)
    sprite.add(circle(cx, cy, r, fill=fill))
    sprite.add(circle(cx, cy, r, stroke=rim, width=3.5 if thick else 2.5, opacity=0.95))
    if thick:
        sprite.add(circle(cx, cy, r - 6, stroke=rim, width=2, opacity=0.6))
    sprite.add(path("M%g %g A%g %g 0 0 1 %g %g" % (cx - r * 0.72, cy - r * 0.2, r * 0.75, r * 0.75, cx - r * 0.2,
                                                    cy - r * 0.72), stroke="#FFFFFF", width=5, cap="round",
                    opacity=0.85))
    sprite.add(circle(cx + r * 0.55, cy + r * 0.5, r * 0.07, fill="#FFFFFF", opacity=0.8))


def rivet(sprite, cx, cy, r=3.6, colour="#D9DEE8"):
    sprite.add(circle(cx, cy + 0.8, r, fill="#3D4354", opacity=0.7))
    sprite.add(circle(cx, cy, r, fill=colour))
    sprite.add(circle(cx - r * 0.3, cy - r * 0.3, r * 0.4, fill="#FFFFFF", opacity=0.8))


def crack(points, colour="#FFFFFF", width=2.2, opacity=0.9):
    d = "M" + " L".join("%g %g" % p for p in points)
    return path(d, stroke=colour, width=width, cap="round", join="round", opacity=opacity)


def arrow_head(x, y, angle, size, fill):
    pts = [(0, -size), (size * 0.9, size * 0.4), (-size * 0.9, size * 0.4)]
    return polygon(pts, fill=fill, transform="translate(%g %g) rotate(%g)" % (x, y, angle))


def snowflake(cx, cy, r, colour="#FFFFFF", width=3):
    parts = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append(line(cx, cy, x, y, stroke=colour, width=width))
        bx, by = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(45)
            parts.append(line(bx, by, bx + r * 0.32 * math.cos(b), by + r * 0.32 * math.sin(b), stroke=colour,
                              width=width * 0.8))
    return group(parts)
