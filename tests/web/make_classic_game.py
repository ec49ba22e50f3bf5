#!/usr/bin/env python3
"""Writes classic_game.json: the scripted Classic game the web test plays on both front ends.

A new player's first Classic game: a tap on Classic, the first game's lesson (a tap on the rotation
booster, a tap on the standing bar to lay it down, a held drag into the gap of the bottom row),
then six drags of tray pieces onto board cells of the real game, in pixels of the 1080 x 1920
design picture. The layout below is read off the play screen (tessellia --screenshot): when the
screen's layout changes, measure it again, run this, and look at the result with
`tessellia --screenshot shot.png --frames 900 --input tests/web/classic_game.json`.
"""

import json
import os

CLASSIC_BUTTON = (540, 930)
# The rotation booster in its row under the board's bottom-right corner (the house banner below moves the tray down).
ROTATION_BOOSTER = (970, 1308)
# The tray's three slots, and the board: the centre of cell (0, 0) and the pitch between cells.
TRAY = [(196, 1552), (540, 1552), (882, 1552)]
FIRST_CELL = (86, 280)
PITCH = 100.8
# A dragged piece rides three cells above the finger.
LIFT_CELLS = 3
# The lesson's bar goes into the gap of the bottom row at this cell.
LESSON_CELL = (5, 9)
# (slot, column, row): each lands the slot's piece on a cell of the real game (seed 1); a piece
# that does not fit there goes back to the tray, as a player's would.
MOVES = [(0, 1, 8), (1, 5, 9), (2, 9, 9), (1, 0, 7), (2, 7, 7), (0, 3, 5)]


def tap(frame, point):
    return [{"frame": frame, "down": list(point)}, {"frame": frame + 3, "up": list(point)}]


def drag(frame, slot, column, row, steps=10, hold=0):
    """A press on a tray slot, `hold` frames still, then `steps` frames of glide to the cell."""
    start = TRAY[slot]
    end = (FIRST_CELL[0] + PITCH * column, FIRST_CELL[1] + PITCH * (row + LIFT_CELLS))
    events = [{"frame": frame, "down": [round(start[0]), round(start[1])]}]
    for step in range(1, steps + 1):
        share = step / steps
        events.append({"frame": frame + hold + step, "move": [round(start[0] + (end[0] - start[0]) * share),
                                                                round(start[1] + (end[1] - start[1]) * share)]})
    events.append({"frame": frame + hold + steps + 2, "up": [round(end[0]), round(end[1])]})
    return events


def main():
    events = tap(300, CLASSIC_BUTTON)
    # The lesson: the hand shows the booster, then the bar; a press held a moment lifts the
    # turned bar while the booster is armed.
    events += tap(540, ROTATION_BOOSTER)
    events += tap(660, TRAY[1])
    events += drag(780, 1, *LESSON_CELL, steps=20, hold=40)
    frame = 1000
    for slot, column, row in MOVES:
        events += drag(frame, slot, column, row)
        frame += 60
    lines = ",\n  ".join(json.dumps(event) for event in events)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "classic_game.json")
    with open(path, "w") as file:
        file.write('{"events": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
