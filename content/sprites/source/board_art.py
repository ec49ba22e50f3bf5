"""Board art: the seven block colours, the empty cell, the panel, the frame tiles and markers."""

from catalogue import add, alias
from svg_kit import (Sprite, circle, dashed_rounded_rect, darker, group, lighter, path, rect,
                     ring_path, rounded_polygon_path, star_points)

PANEL = "#201C4B"
CELL_TOP = "#27245A"
CELL_BOTTOM = "#34317A"
FRAME_OUTER = "#F0A93A"
FRAME_BRIGHT = "#FFE7A3"

# BlockColor BC_0 ... BC_6, with the inner mark that tells them apart without colour.
BLOCK_COLOURS = [
    ("red", "#E8524A", "dot"),
    ("orange", "#F59E2E", "ring"),
    ("yellow", "#F6D43C", "bar"),
    ("green", "#5CC46A", "cross"),
    ("sky", "#3CB4E6", "triangle"),
    ("blue", "#4A6FE0", "diamond"),
    ("purple", "#B45CE0", "star"),
]


def mark_shapes(kind, cx, cy, size, fill):
    """The light inner mark of a block colour, centred on (cx, cy); size is about its width."""
    s = size / 30.0
    if kind == "dot":
        return [circle(cx, cy, 11 * s, fill=fill)]
    if kind == "ring":
        return [path(ring_path(cx, cy, 13 * s, 6.5 * s), fill=fill, rule="evenodd")]
    if kind == "bar":
        return [rect(cx - 16 * s, cy - 5.5 * s, 32 * s, 11 * s, 5.5 * s, fill=fill)]
    if kind == "cross":
        return [rect(cx - 15 * s, cy - 5 * s, 30 * s, 10 * s, 4 * s, fill=fill),
                rect(cx - 5 * s, cy - 15 * s, 10 * s, 30 * s, 4 * s, fill=fill)]
    if kind == "triangle":
        pts = [(cx, cy - 14 * s), (cx + 14 * s, cy + 11 * s), (cx - 14 * s, cy + 11 * s)]
        return [path(rounded_polygon_path(pts, 4 * s), fill=fill)]
    if kind == "diamond":
        pts = [(cx, cy - 15 * s), (cx + 14 * s, cy), (cx, cy + 15 * s), (cx - 14 * s, cy)]
        return [path(rounded_polygon_path(pts, 3.5 * s), fill=fill)]
    if kind == "star":
        return [path(rounded_polygon_path(star_points(cx, cy, 16 * s, 7 * s), 2 * s), fill=fill)]
    raise ValueError(kind)


def block_body(sprite, base, x=4, y=4, size=92, radius=16):
    """The shared rounded block: darker bottom edge, light top bevel, soft shine."""
    edge = darker(base, 0.28)
    body = sprite.linear([(0, lighter(base, 0.22)), (0.55, base), (1, darker(base, 0.06))], (x, y, size, size - 7))
    sprite.add(rect(x, y, size, size, radius, fill=edge))
    sprite.add(rect(x, y, size, size - 7 * size / 92, radius, fill=body))
    sprite.add(rect(x + 8 * size / 92, y + 5 * size / 92, size - 16 * size / 92, 14 * size / 92,
                    7 * size / 92, fill="#FFFFFF", opacity=0.32))
    sprite.add(rect(x + 1.5, y + 1.5, size - 3, size - 8.5 * size / 92, radius - 1.5, stroke=lighter(base, 0.35),
                    width=1.5, opacity=0.6))


def block_sprite(base, mark):
    sprite = Sprite(100, 100)
    block_body(sprite, base)
    shadow = darker(base, 0.35)
    light = lighter(base, 0.78)
    sprite.add(group(mark_shapes(mark, 50, 49, 30, shadow), transform="translate(0 2.5)", opacity=0.55))
    for shape in mark_shapes(mark, 50, 47, 30, light):
        sprite.add(shape)
    return sprite


def grid_cell():
    sprite = Sprite(100, 100)
    inset = sprite.linear([(0, CELL_TOP), (1, CELL_BOTTOM)], (5, 5, 90, 90))
    sprite.add(rect(5, 5, 90, 90, 14, fill=inset))
    # Inner shadow along the top edge, light lip along the bottom: the cell reads as sunk in.
    sprite.add(path("M5 22 V19 Q5 5 19 5 H81 Q95 5 95 19 V22 Q95 12 81 12 H19 Q5 12 5 22 Z", fill="#120F33",
                    opacity=0.55))
    sprite.add(path("M8 84 Q8 92 19 92 H81 Q92 92 92 84 V86 Q92 95 81 95 H19 Q8 95 8 86 Z", fill="#5A57A8",
                    opacity=0.6))
    return sprite


def panel_background():
    sprite = Sprite(100, 100)
    sprite.add(rect(0, 0, 100, 100, fill=PANEL))
    return sprite


# Frame tiles. A tile is 140 x 140 design pixels centred on its cell (the cell is the middle
# 100 x 100), so that a board cell's tile can draw the frame just outside the cell. The frame
# band is 11 px: a 4 px bright strip against the board and a 7 px warm outer strip.
BAND = 11
BRIGHT = 4
LO, HI = 20, 120  # the cell's square inside the tile


def band_rects(side, inward):
    """Rectangles (outer, bright) of a band on one side of the cell square.

    inward=False: the band lies outside the square (a board cell framing its own side).
    inward=True: the band lies inside the square (a hole framing the board cell beside it).
    """
    # Bands of board cells overlap their neighbours' by 1 px to hide seams between tiles; a hole's
    # bands stay inside the hole so that they never poke into a board cell.
    length0, length1 = (LO, HI) if inward else (LO - 1, HI + 1)
    if side in ("left", "right"):
        edge = LO if side == "left" else HI
        outward = -1 if side == "left" else 1
        if inward:
            outward = -outward
        far = edge + outward * BAND
        mid = edge + outward * BRIGHT
        outer = (min(edge, far), length0, BAND, length1 - length0)
        bright = (min(edge, mid), length0, BRIGHT, length1 - length0)
    else:
        edge = LO if side == "top" else HI
        outward = -1 if side == "top" else 1
        if inward:
            outward = -outward
        far = edge + outward * BAND
        mid = edge + outward * BRIGHT
        outer = (length0, min(edge, far), length1 - length0, BAND)
        bright = (length0, min(edge, mid), length1 - length0, BRIGHT)
    return outer, bright


CORNER_POINTS = {"top_left": (LO, LO), "top_right": (HI, LO), "bottom_left": (LO, HI), "bottom_right": (HI, HI)}
CORNER_ANGLES = {"top_left": 180, "top_right": 270, "bottom_right": 0, "bottom_left": 90}


def frame_tile(sides, corners=(), inward=False):
    """A tile framing the given sides; `corners` are rounded outer corners (board cells only)."""
    sprite = Sprite(140, 140)
    outers, brights = [], []
    for side in sides:
        outer, bright = band_rects(side, inward)
        if not inward:
            # Trim a band where a rounded corner takes over, so the corner stays round.
            outer, bright = _trim(side, outer, corners), _trim(side, bright, corners)
        outers.append(rect(*outer, fill=FRAME_OUTER))
        brights.append(rect(*bright, fill=FRAME_BRIGHT))
    for corner in corners:
        cx, cy = CORNER_POINTS[corner]
        start = CORNER_ANGLES[corner]
        outers.append(path(_quarter(cx, cy, BAND, start), fill=FRAME_OUTER))
        brights.append(path(_quarter(cx, cy, BRIGHT, start), fill=FRAME_BRIGHT))
    for shape in outers + brights:
        sprite.add(shape)
    return sprite


def _trim(side, box, corners):
    x, y, w, h = box
    if side in ("left", "right"):
        key = "left" if side == "left" else "right"
        if "top_" + key in corners:
            y, h = LO, h - (LO - y)
        if "bottom_" + key in corners:
            h = HI - y
    else:
        key = "top" if side == "top" else "bottom"
        if key + "_left" in corners:
            x, w = LO, w - (LO - x)
        if key + "_right" in corners:
            w = HI - x
    return (x, y, w, h)


def _quarter(cx, cy, r, start_deg):
    import math
    a0, a1 = math.radians(start_deg), math.radians(start_deg + 90)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    return "M%g %g L%g %g A%g %g 0 0 1 %g %g Z" % (cx, cy, x0, y0, r, r, x1, y1)


# The Config constants, in index order, with what each tile draws. The constant names follow a
# view of the board turned by a quarter: the tile at a constant frames the sides listed here.
CONFIG_TILES = [
    ("one_corner_up", ["left", "top"], ["top_left"]),
    ("one_corner_right", ["left", "bottom"], ["bottom_left"]),
    ("one_corner_bottom", ["right", "bottom"], ["bottom_right"]),
    ("one_corner_left", ["top", "right"], ["top_right"]),
    ("two_corner_up", ["left", "top", "bottom"], ["top_left", "bottom_left"]),
    ("two_corner_right", ["left", "bottom", "right"], ["bottom_left", "bottom_right"]),
    ("two_corner_bottom", ["top", "right", "bottom"], ["top_right", "bottom_right"]),
    ("two_corner_left", ["left", "top", "right"], ["top_left", "top_right"]),
    ("four_corner", ["left", "top", "right", "bottom"], ["top_left", "top_right", "bottom_left", "bottom_right"]),
    ("zero_corner", [], []),
    ("edge_left", ["top"], []),
    ("edge_right", ["bottom"], []),
    ("edge_up", ["left"], []),
    ("edge_down", ["right"], []),
]


# Frame pieces. The game lays the frame from these rather than from the 140 px tiles: pieces meet
# on cell boundaries, which the renderer puts on whole pixels, and each piece's paint runs past
# its sprite's edges where it meets the next piece. The rasteriser keeps a sprite's proportions,
# so a long thin sprite may come out a fraction of a pixel longer than its paint; painting past
# the edge keeps that last column solid, and the frame has no seams at any window size. The tiles
# above are the same frame in one picture per tile, for the demo and the preview tool.
OVERRUN = 3


def frame_band(side):
    """The band along one side of a cell, its bright strip towards the cell (the board). The paint
    runs on past both ends, and the bright strip past the long edge it lies along."""
    along_y = side in ("left", "right")
    sprite = Sprite(BAND, 100) if along_y else Sprite(100, BAND)
    if along_y:
        sprite.add(rect(0, -OVERRUN, BAND, 100 + 2 * OVERRUN, fill=FRAME_OUTER))
        x = BAND - BRIGHT if side == "left" else -OVERRUN
        sprite.add(rect(x, -OVERRUN, BRIGHT + OVERRUN, 100 + 2 * OVERRUN, fill=FRAME_BRIGHT))
    else:
        sprite.add(rect(-OVERRUN, 0, 100 + 2 * OVERRUN, BAND, fill=FRAME_OUTER))
        y = BAND - BRIGHT if side == "top" else -OVERRUN
        sprite.add(rect(-OVERRUN, y, 100 + 2 * OVERRUN, BRIGHT + OVERRUN, fill=FRAME_BRIGHT))
    return sprite


def frame_corner(corner):
    """A round outer corner: the square outside a cell's corner, the arc centred on that corner.
    Whole circles, so the paint runs on past the two edges that meet the bands."""
    sprite = Sprite(BAND, BAND)
    cx = BAND if corner.endswith("left") else 0
    cy = BAND if corner.startswith("top") else 0
    sprite.add(circle(cx, cy, BAND, fill=FRAME_OUTER))
    sprite.add(circle(cx, cy, BRIGHT, fill=FRAME_BRIGHT))
    return sprite


def frame_join(corner):
    """Where two bands inside a hole meet at its corner: bright along both sides of the corner,
    each bright strip running on past the edge it lies along, like the bands it joins."""
    sprite = Sprite(BAND, BAND)
    low, size = -OVERRUN, BAND + 2 * OVERRUN
    sprite.add(rect(low, low, size, size, fill=FRAME_OUTER))
    if corner.startswith("top"):
        sprite.add(rect(low, low, size, BRIGHT + OVERRUN, fill=FRAME_BRIGHT))
    else:
        sprite.add(rect(low, BAND - BRIGHT, size, BRIGHT + OVERRUN, fill=FRAME_BRIGHT))
    if corner.endswith("left"):
        sprite.add(rect(low, low, BRIGHT + OVERRUN, size, fill=FRAME_BRIGHT))
    else:
        sprite.add(rect(BAND - BRIGHT, low, BRIGHT + OVERRUN, size, fill=FRAME_BRIGHT))
    return sprite


def hint_marker():
    sprite = Sprite(100, 100)
    sprite.add(rect(3, 3, 94, 94, 18, fill="#FFF6C8", opacity=0.18))
    sprite.add(rect(4, 4, 92, 92, 17, stroke="#FFE27A", width=8, opacity=0.35))
    sprite.add(rect(7, 7, 86, 86, 15, stroke="#FFF6C8", width=4.5))
    for cx, cy in ((18, 18), (82, 82)):
        sprite.add(path(rounded_polygon_path(star_points(cx, cy, 8, 3, 4, -90), 1), fill="#FFFFFF"))
    return sprite


def clear_marker():
    sprite = Sprite(100, 100)
    sprite.add(rect(5, 5, 90, 90, 16, fill="#FF5C8A", opacity=0.38))
    for part in dashed_rounded_rect(7, 7, 86, 86, 14, 10, "#FFD6E2", 5):
        sprite.add(part)
    sprite.add(path(rounded_polygon_path(star_points(50, 50, 24, 7, 4, -90), 2), fill="#FFFFFF"))
    sprite.add(path(rounded_polygon_path(star_points(70, 30, 9, 3, 4, -90), 1), fill="#FFFFFF", opacity=0.85))
    return sprite


CLEAR_PINK = "#FF5C8A"


def clear_block():
    """The clear-block piece's cell: a pearl block with the pink sparkle of the clear marker, so
    that it reads as no colour of the seven and as the piece that wipes cells clean."""
    sprite = Sprite(100, 100)
    block_body(sprite, "#E9E4FF")
    glow = sprite.radial([(0, "#FFFFFF", 0.95), (1, "#FFC2D6", 0)], (16, 13, 68, 68))
    sprite.add(circle(50, 47, 34, fill=glow))
    sprite.add(group([path(rounded_polygon_path(star_points(50, 49, 27, 8, 4, -90), 2.5), fill="#A8335A")],
                     transform="translate(0 2.5)", opacity=0.45))
    sprite.add(path(rounded_polygon_path(star_points(50, 47, 27, 8, 4, -90), 2.5), fill=CLEAR_PINK))
    sprite.add(path(rounded_polygon_path(star_points(50, 47, 12, 3.5, 4, -90), 1.2), fill="#FFE3EC"))
    sprite.add(path(rounded_polygon_path(star_points(74, 24, 8, 2.5, 4, -90), 1), fill="#FF8FB0"))
    sprite.add(path(rounded_polygon_path(star_points(27, 72, 6, 2, 4, -90), 1), fill="#FF8FB0", opacity=0.85))
    return sprite


LOSE_GREY = "#8E93A6"


def lose_overlay():
    """A grey block in the shape of a block cell, bevel and edge included: faded in over a block
    at the end of a game, it greys that block alone and leaves the gutters around it dark."""
    sprite = Sprite(100, 100)
    block_body(sprite, LOSE_GREY)
    return sprite


def build():
    for index, (name, base, mark) in enumerate(BLOCK_COLOURS):
        add("block_" + name, block_sprite(base, mark),
            "BlockColor BC_%d block cell: %s with a light %s mark" % (index, name, mark),
            list="blockSpriteClassic", index=index)
    add("sprGrid", grid_cell(), "empty board cell: lighter inset square with a soft inner shadow (RenderGrid)",
        file="grid_cell")
    add("colorBg", panel_background(),
        "board panel under every cell (RenderColorBg); full cell size so neighbours join into one panel",
        file="grid_background")
    for index, (name, sides, corners) in enumerate(CONFIG_TILES):
        if name == "zero_corner":
            add("frame_zero_corner", Sprite(140, 140),
                "Config.ZERO_CORNER tile of tilePanels_fill and tilePanels_empty: intentionally blank",
                list="tilePanels_fill+tilePanels_empty", index=index, blank=True)
            continue
        if name.startswith("edge_"):
            add("frame_empty_" + name, frame_tile(sides, inward=False),
                "tilePanels_empty[Config.%s]: placed on a board cell, frames its %s side (140 px, centred on "
                "the cell)" % (name.upper(), sides[0]), list="tilePanels_empty", index=index)
            alias("frame_fill_" + name, "frame_empty_" + name + ".svg", [140, 140],
                  "tilePanels_fill[Config.%s]: same art as the empty-array edge (no rule places it)" % name.upper(),
                  list="tilePanels_fill", index=index)
            continue
        add("frame_fill_" + name, frame_tile(sides, corners, inward=False),
            "tilePanels_fill[Config.%s]: on a board cell, frames its %s sides with round outer corners "
            "(140 px, centred on the cell)" % (name.upper(), "/".join(sides)), list="tilePanels_fill", index=index)
        add("frame_empty_" + name, frame_tile(sides, inward=True),
            "tilePanels_empty[Config.%s]: on a hole, frames the board cells on its %s sides (140 px, centred on "
            "the hole)" % (name.upper(), "/".join(sides)), list="tilePanels_empty", index=index)
    for side in ("top", "bottom", "left", "right"):
        add("frame_band_" + side, frame_band(side),
            "frame piece: the band along the %s side of a board cell, bright strip towards the cell (the game "
            "stretches it along the side)" % side)
    for corner in ("top_left", "top_right", "bottom_left", "bottom_right"):
        add("frame_corner_" + corner, frame_corner(corner),
            "frame piece: round outer corner beyond the %s corner of a board cell" % corner.replace("_", "-"))
        add("frame_join_" + corner, frame_join(corner),
            "frame piece: the %s corner inside a hole where two of its bands meet" % corner.replace("_", "-"))
    add("hintGrid", hint_marker(), "hint marker: glowing outline over a cell (level hints, tutorials)",
        file="hint_marker")
    add("block_clear", clear_block(),
        "clear-block piece cell: a pearl block with a pink four-point sparkle, no colour of the seven")
    add("clearGrid", clear_marker(), "clear-block marker: pink dashed square with a sparkle over a cell to clear",
        file="clear_marker")
    add("loseGrid", lose_overlay(),
        "end-of-game grey overlay over a block: a grey block of the same shape; the game fades its alpha in",
        file="lose_overlay")
