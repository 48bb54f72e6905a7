"""Main menu, logos, story pictures, portraits and the journal's pages."""

import math
import re
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFilter

import canvas as cv
import icons
from words import _, N_

W, H = 1280, 768
CREAM = (250, 240, 214)

# name, skin, hair, clothes, features
PEOPLE = {
    "rozari": ("Rozari", (232, 190, 160), (40, 26, 22), (40, 110, 120), {"long_hair": 1}),
    "dudavev": ("Dudavev", (214, 170, 140), (150, 150, 150), (110, 76, 50), {"beard": 1}),
    "owner": (N_("The owner"), (226, 186, 160), (90, 70, 50), (60, 40, 70), {"moustache": 1, "hat": 1}),
    "prisoner": (N_("The prisoner"), (220, 184, 166), (236, 236, 236), (120, 110, 100), {"long_hair": 1, "old": 1}),
    "ahley": ("Ahley", (196, 150, 118), (160, 60, 30), (150, 50, 60), {"long_hair": 1}),
    "august": ("August", (236, 200, 176), (200, 170, 90), (40, 60, 110), {"moustache": 1}),
    "doctor": (N_("The doctor"), (220, 180, 150), (70, 70, 74), (230, 230, 226), {"glasses": 1, "beard": 1}),
}
CHAR_OF = {0: "rozari", 1: "dudavev", 2: "owner", 3: "prisoner"}


def portrait(w, h, who, caption=True):
    name, skin, hair, cloth, feat = PEOPLE[who]
    bg = cv.vgradient(w, h, cv.hsv(cv.rng(who).random(), 0.35, 0.55), (26, 22, 30))
    pen = cv.Pen(w, h, ss=3)
    if feat.get("long_hair"):
        pen.ellipse(22, 12, 78, 72, fill=hair + (255,))
        pen.rect(22, 36, 78, 74, fill=hair + (255,), r=8)
    pen.poly([(8, 100), (14, 78), (34, 68), (66, 68), (86, 78), (92, 100)], fill=cloth + (255,))
    pen.rect(42, 54, 58, 72, fill=cv.shade(skin, 0.9) + (255,))
    pen.ellipse(30, 18, 70, 64, fill=skin + (255,))
    if not feat.get("long_hair"):
        pen.pieslice(28, 14, 72, 50, 180, 360, hair + (255,))
    else:
        pen.pieslice(28, 12, 72, 46, 180, 360, hair + (255,))
    pen.ellipse(39, 36, 45, 42, fill=(40, 30, 30, 255))
    pen.ellipse(55, 36, 61, 42, fill=(40, 30, 30, 255))
    pen.arc(43, 44, 57, 56, 20, 160, (140, 70, 60, 255), 1.5)
    if feat.get("beard"):
        pen.pieslice(32, 34, 68, 68, 20, 160, hair + (255,))
    if feat.get("moustache"):
        pen.ellipse(42, 47, 58, 52, fill=hair + (255,))
    if feat.get("glasses"):
        pen.ellipse(36, 33, 48, 45, outline=(30, 30, 30, 255), width=1.5)
        pen.ellipse(52, 33, 64, 45, outline=(30, 30, 30, 255), width=1.5)
    if feat.get("hat"):
        pen.rect(24, 18, 76, 23, fill=(30, 26, 30, 255))
        pen.rect(34, 0, 66, 20, fill=(30, 26, 30, 255))
    bg.alpha_composite(pen.done())
    img = cv.vignette(bg, 0.6)
    frame = cv.new(w, h)
    ImageDraw.Draw(frame).rounded_rectangle((1, 1, w - 2, h - 2), radius=max(6, w // 16), outline=cv.BRASS + (255,),
                                            width=max(3, w // 50))
    img.alpha_composite(frame)
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w - 1, h - 1), radius=max(6, w // 16), fill=255)
    img.putalpha(m)
    if caption:
        name = _(name)
        f = cv.fit_font(name, w - 20, max(12, w // 11), "heavy")
        cv.text(img, (w // 2, h - max(14, h // 14)), name, f, CREAM + (255,), stroke=2, stroke_fill=(20, 14, 10, 255))
    return img


@lru_cache(maxsize=4)
def dusk(seed, house=True):
    r = cv.rng(seed)
    img = cv.vgradient(W, H, (18, 22, 48), (160, 90, 96))
    cl = cv.clouds(W, H, r.random() * 1e6, 10).point(lambda v: max(0, v - 120))
    img.paste(Image.new("RGBA", (W, H), (230, 180, 190, 255)), (0, 0), cl)
    d = ImageDraw.Draw(img)
    for _star in range(80):
        d.point((r.randrange(W), r.randrange(380)), fill=(255, 250, 230, 255))
    hill = [(0, H), (0, 560), (300, 500), (640, 470), (980, 520), (W, 480), (W, H)]
    d.polygon(hill, fill=(20, 22, 30, 255))
    if house:
        bx, by = 820, 470
        d.polygon([(bx, by), (bx, by - 150), (bx + 90, by - 230), (bx + 180, by - 150), (bx + 180, by)], fill=(14, 14, 22, 255))
        d.rectangle((bx + 200, by - 120, bx + 330, by), fill=(14, 14, 22, 255))
        d.rectangle((bx + 140, by - 270, bx + 160, by - 190), fill=(14, 14, 22, 255))
        for wx, wy in ((bx + 30, by - 110), (bx + 120, by - 110), (bx + 230, by - 90)):
            d.rectangle((wx, wy, wx + 26, wy + 34), fill=(255, 200, 110, 255))
    return cv.vignette(img, 0.5)


def title_text(img, xy, s, size):
    f = cv.font(size, "heavy")
    cv.text(img, xy, s, f, (250, 226, 170, 255), stroke=3, stroke_fill=(50, 30, 20, 255))


def plank(w, h, word, state, label_y=None):
    fill = {"normal": (92, 62, 40), "over": (130, 92, 52), "pressed": (64, 42, 28)}[state]
    img = cv.panel(w, h, fill=fill, border=cv.BRASS if state != "over" else (255, 214, 120), radius=16, width=4)
    img = cv.tint_noise(img, cv.seed_of("plank" + word), 0.05, 8)
    d = ImageDraw.Draw(img)
    y = label_y if label_y else h / 2
    dy = 2 if state == "pressed" else 0
    word = _(word)
    d.text((w / 2, y + dy), word, font=cv.fit_font(word, w - 30, 30, "heavy"),
           fill=(255, 244, 210, 255) if state != "pressed" else (220, 200, 160, 255), anchor="mm")
    return img


def small_button(w, h, word, state):
    fill = {"normal": (110, 76, 34), "over": (170, 124, 50), "pressed": (70, 48, 24)}[state]
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 1, w - 2, h - 2), radius=12, fill=fill + (255,),
                        outline=(255, 220, 130, 255) if state == "over" else (60, 40, 20, 255), width=3)
    word = _(word)
    d.text((w / 2, h / 2 + (2 if state == "pressed" else 0)), word, font=cv.fit_font(word, w - 14, 26, "heavy"),
           fill=(255, 246, 220, 255), anchor="mm")
    return img


def window(w, h, head, lines=(), body=None):
    img = cv.panel(w, h, fill=(240, 226, 196), border=cv.BRASS, radius=26, width=5)
    img = cv.tint_noise(img, cv.seed_of(head), 0.06, 12)
    d = ImageDraw.Draw(img)
    head = _(head)
    d.text((w / 2, 46), head, font=cv.fit_font(head, w - 40, 34, "heavy"), fill=(96, 44, 30, 255), anchor="mm")
    for line in lines:
        # (x, y, words, size, weight[, room]): the room runs to the window's edge unless given
        x, y, s, size, weight = line[:5]
        room = line[5] if len(line) > 5 else w - x - 30
        s = _(s)
        d.text((x, y), s, font=cv.fit_font(s, room, size, weight), fill=cv.INK + (255,), anchor="lm")
    if body:
        body(d, img)
    return img


def menu_window(base, w, h):
    if base.startswith("profiles"):
        def body(d, img):
            d.rounded_rectangle((55, 144, 325, 353), radius=10, fill=(70, 50, 36, 255))
            for i in range(1, 5):
                d.line((62, 146 + 41 * i, 318, 146 + 41 * i), fill=(110, 84, 60, 255), width=1)
        return window(w, h, N_("Profiles"), [(60, 118, N_("Who is playing?"), 20, "bold")], body)
    if base.startswith("newGame"):
        def body(d, img):
            d.rounded_rectangle((35, 183, 360, 300), radius=10, outline=(150, 120, 80, 255), width=2)
            d.rounded_rectangle((35, 303, 360, 420), radius=10, outline=(150, 120, 80, 255), width=2)
        # TRANSLATORS: each difficulty is told in two lines, one under the other.
        return window(w, h, N_("New Game"), [
            (64, 226, N_("Normal"), 28, "heavy"), (64, 258, N_("The crystals charge fast;"), 17, "regular"),
            (64, 278, N_("objects glint."), 17, "regular"),
            (64, 345, N_("Hard"), 28, "heavy"), (64, 377, N_("Slow crystals,"), 17, "regular"),
            (64, 397, N_("no glints."), 17, "regular"),
            (40, 140, N_("Choose a difficulty"), 20, "bold")], body)
    if base.startswith("options"):
        def body(d, img):
            for y in (212, 289):
                d.rounded_rectangle((68, y - 5, 295, y + 5), radius=5, fill=(70, 50, 36, 255))
        return window(w, h, N_("Options"), [(68, 170, N_("Music"), 22, "bold"), (68, 248, N_("Effects"), 22, "bold"),
                                            (68, 351, N_("Full screen"), 24, "bold", 146)], body)
    if base.startswith("credits"):
        # TRANSLATORS: the credits' lines, one under the other; a sentence may run over two.
        lines = [(40, 130, "Hollowmere", 28, "heavy"),
                 (40, 175, N_("An open adventure for the desktop."), 17, "regular"),
                 (40, 225, N_("Pictures, sounds and music:"), 18, "bold"),
                 (40, 250, N_("drawn and played by the build's"), 17, "regular"),
                 (40, 272, N_("own generator."), 17, "regular"),
                 (40, 322, N_("Font: Nimbus Sans (URW), AGPL 3"), 18, "bold"),
                 (40, 347, N_("with the font exception."), 17, "regular"),
                 (40, 397, N_("Thank you for playing."), 18, "bold")]
        return window(w, h, N_("Credits"), lines)
    head = {"exitGame": N_("Quit the game?"), "newProfile": N_("Your name"),
            "deleteProfile": N_("Delete this profile?")}[base.split("_")[0]]
    head = _(head)
    def body(d, img):
        if base.startswith("newProfile"):
            # The name is drawn in the 48-pixel font from y 250 of the screen: room down to its underscore.
            d.rounded_rectangle((24, 70, w - 24, 138), radius=10, fill=(255, 250, 236, 255), outline=(150, 120, 80, 255), width=2)
    img = cv.panel(w, h, fill=(240, 226, 196), border=cv.BRASS, radius=24, width=5)
    d = ImageDraw.Draw(img)
    d.text((w / 2, 40), head, font=cv.fit_font(head, w - 40, 30, "heavy"), fill=(96, 44, 30, 255), anchor="mm")
    body(d, img)
    return img


def checkbox(w, h, kind):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    if kind == "tick":
        d.line((7, 18, 15, 28, 30, 6), fill=(40, 120, 40, 255), width=6, joint="curve")
        return img
    d.rounded_rectangle((2, 2, w - 3, h - 3), radius=6, fill=(255, 250, 236, 255),
                        outline=(255, 200, 90, 255) if kind == "over" else (90, 60, 40, 255), width=3)
    return img


def slider(w, h, over):
    pen = cv.Pen(w, h, ss=4)
    pen.rect(10, 4, 90, 96, fill=(90, 60, 30, 255), r=30)
    pen.rect(20, 10, 80, 90, fill=(255, 214, 120, 255) if over else (210, 170, 90, 255), r=26)
    return pen.done()


def highlight(w, h):
    img = cv.new(w, h)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, w - 1, h - 1), radius=12, fill=(255, 220, 120, 70),
                                          outline=(200, 140, 40, 255), width=3)
    return img


def game_logo(w, h):
    img = cv.new(w, h)
    f = cv.fit_font("Hollowmere", w - 40, 110, "heavy")
    glow = cv.new(w, h)
    ImageDraw.Draw(glow).text((w / 2, h / 2 - 10), "Hollowmere", font=f, fill=(255, 200, 110, 200), anchor="mm",
                              stroke_width=8, stroke_fill=(255, 180, 80, 140))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(6)))
    cv.text(img, (w / 2, h / 2 - 10), "Hollowmere", f, (250, 230, 180, 255), stroke=3, stroke_fill=(60, 30, 20, 255))
    d = ImageDraw.Draw(img)
    motto = _("the house by the lake")
    d.text((w / 2, h - 28), motto, font=cv.fit_font(motto, w - 20, 24, "bold"), fill=(240, 210, 160, 255), anchor="mm")
    return img


def intro_picture(i, w, h):
    bg = cv.vgradient(w, h, cv.hsv(0.6 + i * 0.05, 0.4, 0.5), (30, 24, 30))
    d = ImageDraw.Draw(bg)
    if i == 0:
        bg.alpha_composite(portrait(220, 280, "rozari", False), (w // 2 - 110, 60))
    elif i == 1:
        bg.alpha_composite(portrait(220, 280, "dudavev", False), (w // 2 - 110, 60))
    elif i == 2:
        d.ellipse((w / 2 - 150, 50, w / 2 + 150, 350), fill=(60, 110, 170, 255))
        for k in range(6):
            x0 = w / 2 - 140 + k * 50
            d.arc((x0 - 60, 50, x0 + 60, 350), 90, 270, fill=(120, 180, 220, 255), width=2)
        d.line([(w / 2 - 100, 140), (w / 2, 220), (w / 2 + 90, 170)], fill=(230, 70, 50, 255), width=5)
    elif i == 3:
        bg.alpha_composite(icons.draw_object(220, 220, "letter", "envelope"), (w // 2 - 110, 90))
        d.text((w / 2, 360), _("no answer"), font=cv.fit_font(_("no answer"), w - 40, 30, "bold"),
               fill=(240, 220, 190, 255), anchor="mm")
    elif i == 4:
        bg.alpha_composite(icons.draw_object(260, 260, "journal", "book"), (w // 2 - 130, 80))
    elif i == 5:
        bg.alpha_composite(icons.draw_object(240, 260, "crystal", "crystalBlue"), (w // 2 - 120, 70))
    else:
        hs = dusk("intro6").resize((w, int(H * w / W)))
        bg.alpha_composite(hs.crop((0, hs.height - h, w, hs.height)))
    bg = cv.vignette(bg, 0.6)
    frame = cv.new(w, h)
    ImageDraw.Draw(frame).rectangle((0, 0, w - 1, h - 1), outline=cv.BRASS + (255,), width=6)
    bg.alpha_composite(frame)
    return bg


def story_box(w, h):
    img = cv.panel(w, h, fill=(244, 232, 204), border=cv.BRASS, radius=24, width=5)
    return cv.tint_noise(img, cv.seed_of("storybox"), 0.05, 12)


def logo_screen(kind):
    img = cv.vgradient(W, H, (12, 12, 18), (30, 24, 34))
    if kind == "logo":
        d = ImageDraw.Draw(img)
        d.ellipse((W / 2 - 90, 200, W / 2 + 90, 380), outline=cv.BRASS + (255,), width=8)
        d.polygon(cv.arrow_points(0, W / 2, 290, 60), fill=cv.BRASS + (255,))
        cv.text(img, (W / 2, 460), "Hollowmere", cv.font(64, "heavy"), (240, 220, 180, 255))
        cv.text(img, (W / 2, 530), _("an open adventure"), cv.fit_font(_("an open adventure"), W - 200, 28, "regular"),
                (190, 170, 140, 255))
    else:
        cv.text(img, (W / 2, 360), "Talvo Games", cv.font(80, "heavy"), (230, 200, 140, 255))
        cv.text(img, (W / 2, 440), _("presents"), cv.fit_font(_("presents"), W - 200, 30, "regular"), (190, 170, 140, 255))
    return img


# Where the journal draws the maze page and its nine pieces (src/gui/gui_journal.cpp): the
# pieces cover the page from y 180 down, so its words keep to the strip above them.
MAZE_PAGE_TOP = 151
MAZE_PIECES_TOP = 180


def journal_page(i, w, h, opaque):
    img = cv.new(w, h, (238, 226, 194)) if opaque else cv.new(w, h)
    if not opaque:
        m = Image.new("L", (w, h), 0)
        r = cv.rng("torn%d" % i)
        pts = [(x, r.randrange(0, 8)) for x in range(0, w + 1, 12)]
        pts += [(w - r.randrange(0, 8), y) for y in range(0, h + 1, 12)]
        pts += [(x, h - r.randrange(0, 8)) for x in range(w, -1, -12)]
        pts += [(r.randrange(0, 8), y) for y in range(h, -1, -12)]
        ImageDraw.Draw(m).polygon(pts, fill=255)
        paper = Image.new("RGBA", (w, h), (238, 226, 194, 255))
        img.paste(paper, (0, 0), m)
    img = cv.tint_noise(img, cv.seed_of("page%d" % i), 0.10, 10)
    d = ImageDraw.Draw(img)
    if i == 6:
        maze_page_heading(d, w)
        return img
    head = _("Page %d") % (i + 1)
    d.text((24, 28), head, font=cv.fit_font(head, w - 48, 22, "heavy"), fill=(110, 40, 30, 255), anchor="lm")
    notes = _(PAGE_NOTES[i % len(PAGE_NOTES)]) if PAGE_NOTES[i % len(PAGE_NOTES)] else ""
    f = cv.font(17, "regular")
    y = 62
    for line in cv.wrap(notes, f, w - 48):
        d.text((24, y), line, font=f, fill=(40, 34, 60, 255), anchor="lm")
        y += 23
    if i in PAGE_HANDWRITING:
        y += 12
        handwriting(img, 26, y + 30, _(PAGE_HANDWRITING[i]), 32, w - 52)
        y += 44
    sketch = PAGE_SKETCH[i % len(PAGE_SKETCH)]
    s = min(w - 60, h - y - 30, 150)
    if s > 40:
        img.alpha_composite(icons.draw_object(s, s, sketch, sketch), ((w - s) // 2, y + 10))
    return img


def maze_page_heading(d, w):
    """The maze page's words, all in the strip above the pieces."""
    strip = MAZE_PIECES_TOP - MAZE_PAGE_TOP
    head = _("Page %d") % 7
    hf = cv.font(17, "heavy")
    d.text((24, strip // 2 + 2), head, font=hf, fill=(110, 40, 30, 255), anchor="lm")
    x = 24 + cv.text_size(head, hf)[0] + 10
    note = _("The maze: every piece I find goes here.")
    nf = cv.fit_font(note, w - 20 - x, 14, "regular")
    d.text((x, strip // 2 + 2), note, font=nf, fill=cv.INK + (255,), anchor="lm")


def handwriting(img, x, baseline, s, size, max_w, ink=(28, 40, 110, 255)):
    """One line written by hand: letters slanted and each a little off the line."""
    f = cv.font(size, "regular")
    while size > 20 and f.getlength(s) + len(s) + size * 0.3 > max_w:
        size -= 1
        f = cv.font(size, "regular")
    layer = cv.new(img.width, img.height)
    d = ImageDraw.Draw(layer)
    r = cv.rng("hand:" + s)
    cx = x
    for ch in s:
        d.text((cx, baseline + r.uniform(-1.5, 1.5)), ch, font=f, fill=ink, anchor="ls")
        cx += f.getlength(ch) + 1
    slant = 0.22  # the tops of the letters lean right
    layer = layer.transform(layer.size, Image.AFFINE, (1, slant, -slant * baseline, 0, 1, 0),
                            resample=Image.BICUBIC)
    img.alpha_composite(layer)


# Each page's note, by page record. The codes, combinations and orders that locks and
# puzzles ask for are written here (content/levels/check_world.py checks that each is
# on a page the player holds before the lock needs it).
PAGE_NOTES = [
    N_("The villa stands at the end of the lake road. They say its owner collects what others lose."),
    N_("The gate answers to a ring of metal. Three circles must face the sky."),
    N_("The office door opens with four gearwheels. Left to right: kitchen, maze, dining room, greenhouse."),
    N_("The office keeps its books in an order only the writings explain."),
    N_("I saw a light in the past: the crystal turned purple in my hand."),
    N_("Five small trophies belong in the five niches above the fireplace."),
    "",
    N_("The boat waits at the shed. The island lies in the fog to the north."),
    N_("A hut on the island shore. Someone has lived here not long ago."),
    N_("The chapel's rose: dig the bed, sow the seeds, cover them, then water them."),
    N_("Beneath the chapel run the catacombs. Bring light."),
    N_("Three sapphires open the way of the ruins."),
    N_("The cave hides a workshop, and in it a machine of crystals."),
    N_("Red, blue and yellow make the colours of the acid."),
    N_("My dynamite: the baton in the mould, then the sulphur, then the fuse."),
    N_("If you read this, my child, the way home is open."),
]
# A line in the writer's own hand under the note, by page record.
PAGE_HANDWRITING = {
    3: N_("Balcony chest: 3 5 7 9"),
}
PAGE_SKETCH = ["key", "ring", "gear", "book", "crystal", "trophy", "map", "anchor", "lantern", "rose",
               "torch", "gem", "wheel", "bottle", "dynamite", "heart"]


@lru_cache(maxsize=1)
def maze_map():
    """One maze drawn on a 3 x 3 grid of journal pieces."""
    w, h = 384, 360
    img = Image.new("RGBA", (w, h), (236, 222, 186, 255))
    d = ImageDraw.Draw(img)
    n, m = 12, 12
    cw, ch = w / n, h / m
    r = cv.rng("maze")
    seen = {(0, 0)}
    stack = [(0, 0)]
    walls = {(x, y, k) for x in range(n) for y in range(m) for k in "ES"}
    while stack:
        x, y = stack[-1]
        nb = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
              if 0 <= x + dx < n and 0 <= y + dy < m and (x + dx, y + dy) not in seen]
        if not nb:
            stack.pop()
            continue
        nx, ny = nb[r.randrange(len(nb))]
        if nx > x:
            walls.discard((x, y, "E"))
        elif nx < x:
            walls.discard((nx, ny, "E"))
        elif ny > y:
            walls.discard((x, y, "S"))
        else:
            walls.discard((nx, ny, "S"))
        seen.add((nx, ny))
        stack.append((nx, ny))
    for x, y, k in walls:
        if k == "E" and x < n - 1:
            d.line((x * cw + cw, y * ch, x * cw + cw, y * ch + ch), fill=(60, 80, 40, 255), width=5)
        if k == "S" and y < m - 1:
            d.line((x * cw, y * ch + ch, x * cw + cw, y * ch + ch), fill=(60, 80, 40, 255), width=5)
    d.rectangle((0, 0, w - 1, h - 1), outline=(60, 80, 40, 255), width=6)
    d.ellipse((w / 2 - 12, h / 2 - 12, w / 2 + 12, h / 2 + 12), fill=(190, 50, 40, 255))
    return img


def maze_piece(k, w, h):
    full = maze_map()
    cx, cy = (k % 3) * 128, (k // 3) * 120
    piece = full.crop((cx, cy, cx + 128, cy + 120)).resize((w, h))
    m = Image.new("L", (w, h), 0)
    r = cv.rng("mp%d" % k)
    ImageDraw.Draw(m).polygon([(r.randrange(0, 5), r.randrange(0, 5)), (w - r.randrange(1, 6), r.randrange(0, 5)),
                               (w - r.randrange(1, 6), h - r.randrange(1, 6)), (r.randrange(0, 5), h - r.randrange(1, 6))],
                              fill=255)
    piece.putalpha(m)
    return piece


def paint(e):
    name, w, h = e.name, e.w, e.h
    base = name.rsplit("/", 1)[-1]
    m = re.match(r"graphics/menu/(\d)(over|pressed)?\.png$", name)
    if m:
        k, st = int(m.group(1)), m.group(2) or "normal"
        word = [N_("Profiles"), N_("Play"), N_("Options"), N_("Credits"), N_("Quit")][k]
        return plank(w, h, word, st, label_y=56 if k == 0 else None)
    small = {"ok": N_("OK"), "new": N_("New"), "del": N_("Delete"), "start": N_("Start"), "yes": N_("Yes"),
             "no": N_("No")}
    m = re.match(r"graphics/menu/(ok|new|del|start|yes|no)(over|pressed|2|3)?\.png$", name)
    if m:
        st = {None: "normal", "over": "over", "2": "over", "pressed": "pressed", "3": "pressed"}[m.group(2)]
        return small_button(w, h, small[m.group(1)], st)
    if re.match(r"graphics/menu/(profiles|newGame|options|credits|exitGame|newProfile|deleteProfile)_", name):
        return menu_window(base, w, h)
    if name.startswith("graphics/gui/journal/page"):
        i = int(re.search(r"page(\d+)", name).group(1)) - 1
        return journal_page(i, w, h, name.endswith(".jpg"))
    m = re.match(r"graphics/gui/journal/maze(\d)\.png$", name)
    if m:
        return maze_piece(int(m.group(1)) - 1, w, h)
    m = re.match(r"graphics/gui/journal/(\d)\.png$", name)
    if m:
        return portrait(w, h, CHAR_OF[int(m.group(1))])
    m = re.match(r"graphics/gui/char(\d)\.png$", name)
    if m:
        return portrait(w, h, CHAR_OF[int(m.group(1))])
    m = re.match(r"graphics/gui/intro(\d)\.png$", name)
    if m:
        return intro_picture(int(m.group(1)), w, h)
    bios = {"vuru.png": "rozari", "ahley.png": "ahley", "august_751_125.png": "august", "doctor.png": "doctor"}
    if base in bios:
        return portrait(w, h, bios[base])
    table = {
        "checkbox.png": lambda: checkbox(w, h, "normal"),
        "checkboxOver.png": lambda: checkbox(w, h, "over"),
        "checkbox3.png": lambda: checkbox(w, h, "tick"),
        "slide.png": lambda: slider(w, h, False),
        "slide2.png": lambda: slider(w, h, True),
        "normal_481_264.png": lambda: highlight(w, h),
        "hard_481_382.png": lambda: highlight(w, h),
        "gameLogo.png": lambda: game_logo(w, h),
        "mainmenu.jpg": lambda: main_menu_background(),
        "loadingScreen.jpg": lambda: loading_screen(),
        "logo.jpg": lambda: logo_screen("logo"),
        "talvologo.jpg": lambda: logo_screen("talvo"),
        "storyBox.png": lambda: story_box(w, h),
        "storyBk1.jpg": lambda: dusk("bk1", False),
        "storyBk2.jpg": lambda: dusk("bk2", True),
        "outro.jpg": lambda: outro(),
    }
    if base in table:
        return table[base]()
    raise RuntimeError("no menu painter for " + name)


def main_menu_background():
    # No panel behind the main buttons: the windows of the other screens are drawn
    # over the same background, and an empty panel beside them looked like a fault.
    return dusk("menu").copy()


def loading_screen():
    img = dusk("loading").copy()
    cv.text(img, (W / 2, 380), _("Loading..."), cv.fit_font(_("Loading..."), W - 200, 56, "heavy"), (250, 230, 180, 255),
            stroke=3, stroke_fill=(40, 20, 10, 255))
    return img


def outro():
    img = dusk("outro").copy()
    sun = cv.radial_mask(600, 600, 0.0, 1.0).point(lambda v: v // 2)
    img.paste(Image.new("RGBA", (600, 600), (255, 220, 150, 255)), (340, 200), sun)
    title, end = _("Together again"), _("The End")
    thanks = _("Thank you for playing. Click to return to the menu.")
    cv.text(img, (W / 2, 250), title, cv.fit_font(title, W - 100, 72, "heavy"), (255, 236, 190, 255), stroke=3,
            stroke_fill=(60, 30, 20, 255))
    cv.text(img, (W / 2, 330), end, cv.fit_font(end, W - 100, 40, "bold"), (240, 220, 180, 255))
    cv.text(img, (W / 2, 700), thanks, cv.fit_font(thanks, W - 100, 24, "regular"), (230, 210, 180, 255))
    return img
