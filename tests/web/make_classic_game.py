#!/usr/bin/env python3
"""Writes classic_game.json: the scripted Classic game the web test plays on both front ends.

A tap on Classic, then six drags of tray pieces onto board cells, in pixels of the 1080 x 1920
design picture. The layout below is read off the play screen (tessellia --screenshot): when the
screen's layout changes, measure it again, run this, and look at the result with
`tessellia --screenshot shot.png --frames 900 --input tests/web/classic_game.json`.
"""

import json
import os

CLASSIC_BUTTON = (540, 930)
# The tray's three slots, and the board: the centre of cell (0, 0) and the pitch between cells.
TRAY = [(196, 1474), (540, 1474), (882, 1474)]
FIRST_CELL = (86, 280)
PITCH = 100.8
# A dragged piece rides three cells above the finger.
LIFT_CELLS = 3
# (slot, column, row): each lands the slot's piece on a cell (with seed 1 the pieces are known).
MOVES = [(0, 1, 8), (1, 5, 9), (2, 9, 9), (1, 0, 7), (2, 7, 7), (0, 3, 5)]


def main():
    events = [{"frame": 300, "down": list(CLASSIC_BUTTON)}, {"frame": 303, "up": list(CLASSIC_BUTTON)}]
    frame = 420
    for slot, column, row in MOVES:
        start = TRAY[slot]
        end = (FIRST_CELL[0] + PITCH * column, FIRST_CELL[1] + PITCH * (row + LIFT_CELLS))
        events.append({"frame": frame, "down": [round(start[0]), round(start[1])]})
        for step in range(1, 11):
            share = step / 10
            events.append({"frame": frame + step, "move": [round(start[0] + (end[0] - start[0]) * share),
                                                           round(start[1] + (end[1] - start[1]) * share)]})
        events.append({"frame": frame + 12, "up": [round(end[0]), round(end[1])]})
        frame += 60
    lines = ",\n  ".join(json.dumps(event) for event in events)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "classic_game.json")
    with open(path, "w") as file:
        file.write('{"events": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
