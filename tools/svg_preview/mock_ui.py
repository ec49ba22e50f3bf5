"""Mock menu, play and popup screens made of the sprites (see mock_screen.py)."""

from mock_screen import board, place, write

BLOCKS = ["block_red", "block_orange", "block_yellow", "block_green", "block_sky", "block_blue", "block_purple"]


def menu(out_dir):
    parts = [place("bg_menu", 0, 0)]
    parts.append(place("logo_plate", 90, 300))
    parts.append(place("button_green", 330, 900))
    parts.append(place("button_orange", 330, 1080))
    for k, (bg, icon) in enumerate((("button_round_blue", "icon_share"), ("button_round_orange", "icon_rate"),
                                    ("button_round_green", "icon_policy"))):
        x = 250 + k * 220
        parts.append(place(bg, x, 1400))
        parts.append(place(icon, x + 25, 1419))
    write(out_dir, "menu", parts)


def play(out_dir):
    parts = [place("bg_play", 0, 0), place("top_bar", 0, 0)]
    parts.append(place("button_round_blue", 30, 40, 120, 120))
    parts.append(place("icon_pause", 50, 56, 80, 80))
    for k, name in enumerate(("ice_1", "bubble_cat_0_level_1", "iron_box_3")):
        x = 300 + k * 170
        parts.append(place("quest_slot", x, 30, 130, 130))
        parts.append(place(name, x + 20, 42, 90, 90))
    parts.append(place("counter_pill", 820, 60, 220, 90))
    parts.append(place("icon_moves", 830, 70, 70, 70))
    layout = ["##########"] * 10
    items = {(k, 9): BLOCKS[k % 7] for k in range(10) if k != 4}
    items.update({(2, 2): ["block_red", "ice_2"], (3, 2): "iron_box_5", (6, 5): "bubble_cat_1_level_2",
                  (7, 5): "ghost", (1, 6): ["block_green", "chain"], (5, 1): "cake_4", (8, 8): "timed_block"})
    parts += board(layout, items, 40, 420)
    parts.append(place("tray_background", 20, 1500))
    for k, cells in enumerate(([(0, 0), (1, 0), (2, 0)], [(0, 0), (0, 1), (1, 1)], [(0, 0), (1, 0), (0, 1), (1, 1)])):
        for x, y in cells:
            parts.append(place(BLOCKS[(k * 2 + 1) % 7], 110 + k * 332 + x * 62, 1590 + y * 62, 60, 60))
    write(out_dir, "play", parts)


def popup(out_dir):
    parts = [place("bg_play", 0, 0), place("panel_popup", 90, 400), place("panel_ribbon", 130, 330)]
    for k in range(3):
        parts.append(place("star" if k < 2 else "star_empty", 300 + k * 170, 600, 140, 140))
    parts.append(place("crown", 470, 820))
    parts.append(place("button_green", 330, 1200))
    parts.append(place("button_round_red", 465, 1380))
    parts.append(place("icon_close", 490, 1399))
    for k in range(8):
        parts.append('<g transform="translate(%d %d) rotate(%d)">%s</g>' % (150 + k * 110, 250 + (k % 3) * 40,
                                                                          k * 37, place("confetti", 0, 0)))
    write(out_dir, "popup", parts)


def build(out_dir):
    menu(out_dir)
    play(out_dir)
    popup(out_dir)
