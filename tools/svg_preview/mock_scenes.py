"""The mock screens drawn by mock_screen.py; each uses only sprites that exist in the index."""

from mock_screen import INDEX, board, place, write

BLOCKS = ["block_red", "block_orange", "block_yellow", "block_green", "block_sky", "block_blue", "block_purple"]


def shaped_board(out_dir):
    layout = [
        "  ######  ",
        " ######## ",
        "###  #####",
        "###  #####",
        "##########",
        "##### ####",
        "#### # ###",
        "##### ####",
        " ######## ",
        "  ######  ",
    ]
    items = {}
    for k in range(10):
        if layout[4][k] == "#":
            items[(k, 4)] = BLOCKS[k % 7]
    for k, pos in enumerate([(2, 7), (3, 7), (7, 7), (8, 6), (1, 5), (2, 5), (3, 1), (4, 1), (5, 8), (6, 8)]):
        items[pos] = BLOCKS[(k * 3) % 7]
    parts = [place(n, 0, 0, 1080, 1920) for n in ("bg_play",) if n in INDEX]
    parts += board(layout, items, 40, 460)
    write(out_dir, "shaped_board", parts)


def obstacle_board(out_dir):
    layout = ["##########"] * 10
    names = [n for n, e in INDEX.items() if e.get("board_item")]
    items = {}
    for k, name in enumerate(names):
        x, y = k % 10, k // 10
        if INDEX[name].get("layer"):
            under = BLOCKS[k % 7]
            items[(x, y)] = [under, name]
        else:
            items[(x, y)] = name
    parts = [place(n, 0, 0, 1080, 1920) for n in ("bg_play",) if n in INDEX]
    parts += board(layout, items, 40, 460)
    write(out_dir, "obstacle_board", parts)


def build(out_dir):
    shaped_board(out_dir)
    obstacle_board(out_dir)
    try:
        import mock_ui
        mock_ui.build(out_dir)
    except ImportError:
        pass
