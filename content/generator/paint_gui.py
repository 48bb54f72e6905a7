"""The in-game interface: cursors, HUD, inventory bar, boxes, journal book, map and
in-game menu. Positions inside these pictures follow the layout the game uses."""

import math
import re

from PIL import Image, ImageDraw, ImageFilter

import canvas as cv
import objects
import words
from words import _, N_

CREAM = (250, 240, 214)
DARK = (46, 32, 22)
WOOD = (96, 64, 40)


def _soft_shadow(img, off=2, blur=2, alpha=120):
    a = img.getchannel("A").point(lambda v: v * alpha // 255)
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    sh.putalpha(a.filter(ImageFilter.GaussianBlur(blur)))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(sh, (off, off))
    out.alpha_composite(img)
    return out


def cursor_arrow(w, h):
    pen = cv.Pen(w, h, ss=4, box=(0, 0, 100, 100))
    pts = [(1, 1), (1, 29), (8, 23), (13, 35), (18, 33), (13, 21), (22, 21)]
    pen.poly(pts, fill=DARK + (255,))
    inner = [(3, 6), (3, 24), (8.5, 19), (13.5, 31), (15.5, 30), (10.5, 18.5), (17, 18.5)]
    pen.poly(inner, fill=CREAM + (255,))
    return pen.done()


def nav_cursor(e):
    w, h = e.w, e.h
    base = e.name.rsplit("/", 1)[-1]
    cx, cy = w / 2, h / 2
    pen = cv.Pen(w, h, ss=4, box=(0, 0, 100, 100))
    if base in ("navup.png", "navright.png", "navdown.png", "navleft.png"):
        d = {"navup.png": 0, "navright.png": 1, "navdown.png": 2, "navleft.png": 3}[base]
        size = min(w, h) * 0.44
        pts = cv.arrow_points(d, cx, cy, size)
        pen.poly(pts, fill=DARK + (255,))
        pen.poly(cv.arrow_points(d, cx, cy, size - 4), fill=CREAM + (255,))
    elif base == "navaction.png":
        for i in range(16):
            pass
        r = min(w, h) * 0.45
        pts = []
        for i in range(16):
            a = i * math.pi / 8
            rr = r if i % 2 == 0 else r * 0.72
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        pen.poly(pts, fill=DARK + (255,))
        pen.ellipse(cx - r * 0.62, cy - r * 0.62, cx + r * 0.62, cy + r * 0.62, fill=CREAM + (255,))
        pen.ellipse(cx - r * 0.25, cy - r * 0.25, cx + r * 0.25, cy + r * 0.25, fill=DARK + (255,))
    elif base == "navgrab.png":
        # an open hand, the palm around the hot spot
        pen.rect(cx - 15, cy - 6, cx + 15, cy + 26, fill=DARK + (255,), r=10)
        for i, (dx, top) in enumerate(((-13, -22), (-4.5, -28), (4.5, -27), (13, -20))):
            pen.rect(cx + dx - 5, cy + top, cx + dx + 5, cy + 4, fill=DARK + (255,), r=5)
        pen.poly([(cx - 14, cy + 6), (cx - 26, cy - 6), (cx - 22, cy - 10), (cx - 10, cy)], fill=DARK + (255,))
        pen.rect(cx - 12, cy - 3, cx + 12, cy + 23, fill=CREAM + (255,), r=8)
        for dx, top in ((-13, -20), (-4.5, -26), (4.5, -25), (13, -18)):
            pen.rect(cx + dx - 3, cy + top, cx + dx + 3, cy + 2, fill=CREAM + (255,), r=3)
    else:  # navobserve: an eye
        r = min(w, h) * 0.44
        pen.ellipse(cx - r, cy - r * 0.6, cx + r, cy + r * 0.6, fill=DARK + (255,))
        pen.ellipse(cx - r + 3, cy - r * 0.6 + 3, cx + r - 3, cy + r * 0.6 - 3, fill=CREAM + (255,))
        pen.ellipse(cx - r * 0.38, cy - r * 0.38, cx + r * 0.38, cy + r * 0.38, fill=(60, 110, 160, 255))
        pen.ellipse(cx - r * 0.16, cy - r * 0.16, cx + r * 0.16, cy + r * 0.16, fill=DARK + (255,))
    return _soft_shadow(pen.done())


def soft_blob(w, h, color, strength=1.0):
    m = cv.radial_mask(w, h, 0.0, 1.0).point(lambda v: int(v * strength))
    img = Image.new("RGBA", (w, h), color + (0,))
    img.putalpha(m)
    return img


def smoke(w, h):
    img = cv.new(w, h)
    r = cv.rng("smoke")
    for _step in range(9):
        s = r.randrange(w // 3, w // 2)
        x, y = r.randrange(0, w - s), r.randrange(0, h - s)
        img.alpha_composite(soft_blob(s, s, (236, 232, 246), 0.8), (x, y))
    return img


def board(w, h, fill=WOOD, border=cv.BRASS, radius=18):
    img = cv.panel(w, h, fill=fill, border=border, radius=radius, width=4)
    return cv.tint_noise(img, cv.seed_of("board%d%d" % (w, h)), 0.05, 8)


def hud(w, h):
    img = cv.new(w, h)
    left = board(190, 168, fill=(70, 48, 32))
    img.alpha_composite(left, (0, 15))
    right = board(160, 168, fill=(70, 48, 32))
    img.alpha_composite(right, (w - 160 - 4, 15))
    # sockets for the journal, compass and crystal
    d = ImageDraw.Draw(img)
    d.ellipse((935, 60, 1010, 152), fill=(30, 20, 16, 255), outline=cv.BRASS + (255,), width=3)
    # The MENU and HINT buttons are 128 and 99 wide (src/gui/gui_graphics.cpp).
    for (x, y), word, room in (((101, 161), _("MENU"), 120), ((977, 159), _("HINT"), 92)):
        d.text((x, y), word, font=cv.fit_font(word, room, 19, "heavy"), fill=CREAM + (255,), anchor="mm")
    return img


def label_box(w, h, word):
    img = cv.new(w, h, (70, 48, 32))
    d = ImageDraw.Draw(img)
    d.text((w / 2, h / 2), word, font=cv.fit_font(word, w - 6, 19, "heavy"), fill=CREAM + (255,), anchor="mm")
    return img


def inventory_board(w, h):
    img = board(w, h, fill=(58, 40, 28))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((80, 58, w - 80, h - 6), radius=12, fill=(30, 22, 18, 200))
    return img


def slots(w, h):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    for x in (372, 468, 561, 654, 749, 843):
        lx, ly = x - 362, 683 - 673
        d.rounded_rectangle((lx - 3, ly - 3, lx + 77, ly + 77), radius=10, fill=(22, 16, 12, 200),
                            outline=cv.BRASS + (255,), width=3)
    return img


def arrow_button(w, h, left, over):
    pen = cv.Pen(w, h, ss=4)
    col = (255, 214, 110) if over else cv.BRASS
    pts = [(80, 10), (80, 90), (14, 50)] if left else [(20, 10), (20, 90), (86, 50)]
    pen.poly(pts, fill=cv.shade(col, 0.5) + (255,))
    inner = [(72, 22), (72, 78), (26, 50)] if left else [(28, 22), (28, 78), (74, 50)]
    pen.poly(inner, fill=col + (255,))
    img = pen.done()
    if over:
        glow = soft_blob(w, h, (255, 220, 130), 0.8)
        glow.alpha_composite(img)
        img = glow
    return img


def side_panel(w, h, over=None):
    img = board(w, h, fill=(64, 44, 30), radius=16)
    d = ImageDraw.Draw(img)
    d.text((14, 18), _("PUZZLE"), font=cv.fit_font(_("PUZZLE"), w - 28, 14, "bold"), fill=CREAM + (255,), anchor="lm")
    for (x, y, bw, bh, word) in ((58, 40, 82, 34, _("HELP")), (58, 100, 82, 36, _("RESET"))):
        d.rounded_rectangle((x, y, x + bw, y + bh), radius=8, fill=(40, 28, 20, 255), outline=cv.BRASS + (255,), width=2)
        d.text((x + bw / 2, y + bh / 2), word, font=cv.fit_font(word, bw - 8, 17, "heavy"), fill=CREAM + (255,),
               anchor="mm")
    return img


def puzzle_back(w, h):
    """The way out of a puzzle, drawn over the board where its press area lies."""
    img = board(w, h, fill=(64, 44, 30), radius=14)
    d = ImageDraw.Draw(img)
    # The arrows take 44 pixels at either end.
    d.text((w / 2, h / 2), _("BACK"), font=cv.fit_font(_("BACK"), w - 2 * 70, 26, "heavy"), fill=CREAM + (255,),
           anchor="mm")
    for cx in (44, w - 44):
        d.polygon(cv.arrow_points(2, cx, h / 2, 30), fill=(240, 200, 110, 255))
    return img


def button_highlight(w, h, word):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=8, fill=(120, 86, 30, 255), outline=(255, 220, 120, 255), width=2)
    d.text((w / 2, h / 2), word, font=cv.fit_font(word, w - 8, 18, "heavy"), fill=(255, 250, 225, 255), anchor="mm")
    return img


def tooltip(w, h):
    img = cv.new(w, h)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=8, fill=(20, 14, 10, 210),
                                          outline=cv.BRASS + (200,), width=2)
    return img


def black_label(w, h):
    img = cv.new(w, h)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=14, fill=(0, 0, 0, 200))
    return img


def found_dialog(w, h):
    img = cv.panel(w, h, fill=(44, 32, 26), border=cv.BRASS, radius=20, width=4)
    d = ImageDraw.Draw(img)
    # The game writes the object's name from x 145 on the same line.
    d.text((30, 37), _("Found:"), font=cv.fit_font(_("Found:"), 108, 20, "bold"), fill=(230, 200, 140, 255),
           anchor="lm")
    d.rounded_rectangle((131, 82, 213, 164), radius=10, fill=(20, 14, 10, 255), outline=cv.BRASS + (255,), width=2)
    d.rounded_rectangle((234, 161, 310, 194), radius=8, fill=(150, 110, 40, 255), outline=(255, 220, 130, 255), width=2)
    d.text((272, 178), _("OK"), font=cv.fit_font(_("OK"), 68, 20, "heavy"), fill=(255, 250, 230, 255), anchor="mm")
    return img


# What the tutorial boxes point at, in the 1280 x 768 layout: the button rectangles of
# src/gui/gui_graphics.cpp, the middle of the inventory slots and the crystal as
# src/gui/gui_crystals.cpp draws it (49 x 77 at 1058, 654).
INTERFACE_SPOTS = {
    "menu": (210, 747),       # the MENU button, 146..274 x 732..763
    "journal": (162, 677),    # the journal button, 129..195 x 631..723
    "map": (247, 662),        # the compass, 210..284 x 619..706
    "inventory": (691, 720),  # a slot of the bar
    "crystal": (1082, 692),   # the hint, skip and time crystal
}

# file: (head, words, what its arrow points at)
TUTORIAL = {
    "menu_53_593.png": (N_("The menu"), N_("Pause the game, set the volume, or go back to the main menu."), "menu"),
    "journal_24_483.png": (N_("The journal"), N_("Your objective, the pages you found and the maze map."), "journal"),
    "map_95_477.png": (N_("The map"), N_("Travel at once to the places you have already opened."), "map"),
    "inventory_486_485.png": (N_("The inventory"), N_("Click an object to take it, then click where to use it."),
                              "inventory"),
    "items.png": (N_("Objects"), N_("Things you can take glint now and then; the hand cursor shows them."), None),
    "hint_420_459.png": (N_("The hint crystal"), N_("It fills with time. When it is full, click it for a hint."),
                         "crystal"),
    "skip_524_459.png": (N_("The skip crystal"),
                         N_("In a puzzle it fills up; when full, click it to skip the puzzle."), "crystal"),
    "time_524_459.png": (N_("The time crystal"),
                         N_("In some rooms it glows purple: click it to travel through time."), "crystal"),
}

# Where the game draws the box without a position in its name (src/gui/gui_message_box.cpp).
TUTORIAL_AT = {"items.png": (730, 430)}

ARROW = 20  # half the length of a box's arrow
ARROW_MARGIN = 28  # from the box's edge to the arrow's middle


def tutorial_position(base):
    """The box's top-left corner in the layout: its name carries it on a 1024 wide
    screen, which shows the layout from column 128."""
    if base in TUTORIAL_AT:
        return TUTORIAL_AT[base]
    x, y = re.search(r"_(\d+)_(\d+)\.png$", base).groups()
    return int(x) + 128, int(y)


def tutorial_arrow(base, w, h):
    """(middle x, middle y, direction x, direction y) of the arrow in the box, or None:
    it sits on the box's edge nearest to its target and points straight at it."""
    target = TUTORIAL[base][2]
    if target is None:
        return None
    bx, by = tutorial_position(base)
    tx, ty = INTERFACE_SPOTS[target]
    ax = min(max(tx - bx, ARROW_MARGIN), w - ARROW_MARGIN)
    ay = min(max(ty - by, ARROW_MARGIN), h - ARROW_MARGIN)
    dx, dy = tx - bx - ax, ty - by - ay
    n = math.hypot(dx, dy)
    return ax, ay, dx / n, dy / n


def arrow_towards(cx, cy, dx, dy, size):
    """The fat arrow of canvas.arrow_points, turned to point along (dx, dy)."""
    up = cv.arrow_points(0, 0, 0, size)
    a = math.atan2(dx, -dy)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in up]


def tutorial(e):
    """A tutorial box; its arrow points at what the box explains, and the words keep
    clear of it."""
    base = e.name.rsplit("/", 1)[-1]
    head, body = (_(text) for text in TUTORIAL[base][:2])
    w, h = e.w, e.h
    img = cv.panel(w, h, fill=cv.PAPER, border=cv.BRASS, radius=18, width=4)
    d = ImageDraw.Draw(img)
    arrow = tutorial_arrow(base, w, h)
    # The words run beside the arrow: to its right when it sits in the left part of
    # the box, to its left otherwise; "click to continue" takes the other corner.
    left, right = 22, w - 22
    arrow_left = arrow is not None and arrow[0] < w / 2
    if arrow is not None:
        if arrow_left:
            left = int(arrow[0] + ARROW + 8)
        else:
            right = int(arrow[0] - ARROW - 8)
    d.text((22, 28), head, font=cv.fit_font(head, w - 44, 24, "heavy"), fill=cv.INK + (255,), anchor="lm")
    text_bottom = h - 26
    for size in (18, 17, 16, 15, 14):
        f = cv.font(size, "regular")
        step = size + 5
        lines = cv.wrap(body, f, right - left)
        if 50 + len(lines) * step <= text_bottom:
            break
    words.room(body, 50 + len(lines) * step, text_bottom)
    for i, line in enumerate(lines):
        d.text((left, 50 + i * step + step // 2), line, font=f, fill=cv.INK + (255,), anchor="lm")
    more_text = _("click to continue")
    more = cv.fit_font(more_text, w // 2, 13, "regular")
    if arrow is not None and not arrow_left:
        d.text((22, h - 14), more_text, font=more, fill=(110, 90, 60, 255), anchor="lm")
    else:
        d.text((w - 16, h - 14), more_text, font=more, fill=(110, 90, 60, 255), anchor="rm")
    if arrow is not None:
        pts = arrow_towards(*arrow, ARROW)
        d.polygon(pts, fill=(180, 60, 40, 255), outline=(90, 24, 14, 255))
    return img


# ---------------------------------------------------------------- journal, map, menu


def journal_book(w, h):
    img = cv.new(w, h, (0, 0, 0, 150))
    book = cv.new(w, h)
    d = ImageDraw.Draw(book)
    d.rounded_rectangle((196, 64, 1124, 646), radius=24, fill=(92, 38, 30, 255), outline=(60, 24, 18, 255), width=4)
    # One sheet of paper: the objective's longest lines, written from x 253 in the
    # game's font, reach x 664, past the middle of the book; the fold lies beyond them,
    # under the pages pinned on the right.
    d.rounded_rectangle((214, 78, 1106, 630), radius=10, fill=cv.PAPER + (255,))
    d.line((672, 78, 672, 630), fill=(200, 180, 140, 255), width=2)
    book = cv.tint_noise(book, cv.seed_of("book"), 0.08, 16)
    img.alpha_composite(book)
    d = ImageDraw.Draw(img)
    d.text((253, 112), _("Objective"), font=cv.fit_font(_("Objective"), 347, 26, "heavy"), fill=(110, 40, 30, 255),
           anchor="lm")
    d.line((253, 134, 600, 134), fill=(150, 120, 80, 255), width=2)
    # close corner, page arrows
    d.rounded_rectangle((1062, 90, 1116, 148), radius=10, fill=(110, 40, 30, 255), outline=cv.BRASS + (255,), width=3)
    d.line((1076, 106, 1102, 132), fill=CREAM + (255,), width=6)
    d.line((1102, 106, 1076, 132), fill=CREAM + (255,), width=6)
    d.polygon(cv.arrow_points(3, 716, 583, 17), fill=(110, 40, 30, 255))
    d.polygon(cv.arrow_points(1, 997, 583, 17), fill=(110, 40, 30, 255))
    return img


def map_picture(w, h, island):
    img = cv.panel(w, h, fill=(228, 210, 168), border=(120, 90, 50), radius=20, width=5)
    img = cv.tint_noise(img, cv.seed_of("map%d" % island), 0.14, 9)
    d = ImageDraw.Draw(img)
    ox, oy = 328, 10
    if island:
        d.polygon([(120, 90), (300, 40), (500, 110), (540, 330), (430, 560), (230, 580), (90, 420), (70, 220)],
                  fill=(170, 186, 130, 255), outline=(90, 100, 70, 255))
        icons_ = [(705, 143), (663, 350), (643, 455)]
        title = _("The Island")
    else:
        d.rectangle((0, 0, w, 200), fill=(150, 186, 210, 255))
        d.polygon([(0, 200), (w, 170), (w, h), (0, h)], fill=(176, 190, 130, 255))
        d.rectangle((360, 430, 460, 520), fill=(150, 90, 70, 255), outline=(80, 50, 40, 255), width=3)
        d.polygon([(350, 430), (410, 380), (470, 430)], fill=(110, 60, 50, 255))
        icons_ = [(490, 123), (714, 482), (644, 375), (593, 560)]
        title = _("Home Grounds")
    pts = [(x - ox + 16, y - oy + 16) for x, y in icons_]
    d.line(pts, fill=(120, 90, 50, 255), width=5, joint="curve")
    for x, y in pts:
        d.ellipse((x - 16, y - 16, x + 16, y + 16), fill=(190, 50, 40, 255), outline=(80, 20, 10, 255), width=3)
        d.ellipse((x - 6, y - 6, x + 6, y + 6), fill=(255, 236, 200, 255))
    d.text((w / 2, 36), title, font=cv.fit_font(title, w - 80, 32, "heavy"), fill=(90, 50, 30, 255), anchor="mm")
    return img


def close_button(w, h):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6, 0, w - 1, h - 1), radius=14, fill=(110, 40, 30, 255), outline=cv.BRASS + (255,), width=3)
    d.line((26, 16, 56, 48), fill=CREAM + (255,), width=7)
    d.line((56, 16, 26, 48), fill=CREAM + (255,), width=7)
    return img


def ingame_menu(w, h):
    img = cv.panel(w, h, fill=(50, 36, 28), border=cv.BRASS, radius=24, width=5)
    d = ImageDraw.Draw(img)
    d.text((w / 2, 50), _("Paused"), font=cv.fit_font(_("Paused"), w - 40, 36, "heavy"), fill=(240, 210, 150, 255),
           anchor="mm")
    for y, word in ((157, _("Resume")), (378, _("Main menu"))):
        d.rounded_rectangle((93, y - 18, 223, y + 18), radius=8, fill=(36, 26, 20, 255), outline=cv.BRASS + (255,), width=2)
        d.text((158, y), word, font=cv.fit_font(word, 122, 20, "heavy"), fill=CREAM + (255,), anchor="mm")
    for y, word in ((248, _("Music")), (329, _("Effects"))):
        d.text((55, y - 30), word, font=cv.fit_font(word, w - 75, 18, "bold"), fill=CREAM + (255,), anchor="lm")
        d.rounded_rectangle((55, y - 5, 247, y + 5), radius=5, fill=(20, 14, 10, 255), outline=cv.BRASS + (255,), width=1)
    return img


def knob(w, h):
    pen = cv.Pen(w, h, ss=4)
    pen.rect(8, 4, 92, 96, fill=cv.shade(cv.BRASS, 0.5) + (255,), r=30)
    pen.rect(16, 10, 84, 90, fill=(240, 200, 110, 255), r=26)
    return pen.done()


def confirm_box(w, h, text):
    img = cv.panel(w, h, fill=(50, 36, 28), border=cv.BRASS, radius=24, width=5)
    d = ImageDraw.Draw(img)
    f = cv.font(24, "bold")
    lines = cv.wrap(text, f, w - 60)
    for i, line in enumerate(lines):
        d.text((w / 2, 64 + i * 32), line, font=f, fill=CREAM + (255,), anchor="mm")
    # the question keeps above the buttons at y 219
    words.room(text, 64 + (len(lines) - 1) * 32 + 14, 210)
    for x, word in ((64, _("Yes")), (257, _("No"))):
        d.rounded_rectangle((x, 219, x + 130, 253), radius=8, fill=(36, 26, 20, 255), outline=cv.BRASS + (255,), width=2)
        d.text((x + 65, 236), word, font=cv.fit_font(word, 122, 20, "heavy"), fill=CREAM + (255,), anchor="mm")
    return img


def inventory_icon(e):
    """The object's one look (object_looks), by its inventory number."""
    m = re.match(r"inventory (\d+) ([^;]*)", e.what)
    number, label = (int(m.group(1)), m.group(2)) if m else (None, e.what)
    stem = e.name.rsplit("/", 1)[-1]
    return objects.picture(label, stem, e.w, e.h, fill=0.9, inv=number)


def paint(e):
    base = e.name.rsplit("/", 1)[-1]
    w, h = e.w, e.h
    if e.name == "graphics/cursor.bmp":
        return Image.new("RGBA", (w, h), (255, 255, 255, 255))
    if e.name.startswith("graphics/gui/tutorial/"):
        return tutorial(e)
    simple = {
        "cursor.png": lambda: _soft_shadow(cursor_arrow(w, h), 1, 1),
        "p_smoke.png": lambda: soft_blob(w, h, (255, 255, 255)),
        "smoke.png": lambda: smoke(w, h),
        "hud_109_585.png": lambda: hud(w, h),
        "inventoryBoard235_606.png": lambda: inventory_board(w, h),
        "slots_362x673.png": lambda: slots(w, h),
        "skip_1057_735.png": lambda: label_box(w, h, _("SKIP")),
        "time_1057_735.png": lambda: label_box(w, h, _("TIME")),
        "minigame.png": lambda: side_panel(w, h),
        "puzzle_back_485_594.png": lambda: puzzle_back(w, h),
        "reset_over_61_103.png": lambda: button_highlight(w, h, _("RESET")),
        "hint_over_61_42.png": lambda: button_highlight(w, h, _("HELP")),
        "leftArrow.png": lambda: arrow_button(w, h, True, False),
        "rightArrow.png": lambda: arrow_button(w, h, False, False),
        "leftArrowMouseOver.png": lambda: arrow_button(w, h, True, True),
        "rightArrowMouseOver.png": lambda: arrow_button(w, h, False, True),
        "tooltip_inventory.png": lambda: tooltip(w, h),
        "blacklabel.png": lambda: black_label(w, h),
        "object_found_dialog_471_226.png": lambda: found_dialog(w, h),
        "jurnal.png": lambda: journal_book(w, h),
        "map_1.png": lambda: map_picture(w, h, False),
        "map_2.png": lambda: map_picture(w, h, True),
        "closeMap.png": lambda: close_button(w, h),
        "ingamemenu.png": lambda: ingame_menu(w, h),
        "resume_579_208.png": lambda: button_highlight(w, h, _("Resume")),
        "mainmenu_579_429.png": lambda: button_highlight(w, h, _("Main menu")),
        "bulina.png": lambda: knob(w, h),
        "quit_418_218.png": lambda: confirm_box(w, h, _("Go back to the main menu? Your game will be saved.")),
        "quit_minigame_418_218.png": lambda: confirm_box(
            w, h, _("Go back to the main menu? You will continue where you came in.")),
        "yes_482_437.png": lambda: button_highlight(w, h, _("Yes")),
        "no_675_437.png": lambda: button_highlight(w, h, _("No")),
    }
    if base in simple:
        return simple[base]()
    if base.startswith("nav"):
        return nav_cursor(e)
    raise RuntimeError("no interface painter for " + e.name)
