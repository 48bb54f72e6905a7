"""Simple, recognisable object drawings: inventory pictures, quest objects and
hidden objects all come from here. Every drawing works in a 0..100 square."""

import math
import re

from PIL import Image, ImageDraw

from canvas import Pen, font, hsv, mix, outline_alpha, rng, shade, text_size, fit_font, BRASS

A = 255


def _c(c, a=A):
    return tuple(c[:3]) + (a,)


def key(p, c):
    p.ellipse(8, 30, 44, 66, fill=_c(c))
    p.ellipse(18, 40, 34, 56, fill=(0, 0, 0, 0))
    p.rect(40, 44, 92, 53, fill=_c(c))
    p.rect(70, 53, 77, 68, fill=_c(c))
    p.rect(82, 53, 89, 64, fill=_c(c))


def piano_key(p, c):
    p.rect(30, 4, 70, 96, fill=(246, 242, 230, A), outline=(60, 50, 40, A), width=3, r=4)
    p.rect(30, 4, 52, 58, fill=(30, 26, 24, A))


def gear(p, c, teeth=10):
    cx, cy = 50, 50
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        r = 46 if i % 2 == 0 else 36
        for da in (-0.12, 0.12):
            pts.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    p.poly(pts, fill=_c(c))
    p.ellipse(22, 22, 78, 78, fill=_c(shade(c, 0.85)))
    p.ellipse(38, 38, 62, 62, fill=(0, 0, 0, 0))


def ring(p, c):
    p.ellipse(10, 10, 90, 90, fill=_c(c))
    p.ellipse(26, 26, 74, 74, fill=(0, 0, 0, 0))
    p.arc(14, 14, 86, 86, 200, 260, _c(shade(c, 1.5)), 4)


def stone(p, c):
    p.poly([(12, 60), (22, 28), (50, 14), (80, 24), (92, 56), (74, 86), (32, 88)], fill=_c(c))
    p.poly([(30, 36), (50, 24), (66, 32), (46, 46)], fill=_c(shade(c, 1.25)))


def half_shield(p, c, left=True):
    if left:
        p.poly([(50, 8), (14, 18), (14, 54), (50, 94)], fill=_c(c))
        p.line([(22, 30), (44, 30)], _c(shade(c, 0.6)), 4)
    else:
        p.poly([(50, 8), (86, 18), (86, 54), (50, 94)], fill=_c(c))
        p.line([(56, 30), (78, 30)], _c(shade(c, 0.6)), 4)


def hammer(p, c):
    p.rect(44, 30, 56, 96, fill=(150, 100, 54, A), r=3)
    p.rect(16, 10, 84, 34, fill=_c(c), r=4)


def chisel(p, c):
    p.rect(42, 6, 58, 46, fill=(150, 96, 50, A), r=4)
    p.poly([(44, 46), (56, 46), (58, 86), (50, 96), (42, 86)], fill=_c(c))


def axe(p, c):
    p.line([(30, 94), (62, 10)], (150, 100, 54, A), 9)
    p.poly([(50, 18), (86, 8), (92, 40), (62, 40)], fill=_c(c))


def knife(p, c):
    p.poly([(14, 86), (70, 22), (84, 14), (78, 32), (26, 92)], fill=_c(c))
    p.line([(26, 92), (8, 98)], (90, 60, 40, A), 10)


def blade(p, c):
    p.poly([(46, 96), (54, 96), (56, 16), (50, 2), (44, 16)], fill=_c(c))


def sword_handle(p, c):
    p.rect(20, 30, 80, 40, fill=_c(c), r=3)
    p.rect(44, 40, 56, 88, fill=(110, 70, 40, A), r=3)
    p.ellipse(40, 86, 60, 100, fill=_c(c))


def rope(p, c):
    for i, r in enumerate((40, 30, 20)):
        p.ellipse(50 - r, 50 - r, 50 + r, 50 + r, outline=_c(shade(c, 1 - i * 0.12)), width=9)
    p.line([(86, 52), (96, 90)], _c(c), 8)


def coil(p, c, width=7):
    for i in range(4):
        p.ellipse(14 + i * 8, 20, 60 + i * 8, 80, outline=_c(c), width=width)


def paper(p, c, lines=5, title=None):
    p.poly([(16, 6), (72, 6), (86, 20), (86, 94), (16, 94)], fill=(240, 230, 200, A))
    p.poly([(72, 6), (86, 20), (72, 20)], fill=(200, 186, 150, A))
    for i in range(lines):
        p.line([(26, 30 + i * 12), (76 - (i % 3) * 8, 30 + i * 12)], _c(c), 3)


def runes_paper(p, c):
    p.poly([(14, 8), (86, 8), (86, 92), (14, 92)], fill=(236, 224, 186, A))
    for i, (x, y) in enumerate([(30, 28), (52, 28), (72, 28), (30, 56), (52, 56), (72, 56), (40, 80), (62, 80)]):
        r = rng("rune%d" % i)
        pts = [(x + r.randint(-9, 9), y + r.randint(-10, 10)) for _ in range(3)]
        p.line(pts, _c(c), 3)


def newspaper(p, c):
    p.rect(10, 14, 90, 88, fill=(226, 222, 210, A))
    p.rect(16, 20, 84, 32, fill=(60, 60, 60, A))
    for i in range(4):
        p.line([(16, 42 + i * 11), (46, 42 + i * 11)], (90, 90, 90, A), 3)
        p.line([(54, 42 + i * 11), (84, 42 + i * 11)], (90, 90, 90, A), 3)


def trophy(p, c):
    p.poly([(22, 10), (78, 10), (70, 46), (50, 58), (30, 46)], fill=_c(c))
    p.arc(6, 14, 34, 42, 90, 270, _c(c), 5)
    p.arc(66, 14, 94, 42, 270, 90, _c(c), 5)
    p.rect(45, 56, 55, 76, fill=_c(c))
    p.rect(28, 76, 72, 92, fill=_c(shade(c, 0.7)), r=3)


def disk(p, c):
    """A black record with grooves and a coloured label. The spindle hole is painted,
    not cut out: a press on the middle of the record finds it."""
    p.ellipse(4, 4, 96, 96, fill=(18, 16, 18, A))
    for r in (42, 37, 32, 27):
        p.ellipse(50 - r, 50 - r, 50 + r, 50 + r, outline=(62, 60, 66, A), width=1.2)
    p.arc(14, 14, 86, 86, 200, 250, (150, 150, 160, A), 2)
    p.ellipse(34, 34, 66, 66, fill=_c(c))
    p.ellipse(38, 38, 62, 62, outline=_c(shade(c, 0.7)), width=1.2)
    p.ellipse(46, 46, 54, 54, fill=(44, 40, 40, A))


def pliers(p, c):
    """Steel jaws above the pivot, two grips in colour c below it."""
    steel, dark = (176, 182, 192, A), (40, 40, 46, A)
    for dx in (-1, 1):
        p.poly([(50 + dx * 2, 44), (50 + dx * 13, 40), (50 + dx * 9, 14), (50 + dx * 2, 2)], fill=dark)
        p.poly([(50 + dx * 3, 42), (50 + dx * 11, 39), (50 + dx * 7.5, 15), (50 + dx * 3, 5)], fill=steel)
        p.line([(50 - dx * 6, 50), (50 + dx * 10, 72), (50 + dx * 22, 96)], dark, 14)
        p.line([(50 - dx * 6, 50), (50 + dx * 10, 72), (50 + dx * 22, 96)], _c(c), 10)
    p.ellipse(41, 38, 59, 56, fill=dark)
    p.ellipse(44, 41, 56, 53, fill=steel)


def tweezers(p, c):
    p.line([(50, 6), (36, 94)], _c(c), 6)
    p.line([(50, 6), (64, 94)], _c(c), 6)


def scissors(p, c):
    p.line([(20, 10), (72, 70)], _c(c), 6)
    p.line([(80, 10), (28, 70)], _c(c), 6)
    p.ellipse(54, 64, 86, 96, outline=(180, 40, 40, A), width=6)
    p.ellipse(14, 64, 46, 96, outline=(180, 40, 40, A), width=6)


def fuse(p, c):
    p.rect(30, 20, 70, 80, fill=(230, 226, 214, A), r=6)
    p.rect(24, 8, 76, 22, fill=_c(c), r=3)
    p.rect(24, 78, 76, 92, fill=_c(c), r=3)


def knob(p, c):
    """A round knob seen from the front: a grip ridge across it, a notch at its top
    that shows which way it is turned."""
    p.ellipse(6, 6, 94, 94, fill=_c(shade(c, 0.5)))
    p.ellipse(10, 10, 90, 90, fill=_c(c))
    p.arc(16, 16, 84, 84, 200, 260, _c(shade(c, 1.4)), 4)
    p.rect(40, 12, 60, 88, fill=_c(shade(c, 0.7)), r=8)
    p.rect(43, 15, 57, 85, fill=_c(shade(c, 1.15)), r=6)
    p.poly([(50, 6), (57, 18), (43, 18)], fill=(40, 26, 16, A))


def chess_queen(p, c):
    p.poly([(30, 88), (70, 88), (62, 40), (76, 20), (62, 28), (50, 10), (38, 28), (24, 20), (38, 40)], fill=_c(c))
    p.rect(22, 86, 78, 96, fill=_c(shade(c, 0.8)), r=3)


def corkscrew(p, c):
    p.rect(16, 8, 84, 22, fill=(140, 90, 50, A), r=6)
    p.rect(46, 20, 54, 40, fill=_c(c))
    for i in range(5):
        p.line([(42, 40 + i * 11), (58, 46 + i * 11)], _c(c), 5)


def crowbar(p, c):
    """A thick bar, hooked at the top, its claw at the foot: bold enough to hit."""
    pts = [(20, 92), (64, 18), (70, 10), (80, 6), (88, 10), (90, 20)]
    p.line(pts, (30, 20, 18, A), 19)
    p.line(pts, _c(c), 14)
    p.line([(22, 88), (62, 20)], _c(shade(c, 1.35)), 4)
    p.poly([(10, 96), (20, 84), (30, 92), (22, 100)], fill=(160, 166, 176, A))
    p.line([(14, 94), (22, 88)], (30, 20, 18, A), 3)


def capsule(p, c):
    p.rect(34, 6, 66, 94, fill=_c(c), r=16)
    p.rect(34, 46, 66, 54, fill=_c(shade(c, 0.6)))


def faucet(p, c):
    p.rect(10, 36, 70, 52, fill=_c(c), r=4)
    p.rect(58, 36, 74, 80, fill=_c(c), r=4)
    p.rect(26, 18, 40, 38, fill=_c(c))
    p.rect(14, 12, 52, 20, fill=(190, 40, 40, A), r=3)


def crystal(p, c):
    p.poly([(50, 4), (82, 34), (64, 96), (36, 96), (18, 34)], fill=_c(c))
    p.poly([(50, 4), (60, 34), (50, 96), (40, 34)], fill=_c(shade(c, 1.4)))
    p.poly([(18, 34), (82, 34), (60, 34)], fill=_c(shade(c, 0.7)))


def gem(p, c):
    p.poly([(20, 34), (34, 14), (66, 14), (80, 34), (50, 90)], fill=_c(c))
    p.poly([(34, 14), (50, 34), (66, 14)], fill=_c(shade(c, 1.4)))
    p.line([(20, 34), (80, 34)], _c(shade(c, 0.6)), 2)


def jerrycan(p, c):
    p.rect(18, 20, 82, 94, fill=_c(c), r=6)
    p.rect(30, 8, 58, 22, fill=_c(shade(c, 0.7)), r=3)
    p.line([(30, 36), (70, 80)], _c(shade(c, 0.7)), 4)
    p.line([(70, 36), (30, 80)], _c(shade(c, 0.7)), 4)


def funnel(p, c):
    p.poly([(10, 12), (90, 12), (58, 58), (42, 58)], fill=_c(c))
    p.rect(43, 56, 57, 94, fill=_c(shade(c, 0.8)))


def clip(p, c):
    p.poly([(8, 40), (70, 30), (92, 40), (70, 50)], fill=_c(c))
    p.poly([(8, 60), (70, 70), (92, 60), (70, 50)], fill=_c(shade(c, 0.8)))
    for i in range(4):
        p.line([(20 + i * 12, 40), (22 + i * 12, 46)], (60, 60, 60, A), 2)


def medallion(p, c):
    p.ellipse(14, 20, 86, 92, fill=_c(c))
    p.ellipse(24, 30, 76, 82, outline=_c(shade(c, 0.6)), width=3)
    p.rect(42, 40, 58, 48, fill=_c(shade(c, 0.5)))
    p.rect(47, 46, 53, 72, fill=_c(shade(c, 0.5)))
    p.arc(36, 2, 64, 30, 180, 360, _c(c), 5)


def door_handle(p, c):
    p.rect(8, 30, 36, 90, fill=_c(shade(c, 0.8)), r=6)
    p.rect(16, 40, 92, 54, fill=_c(c), r=7)


def metal_piece(p, c):
    p.arc(8, 20, 92, 104, 200, 340, _c(c), 18)


def lever(p, c):
    p.rect(20, 80, 80, 94, fill=(90, 90, 96, A), r=3)
    p.line([(50, 86), (72, 14)], _c(c), 8)
    p.ellipse(62, 4, 84, 26, fill=(190, 40, 40, A))


def baton(p, c):
    """One stick of explosive, no cord yet."""
    p.rect(34, 6, 66, 94, fill=(40, 20, 16, A), r=10)
    p.rect(37, 9, 63, 91, fill=_c(c), r=8)
    p.rect(37, 40, 63, 60, fill=(236, 222, 190, A))
    p.line([(44, 12), (44, 88)], _c(shade(c, 1.35)), 3)
    p.ellipse(46, 8, 54, 14, fill=(60, 40, 30, A))


def hose(p, c):
    """A garden hose in coils, its brass nozzle sticking out."""
    for k, (x0, y0, x1, y1) in enumerate(((8, 22, 74, 86), (14, 28, 80, 90), (20, 18, 86, 82))):
        p.ellipse(x0, y0, x1, y1, outline=(30, 40, 30, A), width=11)
        p.ellipse(x0, y0, x1, y1, outline=_c(shade(c, 0.85 + 0.12 * k)), width=7)
    p.line([(80, 50), (90, 36)], (30, 40, 30, A), 11)
    p.line([(80, 50), (90, 36)], _c(c), 7)
    p.poly([(86, 30), (96, 38), (99, 26), (93, 22)], fill=(214, 172, 72, A))


def whistle(p, c):
    """A referee's whistle: the round chamber, the mouthpiece, the air slot and the
    ring for its cord."""
    dark = (30, 30, 36, A)
    p.rect(2, 30, 56, 54, fill=dark, r=6)
    p.ellipse(30, 24, 92, 86, fill=dark)
    p.rect(5, 33, 54, 51, fill=_c(c), r=4)
    p.ellipse(33, 27, 89, 83, fill=_c(c))
    p.arc(38, 32, 84, 78, 200, 290, _c(shade(c, 1.5)), 5)
    p.rect(40, 30, 54, 40, fill=dark, r=2)
    p.ellipse(72, 76, 92, 96, outline=dark, width=5)
    p.ellipse(72, 76, 92, 96, outline=_c(shade(c, 0.8)), width=3)


def water_bottle(p, c):
    """A slim drinking bottle of clear plastic, its cap closed, water in it."""
    line = (30, 50, 70, A)
    p.rect(40, 1, 60, 12, fill=line, r=3)
    p.rect(42, 3, 58, 11, fill=_c(c), r=2)
    p.rect(37, 10, 63, 21, fill=line, r=4)
    p.rect(39, 11, 61, 20, fill=_c(shade(c, 1.2)), r=3)
    p.poly([(38, 19), (62, 19), (69, 30), (69, 97), (31, 97), (31, 30)], fill=line)
    p.poly([(40, 22), (60, 22), (66, 32), (66, 94), (34, 94), (34, 32)], fill=(206, 232, 246, A))
    p.rect(34, 44, 66, 94, fill=(94, 164, 226, A))
    p.rect(34, 56, 66, 72, fill=_c(c))
    p.line([(39, 34), (39, 90)], (255, 255, 255, A), 3)


def bellows(p, c):
    """Fireside bellows seen from above: the pear-shaped wooden board, the band of
    pleated leather round it, the long brass nozzle at its point and the handle with
    its hole at the back."""
    wood, leather, dark, brass = _c(c), (104, 64, 40, A), (34, 22, 14, A), (214, 172, 72, A)

    def pear(grow, fill):
        p.ellipse(12 - grow, 14 - grow, 70 + grow, 86 + grow, fill=fill)
        p.poly([(48, 17 - grow), (84 + grow, 45), (84 + grow, 55), (48, 83 + grow)], fill=fill)
    p.rect(0, 40, 20, 60, fill=dark, r=7)
    p.rect(2, 42, 18, 58, fill=wood, r=6)
    p.ellipse(5, 46, 11, 54, fill=dark)
    pear(0, dark)
    pear(-2.5, leather)
    for k in range(16):  # the pleats of the leather
        a = math.radians(100 + k * 10.5)
        p.line([(41 + 30 * math.cos(a), 50 + 34 * math.sin(a)), (41 + 26 * math.cos(a), 50 + 30 * math.sin(a))], dark, 1.3)
    pear(-7, wood)
    p.line([(26, 30), (44, 24)], _c(shade(c, 1.35)), 3)
    p.ellipse(32, 40, 50, 60, fill=_c(shade(c, 0.6)))
    p.ellipse(36, 44, 46, 56, fill=brass)
    p.poly([(80, 44), (99, 48), (99, 52), (80, 56)], fill=dark)
    p.poly([(82, 46), (97, 49), (97, 51), (82, 54)], fill=brass)


def apron(p, c):
    """A kitchen apron: the bib, the neck strap, the ties at the waist, the skirt
    and its pocket."""
    line = (40, 26, 20, A)
    p.arc(34, 0, 66, 30, 180, 360, line, 5)
    p.arc(34, 0, 66, 30, 180, 360, _c(c), 3)
    p.line([(34, 40), (4, 52), (10, 60)], line, 5)
    p.line([(66, 40), (96, 52), (90, 60)], line, 5)
    p.poly([(32, 12), (68, 12), (68, 40), (86, 44), (92, 98), (8, 98), (14, 44), (32, 40)], fill=line)
    p.poly([(35, 15), (65, 15), (65, 42), (83, 46), (89, 95), (11, 95), (17, 46), (35, 42)], fill=_c(c))
    p.rect(16, 42, 84, 48, fill=_c(shade(c, 0.7)))
    p.rect(32, 62, 68, 84, fill=(246, 240, 226, A), outline=line, width=2, r=3)
    p.line([(32, 68), (68, 68)], _c(c), 2)


def tape_measure(p, c):
    """A tape measure: its round case, the yellow tape pulled out with its marks and
    the hook at its end."""
    dark = (30, 28, 26, A)
    p.rect(60, 54, 98, 68, fill=dark)
    p.rect(60, 56, 96, 66, fill=(246, 226, 90, A))
    for k in range(7):
        x = 64 + k * 5
        p.line([(x, 56), (x, 60 if k % 2 else 63)], dark, 1.2)
    p.rect(93, 50, 99, 70, fill=(150, 150, 156, A))
    p.rect(2, 20, 70, 88, fill=dark, r=18)
    p.rect(5, 23, 67, 85, fill=_c(c), r=16)
    p.ellipse(18, 36, 54, 72, fill=(60, 58, 56, A))
    p.ellipse(26, 44, 46, 64, fill=(190, 190, 196, A))
    p.rect(56, 26, 66, 40, fill=dark, r=2)


def cloth(p, c):
    p.poly([(10, 20), (86, 10), (92, 84), (16, 92)], fill=_c(c))
    p.line([(20, 28), (80, 20)], _c(shade(c, 1.4)), 3)
    p.line([(24, 84), (84, 76)], _c(shade(c, 1.4)), 3)


def fish(p, c):
    p.ellipse(10, 28, 74, 72, fill=_c(c))
    p.poly([(68, 50), (94, 28), (94, 72)], fill=_c(shade(c, 0.8)))
    p.ellipse(20, 40, 28, 48, fill=(20, 20, 20, A))


def bucket(p, c, water=False):
    p.poly([(16, 30), (84, 30), (74, 94), (26, 94)], fill=_c(c))
    p.arc(16, 4, 84, 58, 180, 360, (80, 80, 80, A), 4)
    if water:
        p.ellipse(16, 24, 84, 38, fill=(70, 140, 210, A))
    else:
        p.ellipse(16, 24, 84, 38, fill=_c(shade(c, 0.6)))


def fishing_rod(p, c):
    p.line([(10, 94), (88, 6)], (130, 90, 50, A), 5)
    p.line([(88, 6), (90, 60)], (220, 220, 220, A), 1.5)
    p.ellipse(16, 74, 34, 92, fill=_c(c))


def lantern(p, c):
    p.rect(28, 26, 72, 86, fill=(250, 220, 120, A), outline=_c(c), width=5, r=4)
    p.rect(22, 84, 78, 94, fill=_c(c), r=2)
    p.poly([(26, 28), (74, 28), (60, 12), (40, 12)], fill=_c(c))
    p.arc(38, 0, 62, 24, 180, 360, _c(c), 4)


def saw(p, c):
    p.poly([(6, 30), (80, 44), (80, 66), (6, 60)], fill=_c(c))
    for i in range(8):
        x = 10 + i * 9
        p.poly([(x, 60), (x + 4, 68), (x + 8, 60)], fill=_c(c))
    p.rect(76, 34, 96, 76, fill=(140, 80, 40, A), r=6)


def trowel(p, c):
    p.poly([(20, 10), (62, 30), (54, 60), (20, 50)], fill=_c(c))
    p.line([(50, 52), (86, 92)], (130, 80, 40, A), 9)


def ring_handle(p, c):
    p.ellipse(16, 8, 84, 76, outline=_c(c), width=10)
    p.rect(40, 70, 60, 96, fill=_c(shade(c, 0.8)), r=3)


def pickaxe(p, c):
    p.line([(50, 20), (50, 96)], (130, 80, 40, A), 8)
    p.arc(6, 8, 94, 60, 190, 350, _c(c), 10)


def matches(p, c):
    p.rect(12, 30, 88, 80, fill=(200, 60, 40, A), r=4)
    p.rect(18, 40, 82, 70, fill=(240, 220, 170, A), r=3)
    for i in range(3):
        p.line([(30 + i * 14, 20), (34 + i * 14, 50)], (230, 210, 170, A), 4)
        p.ellipse(26 + i * 14, 12, 36 + i * 14, 24, fill=(150, 30, 30, A))


def seeds(p, c):
    p.poly([(24, 20), (76, 20), (84, 94), (16, 94)], fill=(200, 170, 110, A))
    p.rect(20, 14, 80, 24, fill=(170, 140, 90, A))
    for i, (x, y) in enumerate([(40, 50), (56, 60), (46, 72), (60, 44)]):
        p.ellipse(x - 5, y - 7, x + 5, y + 7, fill=(90, 130, 50, A))


def sulphur(p, c):
    p.rect(22, 28, 78, 94, fill=(220, 226, 232, A), r=10)
    p.rect(30, 14, 70, 30, fill=(120, 90, 60, A), r=3)
    p.rect(26, 50, 74, 88, fill=(236, 214, 40, A), r=8)


def planks(p, c):
    for i in range(3):
        p.rect(8, 18 + i * 24, 92, 38 + i * 24, fill=_c(shade(c, 1 - i * 0.1)), r=2)
        p.ellipse(16, 24 + i * 24, 22, 30 + i * 24, fill=(60, 40, 20, A))


def fuse_cord(p, c):
    p.line([(10, 80), (30, 40), (50, 70), (70, 30), (88, 50)], _c(c), 6)
    p.ellipse(80, 40, 96, 56, fill=(250, 180, 40, A))


def dynamite(p, c):
    for i in range(3):
        p.rect(14 + i * 24, 30, 36 + i * 24, 92, fill=(200, 50, 40, A), r=6)
    p.rect(12, 52, 86, 62, fill=(60, 40, 30, A))
    p.line([(50, 30), (60, 6)], (90, 90, 90, A), 3)


def cross(p, c):
    p.rect(42, 6, 58, 94, fill=_c(c), r=3)
    p.rect(18, 26, 82, 42, fill=_c(c), r=3)


def magnet(p, c):
    p.arc(14, 10, 86, 82, 180, 360, (200, 40, 40, A), 20)
    p.rect(14, 44, 30, 80, fill=(200, 40, 40, A))
    p.rect(70, 44, 86, 80, fill=(200, 40, 40, A))
    p.rect(14, 80, 30, 94, fill=(220, 220, 220, A))
    p.rect(70, 80, 86, 94, fill=(220, 220, 220, A))


def diamond_ring(p, c):
    p.ellipse(18, 36, 82, 96, outline=(220, 180, 60, A), width=8)
    p.poly([(36, 26), (50, 8), (64, 26), (50, 44)], fill=(200, 240, 255, A))


def rune_stones(p, c):
    for i, (x, y) in enumerate([(28, 30), (70, 34), (36, 72), (72, 74)]):
        p.ellipse(x - 20, y - 18, x + 20, y + 18, fill=(140, 140, 150, A))
        p.line([(x - 6, y - 8), (x, y + 8), (x + 6, y - 8)], _c(c), 3)


def seahorse(p, c):
    p.ellipse(40, 6, 74, 34, fill=_c(c))
    p.poly([(70, 20), (94, 26), (72, 30)], fill=_c(c))
    p.poly([(44, 26), (66, 28), (64, 66), (52, 84), (60, 92), (40, 94), (38, 70), (46, 50)], fill=_c(c))
    p.ellipse(56, 12, 62, 18, fill=(20, 20, 20, A))


def bulb(p, c):
    p.ellipse(20, 6, 80, 66, fill=(250, 236, 150, A))
    p.rect(36, 62, 64, 90, fill=(170, 170, 170, A), r=3)
    for i in range(3):
        p.line([(36, 70 + i * 7), (64, 70 + i * 7)], (110, 110, 110, A), 2)


def wheel(p, c):
    p.ellipse(6, 6, 94, 94, outline=_c(c), width=9)
    for a in range(0, 180, 45):
        r = math.radians(a)
        p.line([(50 - 44 * math.cos(r), 50 - 44 * math.sin(r)), (50 + 44 * math.cos(r), 50 + 44 * math.sin(r))], _c(c), 5)
    p.ellipse(40, 40, 60, 60, fill=_c(shade(c, 0.7)))


def torch(p, c):
    p.poly([(42, 40), (58, 40), (54, 96), (46, 96)], fill=(120, 80, 40, A))
    p.ellipse(32, 4, 68, 48, fill=(250, 150, 40, A))
    p.ellipse(40, 16, 60, 44, fill=(255, 230, 120, A))


def piston(p, c):
    p.rect(24, 8, 76, 44, fill=_c(c), r=5)
    for i in range(3):
        p.line([(24, 16 + i * 9), (76, 16 + i * 9)], _c(shade(c, 0.6)), 2)
    p.rect(44, 42, 56, 96, fill=_c(shade(c, 0.8)))


def bottle(p, c):
    p.rect(40, 4, 60, 16, fill=(140, 100, 60, A))
    p.rect(42, 14, 58, 34, fill=(200, 220, 220, A))
    p.ellipse(18, 28, 82, 96, fill=(200, 220, 220, A))
    p.ellipse(24, 46, 76, 92, fill=_c(c))


def rose(p, c):
    p.line([(50, 40), (46, 96)], (60, 120, 50, A), 6)
    p.poly([(46, 70), (24, 60), (40, 78)], fill=(60, 120, 50, A))
    p.ellipse(26, 6, 74, 50, fill=_c(c))
    p.arc(34, 14, 66, 44, 0, 300, _c(shade(c, 0.6)), 3)


def umbrella(p, c):
    p.pieslice(6, 10, 94, 90, 180, 360, _c(c))
    p.line([(50, 50), (50, 88)], (60, 40, 30, A), 5)
    p.arc(38, 80, 52, 96, 0, 180, (60, 40, 30, A), 5)


def teapot(p, c):
    p.ellipse(20, 30, 80, 90, fill=_c(c))
    p.poly([(78, 54), (96, 34), (92, 44), (80, 70)], fill=_c(c))
    p.arc(4, 40, 30, 76, 90, 270, _c(c), 6)
    p.ellipse(42, 20, 58, 34, fill=_c(shade(c, 0.8)))


def cup(p, c):
    p.poly([(18, 26), (74, 26), (66, 88), (26, 88)], fill=_c(c))
    p.arc(62, 38, 90, 70, 270, 90, _c(c), 6)


def candle(p, c):
    p.rect(36, 36, 64, 94, fill=(244, 236, 210, A), r=3)
    p.ellipse(42, 6, 58, 34, fill=(250, 180, 40, A))
    p.line([(50, 30), (50, 38)], (40, 40, 40, A), 2)


def feather(p, c):
    p.ellipse(30, 4, 70, 86, fill=_c(c))
    p.line([(50, 10), (46, 96)], _c(shade(c, 0.5)), 3)


def anchor(p, c):
    p.line([(50, 16), (50, 90)], _c(c), 7)
    p.ellipse(40, 4, 60, 22, outline=_c(c), width=5)
    p.rect(30, 28, 70, 35, fill=_c(c))
    p.arc(14, 44, 86, 94, 20, 160, _c(c), 7)


def apple(p, c):
    p.ellipse(12, 22, 88, 94, fill=_c(c))
    p.line([(50, 24), (54, 6)], (90, 60, 30, A), 4)
    p.ellipse(54, 6, 76, 20, fill=(70, 150, 60, A))


def bell(p, c):
    p.poly([(26, 70), (30, 30), (50, 12), (70, 30), (74, 70), (86, 80), (14, 80)], fill=_c(c))
    p.ellipse(42, 76, 58, 92, fill=_c(shade(c, 0.7)))


def clock(p, c):
    p.ellipse(8, 8, 92, 92, fill=_c(c))
    p.ellipse(16, 16, 84, 84, fill=(246, 240, 226, A))
    p.line([(50, 50), (50, 24)], (30, 30, 30, A), 4)
    p.line([(50, 50), (68, 58)], (30, 30, 30, A), 4)


def mushroom(p, c):
    p.rect(38, 50, 62, 94, fill=(240, 230, 210, A), r=6)
    p.pieslice(8, 12, 92, 80, 180, 360, _c(c))
    for x, y in ((30, 32), (54, 24), (70, 38)):
        p.ellipse(x - 5, y - 5, x + 5, y + 5, fill=(250, 250, 250, A))


def shell(p, c):
    p.pieslice(8, 8, 92, 92, 180, 360, _c(c))
    p.poly([(30, 50), (70, 50), (50, 80)], fill=_c(c))
    for a in range(200, 360, 30):
        r = math.radians(a)
        p.line([(50, 50), (50 + 40 * math.cos(r), 50 + 40 * math.sin(r))], _c(shade(c, 0.7)), 2)


def spoon(p, c):
    p.ellipse(34, 4, 66, 44, fill=_c(c))
    p.rect(46, 40, 54, 96, fill=_c(c), r=3)


def hat(p, c):
    p.ellipse(6, 62, 94, 90, fill=_c(shade(c, 0.8)))
    p.rect(26, 16, 74, 78, fill=_c(c), r=6)
    p.rect(26, 58, 74, 68, fill=(180, 40, 40, A))


def butterfly(p, c):
    p.ellipse(6, 10, 50, 54, fill=_c(c))
    p.ellipse(50, 10, 94, 54, fill=_c(c))
    p.ellipse(14, 46, 50, 86, fill=_c(shade(c, 0.8)))
    p.ellipse(50, 46, 86, 86, fill=_c(shade(c, 0.8)))
    p.rect(46, 14, 54, 88, fill=(40, 30, 30, A), r=4)


def glasses(p, c):
    p.ellipse(4, 34, 46, 74, outline=_c(c), width=6)
    p.ellipse(54, 34, 96, 74, outline=_c(c), width=6)
    p.arc(40, 40, 60, 60, 200, 340, _c(c), 5)


def book(p, c):
    p.rect(16, 8, 84, 92, fill=_c(c), r=4)
    p.rect(22, 8, 28, 92, fill=_c(shade(c, 0.7)))
    p.rect(36, 24, 74, 36, fill=(240, 220, 160, A))


def vase(p, c):
    p.poly([(38, 6), (62, 6), (60, 18), (82, 50), (66, 94), (34, 94), (18, 50), (40, 18)], fill=_c(c))
    p.line([(24, 52), (76, 52)], _c(shade(c, 1.4)), 4)


def heart(p, c):
    p.ellipse(8, 14, 54, 58, fill=_c(c))
    p.ellipse(46, 14, 92, 58, fill=_c(c))
    p.poly([(10, 44), (90, 44), (50, 92)], fill=_c(c))


def star(p, c):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 46 if i % 2 == 0 else 20
        pts.append((50 + r * math.cos(a), 52 + r * math.sin(a)))
    p.poly(pts, fill=_c(c))


def leaf(p, c):
    p.poly([(50, 4), (84, 40), (70, 80), (50, 92), (30, 80), (16, 40)], fill=_c(c))
    p.line([(50, 12), (50, 96)], _c(shade(c, 0.6)), 3)


def moon(p, c):
    p.ellipse(10, 10, 90, 90, fill=_c(c))
    p.ellipse(34, 4, 100, 70, fill=(0, 0, 0, 0))


def skull(p, c):
    p.ellipse(16, 8, 84, 72, fill=(236, 230, 214, A))
    p.rect(30, 60, 70, 90, fill=(236, 230, 214, A), r=6)
    p.ellipse(28, 32, 46, 50, fill=(30, 30, 30, A))
    p.ellipse(54, 32, 72, 50, fill=(30, 30, 30, A))


def boot(p, c):
    p.poly([(30, 6), (60, 6), (60, 64), (94, 74), (94, 94), (26, 94)], fill=_c(c))


def pen(p, c):
    p.poly([(20, 88), (74, 14), (86, 24), (32, 96)], fill=_c(c))
    p.poly([(20, 88), (32, 96), (14, 98)], fill=(230, 210, 170, A))


def brush(p, c):
    p.rect(44, 4, 56, 60, fill=(140, 90, 50, A), r=4)
    p.rect(38, 56, 62, 68, fill=(190, 190, 196, A))
    p.poly([(36, 68), (64, 68), (70, 96), (30, 96)], fill=_c(c))


def mirror(p, c):
    p.ellipse(18, 4, 82, 68, fill=_c(c))
    p.ellipse(26, 12, 74, 60, fill=(190, 220, 236, A))
    p.rect(44, 64, 56, 96, fill=_c(c), r=4)


def padlock(p, c):
    p.arc(26, 6, 74, 56, 180, 360, (150, 150, 160, A), 8)
    p.rect(26, 30, 74, 34, fill=(150, 150, 160, A))
    p.rect(18, 40, 82, 94, fill=_c(c), r=8)
    p.ellipse(44, 56, 56, 68, fill=(30, 30, 30, A))


def coin(p, c):
    p.ellipse(8, 8, 92, 92, fill=_c(c))
    p.ellipse(18, 18, 82, 82, outline=_c(shade(c, 0.7)), width=3)


def dice(p, c):
    p.rect(12, 12, 88, 88, fill=(246, 244, 236, A), r=12)
    for x, y in ((30, 30), (50, 50), (70, 70), (70, 30), (30, 70)):
        p.ellipse(x - 7, y - 7, x + 7, y + 7, fill=(30, 30, 30, A))


def ball(p, c):
    p.ellipse(8, 8, 92, 92, fill=_c(c))
    p.arc(8, 30, 92, 70, 180, 360, (250, 250, 250, A), 5)


def bird(p, c):
    p.ellipse(20, 30, 80, 80, fill=_c(c))
    p.ellipse(54, 14, 86, 46, fill=_c(c))
    p.poly([(84, 28), (98, 34), (84, 38)], fill=(240, 160, 40, A))
    p.poly([(22, 50), (4, 40), (14, 64)], fill=_c(shade(c, 0.7)))
    p.ellipse(70, 24, 76, 30, fill=(20, 20, 20, A))


def cat(p, c):
    p.ellipse(16, 40, 84, 96, fill=_c(c))
    p.ellipse(24, 10, 76, 56, fill=_c(c))
    p.poly([(26, 24), (30, 2), (44, 16)], fill=_c(c))
    p.poly([(74, 24), (70, 2), (56, 16)], fill=_c(c))
    p.ellipse(36, 28, 44, 36, fill=(240, 220, 60, A))
    p.ellipse(56, 28, 64, 36, fill=(240, 220, 60, A))


def horseshoe(p, c):
    p.arc(10, 6, 90, 96, 150, 390, _c(c), 14)


def violin(p, c):
    p.ellipse(22, 40, 78, 96, fill=_c(c))
    p.ellipse(28, 18, 72, 58, fill=_c(c))
    p.rect(46, 2, 54, 60, fill=(40, 30, 20, A))


def crown(p, c):
    p.poly([(10, 80), (10, 30), (30, 50), (50, 16), (70, 50), (90, 30), (90, 80)], fill=_c(c))
    p.rect(10, 78, 90, 92, fill=_c(shade(c, 0.8)))


def shield(p, c):
    p.poly([(14, 10), (86, 10), (86, 50), (50, 94), (14, 50)], fill=_c(c))
    p.rect(44, 16, 56, 80, fill=_c(shade(c, 1.4)))


def envelope(p, c):
    p.rect(8, 22, 92, 82, fill=(240, 234, 220, A))
    p.line([(8, 22), (50, 56), (92, 22)], (150, 130, 100, A), 4)
    p.ellipse(42, 48, 58, 64, fill=(180, 30, 30, A))


def scroll(p, c):
    p.rect(20, 14, 80, 86, fill=(236, 222, 180, A))
    p.ellipse(12, 6, 88, 22, fill=(210, 190, 140, A))
    p.ellipse(12, 78, 88, 94, fill=(210, 190, 140, A))


def compass(p, c):
    p.ellipse(8, 8, 92, 92, fill=_c(c))
    p.ellipse(16, 16, 84, 84, fill=(240, 232, 210, A))
    p.poly([(50, 20), (58, 50), (50, 80), (42, 50)], fill=(190, 40, 40, A))


def hourglass(p, c):
    p.rect(20, 6, 80, 14, fill=_c(c))
    p.rect(20, 86, 80, 94, fill=_c(c))
    p.poly([(26, 14), (74, 14), (52, 50), (74, 86), (26, 86), (48, 50)], fill=(220, 230, 236, A))
    p.poly([(36, 86), (64, 86), (50, 66)], fill=(230, 200, 120, A))


def glove(p, c):
    p.rect(24, 40, 76, 96, fill=_c(c), r=8)
    for i in range(4):
        p.rect(24 + i * 13, 8 + (i % 2) * 6, 35 + i * 13, 50, fill=_c(c), r=5)


def egg(p, c):
    p.ellipse(22, 6, 78, 94, fill=_c(c))


def pear(p, c):
    p.ellipse(16, 40, 84, 96, fill=_c(c))
    p.ellipse(30, 14, 70, 62, fill=_c(c))
    p.line([(50, 16), (54, 2)], (90, 60, 30, A), 4)


def cherry(p, c):
    p.line([(30, 70), (56, 6), (72, 66)], (70, 120, 40, A), 3)
    p.ellipse(12, 56, 44, 88, fill=_c(c))
    p.ellipse(56, 54, 88, 86, fill=_c(c))


def carrot(p, c):
    p.poly([(36, 20), (64, 20), (50, 98)], fill=(240, 130, 30, A))
    p.poly([(44, 22), (40, 2), (50, 14), (60, 2), (56, 22)], fill=(70, 150, 50, A))


def frog(p, c):
    p.ellipse(14, 34, 86, 92, fill=_c(c))
    p.ellipse(18, 18, 44, 44, fill=_c(c))
    p.ellipse(56, 18, 82, 44, fill=_c(c))
    p.ellipse(26, 24, 36, 34, fill=(20, 20, 20, A))
    p.ellipse(64, 24, 74, 34, fill=(20, 20, 20, A))


def snail(p, c):
    p.rect(6, 70, 90, 86, fill=(200, 180, 140, A), r=8)
    p.ellipse(30, 22, 86, 78, fill=_c(c))
    p.arc(42, 34, 74, 66, 0, 300, _c(shade(c, 0.6)), 4)


def spider(p, c):
    for i in range(4):
        y = 30 + i * 12
        p.line([(50, 50), (12, y - 10), (4, y + 10)], (30, 30, 30, A), 3)
        p.line([(50, 50), (88, y - 10), (96, y + 10)], (30, 30, 30, A), 3)
    p.ellipse(32, 34, 68, 70, fill=(40, 36, 36, A))


def fork(p, c):
    p.rect(46, 40, 54, 96, fill=_c(c), r=3)
    p.rect(32, 30, 68, 44, fill=_c(c), r=3)
    for i in range(4):
        p.rect(32 + i * 10, 4, 36 + i * 10, 32, fill=_c(c))


def kettle(p, c):
    teapot(p, c)


def pipe(p, c):
    p.rect(50, 30, 92, 42, fill=(110, 70, 40, A), r=5)
    p.rect(14, 26, 54, 80, fill=(130, 80, 40, A), r=10)


def card(p, c):
    p.rect(20, 6, 80, 94, fill=(250, 250, 246, A), outline=(60, 60, 60, A), width=2, r=6)
    heart_small = [(50, 40), (40, 30), (34, 40), (50, 66), (66, 40), (60, 30)]
    p.poly(heart_small, fill=(200, 30, 40, A))


def flag(p, c):
    p.line([(20, 6), (20, 96)], (90, 70, 50, A), 5)
    p.poly([(22, 8), (86, 22), (22, 46)], fill=_c(c))


def lamp_oil(p, c):
    lantern(p, c)


def box(p, c):
    p.rect(10, 30, 90, 92, fill=_c(c), r=4)
    p.rect(6, 22, 94, 40, fill=_c(shade(c, 0.8)), r=4)
    p.rect(44, 34, 56, 50, fill=BRASS + (A,), r=2)


def medallion_plain(p, c):
    medallion(p, c)


def tooth_gem(p, c):
    gem(p, c)


def tube(p, c):
    p.rect(8, 38, 92, 62, fill=_c(c), r=8)
    p.rect(74, 32, 94, 68, fill=_c(shade(c, 0.7)), r=4)
    p.ellipse(86, 38, 96, 62, fill=(200, 230, 250, A))


def binoculars(p, c):
    for x in (10, 54):
        p.rect(x, 30, x + 36, 90, fill=_c(c), r=10)
        p.ellipse(x + 4, 74, x + 32, 94, fill=(160, 200, 230, A))
    p.rect(40, 40, 60, 56, fill=_c(shade(c, 0.7)))


def bag(p, c):
    p.poly([(20, 30), (80, 30), (90, 94), (10, 94)], fill=_c(c))
    p.poly([(30, 30), (40, 10), (60, 10), (70, 30)], fill=_c(shade(c, 0.8)))
    p.line([(30, 30), (70, 30)], _c(shade(c, 0.5)), 3)


def aid_kit(p, c):
    p.rect(8, 24, 92, 90, fill=(236, 236, 230, A), r=8)
    p.rect(40, 12, 60, 26, fill=(200, 200, 196, A), r=3)
    p.rect(42, 36, 58, 80, fill=(200, 30, 40, A))
    p.rect(28, 50, 72, 66, fill=(200, 30, 40, A))


def photo_frame(p, c):
    p.rect(10, 10, 90, 90, fill=_c(c), r=4)
    p.rect(22, 22, 78, 78, fill=(200, 220, 236, A))
    p.ellipse(38, 30, 62, 54, fill=(230, 190, 160, A))
    p.rect(34, 54, 66, 78, fill=(90, 90, 140, A))


def bone(p, c):
    p.rect(24, 42, 76, 58, fill=(240, 234, 216, A))
    for x, y in ((10, 32), (10, 52), (74, 32), (74, 52)):
        p.ellipse(x, y, x + 18, y + 18, fill=(240, 234, 216, A))


def crab(p, c):
    p.ellipse(22, 40, 78, 80, fill=_c(c))
    for s in (-1, 1):
        for k in range(3):
            p.line([(50 + s * 24, 60 + k * 8), (50 + s * 44, 70 + k * 10)], _c(c), 4)
        p.ellipse(50 + s * 30 - 10, 14, 50 + s * 30 + 10, 36, fill=_c(c))
    p.ellipse(40, 44, 46, 50, fill=(20, 20, 20, A))
    p.ellipse(54, 44, 60, 50, fill=(20, 20, 20, A))


def bug(p, c):
    p.ellipse(20, 24, 80, 90, fill=_c(c))
    p.line([(50, 26), (50, 90)], (20, 20, 20, A), 3)
    p.ellipse(36, 10, 64, 34, fill=(30, 30, 30, A))
    for x, y in ((34, 50), (62, 46), (38, 72), (64, 70)):
        p.ellipse(x - 6, y - 6, x + 6, y + 6, fill=(20, 20, 20, A))


def starfish(p, c):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 46 if i % 2 == 0 else 18
        pts.append((50 + r * math.cos(a), 52 + r * math.sin(a)))
    p.poly(pts, fill=_c(c))


def plant(p, c):
    p.poly([(30, 62), (70, 62), (64, 96), (36, 96)], fill=(170, 90, 50, A))
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        p.ellipse(50 + 30 * math.cos(r) - 10, 40 + 30 * math.sin(r) - 14, 50 + 30 * math.cos(r) + 10,
                  40 + 30 * math.sin(r) + 14, fill=_c(c))
    p.line([(50, 62), (50, 30)], _c(shade(c, 0.7)), 4)


def food_round(p, c):
    p.ellipse(10, 16, 90, 92, fill=_c(c))
    p.ellipse(24, 26, 44, 40, fill=_c(shade(c, 1.35)))
    p.line([(50, 18), (54, 6)], (80, 110, 40, A), 4)


def bread(p, c):
    p.ellipse(6, 30, 94, 86, fill=(200, 140, 70, A))
    for x in (30, 50, 70):
        p.line([(x - 6, 40), (x + 6, 60)], (150, 96, 46, A), 3)


def fan(p, c):
    p.pieslice(6, 10, 94, 98, 200, 340, _c(c))
    for a in range(200, 341, 20):
        r = math.radians(a)
        p.line([(50, 54), (50 + 44 * math.cos(r), 54 + 44 * math.sin(r))], _c(shade(c, 0.6)), 2)
    p.ellipse(44, 48, 56, 60, fill=(90, 60, 30, A))


def net(p, c):
    p.ellipse(8, 8, 92, 92, fill=_c(shade(c, 0.4)))
    for k in range(14, 90, 12):
        p.line([(k, 10), (k, 90)], _c(c), 2)
        p.line([(10, k), (90, k)], _c(c), 2)


def doll(p, c):
    p.ellipse(34, 6, 66, 38, fill=(240, 210, 180, A))
    p.poly([(30, 40), (70, 40), (84, 94), (16, 94)], fill=_c(c))
    p.ellipse(40, 18, 46, 24, fill=(30, 30, 30, A))
    p.ellipse(54, 18, 60, 24, fill=(30, 30, 30, A))


def teddy(p, c):
    p.ellipse(22, 40, 78, 96, fill=(170, 120, 70, A))
    p.ellipse(28, 8, 72, 50, fill=(170, 120, 70, A))
    p.ellipse(24, 4, 40, 20, fill=(150, 100, 56, A))
    p.ellipse(60, 4, 76, 20, fill=(150, 100, 56, A))
    p.ellipse(42, 28, 58, 42, fill=(220, 190, 150, A))


def kite(p, c):
    p.poly([(50, 4), (86, 40), (50, 80), (14, 40)], fill=_c(c))
    p.line([(50, 80), (40, 90), (56, 98)], _c(shade(c, 0.6)), 2)


def top(p, c):
    p.poly([(14, 40), (86, 40), (50, 96)], fill=_c(c))
    p.ellipse(14, 28, 86, 52, fill=_c(shade(c, 1.3)))
    p.rect(46, 6, 54, 32, fill=(90, 60, 30, A))


def puzzle_piece(p, c):
    p.rect(16, 26, 78, 88, fill=_c(c), r=4)
    p.ellipse(36, 8, 58, 30, fill=_c(c))
    p.ellipse(72, 46, 94, 68, fill=_c(c))


def magnifier(p, c):
    p.line([(60, 60), (92, 92)], (110, 70, 40, A), 12)
    p.ellipse(8, 8, 68, 68, fill=_c(c))
    p.ellipse(16, 16, 60, 60, fill=(190, 220, 240, A))


def wrench(p, c):
    p.line([(20, 80), (70, 30)], _c(c), 12)
    p.pieslice(56, 6, 96, 46, 0, 360, _c(c))
    p.poly([(76, 2), (98, 24), (78, 30), (70, 22)], fill=(0, 0, 0, 0))


def screwdriver(p, c):
    p.line([(14, 86), (40, 60)], (200, 60, 40, A), 14)
    p.line([(40, 60), (88, 12)], (190, 196, 204, A), 5)


def rake(p, c):
    p.line([(50, 96), (50, 22)], (140, 96, 50, A), 6)
    p.rect(14, 16, 86, 24, fill=_c(c))
    for x in range(16, 88, 10):
        p.line([(x, 24), (x, 36)], _c(c), 3)


def oar(p, c):
    p.line([(14, 86), (64, 36)], (170, 124, 70, A), 7)
    p.poly([(58, 30), (84, 6), (96, 18), (70, 42)], fill=(170, 124, 70, A))


def pan(p, c):
    p.ellipse(6, 26, 66, 86, fill=(50, 50, 56, A))
    p.ellipse(14, 34, 58, 78, fill=(80, 80, 86, A))
    p.line([(62, 50), (96, 36)], (40, 30, 24, A), 8)


def jar(p, c):
    p.rect(22, 24, 78, 94, fill=(200, 226, 226, A), r=10)
    p.rect(26, 44, 74, 90, fill=_c(c), r=8)
    p.rect(18, 10, 82, 26, fill=(170, 130, 70, A), r=4)


def chain(p, c):
    for k in range(5):
        x = 8 + k * 17
        p.ellipse(x, 36 + (k % 2) * 6, x + 26, 60 + (k % 2) * 6, outline=_c(c), width=5)


def cap(p, c):
    p.pieslice(14, 20, 86, 92, 180, 360, _c(c))
    p.rect(14, 54, 96, 64, fill=_c(shade(c, 0.7)), r=4)


def electronics(p, c):
    p.rect(8, 22, 92, 86, fill=_c(c), r=8)
    p.ellipse(18, 36, 50, 68, fill=(40, 40, 44, A))
    p.rect(58, 36, 84, 48, fill=(200, 220, 210, A))
    p.rect(58, 56, 84, 66, fill=(40, 40, 44, A))


def pin(p, c):
    p.line([(14, 88), (82, 16)], (190, 196, 204, A), 4)
    p.ellipse(74, 6, 94, 26, fill=_c(c))


def fish_hook(p, c):
    p.line([(50, 6), (50, 70)], _c(c), 5)
    p.arc(24, 46, 60, 90, 0, 180, _c(c), 5)


def sextant(p, c):
    p.pieslice(6, 10, 94, 98, 200, 340, _c(c))
    p.pieslice(20, 26, 80, 86, 200, 340, (0, 0, 0, 0))
    p.line([(50, 54), (80, 20)], _c(shade(c, 0.6)), 4)


def scales(p, c):
    p.line([(50, 10), (50, 90)], _c(c), 5)
    p.line([(14, 24), (86, 24)], _c(c), 5)
    for x in (14, 86):
        p.pieslice(x - 16, 34, x + 16, 66, 0, 180, _c(c))
    p.rect(30, 86, 70, 94, fill=_c(c))


def stool(p, c):
    p.ellipse(14, 14, 86, 36, fill=_c(c))
    for x0, x1 in ((24, 14), (50, 50), (76, 86)):
        p.line([(x0, 30), (x1, 94)], _c(shade(c, 0.7)), 6)


def birdhouse(p, c):
    p.poly([(10, 40), (50, 8), (90, 40)], fill=(150, 60, 40, A))
    p.rect(20, 38, 80, 92, fill=_c(c))
    p.ellipse(40, 50, 60, 70, fill=(30, 20, 16, A))


def crane(p, c):
    p.rect(40, 20, 52, 98, fill=(90, 80, 70, A))
    p.line([(46, 22), (96, 8)], (90, 80, 70, A), 7)
    p.line([(46, 40), (96, 8)], (90, 80, 70, A), 3)
    p.line([(92, 10), (92, 60)], (60, 50, 40, A), 2)
    p.rect(86, 58, 98, 66, fill=(60, 60, 60, A))


def tree(p, c):
    p.rect(44, 50, 58, 98, fill=(90, 60, 36, A))
    p.ellipse(14, 4, 86, 66, fill=(56, 110, 56, A))
    p.ellipse(24, 14, 56, 40, fill=(76, 140, 70, A))


def vines(p, c):
    for k in range(6):
        x = 8 + k * 16
        p.line([(x, 2), (x + 10, 30), (x - 4, 60), (x + 8, 98)], (50, 100, 40, A), 6)
        p.ellipse(x, 30, x + 14, 44, fill=(70, 130, 56, A))
        p.ellipse(x - 6, 66, x + 8, 80, fill=(70, 130, 56, A))


def pool(p, c):
    p.ellipse(2, 20, 98, 90, fill=(60, 110, 160, 230))
    for y in (40, 55, 70):
        p.line([(20, y), (40, y - 3), (60, y), (80, y - 3)], (170, 210, 240, A), 2)


# Keyword -> drawing. The first keyword found in the object's name (or file name)
# decides; longer and more specific words come first.
SHAPES = [
    ("whistle", whistle), ("water bottle", water_bottle), ("bellows", bellows), ("apron", apron),
    ("tape measure", tape_measure),
    ("magnifying", magnifier), ("first aid", aid_kit), ("aid kit", aid_kit), ("sewing kit", aid_kit),
    ("spyglass", tube), ("telescope", tube), ("flashlight", tube), ("flare gun", tube), ("binoculars", binoculars),
    ("goggles", glasses), ("mask", glasses), ("bag", bag), ("pouch", bag), ("packet", bag), ("sack", bag),
    ("photo", photo_frame), ("frame", photo_frame), ("bone", bone), ("femur", bone), ("jawbone", bone),
    ("crab", crab), ("lobster", crab), ("ladybird", bug), ("scarab", bug), ("beetle", bug),
    ("starfish", starfish), ("sea urchin", starfish), ("fern", plant), ("orchid", plant), ("tulip", rose),
    ("bonsai", plant), ("cactus", plant), ("seaweed", plant), ("seedling", plant), ("plant", plant),
    ("cannonball", ball), ("marbles", ball), ("pearl", ball), ("coconut", food_round), ("onion", food_round),
    ("tomato", food_round), ("pumpkin", food_round), ("lemon", food_round), ("garlic", food_round),
    ("pine cone", food_round), ("cheese", food_round), ("corn", carrot), ("bread", bread), ("sandwich", bread),
    ("sausages", bread), ("hand fan", fan), ("silk fan", fan), ("fan", fan), ("fishing net", net), ("net", net),
    ("sieve", net), ("grater", net), ("doll", doll), ("gnome", doll), ("soldier", doll), ("statuette", doll),
    ("teddy", teddy), ("rocking horse", teddy), ("kite", kite), ("spinning top", top), ("yo-yo", disk), ("yo", disk),
    ("puzzle", puzzle_piece), ("building blocks", dice), ("blocks", dice), ("spanner", wrench), ("wrench", wrench),
    ("screwdriver", screwdriver), ("rake", rake), ("paddle", oar), ("oar", oar), ("boat hook", fish_hook),
    ("harpoon", blade), ("spearhead", blade), ("arrowhead", blade), ("dagger", blade), ("frying pan", pan),
    ("cooking pot", pan), ("pan", pan), ("jar", jar), ("ink pot", jar), ("honey", jar), ("urn", vase), ("jug", vase),
    ("canteen", jerrycan), ("thermos", bottle), ("tin", jar), ("can", jar), ("coffee pot", teapot),
    ("watering can", teapot), ("sugar bowl", cup), ("teacup", cup), ("saucer", coin), ("goblet", trophy),
    ("chalice", trophy), ("censer", lantern), ("incense", lantern), ("salt", bottle), ("pepper", bottle),
    ("sprayer", bottle), ("thermometer", bottle), ("spark plug", bottle), ("chain", chain), ("rosary", chain),
    ("necklace", chain), ("bracelet", ring), ("earrings", ring), ("ring", ring), ("amulet", medallion),
    ("locket", medallion), ("brooch", medallion), ("twine", rope), ("ribbon", rope), ("spring", lambda p, c: coil(p, c, 4)),
    ("cables", lambda p, c: coil(p, c, 5)), ("pruning", scissors), ("shears", scissors), ("plumb", bell),
    ("pulley", wheel), ("porthole", wheel), ("life ring", ring), ("buoy", ball), ("float", bottle),
    ("sextant", sextant), ("scales", scales), ("stool", stool), ("birdhouse", birdhouse),
    ("camera", electronics), ("radio", electronics), ("cassette", electronics), ("tablet", book), ("battery", electronics),
    ("harmonica", electronics), ("mousetrap", box), ("trap", box), ("knot board", planks),
    ("driftwood", planks), ("blanket", cloth), ("sock", boot), ("slipper", boot), ("nightcap", hat),
    ("sailor cap", cap), ("baseball cap", cap), ("cap", cap), ("helmet", cap), ("diary", book), ("notebook", book),
    ("notes", paper), ("paperback", book), ("keychain", key), ("padlock", padlock),
    ("hatpin", pin), ("needle", pin), ("nail", pin), ("bolt", pin), ("whisk", spoon), ("ladle", spoon),
    ("rolling pin", tube), ("lipstick", capsule), ("thimble", cup), ("fossil", shell), ("sea glass", gem),
    ("rat", cat), ("bat", bird), ("soil", bag), ("label", card), ("wax", jar), ("paint", jar), ("oil", teapot),
    ("tobacco", bag), ("mitt", glove), ("purse", bag), ("scarf", cloth), ("ball", ball),
    ("pianokey", piano_key), ("piano key", piano_key), ("key1", piano_key), ("key2", piano_key),
    ("key3", piano_key), ("key4", piano_key),
    ("gearwheel", gear), ("gear", gear), ("cog", gear), ("metallicwheel", wheel), ("wheel", wheel),
    ("diamondring", diamond_ring), ("diamond ring", diamond_ring), ("ringhandle", ring_handle),
    ("ring handle", ring_handle), ("metalring", ring), ("metal ring", ring),
    ("medallion", medallion), ("key", key), ("stoneleft", lambda p, c: half_shield(p, c, True)),
    ("stoneright", lambda p, c: half_shield(p, c, False)), ("blazon", lambda p, c: half_shield(p, c, True)),
    ("hammer", hammer), ("chisel", chisel), ("chiesel", chisel), ("pickaxe", pickaxe), ("axe", axe),
    ("knife", knife), ("swordhandle", sword_handle), ("sword handle", sword_handle), ("sword", blade),
    ("blade", blade), ("rope", rope), ("hose", hose), ("wire", lambda p, c: coil(p, c, 4)),
    ("symbols", runes_paper), ("writings", runes_paper), ("runes", rune_stones), ("rune", rune_stones),
    ("newspaper", newspaper), ("recipe", paper), ("acidpotion", bottle), ("potion", bottle),
    ("acid", paper), ("letter", envelope), ("envelope", envelope), ("scroll", scroll), ("map", scroll),
    ("paper", paper), ("note", paper), ("page", paper), ("book", book),
    ("trophy", trophy), ("vinyl", disk), ("disk", disk), ("disc", disk), ("record", disk),
    ("plier", pliers), ("tweezers", tweezers), ("scissors", scissors), ("fuse", fuse), ("knob", knob),
    ("queen", chess_queen), ("chess", chess_queen), ("corkscrew", corkscrew), ("crowbar", crowbar),
    ("capsule", capsule), ("faucet", faucet), ("tap", faucet),
    ("crystal", crystal), ("ruby", gem), ("saphire", gem), ("sapphire", gem), ("emerald", gem),
    ("diamond", gem), ("gem", gem), ("jewel", gem),
    ("jerrycan", jerrycan), ("funnel", funnel), ("aligator", clip), ("alligator", clip), ("clip", clip),
    ("medallion", medallion), ("medal", medallion), ("handle", door_handle), ("metalicpiece", metal_piece),
    ("metalic piece", metal_piece), ("lever", lever), ("handkerchief", cloth), ("cloth", cloth),
    ("scarf", cloth), ("fishingrod", fishing_rod), ("fishing rod", fishing_rod), ("fish", fish),
    ("waterbucket", lambda p, c: bucket(p, c, True)), ("water bucket", lambda p, c: bucket(p, c, True)),
    ("bucket", bucket), ("gaslamp", lantern), ("gas lamp", lantern), ("lantern", lantern),
    ("electriclamp", bulb), ("electric lamp", bulb), ("bulb", bulb), ("lamp", lantern),
    ("saw", saw), ("trowel", trowel), ("shovel", trowel), ("matches", matches), ("seeds", seeds),
    ("sulf", sulphur), ("boards", planks), ("planks", planks), ("fitil", fuse_cord), ("cord", fuse_cord),
    ("dynamite", dynamite), ("baton", baton), ("cross", cross), ("magnet", magnet),
    ("seahorse", seahorse), ("sea horse", seahorse), ("torch", torch), ("piston", piston),
    ("chemical", bottle), ("yellow", bottle), ("red", bottle), ("blue", bottle), ("bottle", bottle),
    ("rose", rose), ("flower", rose), ("umbrella", umbrella), ("teapot", teapot), ("kettle", kettle),
    ("cup", cup), ("mug", cup), ("candle", candle), ("feather", feather), ("anchor", anchor),
    ("apple", apple), ("bell", bell), ("clock", clock), ("watch", clock), ("mushroom", mushroom),
    ("shell", shell), ("spoon", spoon), ("fork", fork), ("hat", hat), ("butterfly", butterfly),
    ("glasses", glasses), ("spectacles", glasses), ("vase", vase), ("heart", heart), ("star", star),
    ("leaf", leaf), ("moon", moon), ("skull", skull), ("boot", boot), ("shoe", boot), ("pen", pen),
    ("pencil", pen), ("quill", feather), ("brush", brush), ("mirror", mirror), ("lock", padlock),
    ("coin", coin), ("dice", dice), ("die", dice), ("ball", ball), ("bird", bird), ("owl", bird),
    ("crow", bird), ("cat", cat), ("horseshoe", horseshoe), ("violin", violin), ("guitar", violin),
    ("crown", crown), ("shield", shield), ("compass", compass), ("hourglass", hourglass),
    ("glove", glove), ("egg", egg), ("pear", pear), ("cherry", cherry), ("carrot", carrot),
    ("frog", frog), ("snail", snail), ("spider", spider), ("pipe", pipe), ("card", card),
    ("flag", flag), ("box", box), ("chest", box), ("rock", stone), ("stone", stone), ("pebble", stone),
]

# Short, general words go last so that more specific names win.
_GENERAL = {"ring", "ball", "cap", "can", "tin", "net", "fan", "pan", "oil", "bag", "trap", "frame", "jar", "chain",
            "plant", "float", "label", "paint", "wax", "rat", "bat", "yo", "salt", "pepper", "notes", "spring"}
SHAPES = [x for x in SHAPES if x[0] not in _GENERAL] + [x for x in SHAPES if x[0] in _GENERAL]
SHAPES += [("crane", crane), ("tree", tree), ("vines", vines), ("water", pool), ("seagull", bird),
           ("trophies", trophy), ("wing", planks), ("fence", net), ("bars", net), ("boots", boot), ("bow tie", butterfly), ("cobweb", net), ("comb", fork), ("matchbox", matches)]

COLOR_WORDS = {
    "gold": (222, 182, 60), "rusty": (150, 84, 46), "blue": (70, 110, 220), "pink": (236, 110, 180),
    "green": (70, 180, 90), "red": (200, 40, 50), "yellow": (236, 206, 50), "ruby": (200, 30, 60),
    "saphire": (50, 80, 210), "sapphire": (50, 80, 210), "silver": (196, 200, 210),
    "magenta": (200, 50, 170), "orange": (240, 140, 40), "acid": (120, 220, 70),
}

METAL = (170, 176, 186)

# Things that have a colour of their own, whatever their name says.
OWN_COLORS = {"whistle": (196, 200, 210), "bellows": (150, 100, 56), "tape measure": (236, 190, 40),
              "apron": (196, 64, 56), "water bottle": (40, 96, 196)}


def _tokens(words):
    toks = []
    for w in words:
        if w:
            w = w.rsplit(".", 1)[0] if re.search(r"\.(png|jpg)$", w, re.I) else w
            w = re.sub(r"([a-z])([A-Z])", r"\1 \2", w)
            toks += [t for t in re.split(r"[^A-Za-z0-9]+", w.lower()) if t]
    return toks


def _hit(kw, toks):
    """Short words must be whole words; long ones may sit inside a compound."""
    if " " in kw:
        return kw in " ".join(toks)
    if len(kw) >= 5:
        return kw in "".join(toks)
    return kw in toks


def pick_shape(*words):
    toks = _tokens(words)
    for kw, f in SHAPES:
        if _hit(kw, toks):
            return f, kw
    return None, None


def pick_color(seed_text, *words):
    toks = _tokens(words)
    low = " ".join(toks)
    for kw, c in COLOR_WORDS.items():
        if _hit(kw, toks):
            return c
    for kw, c in OWN_COLORS.items():
        if _hit(kw, toks):
            return c
    if any(k in low for k in ("key", "hammer", "axe", "knife", "saw", "plier", "crowbar", "tweezers",
                              "faucet", "piston", "wire", "magnet", "funnel", "fork", "spoon", "clip")):
        return METAL
    if any(k in low for k in ("rope", "board", "plank", "handle", "rod")):
        return (170, 124, 70)
    r = rng(seed_text)
    return hsv(r.random(), 0.55 + r.random() * 0.3, 0.65 + r.random() * 0.3)


def fallback(p, c, label):
    """An unknown object: a coloured medallion with the name's initials."""
    p.ellipse(6, 6, 94, 94, fill=_c(shade(c, 0.6)))
    p.ellipse(12, 12, 88, 88, fill=_c(c))
    initials = "".join(w[0] for w in label.split()[:2]).upper() or "?"
    p.text(50, 52, initials, 40, (255, 255, 255, A))


def draw_look(w, h, key, color):
    """The drawing for `key` in colour `color`, filling w x h like draw_object, with no
    rim: the one picture an object of object_looks is made from."""
    shape, _ = pick_shape(key)
    if shape is None:
        raise RuntimeError("no drawing for " + key)
    bw, bh = max(4, min(w, 2 * h) - 4), max(4, min(h, 2 * w) - 4)
    pen = Pen(w, h, ss=4, box=((w - bw) // 2, (h - bh) // 2 + 1, bw, bh))
    shape(pen, color)
    return soft_rim(pen.done())


def draw_object(w, h, name, file_name="", caption=None, rim=True):
    """An object picture of w x h: the shape fills the box (less a caption strip
    when one is asked for), opaque inside, with soft edges."""
    cap_h = 0
    if caption and w < 44:
        caption = None
    if caption:
        cap_h = max(12, min(18, h // 5))
    box_h = h - cap_h
    bw = max(4, min(w, 2 * box_h) - 4)
    bh = max(4, min(box_h, 2 * w) - 4)
    bx = (w - bw) // 2
    by = (box_h - bh) // 2 + 1
    pen = Pen(w, h, ss=4, box=(bx, by, bw, bh))
    shape, kw = pick_shape(name, file_name)
    color = pick_color(name + file_name, name, file_name)
    if shape:
        shape(pen, color)
    else:
        fallback(pen, color, name or file_name)
    img = pen.done()
    if rim:
        img = outline_alpha(img, grow=1, soft=0.8)
    if caption:
        f = fit_font(caption, w - 2, cap_h - 2, "bold", 8)
        d = ImageDraw.Draw(img)
        d.text((w // 2, h - cap_h // 2 - 1), caption, font=f, fill=(255, 250, 230, 255), anchor="mm",
               stroke_width=2, stroke_fill=(25, 18, 12, 255))
    return soft_rim(img)


def soft_rim(img):
    """No pixel of the outermost two rings is fully opaque: the picture's edge
    always fades out, whatever the drawing touched."""
    from PIL import ImageChops
    w, h = img.size
    m = Image.new("L", (w, h), 255)
    d = ImageDraw.Draw(m)
    d.rectangle((0, 0, w - 1, h - 1), outline=110)
    if w > 4 and h > 4:
        d.rectangle((1, 1, w - 2, h - 2), outline=200)
    img.putalpha(ImageChops.darker(img.getchannel("A"), m))
    return img
