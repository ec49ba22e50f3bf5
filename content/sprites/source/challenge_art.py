"""Challenge mode art: the level map's avatar, path dots and current-level halo, the victory cat,
the spotlight that closes in on a spent limit, and the goal popup's target badge."""

from catalogue import add
from item_shapes import CAT_SKINS, OUTLINE, cat_face
from svg_kit import Sprite, circle, ellipse, group, path, rect
from ui_art import icon


def map_avatar():
    """A map pin holding the ginger cat's face: where the player stands on the level map."""
    sprite = Sprite(120, 150)
    sprite.add(ellipse(60, 142, 22, 6, fill="#000000", opacity=0.25))
    pin = "M60 140 C46 116 14 96 14 58 A46 46 0 0 1 106 58 C106 96 74 116 60 140 Z"
    sprite.add(path(pin, fill="#B8327A", transform="translate(0 4)"))
    sprite.add(path(pin, fill=sprite.linear([(0, "#FF7AB8"), (1, "#E2489A")], (14, 12, 92, 128)), stroke="#FFFFFF",
                    width=5, join="round"))
    sprite.add(circle(60, 58, 36, fill="#FFF6EC"))
    sprite.add(cat_face(60, 62, 56, CAT_SKINS[0]))
    sprite.add(ellipse(44, 30, 14, 6, fill="#FFFFFF", opacity=0.45))
    return sprite


def map_dot():
    """One dot of the path between two level buttons."""
    sprite = Sprite(36, 36)
    sprite.add(circle(18, 20, 12, fill="#000000", opacity=0.2))
    sprite.add(circle(18, 17, 12, fill="#FFFFFF", opacity=0.85))
    sprite.add(circle(18, 17, 6, fill="#C9C0FF"))
    return sprite


def level_halo():
    """A soft golden glow behind the button of the level being played now."""
    sprite = Sprite(240, 240)
    for r, opacity in ((118, 0.22), (106, 0.3), (94, 0.45)):
        sprite.add(circle(120, 120, r, fill="#FFE27A", opacity=opacity))
    sprite.add(circle(120, 120, 100, stroke="#FFFFFF", width=6, opacity=0.9))
    return sprite


def victory_cat():
    """The victory character: the ginger cat cheering with both paws up."""
    sprite = Sprite(320, 320)
    skin = CAT_SKINS[0]
    fur, mark = skin["fur"], skin["mark"]
    sprite.add(ellipse(160, 300, 90, 14, fill="#000000", opacity=0.25))
    # Paws raised on either side of the head.
    for side in (-1, 1):
        arm = "M%g 200 Q%g 150 %g 88" % (160 + side * 52, 160 + side * 96, 160 + side * 92)
        sprite.add(path(arm, stroke=OUTLINE, width=34, cap="round"))
        sprite.add(path(arm, stroke=fur, width=24, cap="round"))
        sprite.add(circle(160 + side * 92, 84, 21, fill=fur, stroke=OUTLINE, width=5))
        sprite.add(ellipse(160 + side * 92, 88, 10, 8, fill=skin["ear"]))
    # Tail, body, belly, feet.
    sprite.add(path("M212 262 Q290 250 272 176", stroke=OUTLINE, width=26, cap="round"))
    sprite.add(path("M212 262 Q290 250 272 176", stroke=fur, width=16, cap="round"))
    sprite.add(ellipse(160, 232, 70, 62, fill=fur, stroke=OUTLINE, width=5))
    sprite.add(path("M120 196 Q126 210 120 224 M200 196 Q194 210 200 224", stroke=mark, width=7, cap="round"))
    sprite.add(ellipse(160, 244, 40, 40, fill=skin["muzzle"]))
    for x in (126, 194):
        sprite.add(ellipse(x, 290, 26, 15, fill=fur, stroke=OUTLINE, width=5))
    sprite.add(cat_face(160, 138, 180, skin, eyes_open=False))
    # An open, happy mouth over the face's own.
    sprite.add(path("M146 170 Q160 192 174 170 Z", fill="#B2334F", stroke=OUTLINE, width=4, join="round"))
    return sprite


def spotlight_hole():
    """A dark square with a round hole in its middle: the spotlight that closes in on a counter.
    The game lays plain dark strips around it to cover the rest of the screen."""
    sprite = Sprite(400, 400)
    d = "M0 0 H400 V400 H0 Z M200 20 A180 180 0 1 0 200 380 A180 180 0 1 0 200 20 Z"
    sprite.add(path(d, fill="#0B0820", opacity=0.8, rule="evenodd"))
    sprite.add(circle(200, 200, 180, stroke="#FFE680", width=6, opacity=0.7))
    return sprite


def spotlight_fill():
    """A plain square of the spotlight's shade, stretched over the rest of the screen."""
    sprite = Sprite(40, 40)
    sprite.add(rect(0, 0, 40, 40, fill="#0B0820", opacity=0.8))
    return sprite


def g_map(c):
    """A folded map with a pin: the level map button."""
    return [path("M12 26 L36 16 L64 26 L88 16 V74 L64 84 L36 74 L12 84 Z", stroke=c, width=7, join="round"),
            path("M36 18 V72 M64 28 V82", stroke=c, width=5),
            path("M50 62 C42 52 38 47 38 41 A12 12 0 0 1 62 41 C62 47 58 52 50 62 Z", fill=c),
            circle(50, 41, 4.5, fill="#1B1540")]


def build():
    add("icon_map", icon(g_map), "white icon: the level map")
    add("map_avatar", map_avatar(), "level map: pin with the ginger cat's face over the current level (Avatar)")
    add("map_dot", map_dot(), "level map: one dot of the path between level buttons")
    add("level_halo", level_halo(), "level map: golden glow behind the button of the level being played now")
    add("victory_cat", victory_cat(), "victory panel: the ginger cat cheering, paws up (CharVictory)")
    add("spotlight_hole", spotlight_hole(),
        "lose spotlight (FocusTus): shade with a round hole of 90 % of the sprite's width in its middle")
    add("spotlight_fill", spotlight_fill(), "lose spotlight: plain shade around the hole, stretched")
