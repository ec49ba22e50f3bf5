"""Board items and overlay layers: every obstacle, bomb, rocket, creature and spawner."""

import math

from board_art import block_body
from catalogue import add
from item_shapes import (CAT_SKINS, OUTLINE, arrow_head, badge, bomb, bubble, cat_body, cat_face, crack, rivet,
                         rocket, snowflake)
from svg_kit import (Sprite, circle, dashed_rounded_rect, darker, ellipse, group, lighter, line, path,
                     polygon, rect, rounded_polygon_path, star_points)


# ---- overlay layers -------------------------------------------------------------------------

def ice(level):
    sprite = Sprite(100, 100)
    body = sprite.linear([(0, "#EAF9FF", 0.72 if level == 2 else 0.6), (1, "#9FD8F5", 0.62 if level == 2 else 0.45)],
                         (3, 3, 94, 94))
    sprite.add(rect(3, 3, 94, 94, 16, fill=body))
    sprite.add(rect(4.5, 4.5, 91, 91, 14.5, stroke="#F4FCFF", width=3))
    sprite.add(path("M14 40 L40 14", stroke="#FFFFFF", width=7, cap="round", opacity=0.8))
    sprite.add(path("M16 56 L56 16", stroke="#FFFFFF", width=3.5, cap="round", opacity=0.6))
    if level == 2:
        sprite.add(rect(11, 11, 78, 78, 10, stroke="#FFFFFF", width=2, opacity=0.55))
        sprite.add(path("M62 86 L86 62", stroke="#FFFFFF", width=4, cap="round", opacity=0.5))
        for cx, cy in ((80, 22), (22, 80)):
            sprite.add(path(rounded_polygon_path(star_points(cx, cy, 6, 2, 4, -90), 0.5), fill="#FFFFFF"))
    else:
        sprite.add(crack([(50, 50), (62, 40), (70, 42), (86, 26)], colour="#FFFFFF", width=2.6))
        sprite.add(crack([(50, 50), (44, 64), (48, 74), (40, 92)], colour="#FFFFFF", width=2.6))
        sprite.add(crack([(50, 50), (66, 60), (80, 78)], colour="#FFFFFF", width=2.2))
        sprite.add(crack([(50, 50), (34, 48), (14, 62)], colour="#FFFFFF", width=2))
        sprite.add(crack([(62, 40), (64, 28)], colour="#FFFFFF", width=1.6))
        sprite.add(crack([(50, 50), (62, 40), (70, 42), (86, 26)], colour="#6FB6DA", width=1, opacity=0.8))
    return sprite


def ice_spread():
    sprite = Sprite(100, 100)
    body = sprite.radial([(0, "#FFFFFF", 0.75), (1, "#B8E4FA", 0.8)], (3, 3, 94, 94), cx=0.5, cy=0.45, r=0.7)
    sprite.add(rect(3, 3, 94, 94, 16, fill=body))
    for part in dashed_rounded_rect(4.5, 4.5, 91, 91, 14.5, 8, "#FFFFFF", 3):
        sprite.add(part)
    sprite.add(snowflake(50, 50, 24, colour="#5AB5E6", width=5))
    sprite.add(snowflake(50, 50, 24, colour="#FFFFFF", width=2.6))
    for cx, cy, r in ((18, 20, 4), (82, 80, 4), (80, 20, 2.5), (20, 82, 2.5)):
        sprite.add(circle(cx, cy, r, fill="#FFFFFF", opacity=0.9))
    return sprite


def chocolate(level):
    sprite = Sprite(100, 100)
    if level == 2:
        outline = "M18 3 H82 Q97 3 97 18 V82 Q97 97 82 97 H18 Q3 97 3 82 V18 Q3 3 18 3 Z"
        squares = [(9, 9), (52, 9), (9, 52), (52, 52)]
    else:
        # The top right square is bitten off: a wavy bite edge where it was.
        outline = ("M18 3 H44 Q50 3 49 10 Q46 18 51 24 Q56 30 52 38 Q50 46 60 49 Q68 51 74 47 Q82 43 88 49 "
                   "Q92 53 97 51 V82 Q97 97 82 97 H18 Q3 97 3 82 V18 Q3 3 18 3 Z")
        squares = [(9, 9), (9, 52), (52, 52)]
    sprite.add(path(outline, fill="#4A2716", transform="translate(0 2)"))
    sprite.add(path(outline, fill="#6B3A20"))
    for x, y in squares:
        face = sprite.linear([(0, "#9A5F38"), (1, "#7D4828")], (x, y, 39, 36))
        sprite.add(rect(x, y, 39, 39, 7, fill="#55301B"))
        sprite.add(rect(x, y, 39, 36, 7, fill=face))
        sprite.add(rect(x + 5, y + 4, 29, 6, 3, fill="#C08256", opacity=0.7))
    if level == 1:
        sprite.add(crack([(20, 60), (30, 70), (26, 82)], colour="#3A1E10", width=2.4, opacity=0.8))
        for cx, cy, r in ((62, 30, 2.2), (76, 38, 1.8), (86, 26, 1.6)):
            sprite.add(circle(cx, cy, r, fill="#6B3A20"))
    return sprite


def chain():
    sprite = Sprite(100, 100)
    steel = sprite.linear([(0, "#E6EAF2"), (1, "#8C94A6")], (0, 40, 100, 20))

    def links(angle):
        parts = []
        for k in range(-2, 3):
            d = k * 17
            if k % 2 == 0:
                parts.append(ellipse(d, 0, 11, 7, stroke=OUTLINE, width=8))
                parts.append(ellipse(d, 0, 11, 7, stroke=steel, width=4.5))
            else:
                parts.append(rect(d - 10, -3.5, 20, 7, 3.5, fill=steel, stroke=OUTLINE, width=2.5))
        return group(parts, transform="translate(50 50) rotate(%g)" % angle)

    sprite.add(links(45))
    sprite.add(links(-45))
    # A small padlock where the chains cross.
    sprite.add(path("M43 48 V42 A7 7 0 0 1 57 42 V48", stroke=OUTLINE, width=7.5, cap="round"))
    sprite.add(path("M43 48 V42 A7 7 0 0 1 57 42 V48", stroke="#C9CFDB", width=3.5, cap="round"))
    sprite.add(rect(38, 46, 24, 19, 5, fill="#F2B63B", stroke=OUTLINE, width=2.5))
    sprite.add(circle(50, 54, 2.8, fill=OUTLINE))
    sprite.add(rect(49, 55, 2, 5, 1, fill=OUTLINE))
    return sprite


def bubble_big(level):
    sprite = Sprite(100, 100)
    if level == 2:
        bubble(sprite, 50, 50, 47, tint="#E7B8FF", rim="#F6E4FF", thick=True)
        sprite.add(circle(72, 26, 4, fill="#FFFFFF", opacity=0.8))
    else:
        bubble(sprite, 50, 50, 47, tint="#BDEBFF", rim="#E8F9FF")
    return sprite


# ---- boxes and bricks ------------------------------------------------------------------------

IRON_STEEL = ["#A9B1C0", "#A2ABBB", "#959FB2", "#8892A6", "#6E7890"]


def iron_box(level):
    sprite = Sprite(100, 100)
    steel = IRON_STEEL[level - 1]
    sprite.add(rect(4, 5, 92, 92, 12, fill="#343A4B"))
    face = sprite.linear([(0, lighter(steel, 0.3)), (1, darker(steel, 0.12))], (4, 3, 92, 90))
    sprite.add(rect(4, 3, 92, 90, 12, fill=face, stroke="#3A4052", width=3))
    sprite.add(rect(13, 12, 74, 72, 7, fill=lighter(steel, 0.12), stroke=darker(steel, 0.25), width=2.5))
    sprite.add(rect(17, 15, 66, 6, 3, fill="#FFFFFF", opacity=0.35))
    if level >= 3:
        strap = darker(steel, 0.2)
        sprite.add(path("M18 24 L76 80", stroke="#3A4052", width=12, cap="round"))
        sprite.add(path("M18 24 L76 80", stroke=strap, width=7, cap="round"))
    if level >= 4:
        strap = darker(steel, 0.2)
        sprite.add(path("M76 24 L18 80", stroke="#3A4052", width=12, cap="round"))
        sprite.add(path("M76 24 L18 80", stroke=strap, width=7, cap="round"))
    if level == 5:
        sprite.add(rect(4, 42, 92, 12, fill="#3A4052"))
        sprite.add(rect(4, 44, 92, 8, fill="#C9A24A"))
        for x in (14, 50, 86):
            rivet(sprite, x, 48, 3, "#F6D98A")
    corner_colour = "#F0D27A" if level == 5 else "#DDE2EA"
    corners = [(10, 9), (90, 9), (10, 87), (90, 87)]
    if level == 1:
        corners = corners[:3]  # one rivet already lost
    for x, y in corners:
        rivet(sprite, x, y, 3.8, corner_colour)
    if level == 2:
        for x0, y0, x1, y1 in ((58, 56, 74, 66), (62, 52, 78, 62), (24, 64, 34, 72)):
            sprite.add(line(x0, y0, x1, y1, stroke="#3A4052", width=2.2, opacity=0.7))
            sprite.add(line(x0, y0 + 2, x1, y1 + 2, stroke="#FFFFFF", width=1.4, opacity=0.6))
    if level == 1:
        sprite.add(crack([(30, 14), (38, 34), (32, 48), (44, 62), (40, 84)], colour="#2E3342", width=3))
        sprite.add(crack([(38, 34), (56, 40), (70, 32)], colour="#2E3342", width=2.4))
        sprite.add(crack([(44, 62), (62, 70)], colour="#2E3342", width=2.2))
        sprite.add(path("M84 78 L96 92 L96 97 L80 97 Z", fill="#343A4B"))
    return sprite


BOX_COLOURS = {"red": "#E54B42", "yellow": "#F4C431", "blue": "#3D7DE3"}


def colour_box(colour):
    base = BOX_COLOURS[colour]
    sprite = Sprite(100, 100)
    rim = darker(base, 0.3)
    sprite.add(rect(4, 6, 92, 92, 10, fill=darker(base, 0.45)))
    sprite.add(rect(4, 3, 92, 91, 10, fill=rim))
    inner = sprite.linear([(0, lighter(base, 0.15)), (1, darker(base, 0.05))], (15, 14, 70, 68))
    sprite.add(rect(15, 14, 70, 68, 4, fill=inner))
    # Diagonal plank and corner plates: a crate, not a block.
    sprite.add(path("M18 72 L72 18 L82 28 L28 82 Z", fill=darker(base, 0.18)))
    sprite.add(path("M20 70 L70 20 L74 24 L24 74 Z", fill=lighter(base, 0.2), opacity=0.7))
    sprite.add(rect(8, 6, 84, 6, 3, fill="#FFFFFF", opacity=0.3))
    for x, y in ((10, 9), (90, 9), (10, 88), (90, 88)):
        sprite.add(circle(x, y, 3, fill=lighter(base, 0.6)))
    return sprite


def random_box():
    sprite = Sprite(100, 100)
    base = "#9C5BE8"
    sprite.add(rect(7, 22, 86, 74, 10, fill=darker(base, 0.4)))
    body = sprite.linear([(0, lighter(base, 0.15)), (1, darker(base, 0.1))], (10, 22, 80, 70))
    sprite.add(rect(10, 22, 80, 70, 9, fill=body))
    sprite.add(rect(4, 12, 92, 22, 8, fill=darker(base, 0.25)))
    sprite.add(rect(4, 10, 92, 20, 8, fill=lighter(base, 0.25)))
    sprite.add(rect(10, 13, 80, 5, 2.5, fill="#FFFFFF", opacity=0.4))
    sprite.add(path("M37 45 C37 30 63 30 63 45 C63 55 50 55 50 66", stroke=darker(base, 0.45), width=11, cap="round",
                    transform="translate(0 2)"))
    sprite.add(path("M37 45 C37 30 63 30 63 45 C63 55 50 55 50 66", stroke="#FFF3B0", width=10, cap="round"))
    sprite.add(circle(50, 80, 6.5, fill="#FFF3B0"))
    return sprite


def cotton_box():
    sprite = Sprite(100, 100)
    card = "#D9A15E"
    sprite.add(path("M6 40 L14 22 L30 34 Z", fill=darker(card, 0.15), stroke="#7A5328", width=2.5, join="round"))
    sprite.add(path("M94 40 L86 22 L70 34 Z", fill=darker(card, 0.15), stroke="#7A5328", width=2.5, join="round"))
    for cx, cy, r in ((28, 34, 15), (50, 26, 18), (72, 34, 15), (40, 40, 13), (62, 40, 13)):
        sprite.add(circle(cx, cy, r, fill="#FFFFFF", stroke="#C9D2E3", width=2))
    for cx, cy, r in ((44, 20, 6), (24, 30, 4), (66, 28, 5)):
        sprite.add(circle(cx, cy, r, fill="#EEF2FA"))
    body = sprite.linear([(0, card), (1, darker(card, 0.15))], (8, 40, 84, 56))
    sprite.add(rect(8, 40, 84, 56, 8, fill=body, stroke="#7A5328", width=2.5))
    sprite.add(rect(8, 40, 84, 10, 4, fill=darker(card, 0.2)))
    sprite.add(rect(40, 56, 20, 28, 3, fill=lighter(card, 0.3), opacity=0.8))
    sprite.add(line(44, 64, 56, 64, stroke="#7A5328", width=2.5))
    sprite.add(line(44, 72, 56, 72, stroke="#7A5328", width=2.5))
    return sprite


def brick(level):
    sprite = Sprite(100, 100)
    mortar = "#E8D8C4"
    sprite.add(rect(3, 3, 94, 94, 10, fill="#8E3B2A"))
    sprite.add(rect(3, 3, 94, 91, 10, fill=mortar))
    rows = [(7, [(7, 40), (50, 43)]), (36, [(7, 20), (30, 41), (74, 19)]), (65, [(7, 40), (50, 43)])]
    colours = ["#C9533B", "#B9472F", "#D4603F", "#C24E35", "#B3442E", "#CF5A3C", "#BF4B33"]
    k = 0
    for y, bricks in rows:
        for x, w in bricks:
            k += 1
            if level == 1 and k == 5:
                # A chipped brick: only a broken half is left.
                sprite.add(path("M%g %g H%g L%g %g L%g %g V%g H%g Z" % (x, y, x + 20, x + 14, y + 12, x + 18, y + 20,
                                                                        y + 26, x), fill="#8E3B2A"))
                continue
            c = colours[k % len(colours)]
            sprite.add(rect(x, y + 2, w, 24, 4, fill=darker(c, 0.25)))
            sprite.add(rect(x, y, w, 23, 4, fill=c))
            sprite.add(rect(x + 3, y + 3, w - 6, 4, 2, fill="#FFFFFF", opacity=0.25))
    if level == 1:
        sprite.add(crack([(16, 12), (24, 22), (20, 30)], colour="#5E2418", width=2.2))
        sprite.add(crack([(60, 70), (68, 78), (64, 88)], colour="#5E2418", width=2.2))
    return sprite


# ---- cake (2 x 2 cells) -----------------------------------------------------------------------

def cake(pieces):
    """A square layer cake cut in four, one piece per cell; `pieces` pieces are left (1 to 4)."""
    sprite = Sprite(200, 200)
    sprite.add(rect(4, 8, 192, 190, 26, fill="#B9BCD6"))
    sprite.add(rect(4, 4, 192, 188, 26, fill="#F6F4FC"))
    sprite.add(rect(14, 14, 172, 168, 18, stroke="#E3E0F0", width=3))
    # Pieces in the order they stay: the top left one is eaten last, the top right one first.
    order = [(0, 0), (0, 1), (1, 1), (1, 0)]
    sponge = [(0, "#F9DCA6"), (1, "#EDBB74")]
    frosting = [(0, "#FFB8D3"), (1, "#FF8DB8")]
    for column, row in order[:pieces]:
        left = 12 if column == 0 else 102
        right = 98 if column == 0 else 188
        top = 12 if row == 0 else 100
        bottom = 96 if row == 0 else 184
        w = right - left
        sprite.add(rect(left, top + 8, w, bottom - top - 6, 10, fill="#B77A45"))
        sprite.add(rect(left, top + 6, w, bottom - top - 10, 10,
                        fill=sprite.linear(sponge, (left, top + 6, w, bottom - top - 10))))
        sprite.add(rect(left, bottom - 30, w, 9, 0, fill="#FFFFFF", opacity=0.85))
        sprite.add(rect(left, bottom - 27, w, 3, 0, fill="#FF8DB8", opacity=0.7))
        # Frosting on top, running down the front in drips.
        drips = "M%g %g H%g V%g " % (left + 10, top, right - 10, top)
        drips = ("M%g %g Q%g %g %g %g V%g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g "
                 "V%g Q%g %g %g %g Z") % (
            left, top + 10, left, top, left + 10, top,
            top, right, top, right, top + 10,
            right, top + 58, right - 8, top + 56,
            right - 14, top + 64, right - 22, top + 54,
            left + w * 0.45, top + 70, left + w * 0.35, top + 52,
            left + 10, top + 60, left, top + 50,
            top + 10, left, top, left + 10, top)
        sprite.add(path(drips, fill=sprite.linear(frosting, (left, top, w, 64))))
        sprite.add(rect(left + 8, top + 5, w - 16, 6, 3, fill="#FFFFFF", opacity=0.45))
        cx, cy = (left + right) / 2, top + 28
        sprite.add(circle(cx, cy + 4, 13, fill="#FFFFFF", stroke="#F3C6D6", width=2))
        sprite.add(path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            cx, cy + 12, cx - 13, cy + 2, cx - 9, cy - 11, cx, cy - 8, cx + 9, cy - 11, cx + 13, cy + 2, cx, cy + 12),
            fill="#E8414E", stroke="#A8222F", width=2))
        sprite.add(path("M%g %g L%g %g L%g %g Z" % (cx - 6, cy - 9, cx + 6, cy - 9, cx, cy - 4), fill="#4FB35A"))
        for ox, oy in ((-4, 0), (3, -2), (0, 5)):
            sprite.add(ellipse(cx + ox, cy + oy, 1, 1.6, fill="#FFE6A0"))
    if pieces < 4:
        for cx, cy, r in ((150, 56, 4), (136, 40, 2.5), (164, 74, 3), (124, 70, 2)):
            sprite.add(circle(cx, cy, r, fill="#EDBB74"))
    return sprite


# ---- bombs and rockets ------------------------------------------------------------------------

def support_bomb(kind, automatic):
    sprite = Sprite(100, 100)
    if kind == 1:
        for angle in (0, 90, 180, 270):
            a = math.radians(angle - 90)
            sprite.add(arrow_head(50 + 42 * math.cos(a), 54 + 42 * math.sin(a), angle, 9, "#FFFFFF"))
        bomb(sprite, 50, 54, 27, "#3F62D9")
        sprite.add(rect(34, 50, 32, 8, 4, fill="#FFFFFF", opacity=0.9))
        sprite.add(rect(46, 38, 8, 32, 4, fill="#FFFFFF", opacity=0.9))
    else:
        burst = star_points(50, 54, 46, 30, 8, -90)
        sprite.add(path(rounded_polygon_path(burst, 3), fill="#FFD257", stroke="#E08A1E", width=2.5))
        bomb(sprite, 50, 54, 27, "#E84B3C")
        sprite.add(rect(38, 42, 24, 24, 5, stroke="#FFFFFF", width=4.5, opacity=0.9))
        sprite.add(rect(46, 50, 8, 8, 2, fill="#FFFFFF", opacity=0.9))
    if automatic:
        # Green regrow arrows around it: this one comes back after it went off.
        sprite.add(path("M12 74 A42 42 0 0 1 20 22", stroke=OUTLINE, width=8, cap="round"))
        sprite.add(path("M12 74 A42 42 0 0 1 20 22", stroke="#5CD06A", width=4.5, cap="round"))
        sprite.add(arrow_head(21, 20, 35, 8, "#5CD06A"))
        sprite.add(path("M88 34 A42 42 0 0 1 80 86", stroke=OUTLINE, width=8, cap="round"))
        sprite.add(path("M88 34 A42 42 0 0 1 80 86", stroke="#5CD06A", width=4.5, cap="round"))
        sprite.add(arrow_head(79, 88, 215, 8, "#5CD06A"))
    return sprite


def rocket_item():
    sprite = Sprite(100, 100)
    sprite.add(circle(50, 50, 44, fill="#3CB4E6", opacity=0.25))
    rocket(sprite, 50, 52, 78, 45)
    return sprite


def three_rocket():
    sprite = Sprite(100, 100)
    sprite.add(circle(50, 50, 44, fill="#F59E2E", opacity=0.25))
    rocket(sprite, 26, 50, 50, -45, accent="#F59E2E")
    rocket(sprite, 74, 50, 50, 45, accent="#F59E2E")
    rocket(sprite, 50, 46, 60, 0, accent="#E8524A")
    return sprite


# ---- timed items (the game writes the number on the badge) ---------------------------------------

def timed_block():
    sprite = Sprite(100, 100)
    block_body(sprite, "#F0A63A")
    for k in range(12):
        a = math.radians(k * 30)
        r0, r1 = (30, 36) if k % 3 else (27, 36)
        sprite.add(line(50 + r0 * math.cos(a), 48 + r0 * math.sin(a), 50 + r1 * math.cos(a), 48 + r1 * math.sin(a),
                        stroke="#FFF1CF", width=3))
    badge(sprite, 50, 48, 21)
    return sprite


def timed_block_warning():
    sprite = Sprite(100, 100)
    sprite.add(rect(1, 1, 98, 98, 18, stroke="#FF3B3B", width=6, opacity=0.45))
    sprite.add(rect(4, 4, 92, 92, 16, stroke="#FF6B6B", width=4))
    sprite.add(rect(4, 4, 92, 92, 16, fill="#FF3B3B", opacity=0.18))
    return sprite


def ice_bomb():
    sprite = Sprite(100, 100)
    bomb(sprite, 48, 54, 36, "#7CCBF2")
    sprite.add(snowflake(48, 54, 32, colour="#FFFFFF", width=3))
    badge(sprite, 48, 54, 19)
    return sprite


def empty_ball():
    sprite = Sprite(100, 100)
    fill = sprite.radial([(0, "#FFFFFF", 0.1), (1, "#D5C9FF", 0.55)], (7, 7, 86, 86), cx=0.5, cy=0.5, r=0.5)
    sprite.add(circle(50, 50, 43, fill=fill))
    sprite.add(circle(50, 50, 43, stroke="#EDE6FF", width=4, dash="10 6", cap="round"))
    sprite.add(path("M20 40 A32 32 0 0 1 40 19", stroke="#FFFFFF", width=5, cap="round", opacity=0.85))
    badge(sprite, 50, 52, 20)
    return sprite


def grey_block():
    sprite = Sprite(100, 100)
    block_body(sprite, "#8D93A3")
    sprite.add(path("M14 4 Q20 16 18 22 Q16 28 22 30 Q28 28 26 20 Q24 12 30 4 Z", fill="#7BD44E", opacity=0.85))
    sprite.add(circle(80, 80, 5, fill="#7BD44E", opacity=0.8))
    sprite.add(circle(18, 78, 3.5, fill="#7BD44E", opacity=0.7))
    badge(sprite, 50, 48, 20)
    return sprite


def toxic_bomb():
    sprite = Sprite(100, 100)
    bomb(sprite, 48, 54, 36, "#63C53E", fuse_colour="#4B6B2E")
    for cx, cy in ((22, 42), (74, 70), (30, 78)):
        sprite.add(path("M%g %g Q%g %g %g %g A5 5 0 1 1 %g %g Q%g %g %g %g Z" % (
            cx, cy - 9, cx + 5, cy - 2, cx + 4.5, cy + 1, cx - 4.5, cy + 1, cx - 5, cy - 2, cx, cy - 9),
            fill="#D9FF8C", opacity=0.9))
    badge(sprite, 48, 54, 19)
    return sprite


def toxic_rocket():
    sprite = Sprite(100, 100)
    sprite.add(circle(50, 50, 44, fill="#63C53E", opacity=0.28))
    rocket(sprite, 50, 50, 90, 0, body="#D6F5B8", accent="#4CAF3A", window="#2A6B22")
    badge(sprite, 50, 56, 18)
    return sprite


# ---- creatures --------------------------------------------------------------------------------

def ghost():
    sprite = Sprite(100, 100)
    sprite.add(ellipse(50, 92, 26, 5, fill="#000000", opacity=0.2))
    body_d = ("M20 82 V44 C20 22 34 10 50 10 C66 10 80 22 80 44 V82 Q74 74 68 82 Q62 90 56 82 Q50 74 44 82 "
              "Q38 90 32 82 Q26 74 20 82 Z")
    fill = sprite.linear([(0, "#FFFFFF"), (1, "#D9DDF7")], (20, 10, 60, 80))
    sprite.add(path(body_d, fill=fill, stroke="#8E93C9", width=3, join="round"))
    sprite.add(path("M20 52 Q8 52 10 62 Q16 60 21 62 Z", fill="#FFFFFF", stroke="#8E93C9", width=2.5, join="round"))
    sprite.add(path("M80 52 Q92 52 90 62 Q84 60 79 62 Z", fill="#FFFFFF", stroke="#8E93C9", width=2.5, join="round"))
    sprite.add(ellipse(40, 42, 6, 8, fill=OUTLINE))
    sprite.add(ellipse(60, 42, 6, 8, fill=OUTLINE))
    sprite.add(circle(42, 39, 2.2, fill="#FFFFFF"))
    sprite.add(circle(62, 39, 2.2, fill="#FFFFFF"))
    sprite.add(ellipse(32, 54, 5, 3, fill="#FF9DB5", opacity=0.7))
    sprite.add(ellipse(68, 54, 5, 3, fill="#FF9DB5", opacity=0.7))
    sprite.add(path("M45 56 Q50 61 55 56", stroke=OUTLINE, width=2.5, cap="round"))
    sprite.add(path("M30 24 Q36 16 44 16", stroke="#FFFFFF", width=4, cap="round"))
    return sprite


def bubble_cat(skin, level):
    sprite = Sprite(100, 100)
    s = CAT_SKINS[skin]
    tint = "#BDEBFF" if level == 1 else "#FFC2E2"
    back = sprite.radial([(0, tint, 0.35), (1, tint, 0.6)], (4, 4, 92, 92), cx=0.5, cy=0.5, r=0.5)
    sprite.add(circle(50, 50, 46, fill=back))
    sprite.add(cat_body(50, 64, 40, s))
    sprite.add(cat_face(50, 44, 44, s))
    bubble(sprite, 50, 50, 46, tint=tint, rim="#EAF9FF" if level == 1 else "#FFE6F3", thick=(level == 2))
    return sprite


def spawn_bubble_cat(skin):
    """A bubble-blowing cat house: the cat peeks out, bubbles rise."""
    sprite = Sprite(100, 100)
    s = CAT_SKINS[skin]
    sprite.add(rect(10, 40, 80, 56, 10, fill="#C7719A"))
    sprite.add(rect(10, 38, 80, 54, 10, fill="#F29BC0", stroke="#8D3D63", width=2.5))
    sprite.add(path(rounded_polygon_path([(50, 8), (96, 46), (4, 46)], 6), fill="#7A5CE0", stroke="#3F2C8C",
                    width=2.5))
    sprite.add(path("M30 92 V70 A20 20 0 0 1 70 70 V92 Z", fill="#3B2350"))
    sprite.add(cat_face(50, 78, 34, s))
    sprite.add(rect(26, 88, 48, 8, 4, fill="#8D3D63"))
    for cx, cy, r in ((80, 22, 9), (90, 8, 5), (16, 24, 6)):
        sprite.add(circle(cx, cy, r, fill="#DDF5FF", fill_opacity=0.5, stroke="#FFFFFF", width=2))
        sprite.add(circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, fill="#FFFFFF"))
    return sprite


def spawn_iron_box():
    sprite = Sprite(100, 100)
    gear = star_points(50, 50, 48, 40, 10, -90)
    sprite.add(path(rounded_polygon_path(gear, 4), fill="#5E677C", stroke="#2E3342", width=3))
    sprite.add(circle(50, 50, 34, fill="#2E3342"))
    inner = sprite.radial([(0, "#4A5268"), (1, "#262A38")], (19, 19, 62, 62), cx=0.5, cy=0.4, r=0.6)
    sprite.add(circle(50, 50, 31, fill=inner))
    sprite.add(rect(34, 34, 32, 32, 5, fill="#B7BFCD", stroke="#3A4052", width=2.5))
    sprite.add(rect(39, 39, 22, 22, 3, stroke="#7F889C", width=2))
    for x, y in ((38, 38), (62, 38), (38, 62), (62, 62)):
        sprite.add(circle(x, y, 2, fill="#FFFFFF"))
    sprite.add(path("M50 8 L56 16 H44 Z", fill="#FFD257"))
    return sprite


def spawn_brick():
    sprite = Sprite(100, 100)
    sprite.add(path("M8 96 V44 A42 38 0 0 1 92 44 V96 Z", fill="#7E3426"))
    sprite.add(path("M8 93 V44 A42 38 0 0 1 92 44 V93 Z", fill="#B9523A", stroke="#5E2418", width=2.5))
    for y, xs in ((24, (30, 52)), (42, (16, 40, 64)), (60, (10, 74)), (78, (10, 74))):
        for x in xs:
            sprite.add(rect(x, y, 20, 12, 3, fill="#D06A4C", opacity=0.9))
    glow = sprite.radial([(0, "#FFE27A"), (0.6, "#FF9A3C"), (1, "#C8452C")], (30, 46, 40, 47), cx=0.5, cy=0.75, r=0.7)
    sprite.add(path("M30 93 V66 A20 20 0 0 1 70 66 V93 Z", fill=glow, stroke="#5E2418", width=2.5))
    sprite.add(rect(38, 72, 24, 14, 3, fill="#C9533B", stroke="#5E2418", width=2))
    sprite.add(rect(41, 74, 18, 3, 1.5, fill="#FFFFFF", opacity=0.35))
    return sprite


# ---- fruit, balloon and cell markers ------------------------------------------------------------

def watermelon():
    sprite = Sprite(100, 100)
    sprite.add(path("M6 34 A44 44 0 0 0 94 34 Z", fill="#2E8B3E", transform="translate(0 4)"))
    sprite.add(path("M6 34 A44 44 0 0 0 94 34 Z", fill="#4DB35A"))
    sprite.add(path("M12 34 A38 38 0 0 0 88 34 Z", fill="#E8F7D4"))
    flesh = sprite.linear([(0, "#FF6F7F"), (1, "#F0455A")], (16, 34, 68, 34))
    sprite.add(path("M16 34 A34 34 0 0 0 84 34 Z", fill=flesh))
    sprite.add(rect(16, 31, 68, 5, 2.5, fill="#FF8F9C"))
    for cx, cy, a in ((34, 46, 20), (50, 52, 0), (66, 46, -20), (42, 60, 10), (58, 60, -10)):
        sprite.add(ellipse(cx, cy, 2.6, 4.2, fill="#3A1E2A", transform="rotate(%g %g %g)" % (a, cx, cy)))
    return sprite


def balloon():
    sprite = Sprite(100, 100)
    sprite.add(path("M50 72 C44 80 58 86 50 98", stroke="#FFFFFF", width=2.5, cap="round"))
    fill = sprite.radial([(0, "#FFC1D6"), (0.5, "#FF6FA1"), (1, "#D63C76")], (18, 6, 64, 66), cx=0.38, cy=0.32, r=0.75)
    sprite.add(path("M50 72 C26 72 18 50 18 38 C18 18 32 6 50 6 C68 6 82 18 82 38 C82 50 74 72 50 72 Z",
                    fill=fill, stroke="#8E2450", width=2.5))
    sprite.add(path("M45 71 L55 71 L52 77 L48 77 Z", fill="#D63C76", stroke="#8E2450", width=2, join="round"))
    sprite.add(path("M30 30 Q32 18 44 14", stroke="#FFFFFF", width=5, cap="round", opacity=0.8))
    return sprite


def blocked_cell():
    sprite = Sprite(100, 100)
    sprite.add(rect(3, 3, 94, 94, 12, fill="#17142F"))
    stone = sprite.linear([(0, "#4A4565"), (1, "#36314F")], (5, 5, 90, 88))
    sprite.add(rect(5, 5, 90, 88, 11, fill=stone))
    for angle in (45, -45):
        sprite.add(rect(-40, -9, 80, 18, 7, fill="#24203F", transform="translate(50 51) rotate(%g)" % angle))
        sprite.add(rect(-40, -8, 80, 14, 6, fill="#8A84A6", transform="translate(50 49) rotate(%g)" % angle))
        sprite.add(rect(-36, -6, 72, 3.5, 1.75, fill="#FFFFFF", opacity=0.25,
                        transform="translate(50 49) rotate(%g)" % angle))
    for x, y in ((14, 14), (86, 14), (14, 84), (86, 84)):
        sprite.add(circle(x, y, 3.5, fill="#6C6690"))
    sprite.add(circle(50, 49, 6, fill="#B5B0CE", stroke="#24203F", width=2))
    return sprite


def collect_marker(falling):
    """Marks a cell that collects falling watermelons (arrow down) or rising balloons (arrow up)."""
    sprite = Sprite(100, 100)
    y = 82 if falling else 18
    sprite.add(ellipse(50, y, 40, 13, fill="#5CE08A" if falling else "#FF8FC0", opacity=0.45))
    sprite.add(ellipse(50, y, 40, 13, stroke="#FFFFFF", width=2.5, opacity=0.8))
    angle = 180 if falling else 0
    ay = 66 if falling else 34
    sprite.add(polygon([(0, -14), (14, 4), (5, 4), (5, 14), (-5, 14), (-5, 4), (-14, 4)], fill="#FFFFFF",
                       stroke=OUTLINE, width=2, transform="translate(50 %g) rotate(%g)" % (ay, angle)))
    return sprite


# ---- small effect pieces ------------------------------------------------------------------------

def sparkle():
    sprite = Sprite(60, 60)
    sprite.add(path(rounded_polygon_path(star_points(30, 30, 28, 7, 4, -90), 2), fill="#FFFFFF"))
    sprite.add(circle(30, 30, 6, fill="#FFFFFF"))
    return sprite


def fragment():
    sprite = Sprite(40, 40)
    sprite.add(polygon([(6, 8), (34, 4), (28, 34)], fill="#FFFFFF"))
    sprite.add(polygon([(6, 8), (34, 4), (20, 14)], fill="#FFFFFF", opacity=0.6))
    sprite.add(polygon([(20, 14), (34, 4), (28, 34)], fill="#D8DCE8"))
    return sprite


# The chips a block breaks into: white, faceted like the block's bevel (a light upper facet, a
# shaded lower one), so that tinted with the block's colour they read as pieces of that block.
# Four outlines, so a burst of a dozen never shows two identical shapes side by side, each drawn
# turned in SHARD_TURNS steps: a spinning chip shows the step nearest its angle instead of being
# turned as it is drawn, which the renderer does far more slowly, and its light stays on top.
# The game draws every chip at the sprite's own size, so that the textures made at start-up serve
# every burst; the chips differ in size through their outlines (each scaled about the centre).
SHARD_OUTLINES = [
    ([(5, 12), (22, 4), (36, 14), (30, 34), (10, 30)], 1.0),     # a chunky chip
    ([(4, 30), (16, 5), (36, 10), (26, 24)], 0.8),               # a wedge
    ([(8, 8), (33, 6), (35, 20), (20, 35), (6, 24)], 0.65),      # a broken corner
    ([(12, 4), (30, 9), (24, 36), (8, 26)], 0.55),               # a sliver
]
SHARD_TURNS = 12


def shard(outline, degrees):
    points, scale = outline
    sprite = Sprite(40, 40)
    a = math.radians(degrees)
    # Scaled and turned about the sprite's centre, anticlockwise on screen (y grows downwards here).
    points = [(20 + scale * ((x - 20) * math.cos(a) + (y - 20) * math.sin(a)),
               20 + scale * (-(x - 20) * math.sin(a) + (y - 20) * math.cos(a))) for x, y in points]
    points = [(round(x, 2), round(y, 2)) for x, y in points]
    sprite.add(polygon(points, fill="#FFFFFF"))
    cx = sum(x for x, _ in points) / len(points)
    cy = sum(y for _, y in points) / len(points)
    # The facets: each edge of the outline to the centre, lighter above and shaded below.
    for p, q in zip(points, points[1:] + points[:1]):
        mid_y = (p[1] + q[1]) / 2
        if mid_y < cy - 4:
            sprite.add(polygon([p, q, (cx, cy)], fill="#FFFFFF"))
        elif mid_y > cy + 4:
            sprite.add(polygon([p, q, (cx, cy)], fill="#C9CEDC"))
        else:
            sprite.add(polygon([p, q, (cx, cy)], fill="#E6E9F1"))
    return sprite


def break_flash():
    """The short flash where a block breaks: the block's own rounded square in white, in a soft
    glow a little larger than the cell. The game fades it without scaling it, so the texture made
    at start-up serves every flash."""
    sprite = Sprite(120, 120)
    glow = sprite.radial([(0.5, "#FFFFFF", 0.7), (1, "#FFFFFF", 0)], (0, 0, 120, 120))
    sprite.add(circle(60, 60, 60, fill=glow))
    sprite.add(rect(14, 14, 92, 92, 16, fill="#FFFFFF"))
    return sprite


def star_burst():
    sprite = Sprite(200, 200)
    for k in range(12):
        a = math.radians(k * 30)
        sprite.add(line(100 + 40 * math.cos(a), 100 + 40 * math.sin(a), 100 + (92 if k % 2 else 78) * math.cos(a),
                        100 + (92 if k % 2 else 78) * math.sin(a), stroke="#FFE27A", width=8 if k % 2 else 6))
    sprite.add(path(rounded_polygon_path(star_points(100, 100, 40, 18), 4), fill="#FFD23F", stroke="#FFFFFF",
                    width=4))
    return sprite


def build():
    for level in (1, 2):
        add("ice_%d" % level, ice(level), "LstIceNormal[%d]: ice cap, %s" % (
            level - 1, "cracked, one hit left" if level == 1 else "thick, two hits left"),
            list="LstIceNormal", index=level - 1, board_item=True, layer=True)
    add("ice_spread", ice_spread(), "IceSpreadRender: spreading ice, frosty cap with a snowflake",
        board_item=True, layer=True)
    for level in (1, 2):
        add("chocolate_%d" % level, chocolate(level), "LstChocolate[%d]: chocolate tile, %s" % (
            level - 1, "bitten, one hit left" if level == 1 else "whole, two hits left"),
            list="LstChocolate", index=level - 1, board_item=True, layer=True)
    add("chain", chain(), "ChainIron: two crossing chain links with a padlock, drawn over the cell's item",
        board_item=True, layer=True)
    for level in (1, 2):
        add("bubble_big_%d" % level, bubble_big(level), "LstBubbleBig[%d]: big bubble over the cell, %s" % (
            level - 1, "clear, one hit left" if level == 1 else "lilac double skin, two hits left"),
            list="LstBubbleBig", index=level - 1, board_item=True, layer=True)
    for level in range(1, 6):
        add("iron_box_%d" % level, iron_box(level), "LstBoxIron[%d]: riveted iron box with %d hit%s left" % (
            level - 1, level, "" if level == 1 else "s"), list="LstBoxIron", index=level - 1, board_item=True)
    for colour, field in (("red", "BoxRed"), ("yellow", "BoxYellow"), ("blue", "BoxBlue")):
        add(field, colour_box(colour), "%s: %s colour crate (kinds 29-31 cycle red, yellow, blue)" % (field, colour),
            file="box_" + colour, board_item=True)
    add("box_random", random_box(), "BoxRandom: purple mystery box with a question mark", board_item=True)
    add("box_cotton", cotton_box(), "BoxCotton: cardboard box full of cotton", board_item=True)
    for level in (1, 2):
        add("brick_%d" % level, brick(level), "LstBrick[%d]: red masonry, %s" % (
            level - 1, "cracked and chipped, one hit left" if level == 1 else "whole, two hits left"),
            list="LstBrick", index=level - 1, board_item=True)
    for pieces in range(1, 5):
        add("cake_%d" % pieces, cake(pieces),
            "LstCakeCream[%d]: cake over 2 x 2 cells with %d quarter%s left; top-left quarter of the sprite lies "
            "on the anchor cell" % (pieces - 1, pieces, "" if pieces == 1 else "s"),
            list="LstCakeCream", index=pieces - 1, cells=[2, 2])
    add("boom_sport_1", support_bomb(1, False), "BoomSport1: blue bomb with four arrows, clears its row and column",
        board_item=True)
    add("boom_sport_2", support_bomb(2, False), "BoomSport2: red bomb on a burst, clears the 3 x 3 area",
        board_item=True)
    add("boom_sport_auto_1", support_bomb(1, True), "BoomSportAuto1: as BoomSport1 with green regrow arrows",
        board_item=True)
    add("boom_sport_auto_2", support_bomb(2, True), "BoomSportAuto2: as BoomSport2 with green regrow arrows",
        board_item=True)
    add("rocket", rocket_item(), "Rocket: rocket flying up and right", board_item=True)
    add("three_rocket", three_rocket(), "ThreeRocket: three rockets fanned out", board_item=True)
    add("timed_block", timed_block(),
        "TileBlockTime: amber clock block; countdown number drawn centred at (50, 48) of 100", board_item=True)
    add("timed_block_warning", timed_block_warning(),
        "first child of TileBlockTime: red warning glow shown when the countdown is low", board_item=True)
    add("ice_bomb", ice_bomb(), "TileTimeBombIce: frosty bomb; countdown drawn centred at (48, 54) of 100",
        board_item=True)
    add("empty_ball", empty_ball(), "EmptyBall: empty glass ball; countdown drawn centred at (50, 52) of 100",
        board_item=True)
    add("grey_block", grey_block(), "BlockGrey: block turned grey by toxin; countdown drawn at (50, 48) of 100",
        board_item=True)
    add("bomb_toxic", toxic_bomb(), "BombToxic: green toxic bomb; countdown drawn centred at (48, 54) of 100",
        board_item=True)
    add("rocket_toxic", toxic_rocket(), "RocketToxic: green toxic rocket; countdown drawn at (50, 56) of 100",
        board_item=True)
    add("ghost", ghost(), "TileGhost: small white sheet ghost with eyes", board_item=True)
    for skin in range(3):
        for level in (1, 2):
            add("bubble_cat_%d_level_%d" % (skin, level), bubble_cat(skin, level),
                "Bubble, SkinDog %d (%s cat), LevelBubble %d: %s" % (
                    skin, ("ginger", "grey", "calico")[skin], level,
                    "thin clear bubble" if level == 1 else "thick pink double bubble"),
                list="LstBallSmallDog", index=skin, skin=level - 1, board_item=True)
    for skin in range(3):
        add("spawn_bubble_cat_%d" % skin, spawn_bubble_cat(skin),
            "TileSpawnBb, SkinDog %d: cat house blowing bubbles (bubble-creature spawner)" % skin,
            list="LstSpawnSmallDog", index=skin, board_item=True)
    add("spawn_iron_box", spawn_iron_box(), "TileSpawnIronBox: gear hatch holding a small iron box",
        board_item=True)
    add("spawn_brick", spawn_brick(), "SpawnBrick: glowing brick kiln (brick spawner)", board_item=True)
    add("fruit_water_melon", watermelon(), "FruitWaterMelon: watermelon slice; falls down the board",
        board_item=True)
    add("balloon", balloon(), "Balloon: pink balloon on a string; rises up the board", board_item=True)
    add("tile_x", blocked_cell(), "TileX: blocked cell, a bolted stone slab with crossed bars", board_item=True)
    add("marker_collect_fall", collect_marker(True),
        "DestroyItemFall marker: green landing pad with a down arrow (collects watermelons)", board_item=True,
        layer=True)
    add("marker_collect_fly", collect_marker(False),
        "DestroyItemFly marker: pink pad with an up arrow (collects balloons)", board_item=True, layer=True)
    add("sparkle", sparkle(), "effect piece: white four-point sparkle; tint it")
    add("fragment", fragment(), "effect piece: white shard for block breaks; tint it with the block colour")
    for index, outline in enumerate(SHARD_OUTLINES):
        for turn in range(SHARD_TURNS):
            degrees = turn * 360 // SHARD_TURNS
            add("shard_%d_%d" % (index, turn), shard(outline, degrees),
                "effect piece: white faceted chip %d of a breaking block, turned %d degrees anticlockwise; tint it "
                "with the block colour" % (index, degrees))
    add("break_flash", break_flash(),
        "effect piece: a block's rounded square in white with a soft glow, where a block breaks; faded out at once")
    add("star_burst", star_burst(), "effect: gold star with rays, the burst on a quest icon")
