#!/usr/bin/env python3
"""Builds mock play screens out of the game's sprites, as one SVG each, to judge the art in
context at phone size (render them with `svg_preview --file`). The board frame is laid with
the game's own tile rules, so a wrong frame tile shows up here as a broken frame.

    python3 tools/svg_preview/mock_screen.py OUT_DIR
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "content", "sprites")
INDEX = {e["name"]: e for e in json.load(open(os.path.join(SPRITES, "index.json")))}
CELL = 100
_counter = [0]


def place(name, x, y, w=None, h=None, opacity=None):
    """The sprite's SVG body, its ids made unique, drawn with its top-left at (x, y)."""
    entry = INDEX[name]
    text = open(os.path.join(SPRITES, entry["file"])).read()
    _counter[0] += 1
    prefix = "s%d_" % _counter[0]
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: "url(#%s%s)" % (prefix, m.group(1)), text)
    head = re.search(r"<svg[^>]*>", text)
    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', head.group(0)).group(1).split()]
    inner = text[head.end():text.rindex("</svg>")]
    w = w or entry["size"][0]
    h = h or entry["size"][1]
    sx, sy = w / vb[2], h / vb[3]
    op = ' opacity="%g"' % opacity if opacity is not None else ""
    return '<g transform="translate(%g %g) scale(%g %g) translate(%g %g)"%s>%s</g>' % (
        x, y, sx, sy, -vb[0], -vb[1], op, inner)


# Frame tile indices (the game's Config constants).
ONE_CORNER_UP, ONE_CORNER_RIGHT, ONE_CORNER_BOTTOM, ONE_CORNER_LEFT = 0, 1, 2, 3
TWO_CORNER_UP, TWO_CORNER_RIGHT, TWO_CORNER_BOTTOM, TWO_CORNER_LEFT = 4, 5, 6, 7
FOUR_CORNER, EDGE_LEFT, EDGE_RIGHT, EDGE_UP, EDGE_DOWN = 8, 10, 11, 12, 13


def tile_name(array, index):
    for name, entry in INDEX.items():
        if entry.get("index") == index and array in entry.get("list", "").split("+"):
            return name
    raise KeyError((array, index))


def frame_tiles(holes, cx, cy):
    """(array, index, X, Y) of every frame tile, by the board's neighbour rules."""
    def present(x, y):
        return 0 <= x < cx and 0 <= y < cy and not holes[y][x]

    def code(x, y):
        return (present(x - 1, y), present(x, y + 1), present(x + 1, y), present(x, y - 1))

    hole_table = {
        (1, 1, 0, 0): ONE_CORNER_RIGHT, (0, 1, 1, 0): ONE_CORNER_BOTTOM, (0, 0, 1, 1): ONE_CORNER_LEFT,
        (1, 0, 0, 1): ONE_CORNER_UP, (0, 1, 1, 1): TWO_CORNER_BOTTOM, (1, 0, 1, 1): TWO_CORNER_LEFT,
        (1, 1, 0, 1): TWO_CORNER_UP, (1, 1, 1, 0): TWO_CORNER_RIGHT, (1, 1, 1, 1): FOUR_CORNER}
    fill_table = {
        (1, 1, 0, 0): ONE_CORNER_LEFT, (0, 1, 1, 0): ONE_CORNER_UP, (0, 0, 1, 1): ONE_CORNER_RIGHT,
        (1, 0, 0, 1): ONE_CORNER_BOTTOM, (1, 0, 0, 0): TWO_CORNER_BOTTOM, (0, 1, 0, 0): TWO_CORNER_LEFT,
        (0, 0, 1, 0): TWO_CORNER_UP, (0, 0, 0, 1): TWO_CORNER_RIGHT, (0, 0, 0, 0): FOUR_CORNER}

    def open_position(x, y):
        if not (0 <= x < cx and 0 <= y < cy):
            return True
        return holes[y][x] and tuple(int(v) for v in code(x, y)) not in hole_table

    out = []
    for x in range(cx):
        for y in range(cy):
            c = tuple(int(v) for v in code(x, y))
            if holes[y][x]:
                if c in hole_table:
                    out.append(("tilePanels_empty", hole_table[c], x, y))
                continue
            if c in fill_table:
                out.append(("tilePanels_fill", fill_table[c], x, y))
                continue
            for absent, (dx, dy), tile in ((0, (-1, 0), EDGE_UP), (1, (0, 1), EDGE_RIGHT), (2, (1, 0), EDGE_DOWN),
                                           (3, (0, -1), EDGE_LEFT)):
                if not c[absent] and open_position(x + dx, y + dy):
                    out.append(("tilePanels_empty", tile, x, y))
    return out


def board(layout, items, ox, oy):
    """layout: rows of '#' cell / ' ' hole; items: {(x, y): sprite name or (name, w, h)}."""
    cy, cx = len(layout), len(layout[0])
    holes = [[ch == " " for ch in row] for row in layout]
    parts = []
    for y in range(cy):
        for x in range(cx):
            if not holes[y][x]:
                parts.append(place("colorBg", ox + x * CELL, oy + y * CELL))
                parts.append(place("sprGrid", ox + x * CELL, oy + y * CELL))
    for array, index, x, y in frame_tiles(holes, cx, cy):
        parts.append(place(tile_name(array, index), ox + x * CELL - 20, oy + y * CELL - 20))
    for (x, y), names in sorted(items.items(), key=lambda kv: (kv[0][1], kv[0][0])):
        for name in names if isinstance(names, list) else [names]:
            entry = INDEX[name]
            w, h = entry["size"]
            parts.append(place(name, ox + x * CELL + (CELL - w) / 2 if w <= CELL else ox + x * CELL,
                               oy + y * CELL + (CELL - h) / 2 if h <= CELL else oy + y * CELL))
    return parts


def document(parts, width=1080, height=1920):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
        width, height, width, height)) + "".join(parts) + "</svg>\n"


def write(out_dir, name, parts, width=1080, height=1920):
    with open(os.path.join(out_dir, name + ".svg"), "w") as f:
        f.write(document(parts, width, height))


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import mock_scenes
    os.makedirs(sys.argv[1], exist_ok=True)
    mock_scenes.build(sys.argv[1])
