"""Menu, top bar and popup art: backgrounds, buttons, icons, panels, stars and the logo plate."""

import math

from board_art import BLOCK_COLOURS, block_sprite
from catalogue import add
from svg_kit import (Sprite, circle, darker, ellipse, group, lighter, line, path, polygon, rect, ring_path,
                     rounded_polygon_path, star_points)

INK = "#2B2250"


def background(top, bottom, seed):
    sprite = Sprite(1080, 1920)
    sprite.add(rect(0, 0, 1080, 1920, fill=sprite.linear([(0, top), (1, bottom)], (0, 0, 1080, 1920))))
    glow = sprite.radial([(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)], (140, 120, 800, 800))
    sprite.add(circle(540, 520, 560, fill=glow))
    # Soft floating blocks, placed by a fixed little sequence so the art never changes by itself.
    state = seed
    for k in range(16):
        state = (state * 1103515245 + 12345) % 2147483648
        x = 40 + state % 1000
        state = (state * 1103515245 + 12345) % 2147483648
        y = 60 + state % 1800
        size = 50 + (state // 7) % 90
        angle = (state // 11) % 60 - 30
        colour = BLOCK_COLOURS[k % 7][1]
        sprite.add(rect(-size / 2, -size / 2, size, size, size * 0.2, fill=colour, opacity=0.13,
                        transform="translate(%d %d) rotate(%d)" % (x, y, angle)))
    return sprite


def button(colour, width=420, height=150):
    sprite = Sprite(width, height)
    r = height * 0.4
    sprite.add(rect(4, 10, width - 8, height - 12, r, fill="#000000", opacity=0.22))
    sprite.add(rect(4, 4, width - 8, height - 12, r, fill=darker(colour, 0.3)))
    body = sprite.linear([(0, lighter(colour, 0.25)), (1, colour)], (4, 4, width - 8, height - 22))
    sprite.add(rect(4, 4, width - 8, height - 22, r, fill=body))
    sprite.add(rect(24, 14, width - 48, (height - 22) * 0.3, (height - 22) * 0.15, fill="#FFFFFF", opacity=0.35))
    sprite.add(rect(5.5, 5.5, width - 11, height - 25, r - 1.5, stroke=lighter(colour, 0.5), width=2.5, opacity=0.7))
    return sprite


def round_button(colour, size=150):
    sprite = Sprite(size, size)
    c = size / 2
    sprite.add(circle(c, c + 6, c - 4, fill="#000000", opacity=0.22))
    sprite.add(circle(c, c + 3, c - 6, fill=darker(colour, 0.3)))
    body = sprite.linear([(0, lighter(colour, 0.25)), (1, colour)], (6, 6, size - 12, size - 18))
    sprite.add(circle(c, c - 3, c - 8, fill=body))
    sprite.add(ellipse(c, c - c * 0.45, c * 0.5, c * 0.18, fill="#FFFFFF", opacity=0.35))
    return sprite


# ---- icon glyphs: each returns shapes in one colour on a 100 x 100 box ----------------------------

def g_pause(c):
    return [rect(28, 22, 16, 56, 6, fill=c), rect(56, 22, 16, 56, 6, fill=c)]


def g_play(c):
    return [path(rounded_polygon_path([(32, 20), (80, 50), (32, 80)], 8), fill=c)]


def g_restart(c):
    return [path("M50 20 A30 30 0 1 1 21 58", stroke=c, width=11, cap="round"),
            polygon([(50, 6), (66, 20), (50, 34)], fill=c)]


def g_home(c):
    house = "M50 14 L86 46 H76 V84 H58 V62 H42 V84 H24 V46 H14 Z"
    return [path(house, fill=c, stroke=c, width=4, join="round")]


def _speaker(c):
    return path(rounded_polygon_path([(14, 38), (30, 38), (50, 20), (50, 80), (30, 62), (14, 62)], 4), fill=c)


def g_sound_on(c):
    return [_speaker(c), path("M60 38 A14 14 0 0 1 60 62", stroke=c, width=7, cap="round"),
            path("M68 26 A28 28 0 0 1 68 74", stroke=c, width=7, cap="round")]


def g_sound_off(c):
    return [_speaker(c), line(60, 38, 84, 62, stroke=c, width=8), line(84, 38, 60, 62, stroke=c, width=8)]


def _note(c):
    return [ellipse(30, 72, 12, 9, fill=c, transform="rotate(-20 30 72)"),
            ellipse(70, 64, 12, 9, fill=c, transform="rotate(-20 70 64)"),
            rect(36, 24, 7, 48, 2, fill=c), rect(76, 16, 7, 48, 2, fill=c),
            path("M36 24 L83 14 V28 L36 38 Z", fill=c)]


def g_music_on(c):
    return _note(c)


def g_music_off(c):
    return _note(c) + [line(14, 14, 86, 86, stroke=c, width=9)]


def g_share(c):
    return [line(30, 50, 70, 26, stroke=c, width=7), line(30, 50, 70, 74, stroke=c, width=7),
            circle(28, 50, 13, fill=c), circle(72, 26, 13, fill=c), circle(72, 74, 13, fill=c)]


def g_rate(c):
    bubble_path = "M22 16 H78 Q88 16 88 26 V62 Q88 72 78 72 H48 L30 86 V72 H22 Q12 72 12 62 V26 Q12 16 22 16 Z"
    return [path(bubble_path, stroke=c, width=7, join="round"),
            path(rounded_polygon_path(star_points(50, 45, 20, 9), 2), fill=c)]


def g_policy(c):
    shield = "M50 10 L84 22 V46 C84 68 68 82 50 90 C32 82 16 68 16 46 V22 Z"
    return [path(shield, stroke=c, width=7, join="round"),
            path("M34 50 L46 62 L68 38", stroke=c, width=8, cap="round", join="round")]


def g_rotate(c):
    return [path("M24 44 A27 27 0 0 1 74 34", stroke=c, width=8, cap="round"),
            polygon([(84, 22), (82, 46), (62, 36)], fill=c),
            path("M76 56 A27 27 0 0 1 26 66", stroke=c, width=8, cap="round"),
            polygon([(16, 78), (18, 54), (38, 64)], fill=c),
            rect(41, 41, 18, 18, 4, fill=c)]


def g_close(c):
    return [line(26, 26, 74, 74, stroke=c, width=13), line(74, 26, 26, 74, stroke=c, width=13)]


def g_settings(c):
    gear = rounded_polygon_path(star_points(50, 50, 40, 30, 8, -90), 3)
    return [path(gear + " " + ring_path(50, 50, 14, 14).split(" Z ")[0] + " Z", fill=c, rule="evenodd")]


def g_leaderboard(c):
    return [rect(14, 48, 22, 36, 4, fill=c), rect(39, 26, 22, 58, 4, fill=c), rect(64, 58, 22, 26, 4, fill=c),
            path(rounded_polygon_path(star_points(50, 12, 9, 4), 1), fill=c)]


def g_video(c):
    screen = ("M20 22 H80 Q90 22 90 32 V68 Q90 78 80 78 H20 Q10 78 10 68 V32 Q10 22 20 22 Z "
              "M42 36 V64 L64 50 Z")
    return [path(screen, fill=c, rule="evenodd")]


def g_gift(c):
    return [rect(16, 44, 68, 40, 6, fill=c), rect(10, 30, 80, 16, 5, fill=c),
            path("M50 30 C40 10 22 14 30 28 Z M50 30 C60 10 78 14 70 28 Z", stroke=c, width=6, join="round")]


def g_lock(c):
    body = ("M26 44 H74 Q82 44 82 52 V80 Q82 88 74 88 H26 Q18 88 18 80 V52 Q18 44 26 44 Z "
            "M46 60 A6 6 0 1 1 54 60 V72 H46 Z")
    return [path("M32 46 V32 A18 18 0 0 1 68 32 V46", stroke=c, width=9), path(body, fill=c, rule="evenodd")]


def g_check(c):
    return [path("M20 52 L40 72 L80 30", stroke=c, width=13, cap="round", join="round")]


def g_moves(c):
    return [rect(14, 14, 32, 32, 7, fill=c), rect(14, 52, 32, 32, 7, fill=c), rect(52, 52, 32, 32, 7, fill=c),
            path("M60 34 L74 20 M74 20 H62 M74 20 V32", stroke=c, width=6, cap="round", join="round")]


def g_time(c):
    return [circle(50, 54, 32, stroke=c, width=8), rect(42, 10, 16, 9, 3, fill=c),
            path("M50 54 V36 M50 54 L62 62", stroke=c, width=7, cap="round")]


ICONS = [
    ("pause", g_pause, "pause the game"), ("play", g_play, "continue / play"),
    ("restart", g_restart, "restart the level"), ("home", g_home, "back to the menu"),
    ("sound_on", g_sound_on, "sound switch, on"), ("sound_off", g_sound_off, "sound switch, off"),
    ("music_on", g_music_on, "music switch, on"), ("music_off", g_music_off, "music switch, off"),
    ("share", g_share, "share the game"), ("rate", g_rate, "rate the game"),
    ("policy", g_policy, "privacy policy"), ("rotate", g_rotate, "rotation booster"),
    ("close", g_close, "close a popup"), ("settings", g_settings, "settings"),
    ("leaderboard", g_leaderboard, "leaderboard"), ("video", g_video, "watch an advertisement for a reward"),
    ("gift", g_gift, "gift over a tray slot (clear-block offer)"), ("lock", g_lock, "locked level"),
    ("check", g_check, "done / passed"), ("moves", g_moves, "move limit counter"),
    ("time", g_time, "time limit counter"),
]


def icon(glyph):
    sprite = Sprite(100, 100)
    sprite.add(group(glyph("#1B1540"), transform="translate(0 4)", opacity=0.3))
    for shape in glyph("#FFFFFF"):
        sprite.add(shape)
    return sprite


def off_mark():
    sprite = Sprite(100, 100)
    sprite.add(line(18, 18, 82, 82, stroke="#FFFFFF", width=18))
    sprite.add(line(18, 18, 82, 82, stroke="#E8414E", width=10))
    return sprite


# ---- panels ---------------------------------------------------------------------------------------

def popup_panel():
    sprite = Sprite(900, 1100)
    sprite.add(rect(10, 26, 880, 1066, 70, fill="#000000", opacity=0.25))
    sprite.add(rect(10, 10, 880, 1066, 70, fill="#7B5CE0"))
    sprite.add(rect(10, 10, 880, 1050, 70, fill=sprite.linear([(0, "#9C82F0"), (1, "#7B5CE0")], (10, 10, 880, 1050))))
    sprite.add(rect(40, 40, 820, 990, 50, fill=sprite.linear([(0, "#FFFFFF"), (1, "#F1ECFF")], (40, 40, 820, 990))))
    sprite.add(rect(40, 40, 820, 990, 50, stroke="#D9CFFF", width=4))
    return sprite


def ribbon():
    sprite = Sprite(820, 180)
    for side in (1, -1):
        ox = 0 if side == 1 else 820
        pts = [(ox + side * 0, 60), (ox + side * 110, 60), (ox + side * 110, 160), (ox + side * 0, 160),
               (ox + side * 40, 110)]
        sprite.add(polygon(pts, fill="#C23B52"))
        sprite.add(polygon([(ox + side * 80, 136), (ox + side * 110, 160), (ox + side * 110, 136)], fill="#8A2235"))
    sprite.add(rect(80, 24, 660, 112, 24, fill="#A82E44"))
    sprite.add(rect(80, 18, 660, 112, 24, fill=sprite.linear([(0, "#FF7A8C"), (1, "#E8414E")], (80, 18, 660, 112))))
    sprite.add(rect(104, 28, 612, 22, 11, fill="#FFFFFF", opacity=0.3))
    return sprite


def top_bar():
    sprite = Sprite(1080, 240)
    sprite.add(path("M0 0 H1080 V180 Q1080 232 1028 232 H52 Q0 232 0 180 Z", fill="#000000", opacity=0.25,
                    transform="translate(0 8)"))
    sprite.add(path("M0 0 H1080 V180 Q1080 232 1028 232 H52 Q0 232 0 180 Z",
                    fill=sprite.linear([(0, "#4A3DA8"), (1, "#362B86")], (0, 0, 1080, 232))))
    sprite.add(path("M24 210 H1056", stroke="#6E5FD0", width=4, cap="round"))
    return sprite


def pill(width, height, colour="#1E1A3C"):
    sprite = Sprite(width, height)
    r = height / 2 - 4
    sprite.add(rect(4, 8, width - 8, height - 10, r, fill="#000000", opacity=0.2))
    sprite.add(rect(4, 4, width - 8, height - 10, r, fill=colour, stroke="#8F80E8", width=4))
    sprite.add(rect(20, 12, width - 40, (height - 10) * 0.25, (height - 10) * 0.12, fill="#FFFFFF", opacity=0.12))
    return sprite


def quest_slot():
    sprite = Sprite(150, 150)
    sprite.add(rect(6, 10, 138, 136, 30, fill="#000000", opacity=0.2))
    sprite.add(rect(6, 6, 138, 136, 30, fill="#2B2466", stroke="#6E5FD0", width=4))
    sprite.add(rect(18, 16, 114, 20, 10, fill="#FFFFFF", opacity=0.08))
    return sprite


def tray_background():
    sprite = Sprite(1040, 340)
    sprite.add(rect(4, 10, 1032, 326, 60, fill="#000000", opacity=0.2))
    sprite.add(rect(4, 4, 1032, 326, 60, fill="#2B2466", opacity=0.85))
    sprite.add(rect(4, 4, 1032, 326, 60, stroke="#5546B8", width=4))
    for k in range(3):
        sprite.add(rect(34 + k * 332, 34, 308, 266, 40, fill="#221C52"))
    return sprite


def star(filled=True):
    sprite = Sprite(120, 120)
    pts = star_points(60, 64, 54, 24)
    if filled:
        sprite.add(path(rounded_polygon_path(pts, 7), fill="#C9801A", transform="translate(0 4)"))
        sprite.add(path(rounded_polygon_path(pts, 7), fill=sprite.linear([(0, "#FFE680"), (1, "#FFB21E")],
                                                                          (6, 10, 108, 104)), stroke="#E08A1E",
                        width=3))
        sprite.add(path(rounded_polygon_path(star_points(60, 64, 30, 13), 4), fill="#FFF3B8", opacity=0.55))
    else:
        sprite.add(path(rounded_polygon_path(pts, 7), fill="#1E1A3C", opacity=0.6, stroke="#6E5FD0", width=4))
    return sprite


def crown():
    sprite = Sprite(140, 110)
    shape = rounded_polygon_path([(10, 30), (42, 56), (70, 12), (98, 56), (130, 30), (118, 96), (22, 96)], 6)
    sprite.add(path(shape, fill="#C9801A", transform="translate(0 5)"))
    sprite.add(path(shape, fill=sprite.linear([(0, "#FFE680"), (1, "#FFB21E")], (10, 12, 120, 84)), stroke="#E08A1E",
                    width=3))
    sprite.add(rect(24, 78, 92, 12, 6, fill="#E08A1E", opacity=0.6))
    for cx, cy, colour in ((10, 30, "#E8524A"), (70, 12, "#3CB4E6"), (130, 30, "#5CC46A")):
        sprite.add(circle(cx, cy, 9, fill=colour, stroke="#FFFFFF", width=3))
    sprite.add(circle(70, 64, 8, fill="#B45CE0", stroke="#FFFFFF", width=2.5))
    return sprite


def confetti():
    sprite = Sprite(48, 32)
    sprite.add(path("M3 10 Q14 2 24 10 T45 10 V22 Q34 30 24 22 T3 22 Z", fill="#FFFFFF"))
    sprite.add(path("M24 10 Q34 18 45 10 V22 Q34 30 24 22 Z", fill="#D8DCE8"))
    return sprite


def logo_plate():
    sprite = Sprite(900, 340)
    sprite.add(rect(40, 60, 820, 260, 80, fill="#000000", opacity=0.25))
    sprite.add(rect(40, 44, 820, 260, 80, fill="#3A2C8C"))
    sprite.add(rect(40, 36, 820, 252, 80, fill=sprite.linear([(0, "#8E6CF4"), (1, "#5B43C9")], (40, 36, 820, 252))))
    sprite.add(rect(66, 60, 768, 204, 60, stroke="#FFFFFF", width=5, opacity=0.5))
    sprite.add(rect(90, 66, 720, 34, 17, fill="#FFFFFF", opacity=0.18))
    # A little pile of blocks at each end of the plate.
    spots = [(0, 20, 0, -12), (2, 86, 10, 8), (4, 30, 70, 6), (1, 800, 0, 10), (3, 740, 14, -8), (5, 810, 70, -4)]
    for colour_index, x, y, angle in spots:
        block = block_sprite(BLOCK_COLOURS[colour_index][1], BLOCK_COLOURS[colour_index][2])
        inner = "".join(block.body)
        # Gradient ids are local to each block: rename them so the six blocks do not collide.
        for k, definition in enumerate(block.defs):
            new_id = "logo%d_%d" % (colour_index, k)
            old_id = definition.split('id="')[1].split('"')[0]
            sprite.defs.append(definition.replace('id="%s"' % old_id, 'id="%s"' % new_id))
            inner = inner.replace("url(#%s)" % old_id, "url(#%s)" % new_id)
        sprite.add(group([inner], transform="translate(%d %d) rotate(%d 45 45) scale(0.9)" % (x, y, angle)))
    return sprite


def level_button(locked):
    sprite = Sprite(180, 180)
    colour = "#7E7A96" if locked else "#3CB4E6"
    sprite.add(circle(90, 98, 80, fill="#000000", opacity=0.22))
    sprite.add(circle(90, 94, 78, fill=darker(colour, 0.35)))
    sprite.add(circle(90, 88, 76, fill=sprite.linear([(0, lighter(colour, 0.3)), (1, colour)], (14, 12, 152, 152))))
    sprite.add(circle(90, 88, 64, stroke="#FFFFFF", width=5, opacity=0.6))
    sprite.add(ellipse(90, 46, 44, 16, fill="#FFFFFF", opacity=0.3))
    if locked:
        sprite.add(group(g_lock("#FFFFFF"), transform="translate(55 52) scale(0.7)"))
    return sprite


def hand(pressing):
    sprite = Sprite(160, 160)
    skin = "#FFD9B8"
    edge = "#B9835C"
    finger_top = 30 if pressing else 12
    shapes = []
    shapes.append(rect(62, finger_top, 26, 80, 13))
    for k, (x, top) in enumerate(((88, 62), (112, 70), (134, 80))):
        shapes.append(rect(x - 2, top if pressing else top - 10, 24, 54, 12))
    shapes.append(path("M40 92 Q30 70 44 64 Q56 62 62 80 Z"))
    shapes.append(rect(52, 84, 104, 68, 30))
    for s in shapes:
        sprite.add(s.replace('fill="none"', 'fill="%s" stroke="%s" stroke-width="7"' % (edge, edge)))
    for s in shapes:
        sprite.add(s.replace('fill="none"', 'fill="%s"' % skin))
    sprite.add(rect(66, finger_top + 6, 10, 24, 5, fill="#FFFFFF", opacity=0.5))
    if pressing:
        for angle in (-50, -90, -130):
            a = math.radians(angle)
            sprite.add(line(75 + 22 * math.cos(a), finger_top - 4 + 22 * math.sin(a), 75 + 34 * math.cos(a),
                            finger_top - 4 + 34 * math.sin(a), stroke="#FFFFFF", width=6))
    return sprite



KEY_CYAN = "#7FF3FF"
_CURSOR_CORNERS = ("M8 40 V24 Q8 8 24 8 H40 M90 8 H106 Q122 8 122 24 V40 M122 90 V106 Q122 122 106 122 H90 "
                   "M40 122 H24 Q8 122 8 106 V90")


def keyboard_cursor():
    """Corner brackets over the keyboard's cell: dark under cyan so they read on every block colour."""
    s = Sprite(130, 130)
    s.add('<rect x="13" y="13" width="104" height="104" rx="20" ry="20" fill="%s" opacity="0.16"/>' % KEY_CYAN)
    s.add('<g fill="none" stroke-linecap="round" stroke-linejoin="round">')
    s.add('<path d="%s" stroke="#1B1440" stroke-width="14"/>' % _CURSOR_CORNERS)
    s.add('<path d="%s" stroke="%s" stroke-width="8"/>' % (_CURSOR_CORNERS, KEY_CYAN))
    s.add('<path d="M10 38 V24 Q10 10 24 10 H38" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>')
    s.add('</g>')
    return s


def keyboard_choice():
    """A soft cyan outline with a glow behind the tray piece the keys chose."""
    s = Sprite(320, 260)
    s.add('<rect x="10" y="10" width="300" height="240" rx="36" ry="36" fill="%s" opacity="0.12"/>' % KEY_CYAN)
    s.add('<rect x="8" y="8" width="304" height="244" rx="38" ry="38" fill="none" stroke="%s" stroke-width="12" '
          'opacity="0.3"/>' % KEY_CYAN)
    s.add('<rect x="12" y="12" width="296" height="236" rx="34" ry="34" fill="none" stroke="%s" stroke-width="6"/>'
          % KEY_CYAN)
    return s

def build():
    add("bg_menu", background("#6A55D8", "#2A1E6E", 7), "menu scene background, full 1080 x 1920 screen")
    add("bg_play", background("#3A2F86", "#161238", 11), "play scene background, full 1080 x 1920 screen")
    for colour, value in (("green", "#4CC25E"), ("blue", "#3C8FE6"), ("orange", "#F5962E"), ("red", "#E8474E"),
                          ("purple", "#9B5CE8"), ("grey", "#8D93A8")):
        add("button_" + colour, button(value), "rounded %s button background; the caption is drawn as text" % colour)
    for colour, value in (("blue", "#3C8FE6"), ("orange", "#F5962E"), ("green", "#4CC25E"), ("red", "#E8474E"),
                          ("grey", "#8D93A8")):
        add("button_round_" + colour, round_button(value), "round %s button background for an icon" % colour)
    for name, glyph, role in ICONS:
        add("icon_" + name, icon(glyph), "white icon: " + role)
    add("icon_off_mark", off_mark(), "red slash laid over the sound or music icon when it is off (child 1)")
    add("panel_popup", popup_panel(), "popup panel: white card in a lilac frame (win, lose, goal, offers, quit)")
    add("panel_ribbon", ribbon(), "red title ribbon across the top of a popup; the title is drawn as text")
    add("top_bar", top_bar(), "in-game top bar background, full width")
    add("counter_pill", pill(280, 110), "dark pill behind a number (score, moves, time)")
    add("quest_slot", quest_slot(), "rounded slot behind one quest icon and its counter")
    add("tray_background", tray_background(), "tray of three piece slots below the board")
    add("star", star(True), "gold star (level stars, rewards)")
    add("star_empty", star(False), "empty star slot")
    add("crown", crown(), "crown: best-score icon")
    add("confetti", confetti(), "confetti piece, white: tint it with a block colour")
    add("logo_plate", logo_plate(), "title plate of the menu; the game's name is drawn on it as text")
    add("level_button", level_button(False), "level button face of an open level (ImageActive)")
    add("level_button_locked", level_button(True), "level button of a locked level")
    add("hand_press", hand(True), "tutorial hand pressing (sprClick); fingertip at about (75, 30) of 160")
    add("hand_open", hand(False), "tutorial hand lifted (sprRelease)")
    add("keyboard_cursor", keyboard_cursor(), "keyboard play: corner brackets over the cell the keyboard cursor is on "
        "(centred on the cell, 1.3 cells wide)")
    add("keyboard_choice", keyboard_choice(), "keyboard play: outline behind the tray piece the keys chose")
