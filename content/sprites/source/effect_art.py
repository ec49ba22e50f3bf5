"""The pieces of the obstacles' break bursts and of the quest flights: small shards, chunks, puffs,
drops and flashes that the game throws out of a cell when an obstacle breaks. The white pieces are
tinted by the burst that uses them; the others keep their own colours (a rivet stays grey, a
splinter stays wood)."""

import math

from catalogue import add
from item_shapes import OUTLINE
from svg_kit import Sprite, circle, ellipse, path, polygon, ring_path


def shard():
    """An angular sliver with a bright face and a shaded face: ice, glass, colour boxes."""
    sprite = Sprite(48, 48)
    sprite.add(polygon([(8, 10), (40, 4), (30, 44)], fill="#FFFFFF", opacity=0.95))
    sprite.add(polygon([(8, 10), (40, 4), (22, 18)], fill="#FFFFFF"))
    sprite.add(polygon([(22, 18), (40, 4), (30, 44)], fill="#C9D3E6"))
    sprite.add(path("M12 11 L37 7", stroke="#FFFFFF", width=2, cap="round", opacity=0.9))
    return sprite


def chunk():
    """A rounded crumb with a lit top: chocolate, cake, stone."""
    sprite = Sprite(44, 44)
    sprite.add(path("M8 20 Q10 6 24 7 Q38 8 38 22 Q37 37 22 38 Q7 37 8 20 Z", fill="#D9D9DE"))
    sprite.add(path("M11 18 Q13 9 24 9 Q35 10 35 20 Q30 15 22 15 Q14 15 11 18 Z", fill="#FFFFFF"))
    return sprite


def puff():
    """A soft round cloud: cotton, the ghost's last breath, dust."""
    sprite = Sprite(64, 64)
    for cx, cy, r in ((22, 36, 15), (40, 36, 15), (31, 24, 16), (31, 40, 13)):
        sprite.add(circle(cx, cy, r, fill="#FFFFFF", opacity=0.85))
    sprite.add(circle(27, 21, 6, fill="#FFFFFF"))
    return sprite


def droplet():
    """A drop with a highlight: the spray of a burst bubble."""
    sprite = Sprite(36, 48)
    sprite.add(path("M18 4 Q30 22 30 32 A12 12 0 0 1 6 32 Q6 22 18 4 Z", fill="#FFFFFF", opacity=0.9))
    sprite.add(ellipse(13, 31, 3.5, 6, fill="#FFFFFF"))
    return sprite


def pop_ring():
    """A thin bright ring: the skin of a bubble the moment it bursts."""
    sprite = Sprite(120, 120)
    sprite.add(path(ring_path(60, 60, 56, 48), fill="#FFFFFF", rule="evenodd", opacity=0.9))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        sprite.add(circle(60 + 52 * math.cos(a), 60 + 52 * math.sin(a), 4, fill="#FFFFFF"))
    return sprite


def glow():
    """A soft round light, bright in the middle: the flash of a break, the halo of a flight."""
    sprite = Sprite(120, 120)
    fill = sprite.radial([(0, "#FFFFFF", 1), (0.35, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)], (0, 0, 120, 120))
    sprite.add(circle(60, 60, 60, fill=fill))
    return sprite


def flake():
    """A six-armed frost flake: spreading ice melting away."""
    sprite = Sprite(48, 48)
    for k in range(6):
        a = math.radians(k * 60)
        x, y = 24 + 19 * math.cos(a), 24 + 19 * math.sin(a)
        sprite.add(path("M24 24 L%.1f %.1f" % (x, y), stroke="#FFFFFF", width=4, cap="round"))
        bx, by = 24 + 12 * math.cos(a), 24 + 12 * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(40)
            sprite.add(path("M%.1f %.1f L%.1f %.1f" % (bx, by, bx + 6 * math.cos(b), by + 6 * math.sin(b)),
                            stroke="#FFFFFF", width=3, cap="round"))
    sprite.add(circle(24, 24, 4, fill="#FFFFFF"))
    return sprite


def bolt():
    """A rivet knocked out of an iron plate."""
    sprite = Sprite(36, 36)
    sprite.add(circle(18, 19, 13, fill="#4F5866", stroke=OUTLINE, width=2.5))
    sprite.add(circle(18, 17, 10, fill=sprite.linear([(0, "#E6EBF2"), (1, "#8B95A6")], (8, 7, 20, 20))))
    sprite.add(ellipse(15, 13, 4, 2.5, fill="#FFFFFF", opacity=0.8))
    return sprite


def plate():
    """A bent corner of an iron plate."""
    sprite = Sprite(48, 48)
    sprite.add(polygon([(6, 10), (40, 6), (42, 24), (24, 42), (8, 34)], fill="#6B7585", stroke=OUTLINE, width=2.5))
    sprite.add(polygon([(9, 12), (38, 9), (36, 18), (12, 22)], fill="#C3CAD6"))
    sprite.add(circle(16, 28, 3.5, fill="#E6EBF2"))
    return sprite


def splinter():
    """A splinter of a wooden crate, grain and all."""
    sprite = Sprite(56, 24)
    sprite.add(polygon([(4, 12), (12, 5), (50, 4), (54, 10), (46, 19), (10, 20)], fill="#C98A4B", stroke=OUTLINE,
                       width=2))
    sprite.add(path("M14 10 L46 9 M12 15 L40 15", stroke="#8A5527", width=2, cap="round"))
    sprite.add(path("M13 7 L48 6", stroke="#F2C48D", width=2, cap="round"))
    return sprite


def brick_chip():
    """A chip of red masonry with a line of mortar."""
    sprite = Sprite(44, 36)
    sprite.add(polygon([(4, 8), (36, 4), (40, 26), (10, 32)], fill="#C8503A", stroke=OUTLINE, width=2))
    sprite.add(polygon([(6, 9), (35, 6), (36, 12), (8, 15)], fill="#E8795F"))
    sprite.add(path("M8 22 L38 18", stroke="#F1D9C4", width=3, cap="round"))
    return sprite


def cream():
    """A dollop of cream with a cherry-pink swirl: what a bitten cake throws out."""
    sprite = Sprite(48, 44)
    sprite.add(path("M6 32 Q4 18 16 16 Q18 5 28 8 Q40 8 40 20 Q46 30 38 36 Q24 42 6 32 Z", fill="#FFF4F0",
                    stroke="#E9A7B4", width=2.5))
    sprite.add(path("M14 28 Q22 20 32 26", stroke="#FF8FB1", width=4, cap="round"))
    sprite.add(circle(28, 12, 4, fill="#FFFFFF"))
    return sprite


def flight_glow():
    """The warm halo under an obstacle flying to its quest icon."""
    sprite = Sprite(140, 140)
    fill = sprite.radial([(0, "#FFF3B0", 0.9), (0.45, "#FFE27A", 0.45), (1, "#FFD23F", 0)], (0, 0, 140, 140))
    sprite.add(circle(70, 70, 70, fill=fill))
    return sprite


def build():
    add("shard", shard(), "break piece, white: angular sliver for ice, glass and colour boxes; tint it")
    add("chunk", chunk(), "break piece, white: rounded crumb for chocolate, cake and stone; tint it")
    add("puff", puff(), "break piece, white: soft cloud for cotton, ghosts and dust; tint it")
    add("droplet", droplet(), "break piece, white: a drop of a burst bubble; tint it")
    add("pop_ring", pop_ring(), "break flash, white: the ring of a bubble bursting; tint it")
    add("glow", glow(), "break flash, white: a soft round light; tint it")
    add("flake", flake(), "break piece, white: a six-armed frost flake of spreading ice; tint it")
    add("bolt", bolt(), "break piece: a rivet knocked out of an iron box")
    add("plate", plate(), "break piece: a bent corner of an iron plate")
    add("splinter", splinter(), "break piece: a wooden splinter of a random or cotton box")
    add("brick_chip", brick_chip(), "break piece: a chip of red masonry")
    add("cream", cream(), "break piece: a dollop of cream from a bitten cake")
    add("flight_glow", flight_glow(), "quest flight: warm halo under an obstacle flying to its quest icon")
