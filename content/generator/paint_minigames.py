"""The thirteen puzzles: backgrounds, pieces and help pictures. Every help picture
shows the puzzle's solution; the pieces carry the marks the help refers to."""

import math
import re

from PIL import Image, ImageDraw, ImageFilter

import canvas as cv
import icons
import objects
import words
from words import _, C_, C_N, N_

W, H = 1280, 768
CREAM = (250, 240, 214)
INK = cv.INK

LEG_UP = [(666, 209), (688, 279), (683, 358), (509, 358), (510, 279), (557, 209)]
LEG_DOWN = [(664, 244), (686, 319), (676, 365), (527, 365), (503, 319), (527, 244)]
LEG_RECT = [(687, 224, 63, 69), (701, 294, 74, 68), (695, 373, 79, 62), (526, 374, 71, 60), (519, 296, 72, 67),
            (545, 225, 67, 67)]
FUSE_ORDER = [4, 0, 1, 7, 3, 5, 6, 2]
KITCHEN = [((550, 12), (182, 210), (580, 54)), ((718, 115), (184, 200), (750, 154)), ((718, 305), (184, 210), (750, 350)),
           ((551, 407), (180, 200), (580, 449)), ((381, 305), (182, 210), (412, 350)), ((382, 115), (180, 200), (412, 154))]
CODEX_PLACES = [(2, 3, 1), (11, 17, 3), (11, 9, 2), (6, 5, 3), (1, 17, 2)]
SEASONS = [(C_N("season", "Spring"), (90, 170, 80)), (C_N("season", "Summer"), (230, 190, 50)),
           (C_N("season", "Autumn"), (214, 110, 40)), (C_N("season", "Winter"), (90, 140, 220))]
SEASON_ICONS = [["tulip", "seedling", "butterfly"], ["sun", "cherry", "shell"], ["leaf", "mushroom", "pumpkin"],
                ["snow", "candle", "mitt"]]
COIN_POCKETS = [(729, 86, 65, 66), (808, 85, 63, 63), (882, 86, 59, 58), (950, 89, 50, 51), (731, 187, 65, 65),
                (808, 186, 63, 62), (882, 188, 59, 58), (950, 190, 50, 51), (731, 285, 66, 66), (809, 286, 63, 61),
                (882, 286, 59, 58), (950, 288, 50, 51), (733, 388, 68, 70), (810, 392, 63, 63), (884, 394, 58, 57),
                (949, 396, 50, 51), (733, 490, 66, 66), (810, 489, 63, 63), (884, 493, 57, 58), (949, 494, 51, 51)]
GLASSES = [(603, 152, 80, 130, (210, 40, 40)), (660, 183, 79, 130, (50, 80, 220)), (721, 164, 77, 133, (240, 210, 40)),
           (640, 373, 85, 147, (60, 180, 70)), (720, 373, 85, 147, (200, 50, 180)), (791, 373, 85, 147, (240, 140, 40))]
BOOK_SHAPES = ["circle", "triangle", "square", "diamond", "star", "moon", "cross"]
BOOK_INK = [(236, 196, 80), (214, 222, 236)]
STRIP_COLORS = [((30, 50, 110), (140, 190, 240)), ((150, 50, 30), (250, 200, 110))]


# ---------------------------------------------------------------- common parts


def table_background(title, seed, back=True):
    img = cv.vgradient(W, H, (66, 46, 34), (30, 20, 16))
    d = ImageDraw.Draw(img)
    r = cv.rng(seed)
    for y in range(0, H, 11):
        c = cv.shade((80, 56, 40), 0.75 + 0.3 * math.sin(y * 0.05 + r.random()))
        d.line((0, y, W, y + r.randrange(-4, 5)), fill=c + (255,), width=4)
    img = cv.tint_noise(img, cv.seed_of(seed), 0.10, 16)
    spot = cv.radial_mask(1000, 700, 0.25, 1.0).point(lambda v: v // 4)
    img.paste(Image.new("RGBA", (1000, 700), (255, 230, 180, 255)), (140, 0), spot)
    img = cv.vignette(img, 0.55)
    if title:
        # The title runs from x 150 along the top, clear of the interface's corners.
        title = _(title)
        cv.text(img, (150, 30), title, cv.fit_font(title, W - 300, 30, "heavy"), (250, 228, 180, 255), anchor="lm")
    if back:
        back_plate(img)
    return img


# Where a press leaves a puzzle (TMiniGame::inBackArea: 484 < x < 796, 593 < y < 662).
# The inventory board covers the layout from y 606 down over these columns, so only
# the rows 594..605 of it can be seen: the band of the way back fills them.
BACK_AREA = (485, 594, 796, 662)
BOARD_TOP = 606


def back_plate(img):
    """The way back: a bright band across the part of the back area the interface
    leaves in sight, with down arrows (the cursor of a way back) and the word."""
    x0, y0, x1 = BACK_AREA[:3]
    y1 = BOARD_TOP
    w, h = x1 - x0, y1 - y0
    ss = 4
    band = cv.new(w * ss, h * ss)
    d = ImageDraw.Draw(band)
    d.rounded_rectangle((0, 0, w * ss - 1, h * ss + 8 * ss), radius=5 * ss, fill=(60, 40, 20, 255))
    d.rounded_rectangle((ss, ss, w * ss - 1 - ss, h * ss + 8 * ss), radius=4 * ss, fill=cv.BRASS + (255,))
    d.rounded_rectangle((3 * ss, 3 * ss, w * ss - 1 - 3 * ss, h * ss + 8 * ss), radius=3 * ss, fill=(48, 30, 18, 255))
    cream = (255, 240, 200, 255)
    for k in range(9):
        cx = (18 + k * (w - 36) / 8) * ss
        if abs(cx / ss - w / 2) < 34:
            continue  # the word goes there
        d.polygon([(cx - 5 * ss, 4.5 * ss), (cx + 5 * ss, 4.5 * ss), (cx, 10.5 * ss)], fill=cream)
    band = band.resize((w, h), Image.LANCZOS)
    back = _("BACK")
    ImageDraw.Draw(band).text((w / 2, h / 2 + 1.5), back, font=cv.fit_font(back, 64, 11, "heavy", 7), fill=cream,
                              anchor="mm")
    glow = cv.radial_mask(w + 80, 60, 0.0, 1.0).point(lambda v: v // 3)
    light = Image.new("RGBA", (w + 80, 60), (255, 220, 150, 0))
    light.putalpha(glow)
    cv.paste(img, light, (x0 - 40, y1 - 36))
    cv.paste(img, band, (x0, y0))


def lines_of(text):
    """A text's lines: as written in English; in another language its translation,
    one paragraph for the painter to break."""
    translated = _(text)
    return text.split("\n") if translated == text else [translated]


def how_to_solve(title):
    return _("How to solve: %s") % _(title)


def click_to_close(d, xy, room):
    text = _("click to close")
    d.text(xy, text, font=cv.fit_font(text, room, 14, "regular"), fill=(120, 96, 60, 255), anchor="rm")


# What the interface bar leaves of a help picture: its top 140 pixels.
HELP_TEXT_BOTTOM = 140


def help_panel(w, h, title, text, draw=None, bottom=HELP_TEXT_BOTTOM):
    """A help picture: its title, then `text` broken to the width, down to `bottom`."""
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=22, width=5)
    d = ImageDraw.Draw(img)
    head = how_to_solve(title)
    d.text((24, 30), head, font=cv.fit_font(head, w - 48, 26, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    f = cv.font(19, "regular")
    y = 68
    for line in lines_of(text):
        for part in cv.wrap(line, f, w - 48 if not draw else 360):
            d.text((24, y), part, font=f, fill=INK + (255,), anchor="lm")
            y += 25
    words.room(text, y - 25 + 10, bottom)
    click_to_close(d, (w - 20, h - 18), w // 3)
    if draw:
        draw(img, d)
    return img


def help_panel_top(w, h, title, text, draw=None, text_w=None):
    """A help picture whose whole message sits in its top 140 pixels: the interface
    bar is drawn over the rest of it while it is shown."""
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=22, width=5)
    d = ImageDraw.Draw(img)
    text_w = text_w or w - 40
    head = how_to_solve(title)
    d.text((20, 22), head, font=cv.fit_font(head, w - 150, 22, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    click_to_close(d, (w - 18, 22), 120)
    f = cv.font(17, "regular")
    y = 52
    for line in lines_of(text):
        for part in cv.wrap(line, f, text_w - 20):
            d.text((20, y), part, font=f, fill=INK + (255,), anchor="lm")
            y += 22
    words.room(text, y - 22 + 9, HELP_TEXT_BOTTOM)
    if draw:
        draw(img, d)
    return img


def shape_mark(pen, kind, cx, cy, r, color):
    c = color + (255,)
    if kind == "circle":
        pen.ellipse(cx - r, cy - r, cx + r, cy + r, fill=c)
    elif kind == "triangle":
        pen.poly([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill=c)
    elif kind == "square":
        pen.rect(cx - r * 0.85, cy - r * 0.85, cx + r * 0.85, cy + r * 0.85, fill=c)
    elif kind == "diamond":
        pen.poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=c)
    elif kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        pen.poly(pts, fill=c)
    elif kind == "moon":
        pen.ellipse(cx - r, cy - r, cx + r, cy + r, fill=c)
        pen.ellipse(cx - r * 0.3, cy - r * 1.1, cx + r * 1.4, cy + r * 0.7, fill=(0, 0, 0, 0))
    elif kind == "cross":
        pen.rect(cx - r * 0.3, cy - r, cx + r * 0.3, cy + r, fill=c)
        pen.rect(cx - r, cy - r * 0.3, cx + r, cy + r * 0.3, fill=c)


def ring_image(w, h, r_in, r_out, color, mark_color=(230, 60, 40), mark=True, seed="ring"):
    pen = cv.Pen(w, h, ss=2)
    kx, ky = 100.0 / w, 100.0 / h
    c = 50

    def disc(r, **kw):
        pen.ellipse(c - r * kx, c - r * ky, c + r * kx, c + r * ky, **kw)

    disc(r_out, fill=color + (255,))
    disc(r_out - 4, fill=cv.shade(color, 1.15) + (255,))
    if r_in > 0:
        disc(r_in + 4, fill=cv.shade(color, 0.75) + (255,))
        disc(r_in, fill=(0, 0, 0, 0))
    mid = (r_in + r_out) / 2
    for i in range(12):
        a = i * math.pi / 6 + 0.26
        x, y = mid * math.cos(a), mid * math.sin(a)
        pen.ellipse(c + (x - 3) * kx, c + (y - 3) * ky, c + (x + 3) * kx, c + (y + 3) * ky,
                    fill=cv.shade(color, 0.6) + (255,))
    if mark:
        tip = r_out - 3
        base = max(r_in + 2, tip - 30)
        pen.poly([(c, c - tip * ky), (c + 9 * kx, c - base * ky), (c - 9 * kx, c - base * ky)], fill=mark_color + (255,))
    return pen.done()


# ---------------------------------------------------------------- 0: front door (folder 2)


def front_door_plate(img, ox=0):
    d = ImageDraw.Draw(img)
    d.ellipse((440 - ox, 140, 840 - ox, 520), fill=(70, 60, 52, 255), outline=cv.BRASS + (255,), width=10)
    d.ellipse((600 - ox, 290, 680 - ox, 370), fill=(30, 24, 20, 255), outline=cv.BRASS + (255,), width=6)
    for i, (x, y, w, h) in enumerate(LEG_RECT):
        d.ellipse((x - ox + 4, y + 4, x - ox + w - 4, y + h - 4), fill=(40, 32, 26, 255))
        lx = x - ox + w / 2 + (60 if x > 640 else -60)
        d.text((lx, y + h / 2), "ABCDEF"[i], font=cv.font(30, "heavy"), fill=(240, 220, 170, 255), anchor="mm")


def front_door_bg():
    img = table_background(N_("The front door lock"), "mg0")
    front_door_plate(img)
    return img


def leg_picture(i, up):
    w, h = 110, 100
    pen = cv.Pen(w, h, ss=3, box=(0, 0, 100, 100))
    x, y, rw, rh = LEG_RECT[i]
    px, py = (LEG_UP if up else LEG_DOWN)[i]
    cx, cy = x + rw / 2 - px, y + rh / 2 - py
    if up:
        pen.rect(cx - 14, cy - 34, cx + 14, cy + 22, fill=(240, 200, 90, 255), outline=(90, 60, 20, 255), width=3, r=8)
        pen.poly([(cx - 20, cy - 30), (cx, cy - 46), (cx + 20, cy - 30)], fill=(255, 230, 140, 255))
    else:
        pen.rect(cx - 14, cy - 18, cx + 14, cy + 36, fill=(110, 90, 70, 255), outline=(50, 36, 24, 255), width=3, r=8)
        pen.poly([(cx - 20, cy + 32), (cx, cy + 48), (cx + 20, cy + 32)], fill=(90, 70, 56, 255))
    pen.text(cx, cy - 4 if up else cy + 10, "ABCDEF"[i], 20, (40, 26, 14, 255) if up else (230, 210, 170, 255))
    return pen.done()


def front_door_anim(k):
    img = front_door_bg().crop((306, 0, 306 + 668, 768))
    d = ImageDraw.Draw(img)
    r = 40 + k * 26
    cx, cy = 640 - 306, 330
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(10, 8, 6, 255), outline=cv.BRASS + (255,), width=6)
    for a in range(0, 360, 45):
        ra = math.radians(a + k * 12)
        d.line((cx + r * math.cos(ra), cy + r * math.sin(ra), cx + (r + 30) * math.cos(ra), cy + (r + 30) * math.sin(ra)),
               fill=(200, 160, 70, 255), width=6)
    return img


def front_door_help(w, h):
    def draw(img, d):
        for i in range(6):
            x, y = 410 + i * 48, 46
            click = i in (1, 3, 5)
            d.rounded_rectangle((x, y, x + 40, y + 52), radius=8, fill=(240, 200, 90, 255) if click else (150, 130, 110, 255),
                                outline=(90, 60, 20, 255), width=2)
            d.text((x + 20, y + 26), "ABCDEF"[i], font=cv.font(26, "heavy"), fill=INK + (255,), anchor="mm")
            if click:
                d.text((x + 20, y + 66), _("click"), font=cv.fit_font(_("click"), 46, 14, "bold"),
                       fill=(150, 40, 30, 255), anchor="mm")
    return help_panel_top(w, h, N_("the front door"), N_("Each click flips a leg and two others.\n"
                                                         "From the start, click legs B, D and F\n"
                                                         "once each: all six legs then stand up."), draw, 370)


# ---------------------------------------------------------------- 1: office shelves (folder 1)


def office_bg():
    img = table_background(N_("The office shelves"), "mg1")
    d = ImageDraw.Draw(img)
    d.rectangle((370, 150, 870, 626), fill=(60, 38, 24, 255), outline=(120, 86, 50, 255), width=8)
    for y in (379, 610):
        d.rectangle((374, y, 866, y + 18), fill=(110, 76, 46, 255))
    for p in range(7):
        d.line((386 + 67 * p, 160, 386 + 67 * p, 376), fill=(50, 30, 20, 255), width=1)
    return img


def book(i):
    w, h = 64, 210
    r = cv.rng("book%d" % i)
    spine = cv.hsv(r.random(), 0.5, 0.45)
    pen = cv.Pen(w, h, ss=3)
    pen.rect(4, 1, 96, 99, fill=spine + (255,), outline=cv.shade(spine, 0.5) + (255,), width=3, r=6)
    for y in (10, 88):
        pen.rect(4, y, 96, y + 3, fill=(230, 200, 100, 255))
    shape_mark(pen, BOOK_SHAPES[i % 7], 50, 50, 34, BOOK_INK[i // 7])
    return pen.done()


def office_clue(w, h):
    img = cv.panel(w, h, fill=(236, 222, 186), border=(130, 100, 60), radius=16, width=4)
    d = ImageDraw.Draw(img)
    title = _("Strange Writings")
    d.text((w / 2, 34), title, font=cv.fit_font(title, w - 30, 24, "heavy"), fill=(110, 40, 30, 255), anchor="mm")
    for row, label in enumerate((_("Top shelf"), _("Bottom shelf"))):
        y0 = 80 + row * 180
        d.text((20, y0), label, font=cv.fit_font(label, w - 40, 18, "bold"), fill=INK + (255,), anchor="lm")
        for k in range(7):
            cx = 26 + k * 41
            pen = cv.Pen(40, 60, ss=3)
            pen.rect(4, 2, 96, 98, fill=(70, 50, 40, 255), r=12)
            shape_mark(pen, BOOK_SHAPES[k], 50, 50, 34, BOOK_INK[row])
            img.alpha_composite(pen.done(), (int(cx) - 6, y0 + 20))
            d.text((cx + 14, y0 + 96), str(k + 1), font=cv.font(14, "bold"), fill=INK + (255,), anchor="mm")
    order = _("left to right")
    d.text((w / 2, h - 24), order, font=cv.fit_font(order, w - 30, 16, "regular"), fill=INK + (255,), anchor="mm")
    return img


def office_help(w, h):
    def draw(img, d):
        for row, label in enumerate((_("top"), _("bottom"))):
            y = 58 + row * 42
            # the books start at x 478
            d.text((420, y), label, font=cv.fit_font(label, 56, 15, "bold"), fill=INK + (255,), anchor="lm")
            for k in range(7):
                pen = cv.Pen(34, 36, ss=3)
                pen.rect(3, 2, 97, 98, fill=(70, 50, 40, 255), r=12)
                shape_mark(pen, BOOK_SHAPES[k], 50, 50, 34, BOOK_INK[row])
                img.alpha_composite(pen.done(), (478 + k * 32, y - 18))
        order = _("left to right")
        d.text((590, 128), order, font=cv.fit_font(order, 224, 14, "regular"), fill=INK + (255,), anchor="mm")
    return help_panel_top(w, h, N_("the office shelves"), N_(
        "Put in the Strange Writings first.\n"
        "Click a book, then another: they swap.\n"
        "Top shelf: the gold signs in the order\n"
        "of the writings; bottom: the silver ones."), draw, 380)


# ---------------------------------------------------------------- 2: gate (folder 0)


def gate_bg():
    img = table_background(N_("The gate lock"), "mg2")
    d = ImageDraw.Draw(img)
    for x in range(200, 1100, 60):
        d.rectangle((x, 60, x + 16, 600), fill=(30, 30, 34, 255))
    d.ellipse((640 - 250, 329 - 250, 640 + 250, 329 + 250), fill=(60, 56, 54, 255), outline=(30, 30, 30, 255), width=6)
    d.polygon([(640, 84), (626, 64), (654, 64)], fill=(240, 220, 120, 255))
    d.text((640, 50), _("home"), font=cv.fit_font(_("home"), 160, 16, "bold"), fill=(240, 220, 150, 255), anchor="mm")
    return img


def gate_help(w, h):
    def draw(img, d):
        cx, cy = 560, 90
        d.polygon([(cx, 46), (cx - 8, 34), (cx + 8, 34)], fill=(200, 150, 40, 255))
        for r, c in ((42, (150, 120, 90)), (30, (170, 170, 180)), (17, (120, 110, 100))):
            d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=c + (255,), width=11)
            d.polygon([(cx, cy - r - 5), (cx - 5, cy - r + 6), (cx + 5, cy - r + 6)], fill=(230, 60, 40, 255))
        for y, label in ((60, _("all red marks")), (80, _("straight up"))):
            d.text((cx + 60, y), label, font=cv.fit_font(label, w - cx - 68, 15, "bold"), fill=(150, 40, 30, 255),
                   anchor="lm")
    return help_panel_top(w, h, N_("the gate"), N_("Put the Metal Ring in the middle first.\n"
                                                   "Click a ring to turn it.\n"
                                                   "Turn all three until their red marks\n"
                                                   "point up at the gate's mark."), draw, 370)


# ---------------------------------------------------------------- 3: kitchen (folder 3)


def kitchen_bg():
    img = table_background(N_("The kitchen mechanism"), "mg3")
    d = ImageDraw.Draw(img)
    d.ellipse((640 - 300, 310 - 300, 640 + 300, 310 + 300), fill=(70, 64, 60, 255), outline=(40, 36, 34, 255), width=8)
    d.ellipse((640 - 70, 310 - 70, 640 + 70, 310 + 70), fill=(120, 100, 60, 255), outline=cv.BRASS + (255,), width=6)
    return img


def kitchen_symbol(pen, state, cx, cy, r):
    if state == 0:
        pen.ellipse(cx - r, cy - r, cx + r, cy + r, fill=(70, 180, 80, 255))
        for a in range(0, 360, 45):
            ra = math.radians(a)
            pen.line([(cx + r * 1.2 * math.cos(ra), cy + r * 1.2 * math.sin(ra)),
                      (cx + r * 1.6 * math.cos(ra), cy + r * 1.6 * math.sin(ra))], (70, 180, 80, 255), 4)
    elif state == 1:
        pen.line([(cx - r, cy - r), (cx + r, cy + r)], (210, 50, 40, 255), 9)
        pen.line([(cx + r, cy - r), (cx - r, cy + r)], (210, 50, 40, 255), 9)
    else:
        pen.line([(cx - r * 1.3, cy), (cx - r * 0.6, cy - r * 0.6), (cx, cy), (cx + r * 0.6, cy + r * 0.6),
                  (cx + r * 1.3, cy)], (60, 110, 220, 255), 8)


def kitchen_strip(e):
    # The tile fills the segment's click square, which lies inside the cell.
    (dx, dy), _size, (cx, cy) = KITCHEN[int(e.name.rsplit("/", 1)[1][0])]
    frames = []
    for state in range(3):
        pen = cv.Pen(e.w, e.h, ss=3, box=(cx - dx, cy - dy, 120, 120))
        pen.rect(8, 8, 92, 92, fill=(180, 160, 120, 255), outline=(90, 70, 40, 255), width=3, r=14)
        kitchen_symbol(pen, state, 50, 50, 16)
        frames.append(pen.done())
    return frames


def kitchen_help(w, h):
    def draw(img, d):
        for st, x in ((0, 430), (1, 540), (2, 620)):
            pen = cv.Pen(64, 64, ss=3)
            pen.rect(4, 4, 96, 96, fill=(180, 160, 120, 255), r=14)
            kitchen_symbol(pen, st, 50, 50, 18)
            img.alpha_composite(pen.done(), (x, 42))
            label = _("goal") if st == 0 else _("no")
            d.text((x + 32, 122), label, font=cv.fit_font(label, 60, 16, "bold"),
                   fill=(40, 120, 40, 255) if st == 0 else (150, 40, 30, 255), anchor="mm")
    return help_panel_top(w, h, N_("the kitchen"), N_("Put the Metalic Piece in the top place.\n"
                                                      "Each click moves a plate to its next sign.\n"
                                                      "Click every plate until all six show\n"
                                                      "the green sun."), draw, 380)


# ---------------------------------------------------------------- 5: fusebox (folder 5)

BULB_AT = [527, 557, 585, 614, 643, 672, 698, 728]


def fuse_bg():
    img = table_background(N_("The fusebox"), "mg5")
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((480, 110, 800, 560), radius=16, fill=(130, 136, 140, 255), outline=(60, 64, 70, 255), width=8)
    for x in BULB_AT:
        d.ellipse((x + 2, 157 + 2, x + 26, 157 + 30), fill=(90, 86, 70, 255), outline=(50, 50, 50, 255), width=2)
        d.rectangle((x + 8, 157 + 30, x + 20, 157 + 40), fill=(70, 70, 70, 255))
    for k in range(8):
        x = 547 + 24 * k
        d.rounded_rectangle((x + 2, 452, x + 22, 498), radius=5, fill=(220, 220, 214, 255), outline=(70, 70, 70, 255), width=2)
        d.text((x + 12, 522), str(k + 1), font=cv.font(16, "bold"), fill=(30, 30, 30, 255), anchor="mm")
    return img


def fuse_button(w, h):
    img = cv.new(w, h, (130, 136, 140))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 8, w - 3, h - 2), radius=5, fill=(150, 40, 36, 255), outline=(60, 20, 20, 255), width=2)
    return img


def fuse_bulb(w, h):
    img = cv.new(w, h, (130, 136, 140))
    glow = cv.radial_mask(w, h, 0.0, 1.0)
    img.paste(Image.new("RGBA", (w, h), (255, 240, 170, 255)), (0, 0), glow)
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, 26, 30), fill=(255, 236, 120, 255), outline=(200, 160, 40, 255), width=2)
    d.rectangle((8, 30, 20, 40), fill=(90, 90, 90, 255))
    return img


def fuse_help(w, h):
    def draw(img, d):
        # The button row as on the box, each with the step at which it goes down.
        # the buttons start at x 470
        d.text((420, 44), _("step"), font=cv.fit_font(_("step"), 48, 13, "bold"), fill=(150, 40, 30, 255), anchor="lm")
        d.text((420, 118), _("button"), font=cv.fit_font(_("button"), 48, 13, "bold"), fill=INK + (255,),
               anchor="lm")
        for k in range(8):
            x = 478 + 28 * k
            d.text((x + 11, 44), str(FUSE_ORDER.index(k) + 1), font=cv.font(17, "heavy"), fill=(150, 40, 30, 255), anchor="mm")
            d.rounded_rectangle((x, 58, x + 22, 100), radius=5, fill=(220, 220, 214, 255), outline=(70, 70, 70, 255), width=2)
            d.text((x + 11, 118), str(k + 1), font=cv.font(15, "bold"), fill=INK + (255,), anchor="mm")
    seq = ", ".join(str(b + 1) for b in FUSE_ORDER)
    return help_panel_top(w, h, N_("the fusebox"), _("Press the buttons, counted from the left,\n"
                                                     "in this order: %s.\n"
                                                     "A wrong press lets every button up again.") % seq, draw, 400)


# ---------------------------------------------------------------- 6: beach (folder 6)


def beach_bg():
    img = table_background(N_("The beach stone"), "mg6")
    d = ImageDraw.Draw(img)
    d.ellipse((647 - 200, 356 - 200, 647 + 200, 356 + 200), fill=(150, 136, 110, 255), outline=(90, 80, 60, 255), width=8)
    d.rounded_rectangle((404, 127, 544, 267), radius=20, fill=(110, 98, 80, 255), outline=(70, 60, 50, 255), width=4)
    return img


def beach_ring(e, r_in, r_out):
    size = e.w
    pen = cv.Pen(size, size, ss=2)
    k = 100.0 / size
    c = 50
    col = cv.shade((200, 180, 140), 0.9 + 0.05 * r_out / 45)
    pen.ellipse(c - r_out * k, c - r_out * k, c + r_out * k, c + r_out * k, fill=col + (255,))
    if r_in:
        pen.ellipse(c - r_in * k, c - r_in * k, c + r_in * k, c + r_in * k, fill=(0, 0, 0, 0))
    pen.ellipse(c - (r_out - 2) * k, c - (r_out - 2) * k, c + (r_out - 2) * k, c + (r_out - 2) * k,
                outline=cv.shade(col, 0.6) + (255,), width=2 * k * 2)
    pen.rect(c - 6 * k, c - (r_out - 3) * k, c + 6 * k, c - max(r_in + 1, 2) * k, fill=(200, 40, 40, 255))
    return pen.done()


def beach_help(w, h):
    def stone(d, cx, cy, angles):
        for i, r in reversed(list(enumerate((12, 24, 36, 48)))):
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=cv.shade((200, 180, 140), 0.85 + 0.05 * i) + (255,),
                      outline=(120, 100, 70, 255), width=2)
        for i, (r_in, r_out) in enumerate(((0, 12), (12, 24), (24, 36), (36, 48))):
            a = math.radians(angles[i] - 90)
            d.line((cx + (r_in + 1) * math.cos(a), cy + (r_in + 1) * math.sin(a),
                    cx + (r_out - 1) * math.cos(a), cy + (r_out - 1) * math.sin(a)), fill=(200, 40, 40, 255), width=5)

    def draw(img, d):
        stone(d, 470, 88, (75, 120, 45, 300))
        d.polygon(cv.arrow_points(1, 540, 88, 12), fill=(150, 40, 30, 255))
        stone(d, 610, 88, (120, 120, 120, 120))
        d.text((680, 88), _("open"), font=cv.fit_font(_("open"), 80, 16, "bold"), fill=(40, 120, 40, 255), anchor="mm")
    return help_panel_top(w, h, N_("the beach stone"), N_("Put the Sea Horse in first.\n"
                                                          "Click a ring to turn it a little.\n"
                                                          "Turn the rings until the red marks\n"
                                                          "make one straight line."), draw, 400)


# ---------------------------------------------------------------- 7: codex (folder 7)


# The words each line of the capsule's paper gives up, in line order; on the paper
# they stand shifted three letters on (the hidden message).
# TRANSLATORS: five pieces of one sentence, decoded one by one in the codex puzzle.
# Capital letters A to Z and spaces only: the paper shows each letter moved on by three.
CODEX_FRAGMENTS = [N_("FOLLOW"), N_("THE OLD"), N_("SPYGLASS"), N_("TO THE"), N_("CRYSTAL")]
CODEX_CARD_LOOK = [("circle", (200, 50, 40)), ("triangle", (40, 80, 200)), ("diamond", (30, 130, 60))]
CODEX_ROMAN = ["I", "II", "III"]
CODEX_LINE_Y = [98, 120, 143, 169, 191]  # where each line's strike-through is drawn
CODEX_FRAGMENT_FILES = ["msg1_761_577.png", "msg1_846_559.png", "msg3_923_543.png", "msg4_761_597.png",
                        "msg5_873_586.png"]
CODEX_FRAGMENT_Y = [577, 559, 543, 597, 586]
CODEX_BAR_TOP = 606  # the interface bar covers the screen from here down
# Each card picture's card body, matching the area a click chooses it by.
CODEX_CARD_BODY = {1: (21, 5, 171, 157), 2: (6, 7, 140, 180), 3: (36, 25, 152, 177)}


def codex_column_x(col):
    """Centre of a column's click cell on the lower scale."""
    return 454 + 14.4 * col + 7.2


def codex_row_y(row):
    """Centre of a row's click cell on the right-hand scale."""
    return 135 + 13.6 * row + 6.8


def codex_key(k):
    col, row, card = CODEX_PLACES[k]
    return card, "%s%d" % (chr(ord("A") + col), row)


def codex_cipher(words):
    return "".join(chr((ord(c) - 65 + 3) % 26 + 65) if c.isalpha() else c for c in words)


def codex_sign(d, card, cx, cy, r):
    """The sign of a stencil card, drawn straight with ImageDraw."""
    kind, color = CODEX_CARD_LOOK[card - 1]
    c = color + (255,)
    if kind == "circle":
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=c)
    elif kind == "triangle":
        d.polygon([(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], fill=c)
    else:
        d.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=c)


def codex_bg():
    img = table_background("", "mg7")
    d = ImageDraw.Draw(img)
    # The paper lies over the usual title place.
    title = _("The codex")
    cv.text(img, (444, 72), title, cv.fit_font(title, 560, 30, "heavy"), (250, 228, 180, 255), anchor="lm")
    small, label = cv.font(11, "bold"), cv.font(14, "bold")
    light = (240, 220, 160, 255)
    # The capsule's cradle.
    d.rounded_rectangle((70, 240, 166, 500), radius=12, outline=(120, 100, 70, 255), width=3)
    d.text((118, 515), _("Capsule"), font=cv.fit_font(_("Capsule"), 120, 14, "bold"), fill=(200, 180, 130, 255),
           anchor="mm")
    # The felt the ruler slides over.
    d.rectangle((444, 104, 760, 512), fill=(40, 52, 40, 255), outline=(20, 26, 20, 255), width=3)
    for row in range(22):
        y = 135 + 13.6 * row
        d.line((448, y, 756, y), fill=(52, 66, 52, 255), width=1)
    # The right-hand scale: one mark and number per row.
    d.rectangle((764, 126, 798, 416), fill=(60, 44, 30, 255), outline=cv.BRASS + (255,), width=2)
    d.text((814, 112), _("row"), font=cv.fit_font(_("row"), 56, 14, "bold"), fill=light, anchor="mm")
    for row in range(21):
        y = codex_row_y(row)
        d.line((767, y, 794, y), fill=(110, 86, 56, 255), width=1)
        d.text((816, y), str(row), font=small, fill=light, anchor="mm")
    # The lower scale: one mark and letter per column.
    d.rectangle((446, 568, 656, 594), fill=(60, 44, 30, 255), outline=cv.BRASS + (255,), width=2)
    d.text((438, 581), _("column"), font=cv.fit_font(_("column"), 170, 14, "bold"), fill=light, anchor="rm")
    for col in range(14):
        x = codex_column_x(col)
        d.line((x, 571, x, 590), fill=(110, 86, 56, 255), width=1)
        d.text((x, 556), chr(ord("A") + col), font=small, fill=light, anchor="mm")
    # Where the decoded words appear.
    d.rounded_rectangle((754, 534, 1006, 605), radius=10, fill=(30, 22, 18, 190), outline=(120, 100, 70, 255),
                        width=2)
    d.text((1000, 528), _("decoded"), font=cv.fit_font(_("decoded"), 230, 13, "bold"), fill=(220, 200, 150, 255),
           anchor="rm")
    return img


def codex_paper(w, h):
    img = cv.panel(w, h, fill=(238, 226, 192), border=(150, 120, 80), radius=10, width=3, inner=False)
    d = ImageDraw.Draw(img)
    title = _("Found in the capsule")
    d.text((w / 2, 20), title, font=cv.fit_font(title, w - 28, 16, "heavy"), fill=(110, 40, 30, 255), anchor="mm")
    key_font, code_font = cv.font(16, "heavy"), cv.font(15, "bold")
    for k, y in enumerate(CODEX_LINE_Y):
        cy = y + 3 - 39  # the strike-through runs through the middle of the line
        card, key = codex_key(k)
        d.text((16, cy), "%d." % (k + 1), font=code_font, fill=INK + (255,), anchor="lm")
        codex_sign(d, card, 42, cy, 8)
        d.text((56, cy), key, font=key_font, fill=(110, 40, 30, 255), anchor="lm")
        d.text((104, cy), codex_cipher(_(CODEX_FRAGMENTS[k])), font=code_font, fill=(40, 34, 90, 255), anchor="lm")
    d.line((14, 186, w - 14, 186), fill=(150, 120, 80, 255), width=2)
    f = cv.font(14, "regular")
    y = 206
    for para in [_("Each line is locked by a key: the sign of a stencil card, a column letter and a row number."),
                 _("Take that card, then click the letter on the lower scale and the number on the right-hand "
                   "scale. The line gives up its words.")]:
        for part in cv.wrap(para, f, w - 32):
            d.text((16, y), part, font=f, fill=INK + (255,), anchor="lm")
            y += 19
        y += 8
    y += 8
    for card in (1, 2, 3):
        x = 16 + (card - 1) * 86
        codex_sign(d, card, x + 10, y, 9)
        label = _("card %s") % CODEX_ROMAN[card - 1]
        d.text((x + 24, y), label, font=cv.fit_font(label, 60, 14, "bold"), fill=INK + (255,), anchor="lm")
    return img


def codex_card_body(card, bw, bh):
    """A stencil card: its sign and number, and the slots cut through it."""
    ss = 3
    img = Image.new("RGBA", (bw * ss, bh * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W2, H2 = bw * ss, bh * ss
    d.rounded_rectangle((0, 0, W2 - 1, H2 - 1), radius=8 * ss, fill=(110, 86, 50, 255))
    d.rounded_rectangle((2 * ss, 2 * ss, W2 - 1 - 2 * ss, H2 - 1 - 2 * ss), radius=7 * ss, fill=(222, 204, 156, 255))
    r = min(W2, H2) * 0.2
    codex_sign(d, card, W2 / 2, H2 * 0.36, r)
    d.text((W2 / 2, H2 * 0.68), CODEX_ROMAN[card - 1], font=cv.font(int(H2 * 0.17), "heavy"),
           fill=(60, 40, 24, 255), anchor="mm")
    rnd = cv.rng("codex-card%d" % card)
    for i in range(4):
        x = W2 * (0.14 + 0.19 * i) + rnd.randrange(0, int(W2 * 0.05) + 1)
        y = H2 * (0.83 + 0.04 * (i % 2))
        d.rectangle((x, y, x + W2 * 0.11, y + H2 * 0.05), fill=(0, 0, 0, 0))
    small = img.convert("RGBa").resize((bw, bh), Image.LANCZOS)
    return small.convert("RGBA")


def codex_card(card, w, h):
    x0, y0, x1, y1 = CODEX_CARD_BODY[card]
    img = cv.new(w, h)
    img.alpha_composite(cv.outline_alpha(codex_card_body(card, x1 - x0, y1 - y0), grow=1), (x0, y0))
    return img


def codex_card_on_ruler(card, w, h):
    img = cv.new(w, h)
    img.alpha_composite(cv.outline_alpha(codex_card_body(card, w - 8, h - 8), grow=1), (4, 4))
    return img


def codex_knob(w, h, vertical):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    red = (210, 40, 30, 255)
    # The pointer sits on the knob's index so that it names the row or column it stands on.
    if vertical:
        d.rounded_rectangle((3, 4, 31, 40), radius=7, fill=(230, 190, 90, 255), outline=(90, 60, 20, 255), width=2)
        d.line((5, 29, 31, 29), fill=red, width=2)
        d.polygon([(31, 23), (39, 29), (31, 35)], fill=red)
    else:
        d.rounded_rectangle((5, 10, 41, 37), radius=7, fill=(230, 190, 90, 255), outline=(90, 60, 20, 255), width=2)
        d.line((29, 10, 29, 35), fill=red, width=2)
        d.polygon([(23, 10), (29, 1), (35, 10)], fill=red)
    return img


def codex_ruler(w, h):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 8, w - 1, h - 9), radius=6, fill=(200, 170, 110, 255), outline=(90, 60, 30, 255), width=2)
    for x in range(8, w - 4, 7):
        d.line((x, 9, x, 13 if x % 14 else 17), fill=(90, 60, 30, 255), width=1)
    return img


def codex_fragment(k, w, h):
    """Decoded words, kept in the part of the picture above the interface bar (the
    fourth fragment stands almost wholly behind it)."""
    word = _(CODEX_FRAGMENTS[k])
    band = min(h, CODEX_BAR_TOP - CODEX_FRAGMENT_Y[k])
    img = cv.new(w, h)
    f = cv.fit_font(word, w - 4, min(16, band + 2), "heavy")
    cv.text(img, (w / 2, band / 2), word, f, fill=(255, 230, 150, 255), shadow=band > 12)
    return img


def codex_help(w, h):
    # The keys are drawn from y 112.
    img = help_panel(w, h, N_("the codex"), N_(
        "Put the Capsule in. Each line of its paper names a card, a column and a row.\n"
        "Click the card, then the column's letter and the row's number on the scales."), bottom=110)
    d = ImageDraw.Draw(img)
    f = cv.font(19, "bold")
    for k in range(5):
        card, key = codex_key(k)
        x = 24 + k * 136
        d.rounded_rectangle((x, 112, x + 124, 142), radius=8, fill=(226, 210, 170, 255), outline=(150, 120, 80, 255))
        d.text((x + 10, 127), "%d" % (k + 1), font=f, fill=INK + (255,), anchor="lm")
        codex_sign(d, card, x + 38, 127, 9)
        d.text((x + 52, 127), key, font=f, fill=(110, 40, 30, 255), anchor="lm")
    return img


def codex_piece(e):
    base = e.name.rsplit("/", 1)[-1]
    w, h = e.w, e.h
    if base.startswith("capsula2"):
        # The Capsule of the inventory bar: the same drawing in the same colours.
        return objects.picture("Capsule", "capsule.png", w, h, inv=36)
    if base.startswith("hartie"):
        return codex_paper(w, h)
    m = re.match(r"card(\d)_", base)
    if m:
        return codex_card(int(m.group(1)), w, h)
    m = re.match(r"c(\d)\.png$", base)
    if m:
        return codex_card_on_ruler(int(m.group(1)), w, h)
    if base.startswith("buton"):
        return codex_knob(w, h, base.startswith("butonVertical"))
    if base.startswith("rigla"):
        return codex_ruler(w, h)
    if base.startswith("linie"):
        img = cv.new(w, h)
        ImageDraw.Draw(img).rounded_rectangle((0, 1, w - 1, h - 2), radius=2, fill=(190, 30, 30, 230))
        return img
    if base in CODEX_FRAGMENT_FILES:
        return codex_fragment(CODEX_FRAGMENT_FILES.index(base), w, h)
    raise RuntimeError("no codex painter for " + e.name)


# ---------------------------------------------------------------- 8: towers (folder 8)

RING_COLORS = [(200, 60, 50), (230, 150, 40), (80, 160, 80), (70, 110, 210)]
RING_WIDTHS = [76, 62, 48, 34]  # ring 0 the largest; each picture is 76 wide, the ring centred in it
TOWER_PEGS = (472, 647, 822)    # middle of each peg: ring pictures are drawn at 434 + 175 p


def towers_bg():
    img = table_background(N_("The towers"), "mg8")
    d = ImageDraw.Draw(img)
    # The altar slab with three pegs; rings at heights 0..3 sit from y 460 down to 559.
    d.rounded_rectangle((392, 556, 898, 584), radius=8, fill=(118, 82, 50, 255), outline=(70, 46, 28, 255), width=2)
    for p, cx in enumerate(TOWER_PEGS):
        d.rounded_rectangle((cx - 5, 404, cx + 5, 560), radius=4, fill=(160, 118, 74, 255),
                            outline=(96, 66, 40, 255), width=1)
        d.ellipse((cx - 9, 398, cx + 9, 410), fill=(176, 132, 84, 255))
        cv.text(img, (cx, 378), str(p + 1), cv.font(26, "heavy"), (250, 228, 180, 255))
    goal = _("Move the stack to peg 3")
    cv.text(img, (645, 325), goal, cv.fit_font(goal, 480, 22, "bold"), (236, 214, 168, 255))
    return img


def tower_ring_shape(pen, i, cx, top, bottom, scale=1.0):
    """A ring seen from the side: a rounded band, lighter on top, darker below."""
    half = RING_WIDTHS[i] * scale / 2
    c = RING_COLORS[i]
    pen.rect(cx - half, top, cx + half, bottom, fill=cv.shade(c, 0.55) + (255,), r=4)
    pen.rect(cx - half + 1, top + 1, cx + half - 1, bottom - 3, fill=c + (255,), r=4)
    pen.rect(cx - half + 4, top + 3, cx + half - 4, top + 6, fill=cv.shade(c, 1.35) + (255,), r=2)


def tower_ring(i, w, h):
    pen = cv.Pen(w, h, ss=3, box=(0, 0, 100, 100))  # coordinates in pixels
    tower_ring_shape(pen, i, w / 2, 2, h - 2)
    return pen.done()


def towers_help(w, h):
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=22, width=5)
    d = ImageDraw.Draw(img)
    title = how_to_solve(N_("the towers"))
    d.text((24, 28), title, font=cv.fit_font(title, 396, 26, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    f = cv.font(18, "regular")
    # The pegs are drawn from x 430.
    text = N_("Move the whole stack from peg 1 to peg 3.\n"
              "Click a peg to lift its top ring,\n"
              "then click a peg to put the ring down.\n"
              "A ring never goes on a smaller one.")
    lines = [part for line in lines_of(text) for part in cv.wrap(line, f, 396)]
    for k, line in enumerate(lines):
        d.text((24, 62 + 22 * k), line, font=f, fill=INK + (255,), anchor="lm")
    words.room(text, 62 + 22 * (len(lines) - 1) + 9, HELP_TEXT_BOTTOM)
    # Peg 1 with the stack faded, peg 3 with the stack in place, an arrow between them.
    pen = cv.Pen(w, h, ss=3, box=(0, 0, 100, 100))
    base = 128
    pegs = (470, 570, 670)
    pen.rect(430, base, 710, base + 5, fill=(120, 86, 54, 255), r=2)
    for cx in pegs:
        pen.rect(cx - 2, 62, cx + 2, base, fill=(150, 110, 70, 255), r=1)
    for i in range(4):
        y = base - 16 - 15 * i
        gp = cv.Pen(w, h, ss=3, box=(0, 0, 100, 100))
        tower_ring_shape(gp, i, pegs[0], y, y + 14, 0.8)
        ghost = gp.done()
        ghost.putalpha(ghost.getchannel("A").point(lambda v: v * 35 // 100))
        img.alpha_composite(ghost)
        tower_ring_shape(pen, i, pegs[2], y, y + 14, 0.8)
    pen.arc(470, 14, 670, 80, 200, 340, (110, 40, 30, 255), 3)
    pen.poly([(652, 28), (670, 24), (662, 41)], fill=(110, 40, 30, 255))
    img.alpha_composite(pen.done())
    for k, cx in enumerate(pegs):
        d.text((cx, 51), str(k + 1), font=cv.font(16, "bold"), fill=INK + (255,), anchor="mm")
    click_to_close(d, (w - 20, h - 18), w // 3)
    return img


# ---------------------------------------------------------------- 9: strip puzzle (folder 9)

# The board as the game places it: strip columns at x 420..478 and 797..855, rows 50 px
# from y 153; the doors slide from 500 / 633 until the left one reaches 442.
DOOR_MARGIN = 36  # the outer part of each door picture is clear, so open doors leave the strips seen


def puzzle_bg():
    img = table_background(N_("The hidden ring"), "mg9")
    d = ImageDraw.Draw(img)
    d.rectangle((404, 128, 976, 584), fill=(52, 38, 28, 255))
    # Stone jambs between the strip columns and the doors; the niche behind the doors.
    for x0, x1 in ((480, 536), (730, 795)):
        d.rectangle((x0, 150, x1, 556), fill=(92, 84, 76, 255))
        for y in range(150, 556, 34):
            d.line((x0, y, x1, y), fill=(70, 64, 58, 255), width=2)
    d.rectangle((536, 152, 730, 554), fill=(18, 14, 12, 255))
    d.rounded_rectangle((572, 300, 693, 405), radius=10, fill=(64, 44, 30, 255), outline=(110, 80, 50, 255), width=2)
    for c in (0, 1):
        x = 420 + 377 * c
        d.rectangle((x - 2, 151, x + 59, 555), outline=(150, 118, 70, 255), width=2)
    # The tassel's cord comes down from the top of the frame.
    d.line((942, 130, 942, 262), fill=(200, 170, 90, 255), width=3)
    cv.text(img, (449, 570), "1 - 8", cv.font(18, "bold"), (236, 214, 168, 255))
    cv.text(img, (826, 570), "9 - 16", cv.font(18, "bold"), (236, 214, 168, 255))
    return img


def puzzle_column(col):
    """The whole picture of one column, cut into its eight strips: night sky on the
    left, sunset on the right, a river winding down each."""
    w, h = 58, 400
    top, bottom = STRIP_COLORS[col]
    img = cv.vgradient(w, h, top, bottom)
    d = ImageDraw.Draw(img)
    pts = [(w / 2 + 18 * math.sin(y * 0.03 + col), y) for y in range(0, h + 1, 8)]
    d.line(pts, fill=(255, 250, 230, 255), width=6)
    return img


def puzzle_strip(i, w, h):
    col, row = i // 8, i % 8
    img = puzzle_column(col).crop((0, row * 50, 58, row * 50 + 50)).resize((w, h))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(30, 20, 14, 255), width=1)
    # The number stands off the middle, so a mirrored strip shows it on the other side.
    d.text((7, h // 2), str(i + 1), font=cv.font(18, "heavy"), fill=(255, 255, 255, 255), anchor="lm",
           stroke_width=2, stroke_fill=(0, 0, 0, 255))
    return img


def puzzle_door(w, h, left):
    body = cv.panel(w - DOOR_MARGIN, h, fill=(110, 70, 40), border=(70, 44, 26), radius=6, width=4, inner=False)
    body = cv.tint_noise(body, cv.seed_of("door" + str(left)), 0.15, 8)
    d = ImageDraw.Draw(body)
    bw = body.width
    for y in range(30, h, 60):
        d.line((10, y, bw - 10, y), fill=(80, 50, 30, 255), width=2)
    hx = bw - 18 if left else 18
    d.ellipse((hx - 8, h / 2 - 8, hx + 8, h / 2 + 8), fill=cv.BRASS + (255,))
    img = cv.new(w, h)
    img.alpha_composite(body, (DOOR_MARGIN if left else 0, 0))
    return img


def puzzle_piece(e):
    base = e.name.rsplit("/", 1)[-1]
    w, h = e.w, e.h
    m = re.match(r"(\d+)\.png$", base)
    if m:
        return puzzle_strip(int(m.group(1)) - 1, w, h)
    if base.startswith("door_"):
        return puzzle_door(w, h, "left" in base)
    if base.startswith("rama"):
        # Drawn at (289, 0): a carved frame around the board and the tassel, clear inside.
        img = cv.new(w, h)
        d = ImageDraw.Draw(img)
        box = (392 - 289, 112, 988 - 289, 598)
        d.rounded_rectangle(box, radius=14, outline=cv.BRASS_DARK + (255,), width=16)
        d.rounded_rectangle((box[0] + 5, box[1] + 5, box[2] - 5, box[3] - 5), radius=10,
                            outline=cv.BRASS + (255,), width=4)
        return img
    if base.startswith("tossel"):
        pen = cv.Pen(w, h, ss=3)
        pen.line([(50, 0), (50, 62)], (200, 170, 90, 255), 6)
        pen.ellipse(26, 56, 74, 72, fill=(200, 40, 50, 255))
        pen.poly([(30, 68), (70, 68), (86, 100), (14, 100)], fill=(170, 30, 40, 255))
        for x in (30, 42, 54, 66):
            pen.line([(x, 74), (x + (x - 50) * 0.3, 98)], (120, 20, 30, 255), 2)
        return pen.done()
    if base.startswith("inel"):
        return objects.picture("Ring Handle", "ringHandle.png", w, h, inv=62)
    raise RuntimeError("no puzzle painter for " + e.name)


def puzzle_help(w, h):
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=22, width=5)
    d = ImageDraw.Draw(img)
    title = how_to_solve(N_("the hidden ring"))
    d.text((24, 28), title, font=cv.fit_font(title, 490, 26, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    f = cv.font(18, "regular")
    # The columns are drawn from x 520.
    text = N_("Click a strip, then another: the two swap.\n"
              "Left column 1 to 8 from the top, right 9 to 16.\n"
              "A strip in the wrong column shows mirrored.\n"
              "Then pull the tassel and take the ring.")
    lines = [part for line in lines_of(text) for part in cv.wrap(line, f, 490)]
    words.room(text, 62 + 22 * (len(lines) - 1) + 9, HELP_TEXT_BOTTOM)
    for k, line in enumerate(lines):
        d.text((24, 62 + 22 * k), line, font=f, fill=INK + (255,), anchor="lm")
    # The finished picture: both columns in order, numbered at both ends.
    for c in (0, 1):
        x = 540 + c * 92
        img.alpha_composite(puzzle_column(c).resize((40, 96)), (x, 34))
        for r in range(1, 8):
            d.line((x, 34 + r * 12, x + 39, 34 + r * 12), fill=(30, 20, 14, 255), width=1)
        d.text((x - 6, 40), str(c * 8 + 1), font=cv.font(14, "bold"), fill=INK + (255,), anchor="rm")
        d.text((x - 6, 124), str(c * 8 + 8), font=cv.font(14, "bold"), fill=INK + (255,), anchor="rm")
    click_to_close(d, (w - 20, h - 18), w // 3)
    return img


# ---------------------------------------------------------------- 10: seasons (folder 10)

SEASON_SLOTS = ([(332, y) for y in (171, 236, 301, 365, 431, 496)] + [(898, y) for y in (171, 236, 301, 365, 431, 496)]
                + [(546, 200), (613, 200), (674, 200), (742, 265), (742, 331), (742, 396), (546, 460), (613, 460),
                   (674, 460), (481, 266), (481, 331), (481, 396)])


# Each season's mark, on its side of the square and in the corner of its runes,
# so that a rune's side can be told by shape as well as by colour.
SEASON_MARKS = ["triangle", "circle", "diamond", "star"]
SEASON_SIDES = [N_("top"), N_("right"), N_("bottom"), N_("left")]


def season_mark(img, season, cx, cy, r, color=(255, 255, 255)):
    size = int(r * 2 + 6)
    pen = cv.Pen(size, size, ss=4)
    k = 100.0 / size
    shape_mark(pen, SEASON_MARKS[season], 50, 50, r * k, (40, 28, 18))
    shape_mark(pen, SEASON_MARKS[season], 50, 50, (r - 1.5) * k, color)
    img.alpha_composite(pen.done(), (int(cx - size / 2), int(cy - size / 2)))


def seasons_bg():
    img = table_background(N_("The seasons"), "mg10")
    d = ImageDraw.Draw(img)
    # Each name in the room its frame leaves: above and below the square, or
    # between it and the columns of slots on either side.
    frames = [(530, 186, 750, 268, 640, 168, 200), (736, 256, 812, 470, 858, 363, 80),
              (530, 452, 750, 532, 640, 552, 200), (470, 256, 548, 470, 422, 363, 80)]
    for s, ((name, col), (x0, y0, x1, y1, lx, ly, room)) in enumerate(zip(SEASONS, frames)):
        d.rounded_rectangle((x0, y0, x1, y1), radius=12, fill=cv.shade(col, 0.55) + (255,), outline=col + (255,), width=4)
        name = C_("season", name)
        d.text((lx, ly), name, font=cv.fit_font(name, room, 19, "heavy"), fill=col + (255,), anchor="mm")
        season_mark(img, s, lx, ly + 22, 9, col)
    for x, y in SEASON_SLOTS:
        d.rounded_rectangle((x, y, x + 58, y + 60), radius=8, outline=(150, 120, 80, 255), width=2)
    d.rounded_rectangle((544, 259, 740, 459), radius=16, outline=(120, 100, 70, 255), width=3)
    return img


def snowflake(pen, c):
    for a in range(0, 180, 30):
        r = math.radians(a)
        pen.line([(50 - 40 * math.cos(r), 50 - 40 * math.sin(r)), (50 + 40 * math.cos(r), 50 + 40 * math.sin(r))], c, 6)


def sun(pen, c):
    for a in range(0, 360, 30):
        r = math.radians(a)
        pen.line([(50 + 28 * math.cos(r), 50 + 28 * math.sin(r)), (50 + 44 * math.cos(r), 50 + 44 * math.sin(r))], c, 6)
    pen.ellipse(26, 26, 74, 74, fill=c, outline=(150, 90, 20, 255), width=3)


def rune_tile(i, w, h):
    season = i // 3
    name, col = SEASONS[season]
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, w - 2, h - 2), radius=8, fill=col + (255,), outline=cv.shade(col, 0.45) + (255,), width=3)
    word = SEASON_ICONS[season][i % 3]
    pad = max(5, w // 9)
    if word in ("snow", "sun"):
        pen = cv.Pen(w, h, ss=3, box=(pad, pad, w - 2 * pad, h - 2 * pad))
        if word == "snow":
            snowflake(pen, (255, 255, 255, 255))
        else:
            sun(pen, (255, 236, 120, 255))
        img.alpha_composite(pen.done())
    else:
        img.alpha_composite(icons.draw_object(w - 2 * pad, h - 2 * pad, word, word), (pad, pad))
    season_mark(img, season, 10 * w / 58, 10 * h / 60, max(3.5, 6 * w / 58))
    return img


def seasons_help(w, h):
    # The interface bar covers the lower part of a help picture: all of it sits
    # in the top 140 pixels.
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=22, width=5)
    d = ImageDraw.Draw(img)
    title = how_to_solve(N_("the seasons"))
    d.text((24, 26), title, font=cv.fit_font(title, w - 48, 24, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    rule = _("Put the Cross in the middle, then carry each rune to the side of its season:")
    d.text((24, 54), rule, font=cv.fit_font(rule, w - 48, 17, "regular"), fill=INK + (255,), anchor="lm")
    for s, (name, col) in enumerate(SEASONS):
        x = 24 + s * 172
        label = _("%s, %s") % (C_("season", name), _(SEASON_SIDES[s]))
        d.text((x, 80), label, font=cv.fit_font(label, 164, 16, "bold"), fill=cv.shade(col, 0.7) + (255,),
               anchor="lm")
        for k in range(3):
            img.alpha_composite(rune_tile(s * 3 + k, 44, 46), (x + k * 48, 92))
    click_to_close(d, (w - 20, h - 18), w // 3)
    return img


# ---------------------------------------------------------------- 11: matching (folder 11)

MATCH_FACES = [("sun", (236, 190, 50)), ("moon", (180, 190, 230)), ("leaf", (90, 170, 80)), ("rose", (210, 60, 70)),
               ("fish", (70, 140, 210)), ("bird", (170, 110, 60)), ("crown", (230, 180, 60)), ("skull", (220, 220, 210))]


def match_bg():
    img = table_background(N_("The runes"), "mg11")
    d = ImageDraw.Draw(img)
    for r in range(4):
        for c in range(7):
            x, y = 419 + 66 * c, (146, 240, 335, 429)[r]
            d.rounded_rectangle((x - 2, y - 2, x + 62, y + 96), radius=8, outline=(120, 96, 60, 255), width=2)
    return img


def match_face(i, w, h):
    word, col = MATCH_FACES[i]
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, w - 2, h - 2), radius=8, fill=(240, 228, 200, 255), outline=(110, 86, 50, 255), width=3)
    if word == "sun":
        pen = cv.Pen(w, h, ss=3, box=(6, (h - w) // 2 + 6, w - 12, w - 12))
        sun(pen, col + (255,))
        img.alpha_composite(pen.done())
    else:
        img.alpha_composite(icons.draw_object(w - 8, w - 8, word, word), (4, (h - w) // 2 + 4))
    return img


def match_back(w, h):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, w - 2, h - 2), radius=8, fill=(90, 40, 40, 255), outline=cv.BRASS + (255,), width=3)
    for k in range(3):
        d.ellipse((w / 2 - 8 - k * 6, h / 2 - 8 - k * 6, w / 2 + 8 + k * 6, h / 2 + 8 + k * 6), outline=cv.BRASS + (255,), width=2)
    return img


def match_help(w, h):
    # Three lines: the interface bar covers a help picture below its top 140 pixels.
    return help_panel(w, h, N_("the runes"), N_("Put the Runes in first: they fill the four gaps.\n"
                                                "Turn two tiles: equal ones vanish, different ones turn back.\n"
                                                "Clear the whole board."))


# ---------------------------------------------------------------- 12: safe (folder 12)


def safe_bg():
    img = table_background(N_("The safe"), "mg12")
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((700, 60, 1030, 590), radius=20, fill=(90, 96, 104, 255), outline=(40, 44, 50, 255), width=10)
    d.rounded_rectangle((140, 200, 540, 560), radius=30, fill=(70, 50, 36, 255))
    for i, (x, y, w, h) in enumerate(COIN_POCKETS):
        d.ellipse((x, y, x + w, y + h), fill=(40, 42, 46, 255), outline=(140, 146, 150, 255), width=2)
        d.text((x + w / 2, y + h * 0.35), str(i + 1), font=cv.font(16, "heavy"), fill=(220, 220, 210, 255), anchor="mm")
    return img


def coin(i, w, h, lying):
    pen = cv.Pen(w, h, ss=3)
    col = (214, 178, 80) if i % 2 == 0 else (200, 200, 206)
    pen.ellipse(3, 3, 97, 97, fill=cv.shade(col, 0.6) + (255,))
    pen.ellipse(9, 9 if not lying else 6, 91, 91 if not lying else 88, fill=col + (255,))
    img = pen.done()
    d = ImageDraw.Draw(img)
    d.text((w / 2, h / 2), str(i + 1), font=cv.font(max(12, int(min(w, h) * 0.42)), "heavy"), fill=(60, 40, 20, 255), anchor="mm")
    return img


def safe_rims(w, h):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    for (x, y, pw, ph) in COIN_POCKETS:
        lx, ly = x - 724, y - 121
        d.chord((lx - 3, ly + ph * 0.45, lx + pw + 3, ly + ph + 8), 0, 180, fill=(110, 116, 124, 255), outline=(40, 44, 50, 255))
    return img


def compact_help(w, h, title, lines):
    """A help picture whose text all sits in its top 135 pixels: the interface bar is
    drawn over the rest of it. Returns the picture and the centre y of each line."""
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=22, width=5)
    d = ImageDraw.Draw(img)
    head = how_to_solve(title)
    d.text((24, 26), head, font=cv.fit_font(head, w - 48, 24, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    ys = []
    for k, line in enumerate(lines):
        y = 56 + k * 23
        if line:
            line = _(line)
            d.text((24, y), line, font=cv.fit_font(line, w - 48, 18, "regular"), fill=INK + (255,), anchor="lm")
        ys.append(y)
    click_to_close(d, (w - 20, h - 18), w // 3)
    return img, ys


def safe_help(w, h):
    # TRANSLATORS: the lines of this help are painted one under the other, each as it is.
    img = compact_help(w, h, N_("the safe"), [N_("Pick up a coin from the table, then click a pocket of the door."),
                                              N_("Each coin fits only the pocket with the same number;"),
                                              N_("in a wrong pocket it falls back on the table."),
                                              N_("The safe opens when all twenty coins are in.")])[0]
    return img


# ---------------------------------------------------------------- 13: laboratory (folder 13)


def lab_bg():
    img = table_background(N_("The laboratory"), "mg13")
    d = ImageDraw.Draw(img)
    d.rectangle((560, 290, 900, 300), fill=(110, 80, 50, 255))
    for x, y, w, h, col in GLASSES:
        d.rounded_rectangle((x + 8, y + 10, x + w - 8, y + h - 4), radius=10, outline=(200, 210, 214, 160), width=2)
    d.rounded_rectangle((594, 297, 662, 397), radius=10, outline=(220, 230, 236, 255), width=3)
    d.text((584, 330), _("jar"), font=cv.fit_font(_("jar"), 90, 16, "bold"), fill=(230, 220, 200, 255), anchor="rm")
    d.rounded_rectangle((490, 381, 630, 581), radius=8, outline=(150, 120, 80, 255), width=2)
    return img


def glass(col, w, h, fill=True):
    pen = cv.Pen(w, h, ss=3)
    pen.rect(12, 8, 88, 96, fill=(220, 230, 236, 150), outline=(240, 246, 250, 255), width=3, r=12)
    if fill:
        pen.rect(16, 40, 84, 92, fill=col + (255,), r=10)
    return pen.done()


LAB_COLORS = {"R": GLASSES[0][4], "B": GLASSES[1][4], "Y": GLASSES[2][4], "G": GLASSES[3][4], "M": GLASSES[4][4],
              "O": GLASSES[5][4]}
LAB_MIXES = [("B", "Y", "G"), ("R", "B", "M"), ("R", "Y", "O")]


def colour_dot(img, cx, cy, r, letter):
    """A drop of one liquid with its initial, so the colours read without colour vision too."""
    col = LAB_COLORS[letter]
    pen = cv.Pen(2 * r + 4, 2 * r + 4, ss=4)
    pen.ellipse(0, 0, 100, 100, fill=cv.shade(col, 0.5) + (255,))
    pen.ellipse(8, 8, 92, 92, fill=col + (255,))
    img.alpha_composite(pen.done(), (int(cx - r - 2), int(cy - r - 2)))
    light = sum(col) > 500
    ImageDraw.Draw(img).text((cx, cy + 1), letter, font=cv.font(int(r * 1.15), "heavy"),
                             fill=(40, 30, 20, 255) if light else (255, 255, 255, 255), anchor="mm")


def recipe(w, h):
    """The recipe the player brings to the bench: the three mixtures, then the pouring order.
    The jar is drawn over its top right corner, so the title keeps to the left."""
    img = cv.panel(w, h, fill=(240, 228, 196), border=(140, 110, 70), radius=10, width=3, inner=False)
    d = ImageDraw.Draw(img)
    # the jar (594..662 x 297..397 on the screen) covers the corner from x 104
    title = _("Acid Recipe")
    d.text((10, 16), title, font=cv.fit_font(title, 90, 15, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    sign = cv.font(17, "heavy")
    for k, (a, b, c) in enumerate(LAB_MIXES):
        y = 44 + k * 30
        colour_dot(img, 22, y, 11, a)
        d.text((42, y), "+", font=sign, fill=INK + (255,), anchor="mm")
        colour_dot(img, 62, y, 11, b)
        d.text((84, y), "=", font=sign, fill=INK + (255,), anchor="mm")
        colour_dot(img, 108, y, 13, c)
    d.line((10, 128, w - 10, 128), fill=(150, 120, 80, 255), width=1)
    d.text((10, 142), _("then pour:"), font=cv.fit_font(_("then pour:"), w - 20, 14, "bold"), fill=INK + (255,),
           anchor="lm")
    for k, c in enumerate("GMO"):
        x = 24 + k * 44
        colour_dot(img, x, 168, 12, c)
        d.text((x, 190), str(k + 1), font=cv.font(12, "heavy"), fill=(110, 40, 30, 255), anchor="mm")
        if k < 2:
            d.polygon(cv.arrow_points(1, x + 22, 168, 6), fill=INK + (255,))
    return img


# What each jar picture holds, bottom layer first. Pictures 0..5 are one primary poured
# first (bottom) or second (middle); 6..8 are the acid steps, each showing everything
# poured so far, since only the current step's picture is drawn; 8 and 9 bubble.
JAR_LAYERS = {0: ["R"], 1: [None, "R"], 2: ["B"], 3: [None, "B"], 4: ["Y"], 5: [None, "Y"],
              6: ["G"], 7: ["G", "M"], 8: ["G", "M", "O"], 9: ["G", "G", "G"]}


def jar(i, w, h):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    for level, letter in enumerate(JAR_LAYERS[i]):
        if letter is None:
            continue
        y0, y1 = [(60, 96), (30, 60), (8, 30)][level]
        d.rounded_rectangle((6, y0, w - 6, y1), radius=6, fill=LAB_COLORS[letter] + (230,))
    if i >= 8:
        for k in range(6):
            x = 12 + k * 9
            d.ellipse((x, 14 + (k % 3) * 6, x + 6, 20 + (k % 3) * 6), fill=(255, 255, 255, 200))
    return img


def lab_piece(e):
    base = e.name.rsplit("/", 1)[-1]
    w, h = e.w, e.h
    if base.startswith("hint_"):
        return recipe(w, h)
    if base.startswith("acid_"):
        return objects.picture("Acid", "acidPotion.png", w, h, inv=95)
    m = re.match(r"pahar(\d)\.png$", base)
    if m:
        return glass(GLASSES[int(m.group(1))][4], w, h)
    m = re.match(r"icon(\d)\.png$", base)
    if m:
        return glass(GLASSES[int(m.group(1))][4], w, h)
    m = re.match(r"(\d)\.png$", base)
    if m:
        return jar(int(m.group(1)), w, h)
    raise RuntimeError("no laboratory painter for " + e.name)


def lab_help(w, h):
    img, ys = compact_help(w, h, N_("the laboratory"), [
        N_("Bring the Acid Recipe and the three Chemicals to the bench."),
        N_("Pour two glasses into the jar to mix a colour:"),
        "",
        N_("Then pour green, magenta and orange, in that order; take the acid.")])
    d = ImageDraw.Draw(img)
    x = 34
    for a, b, c in LAB_MIXES:
        colour_dot(img, x, ys[2], 10, a)
        d.text((x + 19, ys[2]), "+", font=cv.font(17, "heavy"), fill=INK + (255,), anchor="mm")
        colour_dot(img, x + 38, ys[2], 10, b)
        d.text((x + 58, ys[2]), "=", font=cv.font(17, "heavy"), fill=INK + (255,), anchor="mm")
        colour_dot(img, x + 80, ys[2], 11, c)
        x += 150
    return img


# ---------------------------------------------------------------- dispatch

BACKGROUNDS = {1: front_door_bg, 2: office_bg, 0: gate_bg, 3: kitchen_bg, 5: fuse_bg, 6: beach_bg, 7: codex_bg,
               8: towers_bg, 9: puzzle_bg, 10: seasons_bg, 11: match_bg, 12: safe_bg, 13: lab_bg}
HELPS = {"2": front_door_help, "1": office_help, "0": gate_help, "3": kitchen_help, "5": fuse_help, "6": beach_help,
         "7": codex_help, "8": towers_help, "9": puzzle_help, "10": seasons_help, "11": match_help, "12": safe_help,
         "13": lab_help}


def paint(e):
    name, w, h = e.name, e.w, e.h
    m = re.match(r"graphics/levels/minigame(\d+)\.jpg$", name)
    if m:
        return BACKGROUNDS[int(m.group(1))]()
    m = re.match(r"graphics/levels/minigames/(\d+)/(.*)$", name)
    folder, rest = m.group(1), m.group(2)
    if rest == "help.png":
        return HELPS[folder](w, h)
    if folder == "2":
        mm = re.match(r"([A-F])_(up|down)\.png$", rest)
        if mm:
            return leg_picture("ABCDEF".index(mm.group(1)), mm.group(2) == "up")
        return front_door_anim(int(re.match(r"animation/(\d)\.jpg$", rest).group(1)))
    if folder == "1":
        if rest.startswith("indicii"):
            return office_clue(w, h)
        return book(int(re.search(r"/(\d+)\.png$", rest).group(1)))
    if folder == "0":
        spec = {"a": (179, 226), "b": (123, 170), "c": (54, 119)}[rest[0]]
        col = {"a": (150, 120, 90), "b": (170, 170, 180), "c": (120, 110, 100)}[rest[0]]
        return ring_image(w, h, spec[0], spec[1], col, seed=rest)
    if folder == "3":
        return kitchen_strip(e)
    if folder == "5":
        return fuse_button(w, h) if rest.startswith("btn") else fuse_bulb(w, h)
    if folder == "6":
        if rest.startswith("simbol"):
            # The same look as the Sea Horse in the inventory bar: it is that object, put in.
            return objects.picture("Sea Horse", "seahorse.png", w, h, inv=84)
        bands = {"cerc1_647_356.png": (0, 45), "cerc2.png": (46, 91), "cerc3.png": (92, 137), "cerc4.png": (138, 183)}
        return beach_ring(e, *bands[rest])
    if folder == "7":
        return codex_piece(e)
    if folder == "8":
        return tower_ring(int(rest[4]), w, h)
    if folder == "9":
        return puzzle_piece(e)
    if folder == "10":
        if rest == "cruce.png":
            return objects.picture("Cross", "cross.png", w, h, inv=79)
        return rune_tile(int(rest.split(".")[0]) - 1, w, h)
    if folder == "11":
        if rest == "back.png":
            return match_back(w, h)
        return match_face(int(rest.split(".")[0]), w, h)
    if folder == "12":
        if rest == "buzunare.png":
            return safe_rims(w, h)
        mm = re.match(r"coin(Down|Up)(\d+)\.png$", rest)
        return coin(int(mm.group(2)), w, h, mm.group(1) == "Down")
    if folder == "13":
        return lab_piece(e)
    raise RuntimeError("no minigame painter for " + name)
