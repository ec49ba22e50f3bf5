"""Art of the tips panel: the small board the tip stories play on, the well the piece waits in,
and the tips' own effects (a blast ring, a bomb's beam, a hammer, a bubble popping)."""

import math

from catalogue import add
from svg_kit import Sprite, circle, ellipse, path, rect

NAVY = "#221A4D"
RIM = "#8E7CF0"


def tip_board():
    """The panel under the tip board: deep navy with a soft light rim, 6 x 5 cells of 100 px and a
    margin of 30 px around them."""
    sprite = Sprite(660, 560)
    sprite.add(rect(4, 10, 652, 546, r=44, fill="#000000", opacity=0.25))
    sprite.add(rect(0, 0, 660, 550, r=44, fill=sprite.linear([(0, "#2E2466"), (1, NAVY)], (0, 0, 660, 550))))
    sprite.add(rect(5, 5, 650, 540, r=40, stroke=RIM, width=8, opacity=0.9))
    sprite.add(rect(16, 14, 628, 40, r=20, fill="#FFFFFF", opacity=0.06))
    return sprite


def tip_well():
    """The rounded well below the tip board where the piece waits before the hand takes it."""
    sprite = Sprite(300, 150)
    sprite.add(rect(0, 0, 300, 150, r=60, fill="#1A1440", opacity=0.9))
    sprite.add(rect(4, 4, 292, 142, r=56, stroke="#5C4FB8", width=6, opacity=0.8))
    return sprite


def blast_ring():
    """A shock ring: a bright band fading inward and outward; tinted by the effect."""
    sprite = Sprite(300, 300)
    for r, width, opacity in ((132, 30, 0.35), (124, 18, 0.7), (118, 8, 1.0)):
        sprite.add(circle(150, 150, r, stroke="#FFFFFF", width=width, opacity=opacity))
    sprite.add(circle(150, 150, 100, fill=sprite.radial([(0, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)],
                                                         (50, 50, 200, 200))))
    return sprite


def blast_beam():
    """A beam of light along a row: a white core in a soft glow, rounded ends; tinted."""
    sprite = Sprite(600, 100)
    sprite.add(rect(0, 10, 600, 80, r=40, fill="#FFFFFF", opacity=0.3))
    sprite.add(rect(12, 26, 576, 48, r=24, fill="#FFFFFF", opacity=0.65))
    sprite.add(rect(30, 40, 540, 20, r=10, fill="#FFFFFF"))
    return sprite


def hammer():
    """A wooden hammer with a steel head, head up and to the left, as it knocks."""
    sprite = Sprite(160, 160)
    sprite.add(path("M70 66 L132 146", stroke="#5A3316", width=24, cap="round"))
    sprite.add(path("M70 66 L132 146", stroke="#C7853F", width=15, cap="round"))
    head = "M22 58 L74 16 Q86 8 94 18 L118 46 Q126 56 116 64 L64 106 Q54 114 46 104 L22 76 Q14 66 22 58 Z"
    sprite.add(path(head, fill="#3C3F58"))
    sprite.add(path(head, fill=sprite.linear([(0, "#D9DDEA"), (1, "#8C92AB")], (14, 8, 112, 106)),
                    stroke="#2A2C40", width=5, join="round"))
    sprite.add(path("M36 62 L80 26", stroke="#FFFFFF", width=6, cap="round", opacity=0.6))
    return sprite


def bubble_pop():
    """A bubble bursting: droplets on a ring and a faint film; tinted."""
    sprite = Sprite(160, 160)
    sprite.add(circle(80, 80, 58, stroke="#FFFFFF", width=6, opacity=0.5))
    for k in range(10):
        a = math.pi * 2 * k / 10
        sprite.add(circle(80 + math.cos(a) * 66, 80 + math.sin(a) * 66, 9 if k % 2 else 6, fill="#FFFFFF"))
    sprite.add(ellipse(62, 58, 16, 9, fill="#FFFFFF", opacity=0.6))
    return sprite


def build():
    add("tip_board", tip_board(), "tips panel: panel under the small board of the tip pictures (6 x 5 cells)")
    add("tip_well", tip_well(), "tips panel: well below the tip board where the piece waits")
    add("blast_ring", blast_ring(), "tips effect piece: white shock ring of a blast; tint it")
    add("blast_beam", blast_beam(), "tips effect piece: white beam along a row or column; tint it")
    add("hammer", hammer(), "tips effect: hammer knocking a block (FxBoosterHammer of the tips)")
    add("bubble_pop", bubble_pop(), "tips effect piece: white droplets of a bursting bubble; tint it")
