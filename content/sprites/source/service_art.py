"""Art of the service screens: the house-ad banner and badge, and the leaderboard's rows and medals."""

from catalogue import add
from svg_kit import Sprite, circle, darker, lighter, path, polygon, rect


def ad_banner():
    # A strip across the whole bottom of the screen: dark navy, a bright line along its top edge.
    sprite = Sprite(1080, 150)
    sprite.add(rect(0, 0, 1080, 150, fill=sprite.linear([(0, "#2E2672"), (1, "#18133F")], (0, 0, 1080, 150))))
    sprite.add(rect(0, 0, 1080, 6, fill="#8F80E8"))
    sprite.add(rect(0, 6, 1080, 3, fill="#FFFFFF", opacity=0.12))
    return sprite


def ad_badge():
    # The small amber tag that marks an advertisement; the word is drawn on it as text.
    sprite = Sprite(140, 70)
    sprite.add(rect(4, 8, 132, 58, 22, fill="#000000", opacity=0.22))
    sprite.add(rect(4, 4, 132, 58, 22, fill=sprite.linear([(0, "#FFD45C"), (1, "#F5A623")], (4, 4, 132, 58)),
                    stroke="#C77E12", width=3))
    sprite.add(rect(16, 10, 108, 14, 7, fill="#FFFFFF", opacity=0.35))
    return sprite


def leaderboard_row():
    # One entry of the leaderboard: a lilac plate; tint it to pick out the best entry.
    sprite = Sprite(860, 130)
    sprite.add(rect(4, 12, 852, 114, 40, fill="#000000", opacity=0.18))
    sprite.add(rect(4, 4, 852, 114, 40, fill=sprite.linear([(0, "#FFFFFF"), (1, "#E6DEFF")], (4, 4, 852, 114)),
                    stroke="#C9BCF7", width=4))
    sprite.add(rect(30, 14, 800, 20, 10, fill="#FFFFFF", opacity=0.7))
    return sprite


def medal(colour):
    # A medal on two ribbon tails; the rank is drawn on it as text.
    sprite = Sprite(120, 120)
    sprite.add(polygon([(34, 8), (58, 8), (70, 56), (46, 56)], fill="#3C8FE6"))
    sprite.add(polygon([(62, 8), (86, 8), (74, 56), (50, 56)], fill="#E8474E"))
    sprite.add(circle(60, 76, 38, fill="#000000", opacity=0.2))
    sprite.add(circle(60, 72, 38, fill=darker(colour, 0.3)))
    sprite.add(circle(60, 70, 36, fill=sprite.linear([(0, lighter(colour, 0.45)), (1, colour)], (24, 34, 72, 72))))
    sprite.add(circle(60, 70, 28, stroke=lighter(colour, 0.6), width=4, opacity=0.8))
    sprite.add(path("M40 56 Q60 40 80 56", stroke="#FFFFFF", width=5, opacity=0.45, cap="round"))
    return sprite


def build():
    add("ad_banner", ad_banner(), "house-ad banner strip across the bottom of the screen; its texts are drawn on it")
    add("ad_badge", ad_badge(), "amber tag marking an advertisement; the word \"Ad\" is drawn on it as text")
    add("leaderboard_row", leaderboard_row(), "one row of the leaderboard screen; tinted gold for the best entry")
    add("medal_gold", medal("#F5B52E"), "gold medal of the leaderboard's first entry; the rank is drawn as text")
    add("medal_silver", medal("#AEB6CC"), "silver medal of the second entry")
    add("medal_bronze", medal("#D2844A"), "bronze medal of the third entry")
