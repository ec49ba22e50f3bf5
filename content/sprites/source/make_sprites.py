#!/usr/bin/env python3
"""Writes every sprite of the game into content/sprites/ together with index.json.

Run from anywhere: python3 content/sprites/source/make_sprites.py
The SVG files are the game's content; this script is their source, so change art here and run it
again rather than editing an SVG by hand.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import board_art  # noqa: E402
import catalogue  # noqa: E402
import challenge_art  # noqa: E402
import effect_art  # noqa: E402
import item_art  # noqa: E402
import service_art  # noqa: E402
import tips_art  # noqa: E402
import ui_art  # noqa: E402

OUT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODULES = [board_art, item_art, ui_art, service_art, challenge_art, effect_art, tips_art]


def snake(name):
    out = []
    for k, ch in enumerate(name):
        if ch.isupper() and k > 0 and (not name[k - 1].isupper()):
            out.append("_")
        out.append(ch.lower())
    return "".join(out)


def main():
    for module in MODULES:
        module.build()
    index = []
    names = set()
    for entry in catalogue.ENTRIES:
        name = entry["name"]
        if name in names:
            raise SystemExit("duplicate sprite name " + name)
        names.add(name)
        extra = dict(entry["extra"])
        if "sprite" in entry:
            stem = extra.pop("file", None) or snake(name)
            file_name = stem + ".svg"
            sprite = entry["sprite"]
            with open(os.path.join(OUT, file_name), "w") as out:
                out.write(sprite.text())
            size = [sprite.width, sprite.height]
        else:
            file_name, size = entry["file"], entry["size"]
        record = {"name": name, "file": file_name, "role": entry["role"], "size": size}
        record.update(extra)
        index.append(record)
    with open(os.path.join(OUT, "index.json"), "w") as out:
        out.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in index) + "\n]\n")
    print("%d sprites" % len(index))


if __name__ == "__main__":
    main()
