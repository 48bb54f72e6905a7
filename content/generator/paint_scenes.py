"""Scene backgrounds, the pictures of what the player changes in a scene, and the
objects lying in scenes. Every background names its place and marks its exits and
its spots, taken from the scene file, so that a player sees where to click."""

import math
import re
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFilter

import canvas as cv
import icons
import objects
import overlay_looks
import search_scene
import state

W, H = 1280, 768

STYLE_SKY = {
    "outdoor": ((26, 34, 74), (214, 128, 92)),
    "garden": ((40, 62, 96), (190, 170, 120)),
    "shore": ((40, 70, 120), (232, 170, 120)),
    "island": ((120, 134, 140), (196, 202, 196)),
}
STYLE_GROUND = {
    "outdoor": ((58, 64, 40), (26, 30, 20)),
    "garden": ((64, 96, 52), (30, 50, 26)),
    "shore": ((196, 170, 120), (150, 120, 80)),
    "island": ((92, 104, 84), (50, 58, 46)),
}


def scene_name(n):
    lv = state.LEVELS.get(n)
    if lv and lv.title:
        return lv.title
    t = state.SCENES.get(n)
    if t:
        return t[0]
    stem = re.sub(r"\.\w+$", "", lv.background if lv else "") or "Scene %d" % n
    return re.sub(r"[_\-]+", " ", stem).title()


def scene_style(n):
    t = state.SCENES.get(n)
    if t:
        return t[1]
    lv = state.LEVELS.get(n)
    return "search" if lv and lv.kind == 2 else "indoor"


# ---------------------------------------------------------------- places


def _silhouette(img, polys, color, blur=1.2, ellipses=()):
    m = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(m)
    for p in polys:
        d.polygon(p, fill=255)
    for e in ellipses:
        d.ellipse(e, fill=255)
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    img.paste(Image.new("RGBA", img.size, color + (255,)), (0, 0), m)


def _hills(r, y0, amp, n=7):
    pts = [(0, H)]
    for i in range(n + 1):
        pts.append((i * W / n, y0 - r.random() * amp))
    pts.append((W, H))
    return pts


def _tree(cx, base, hgt, r):
    trunk = [(cx - 8, base), (cx + 8, base), (cx + 5, base - hgt * 0.5), (cx - 5, base - hgt * 0.5)]
    crown = (cx - hgt * 0.32, base - hgt, cx + hgt * 0.32, base - hgt * 0.35)
    return trunk, crown


def outdoor(style, r):
    horizon = 430 if style != "shore" else 360
    sky_top, sky_bottom = STYLE_SKY.get(style, STYLE_SKY["outdoor"])
    img = cv.vgradient(W, horizon + 40, sky_top, sky_bottom)
    full = cv.new(W, H, (0, 0, 0))
    full.paste(img, (0, 0))
    _silhouette(full, [_hills(r, horizon - 10, 70)], cv.mix(sky_top, (20, 24, 30), 0.5), 2)
    g0, g1 = STYLE_GROUND.get(style, STYLE_GROUND["outdoor"])
    full.paste(cv.vgradient(W, H - horizon, g0, g1), (0, horizon))
    if style in ("outdoor", "garden"):
        # moon and stars
        d = ImageDraw.Draw(full)
        for _ in range(60):
            x, y = r.randrange(W), r.randrange(horizon - 60)
            d.point((x, y), fill=(255, 250, 220, 255))
        mx, my = r.randrange(120, W - 120), r.randrange(60, 160)
        glow = cv.radial_mask(240, 240, 0.0, 1.0).point(lambda v: v // 3)
        full.paste(Image.new("RGBA", (240, 240), (255, 240, 200, 255)), (mx - 120, my - 120), glow)
        d.ellipse((mx - 30, my - 30, mx + 30, my + 30), fill=(250, 244, 220, 255))
    if style == "shore":
        sea = cv.vgradient(W, 150, (40, 90, 130), (90, 140, 160))
        full.paste(sea, (0, horizon))
        d = ImageDraw.Draw(full)
        for i in range(40):
            x, y = r.randrange(W), horizon + r.randrange(150)
            d.line((x, y, x + r.randrange(20, 60), y), fill=(200, 226, 236, 255), width=2)
        full.paste(cv.vgradient(W, H - horizon - 150, (214, 190, 140), (160, 130, 90)), (0, horizon + 150))
    if style == "island":
        fog = cv.clouds(W, H, r.random() * 1e6, 8, 0).point(lambda v: v // 2)
        full.paste(Image.new("RGBA", (W, H), (220, 226, 222, 255)), (0, 0), fog)
    trees = []
    crowns = []
    for _ in range(r.randrange(3, 7)):
        cx = r.randrange(30, W - 30)
        t, c = _tree(cx, horizon + r.randrange(10, 80), r.randrange(140, 300), r)
        trees.append(t)
        crowns.append(c)
    _silhouette(full, trees, (30, 26, 22), 1.0, crowns)
    return full


def walls(style, r):
    img = cv.new(W, H, (0, 0, 0))
    if style in ("shed", "hut"):
        base = (120, 86, 56) if style == "shed" else (104, 80, 60)
        img.paste(cv.vgradient(W, 560, cv.shade(base, 1.1), cv.shade(base, 0.75)), (0, 0))
        d = ImageDraw.Draw(img)
        x = 0
        while x < W:
            wdt = r.randrange(50, 80)
            d.line((x, 0, x, 560), fill=cv.shade(base, 0.55) + (255,), width=3)
            for _ in range(2):
                ky = r.randrange(40, 520)
                d.ellipse((x + wdt // 2 - 4, ky - 6, x + wdt // 2 + 4, ky + 6), fill=cv.shade(base, 0.6) + (255,))
            x += wdt
    elif style == "chapel":
        base = (132, 126, 116)
        img.paste(cv.vgradient(W, 560, cv.shade(base, 1.1), cv.shade(base, 0.7)), (0, 0))
        d = ImageDraw.Draw(img)
        for row in range(0, 560, 44):
            off = 0 if (row // 44) % 2 == 0 else 50
            d.line((0, row, W, row), fill=(80, 76, 70, 255), width=2)
            for x in range(-off, W, 100):
                d.line((x, row, x, row + 44), fill=(80, 76, 70, 255), width=2)
        # stained glass window
        cx = r.randrange(300, 980)
        d.rectangle((cx - 70, 110, cx + 70, 360), fill=(40, 30, 60, 255))
        d.ellipse((cx - 70, 40, cx + 70, 180), fill=(40, 30, 60, 255))
        for i in range(12):
            c = cv.hsv(r.random(), 0.7, 0.9)
            x0, y0 = cx - 60 + (i % 3) * 40, 120 + (i // 3) * 58
            d.rectangle((x0 + 3, y0 + 3, x0 + 37, y0 + 55), fill=c + (255,))
    else:
        past = style == "past"
        hue = r.random()
        wall = cv.hsv(hue, 0.35 if not past else 0.45, 0.5 if not past else 0.72)
        img.paste(cv.vgradient(W, 560, cv.shade(wall, 1.15), cv.shade(wall, 0.7)), (0, 0))
        d = ImageDraw.Draw(img)
        stripe = cv.shade(wall, 0.88) + (255,)
        for x in range(0, W, 64):
            d.rectangle((x, 0, x + 20, 430), fill=stripe)
        d.rectangle((0, 430, W, 560), fill=cv.shade(wall, 0.6) + (255,))
        d.line((0, 430, W, 430), fill=cv.BRASS_DARK + (255,), width=6)
        for x in range(30, W, 160):
            d.rectangle((x, 450, x + 120, 545), outline=cv.shade(wall, 0.45) + (255,), width=3)
        # a window or a framed picture
        wx = r.randrange(160, 1000)
        if r.random() < 0.5:
            d.rectangle((wx, 90, wx + 170, 330), fill=(60, 50, 40, 255))
            d.rectangle((wx + 10, 100, wx + 160, 320), fill=(30, 40, 76, 255) if not past else (150, 190, 230, 255))
            d.line((wx + 85, 100, wx + 85, 320), fill=(60, 50, 40, 255), width=8)
            d.line((wx + 10, 210, wx + 160, 210), fill=(60, 50, 40, 255), width=8)
        else:
            d.rectangle((wx, 120, wx + 150, 280), fill=cv.BRASS + (255,))
            d.rectangle((wx + 12, 132, wx + 138, 268), fill=cv.hsv(r.random(), 0.4, 0.5) + (255,))
    floor = (92, 62, 40) if style not in ("chapel",) else (110, 104, 96)
    img.paste(cv.vgradient(W, H - 560, cv.shade(floor, 1.1), cv.shade(floor, 0.6)), (0, 560))
    d = ImageDraw.Draw(img)
    for i in range(1, 8):
        y = 560 + int((i / 8) ** 1.6 * 208)
        d.line((0, y, W, y), fill=cv.shade(floor, 0.55) + (255,), width=2)
    for x in range(-600, W + 600, 110):
        d.line((W / 2 + (x - W / 2) * 0.55, 560, x, H), fill=cv.shade(floor, 0.6) + (255,), width=2)
    return img


def cave(style, r):
    img = cv.vgradient(W, H, (40, 36, 40), (18, 16, 18))
    d = ImageDraw.Draw(img)
    for _ in range(70):
        x, y = r.randrange(-60, W), r.randrange(-60, H)
        s = r.randrange(40, 180)
        c = cv.shade((86, 78, 74), 0.5 + r.random() * 0.6)
        d.ellipse((x, y, x + s, y + s * 0.7), fill=c + (255,))
    img = img.filter(ImageFilter.GaussianBlur(3))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 620), (W, 600), (W, H), (0, H)], fill=(48, 42, 38, 255))
    glow = cv.radial_mask(900, 600, 0.0, 1.0).point(lambda v: v // 4)
    img.paste(Image.new("RGBA", (900, 600), (255, 190, 110, 255)), (190, 80), glow)
    return img


def closeup(style, r):
    img = cv.vgradient(W, H, (70, 48, 32), (40, 26, 18))
    d = ImageDraw.Draw(img)
    for y in range(0, H, 9):
        c = cv.shade((86, 58, 38), 0.8 + 0.3 * math.sin(y * 0.07 + r.random()))
        d.line((0, y, W, y + r.randrange(-3, 4)), fill=c + (255,), width=3)
    spot = cv.radial_mask(1100, 700, 0.2, 1.0).point(lambda v: v // 3)
    img.paste(Image.new("RGBA", (1100, 700), (255, 226, 170, 255)), (90, 20), spot)
    return img


def search(style, r):
    img = walls("indoor", r)
    d = ImageDraw.Draw(img)
    # shelves and clutter to search through
    for sy in (170, 330, 490):
        d.rectangle((40, sy, W - 40, sy + 16), fill=(90, 60, 36, 255))
        d.rectangle((40, sy + 16, W - 40, sy + 24), fill=(50, 34, 20, 255))
    for _ in range(90):
        x, y = r.randrange(30, W - 60), r.randrange(80, 640)
        s = r.randrange(18, 60)
        c = cv.hsv(r.random(), 0.3, 0.35 + r.random() * 0.3) + (255,)
        k = r.randrange(3)
        if k == 0:
            d.ellipse((x, y, x + s, y + s * 0.8), fill=c)
        elif k == 1:
            d.rectangle((x, y, x + s * 0.7, y + s), fill=c)
        else:
            d.polygon([(x, y + s), (x + s / 2, y), (x + s, y + s)], fill=c)
    return img


PLACES = {"outdoor": outdoor, "garden": outdoor, "shore": outdoor, "island": outdoor,
          "shed": walls, "hut": walls, "indoor": walls, "past": walls, "chapel": walls,
          "cave": cave, "closeup": closeup, "search": search}


# ---------------------------------------------------------------- what the scene file says is there

SEPARATORS = re.compile(r"[.;:)]|,(?![^(]*\))")
CUT_WORDS = (" on ", " in ", " at ", " to ", " by ", " low ", " going ", " leading ", " with ", " below ",
             " above ", " that ", " behind ", " for ", " shaped ", " hanging ", " lying ", " half ", " beside ",
             " under ", " toward ", " guarding ", " carrying ", " choked ", " full ", " heaped ", " moored ",
             " where ", " which ", " into ", " inside ", " from ", " of the ", " near ")
KINDS = [
    ("window", ("window",)),
    ("stairs", ("stair", "steps")),
    ("bars", ("gate", "grate", "fence", "bars", "railing")),
    ("opening", ("door", "passage", "corridor", "opening", "arch", "tunnel", "trapdoor", "hatch", "recess",
                 "entrance", "hole", "doorway", "gap", "niche", "dumbwaiter", "lift")),
    ("path", ("path", "road", "track")),
    ("water", ("water", "sea", "river", "pond", "sewer", "stream", "pool")),
    ("green", ("hedge", "vine", "tree", "plant", "flower", "bush", "maze", "grass", "roses")),
    ("rock", ("rubble", "brick", "rock", "stone", "boulder", "wall", "pillar")),
    ("wood", ("table", "desk", "workbench", "bench", "chest", "cabinet", "shelf", "shelves", "bookshelf",
              "bookcase", "drawers", "crate", "pedestal", "counter", "bed", "piano", "panel", "box", "case",
              "altar", "coffin", "tomb", "clock", "fireplace", "hearth", "mantel", "plate", "board", "boat",
              "car", "pole", "engine", "mechanism", "machine", "lock", "dials", "keys", "gramophone", "barrel",
              "pantry", "stand", "frame", "mirror", "post", "hook", "mount", "sconce", "bracket", "tripod")),
]


def _phrase(text):
    p = " " + re.sub(r"^(and|with|then|beside it|below it|above it|next to it)\s+", "", text.strip().lower()) + " "
    p = re.sub(r"^ (a|an|the|its|some|two|four|five|three) ", " ", p)
    p = re.sub(r"^ (a|an|the) ", " ", p)
    cut = len(p)
    for w in CUT_WORDS:
        i = p.find(w, 1)
        if 0 < i < cut:
            cut = i
    words = p[:cut].split()
    return " ".join(words[-4:])


def features(about):
    """(label, box or None, points) for every place the description gives numbers for."""
    out = []
    for m in re.finditer(r"\(([^()]*\d[^()]*)\)", about):
        inside = m.group(1)
        before = SEPARATORS.split(about[:m.start()])[-1]
        label = _phrase(before)
        rng_ = re.fullmatch(r"\s*(\d+)\.\.(\d+)\s*(?:,\s*(\d+)\.\.(\d+)\s*)?", inside)
        pt = re.fullmatch(r"\s*(\d+)\s*,\s*(\d+)\s*", inside)
        if rng_:
            x0, x1 = int(rng_.group(1)), int(rng_.group(2))
            y0, y1 = (int(rng_.group(3)), int(rng_.group(4))) if rng_.group(3) else (110, 560)
            out.append((label, (x0, y0, x1, y1)))
        elif pt:
            out.append((label, (int(pt.group(1)), int(pt.group(2)))))
    return out


def _kind(label):
    for kind, words in KINDS:
        if any(w in label for w in words):
            return kind
    return "thing"


def paint_features(img, lv):
    items = features(lv.about)
    boxes = sorted([f for f in items if len(f[1]) == 4], key=lambda f: -(f[1][2] - f[1][0]) * (f[1][3] - f[1][1]))
    layer = cv.new(W, H)
    d = ImageDraw.Draw(layer)
    r = cv.rng("features%d" % lv.number)
    labels = []
    for label, (x0, y0, x1, y1) in boxes:
        x0, x1 = sorted((x0, x1))
        y0, y1 = sorted((y0, y1))
        w, h = x1 - x0, y1 - y0
        if w < 4 or h < 4:
            continue
        kind = _kind(label)
        rad = max(2, min(18, min(w, h) // 6))
        if kind == "opening":
            d.rounded_rectangle((x0, y0, x1, y1), radius=rad, fill=(74, 52, 34, 255))
            inset = max(3, min(w, h) // 12)
            d.rounded_rectangle((x0 + inset, y0 + inset, x1 - inset, y1), radius=max(1, rad - 2), fill=(16, 12, 18, 255))
        elif kind == "bars":
            d.rounded_rectangle((x0, y0, x1, y1), radius=rad, fill=(20, 24, 40, 150))
            step = max(10, min(28, w // 8))
            for xx in range(x0 + step // 2, x1, step):
                d.line((xx, y0 + 4, xx, y1 - 2), fill=(40, 40, 46, 255), width=max(3, step // 4))
            for yy in (y0 + 10, y0 + h // 2, y1 - 10):
                d.line((x0 + 2, yy, x1 - 2, yy), fill=(40, 40, 46, 255), width=max(3, step // 4))
        elif kind == "window":
            d.rectangle((x0, y0, x1, y1), fill=(74, 52, 34, 255))
            d.rectangle((x0 + 8, y0 + 8, x1 - 8, y1 - 8), fill=(36, 52, 96, 255))
            d.line(((x0 + x1) / 2, y0 + 8, (x0 + x1) / 2, y1 - 8), fill=(74, 52, 34, 255), width=6)
            d.line((x0 + 8, (y0 + y1) / 2, x1 - 8, (y0 + y1) / 2), fill=(74, 52, 34, 255), width=6)
        elif kind == "stairs":
            steps = max(3, h // 30)
            for k in range(steps):
                yy = y0 + k * h / steps
                inset = (steps - k) * w * 0.25 / steps
                d.rectangle((x0 + inset, yy, x1 - inset, yy + h / steps - 3), fill=cv.shade((120, 96, 76), 0.6 + 0.4 * k / steps) + (255,))
        elif kind == "path":
            d.polygon([(x0 + w * 0.35, y0), (x1 - w * 0.35, y0), (x1, y1), (x0, y1)], fill=(150, 130, 100, 200))
        elif kind == "water":
            d.rounded_rectangle((x0, y0, x1, y1), radius=rad, fill=(40, 80, 120, 230))
            for _ in range(max(3, w * h // 4000)):
                xx, yy = r.randrange(x0, max(x0 + 1, x1 - 30)), r.randrange(y0, max(y0 + 1, y1))
                d.line((xx, yy, xx + 24, yy), fill=(150, 190, 220, 255), width=2)
        elif kind == "green":
            for _ in range(max(6, w * h // 2500)):
                s = r.randrange(max(8, min(w, h) // 5), max(10, min(w, h) // 2))
                xx, yy = r.randrange(x0, max(x0 + 1, x1 - s)), r.randrange(y0, max(y0 + 1, y1 - s))
                d.ellipse((xx, yy, xx + s, yy + s), fill=cv.shade((56, 100, 50), 0.7 + 0.5 * r.random()) + (255,))
        elif kind == "rock":
            for _ in range(max(4, w * h // 3000)):
                s = r.randrange(max(8, min(w, h) // 4), max(10, min(w, h) // 2 + 2))
                xx, yy = r.randrange(x0, max(x0 + 1, x1 - s)), r.randrange(y0, max(y0 + 1, y1 - s))
                d.ellipse((xx, yy, xx + s, yy + s * 0.8), fill=cv.shade((120, 116, 110), 0.6 + 0.5 * r.random()) + (255,))
        elif kind == "wood":
            d.rounded_rectangle((x0, y0, x1, y1), radius=rad, fill=(98, 68, 44, 255), outline=(56, 38, 24, 255), width=3)
            d.rectangle((x0 + 3, y0 + 3, x1 - 3, y0 + max(4, h // 8)), fill=(128, 92, 60, 255))
            for k in range(1, max(2, h // 40)):
                yy = y0 + k * h / max(2, h // 40)
                d.line((x0 + 6, yy, x1 - 6, yy), fill=(76, 52, 32, 255), width=2)
        else:
            d.rounded_rectangle((x0, y0, x1, y1), radius=rad, fill=(200, 190, 170, 60), outline=(230, 220, 200, 130), width=2)
            shape, _ = icons.pick_shape(label)
            if shape and min(w, h) >= 24:
                s = min(w, h) - 8
                layer.alpha_composite(icons.draw_object(s, s, label, "", None, rim=False), (x0 + (w - s) // 2, y0 + (h - s) // 2))
        labels.append((label, x0, y0, x1, y1))
    for label, p in [f for f in items if len(f[1]) == 2]:
        x, y = p
        d.ellipse((x - 9, y - 9, x + 9, y + 9), fill=cv.BRASS + (255,), outline=(60, 40, 20, 255), width=3)
        d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=(40, 30, 20, 255))
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(0.7)))
    for label, x0, y0, x1, y1 in labels:
        if not label:
            continue
        if x1 - x0 >= 120:
            f = cv.fit_font(label, x1 - x0 - 6, 17, "bold", 10)
            y = y0 + 13
        else:
            f = cv.fit_font(label, 200, 15, "bold", 10)
            y = y0 - 11 if y0 > 120 else y1 + 11
        cv.text(img, ((x0 + x1) / 2, y), label, f, (255, 246, 226, 235), shadow=False, stroke=2,
                stroke_fill=(20, 14, 10, 210))


# ---------------------------------------------------------------- marks


def _glyph_gear(d, cx, cy, rad, color):
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = rad if i % 2 == 0 else rad * 0.72
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=color)
    d.ellipse((cx - rad * 0.3, cy - rad * 0.3, cx + rad * 0.3, cy + rad * 0.3), fill=(40, 30, 20, 255))


def _eye(d, cx, cy, s, color):
    d.ellipse((cx - s, cy - s * 0.55, cx + s, cy + s * 0.55), outline=color, width=max(2, int(s / 5)))
    d.ellipse((cx - s * 0.35, cy - s * 0.35, cx + s * 0.35, cy + s * 0.35), fill=color)


def _dashed_rect(d, box, color, width=3, dash=14):
    x0, y0, x1, y1 = box
    for x in range(int(x0), int(x1), dash * 2):
        d.line((x, y0, min(x + dash, x1), y0), fill=color, width=width)
        d.line((x, y1, min(x + dash, x1), y1), fill=color, width=width)
    for y in range(int(y0), int(y1), dash * 2):
        d.line((x0, y, x0, min(y + dash, y1)), fill=color, width=width)
        d.line((x1, y, x1, min(y + dash, y1)), fill=color, width=width)


def mark_hotspots(img, lv, veil=True):
    """Marks every way and spot of a scene; veil darkens the inside of the ways."""
    layer = cv.new(W, H)
    d = ImageDraw.Draw(layer)
    for hs in lv.hotspots:
        x0, y0, x1, y1 = hs.x, hs.y, hs.x + max(1, hs.w), hs.y + max(1, hs.h)
        small = min(hs.w, hs.h)
        if hs.kind == 2:
            d.rounded_rectangle((x0, y0, x1, y1), radius=max(2, min(30, small // 4)),
                                fill=(8, 6, 14, 120) if veil else None,
                                outline=(255, 236, 190, 210), width=3)
            size = max(12, min(60, small * 0.3))
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 - (size * 0.4 if hs.h > 90 else 0)
            if hs.nav in (0, 1, 2, 3):
                d.polygon(cv.arrow_points(hs.nav, cx, cy, size), fill=(255, 230, 160, 235), outline=(60, 40, 20, 255))
            else:  # a closer look: a magnifying glass
                rr = size * 0.5
                d.line((cx + rr * 0.6, cy + rr * 0.6, cx + rr * 1.5, cy + rr * 1.5), fill=(255, 230, 160, 235), width=max(4, int(rr / 2.5)))
                d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), outline=(255, 230, 160, 235), width=max(4, int(rr / 3)))
            if hs.move_to >= 0 and hs.h <= 60 and hs.w > 160:
                label = scene_name(hs.move_to)
                f = cv.fit_font(label, hs.w - 3 * size, 22, "bold", 10)
                tw = cv.text_size(label, f)[0]
                cv.text(layer, (cx + size + 6 + tw / 2, (y0 + y1) / 2), label, f, (255, 244, 214, 255), stroke=2,
                        stroke_fill=(30, 20, 10, 255), shadow=False)
            elif hs.move_to >= 0 and hs.h > 60 and hs.w > 70:
                label = scene_name(hs.move_to)
                f = cv.fit_font(label, hs.w - 10, 22, "bold", 10)
                cv.text(layer, (cx, min(y1 - 14, cy + size + 18)), label, f, (255, 244, 214, 255), stroke=2,
                        stroke_fill=(30, 20, 10, 255), shadow=False)
        elif hs.kind == 3:
            d.rounded_rectangle((x0, y0, x1, y1), radius=max(2, min(20, small // 5)), outline=(240, 196, 80, 230),
                                width=4, fill=(60, 40, 0, 60) if veil else None)
            d.rounded_rectangle((x0 + 6, y0 + 6, x1 - 6, y1 - 6), radius=max(2, min(14, small // 6)),
                                outline=(120, 80, 20, 200), width=2)
            rad = max(8, min(28, small * 0.25))
            _glyph_gear(d, (x0 + x1) / 2, (y0 + y1) / 2, rad, (240, 196, 80, 240))
        elif hs.kind == 1:
            _dashed_rect(d, (x0, y0, x1, y1), (255, 250, 220, 170), 2, 10)
            s = max(6, min(14, small * 0.15))
            _eye(d, x1 - s - 6, y0 + s + 6, s, (255, 250, 220, 220))
    img.alpha_composite(layer)


def title(img, name):
    f = cv.fit_font(name, 760, 46, "heavy", 20)
    tw, th = cv.text_size(name, f)
    bw = tw + 90
    band = cv.panel(bw, 64, fill=(30, 24, 30), border=cv.BRASS, radius=26, width=3, alpha=215, inner=False)
    img.alpha_composite(band, (W // 2 - bw // 2, 12))
    cv.text(img, (W // 2, 44), name, f, (250, 232, 190, 255))


@lru_cache(maxsize=8)
def background(n, with_marks=True, skip=""):
    """Scene n as the player first sees it; skip names an overlay whose change is
    shown as made (what lies under it is left out)."""
    lv = state.LEVELS[n]
    style = scene_style(n)
    if lv.kind == 2 and lv.hidden:
        # a place to search: its way out shows by the cursor alone
        return search_scene.background(n)
    r = cv.rng("scene%d" % n)
    img = PLACES.get(style, walls)(style, r)
    img = cv.tint_noise(img, cv.seed_of("paint%d" % n), 0.10, 18)
    if lv.about:
        paint_features(img, lv)
    overlay_looks.paint_under(img, n, skip)
    img = cv.vignette(img, 0.5)
    if with_marks:
        mark_hotspots(img, lv)
        title(img, scene_name(n))
    return img


def paint_background(n):
    return background(n)


@lru_cache(maxsize=4)
def marks_layer(n):
    """The marks of scene n's ways and spots and its name band, on a clear layer, without
    the veil inside the ways (drawn over an overlay, it would darken what changed)."""
    layer = cv.new(W, H)
    mark_hotspots(layer, state.LEVELS[n], veil=False)
    title(layer, scene_name(n))
    return layer


# ---------------------------------------------------------------- objects


def item_size(item, quest):
    if item.w > 0 and item.h > 0:
        return item.w, item.h
    r = cv.rng(item.name + item.file)
    if quest:
        return 84, 96
    s = r.randrange(62, 86)
    return s, s + 14


def paint_item(path, name, file, w, h):
    """A hidden object takes its scene's look; a quest object its plain picture."""
    parts = path.split("/")
    if len(parts) == 4 and parts[2].lower() != "all":
        n = search_scene.scene_of_folder(parts[2])
        if n is not None:
            return search_scene.target_picture(n, file)
    return objects.picture(name, file, w, h)


# ---------------------------------------------------------------- overlays


def overlay_label(e):
    return re.sub(r",? drawn at.*$|, whole screen$", "", e.what)


def _full_scene_variant(scene, kind):
    """A whole-screen picture of the scene in another state; the marks of its ways and
    spots stay on top, so the player still sees where to click."""
    if scene not in state.LEVELS:
        return cv.vgradient(W, H, (20, 20, 30), (5, 5, 10))
    img = background(scene, False).copy()
    if kind == "night":
        img = Image.blend(img, cv.new(W, H, (4, 6, 20)), 0.66)
    elif kind == "blast":
        # the rubble of the passage is gone; its stones lie on the floor
        box = (723, 200, 900, 460)
        for label, b in features(state.LEVELS[scene].about):
            if len(b) == 4 and ("rubble" in label or "passage" in label):
                box = b
        x0, y0, x1, y1 = box
        hole = overlay_looks.cavity(x1 - x0, y1 - y0, strength=0.5)
        m = Image.new("L", hole.size, 0)
        ImageDraw.Draw(m).rounded_rectangle((0, 0, hole.width, hole.height), radius=30, fill=255)
        img.paste(hole, (x0, y0), m)
        d = ImageDraw.Draw(img)
        r = cv.rng("blast")
        for _ in range(60):
            x, y, s = r.randrange(x0 - 120, x1 + 120), r.randrange(y1 + 10, 580), r.randrange(10, 40)
            d.ellipse((x, y, x + s, y + s * 0.7), fill=cv.shade((110, 100, 90), 0.5 + r.random() * 0.5) + (255,))
    elif kind == "clean":
        lens = (439, 131, 841, 538)
        for label, b in features(state.LEVELS[scene].about):
            if len(b) == 4 and "lens" in label:
                lens = b
        x0, y0, x1, y1 = lens
        view = cv.vgradient(x1 - x0, y1 - y0, (150, 190, 230), (40, 90, 140))
        d = ImageDraw.Draw(view)
        vw, vh = view.size
        d.rectangle((0, vh * 0.55, vw, vh), fill=(40, 90, 140, 255))
        d.polygon([(vw * 0.3, vh * 0.56), (vw * 0.45, vh * 0.4), (vw * 0.6, vh * 0.45), (vw * 0.72, vh * 0.56)],
                  fill=(70, 90, 60, 255))
        d.rectangle((vw * 0.5, vh * 0.36, vw * 0.52, vh * 0.44), fill=(230, 230, 220, 255))
        m = Image.new("L", view.size, 0)
        ImageDraw.Draw(m).ellipse((0, 0, vw, vh), fill=255)
        img.paste(view, (x0, y0), m)
    img.alpha_composite(marks_layer(scene))
    words = {"night": ("The house has no power", (200, 210, 255, 255), 104),
             "blast": ("The passage is open", (255, 220, 170, 255), 104),
             "clean": ("Through the clean lens", (255, 250, 235, 255), 104)}[kind]
    f = cv.font(30, "bold")
    tw, th = cv.text_size(words[0], f)
    band = cv.panel(tw + 40, th + 18, fill=(24, 20, 24), border=cv.BRASS, radius=12, width=2, alpha=200, inner=False)
    img.alpha_composite(band, (W // 2 - band.width // 2, words[2] - band.height // 2))
    cv.text(img, (W // 2, words[2]), words[0], f, words[1], shadow=False)
    return img.convert("RGBA")


def paint_overlay(e):
    stem = e.name.rsplit("/", 1)[-1]
    low = stem.lower()
    label = overlay_label(e)
    if low == "main_hall2_night.jpg":
        return _full_scene_variant(6, "night")
    if low == "afterexplosion.jpg":
        return _full_scene_variant(57, "blast")
    if low == "spyglassclean.jpg":
        return _full_scene_variant(61, "clean")
    if low == "spiderwebs.png":
        img = cv.new(W, H)
        d = ImageDraw.Draw(img)
        for cx, cy in ((0, 0), (W, 0), (0, H - 180), (W, H - 200)):
            for a in range(0, 360, 15):
                r = math.radians(a)
                d.line((cx, cy, cx + 420 * math.cos(r), cy + 420 * math.sin(r)), fill=(230, 230, 236, 120), width=2)
            for rr in range(40, 420, 45):
                d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), outline=(230, 230, 236, 100), width=2)
        return img
    if low == "numbers.jpg":
        frames = []
        for i in range(10):
            im = cv.vgradient(e.w, e.h, (236, 226, 200), (190, 176, 140))
            cv.text(im, (e.w // 2, e.h // 2), str(i), cv.font(96, "heavy"), (40, 28, 20, 255))
            frames.append(im)
        return frames
    if low.startswith("switch_"):
        frames = []
        for k in range(2):
            pen = cv.Pen(e.w, e.h)
            pen.ellipse(8, 8, 92, 92, fill=(70, 70, 76, 255), outline=(30, 30, 30, 255), width=3)
            ang = -40 if k == 0 else 40
            r = math.radians(ang - 90)
            pen.line([(50, 50), (50 + 38 * math.cos(r), 50 + 38 * math.sin(r))], (230, 200, 90, 255), 10)
            pen.ellipse(40, 40, 60, 60, fill=(200, 60, 50, 255))
            frames.append(pen.done())
        return frames
    img = overlay_looks.paint(e)
    if img is not None:
        return img
    # an overlay the generator has no drawing for: a plate that carries its name
    img = cv.panel(e.w, e.h, fill=(120, 90, 60), border=cv.BRASS, radius=max(4, min(e.w, e.h) // 6), width=3)
    f = cv.fit_font(label, e.w - 10, 20, "bold", 9)
    lines = cv.wrap(label, f, e.w - 10)[:3]
    d = ImageDraw.Draw(img)
    for k, line in enumerate(lines):
        d.text((e.w // 2, e.h // 2 + (k - (len(lines) - 1) / 2) * (f.size + 2)), line, font=f,
               fill=(255, 246, 220, 255), anchor="mm")
    return img


def paint_spark(e, glow):
    i = int(re.search(r"(\d)\.png$", e.name).group(1))
    w, h = e.w, e.h
    if glow:
        m = cv.radial_mask(w, h, 0.0, 1.0).point(lambda v: int(v * 0.8))
        img = Image.new("RGBA", (w, h), (120, 200, 255, 0))
        img.putalpha(m)
        return img
    r = cv.rng("spark%d" % i)
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    x, y = w * 0.1, h * 0.5
    pts = [(x, y)]
    while x < w * 0.9:
        x += r.randrange(8, 18)
        y = min(h - 4, max(4, y + r.randrange(-18, 19)))
        pts.append((x, y))
    d.line(pts, fill=(200, 236, 255, 255), width=4, joint="curve")
    d.line(pts, fill=(255, 255, 255, 255), width=2)
    return img.filter(ImageFilter.GaussianBlur(0.6))


# ---------------------------------------------------------------- hint and map thumbnails


def paint_hint(n, w, h):
    if n in state.LEVELS:
        bg = background(n)
    else:
        bg = cv.vgradient(W, H, (40, 40, 60), (10, 10, 20))
        cv.text(bg, (W // 2, H // 2), scene_name(n), cv.font(80, "heavy"), (240, 220, 180, 255))
    # the place, framed in an oval that the smoke of the hint hides at the rim
    scale = max(w / W, h / H)
    thumb = bg.resize((int(W * scale), int(H * scale)), Image.LANCZOS)
    thumb = thumb.crop(((thumb.width - w) // 2, (thumb.height - h) // 2, (thumb.width - w) // 2 + w,
                        (thumb.height - h) // 2 + h))
    # the smoke puffs of the hint sit on a ring inside the picture's edge: the
    # oval leaves that ring free, so the smoke frames the place
    mx, my = int(w * 0.11), int(h * 0.13)
    mask = Image.new("L", (w * 2, h * 2), 0)
    ImageDraw.Draw(mask).ellipse((mx * 2, my * 2, w * 2 - mx * 2, h * 2 - my * 2), fill=255)
    mask = mask.resize((w, h), Image.LANCZOS).filter(ImageFilter.GaussianBlur(6))
    frame = Image.new("L", (w * 2, h * 2), 0)
    ImageDraw.Draw(frame).ellipse((mx * 2, my * 2, w * 2 - mx * 2, h * 2 - my * 2), outline=255, width=10)
    frame = frame.resize((w, h), Image.LANCZOS)
    out = cv.new(w, h)
    out.paste(thumb, (0, 0), mask)
    out.paste(Image.new("RGBA", (w, h), cv.BRASS + (255,)), (0, 0), frame)
    label = "Go to: " + scene_name(n)
    f = cv.fit_font(label, w - 160, 28, "heavy", 14)
    cv.text(out, (w // 2, h - my - 34), label, f, (255, 240, 200, 255), stroke=3, stroke_fill=(30, 20, 10, 255))
    return out


def paint_thumbs(e):
    frames = []
    for n in (56, 51, 41, 30, 3, 15, 0):
        s = e.w
        if n in state.LEVELS:
            bg = background(n)
            t = bg.resize((int(W * s / H), s), Image.LANCZOS)
            t = t.crop(((t.width - s) // 2, 0, (t.width - s) // 2 + s, s))
        else:
            t = cv.vgradient(s, s, (60, 60, 80), (20, 20, 30))
        m = Image.new("L", (s * 2, s * 2), 0)
        ImageDraw.Draw(m).ellipse((4, 4, s * 2 - 4, s * 2 - 4), fill=255)
        m = m.resize((s, s), Image.LANCZOS)
        out = cv.new(s, s)
        out.paste(t, (0, 0), m)
        ring = Image.new("L", (s * 2, s * 2), 0)
        ImageDraw.Draw(ring).ellipse((4, 4, s * 2 - 4, s * 2 - 4), outline=255, width=10)
        out.paste(Image.new("RGBA", (s, s), cv.BRASS + (255,)), (0, 0), ring.resize((s, s), Image.LANCZOS))
        frames.append(out)
    return frames
