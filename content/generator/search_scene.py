"""The hidden-object scenes: each is its own place, densely filled with decoy objects
drawn exactly like the objects to find (the same pictures, sizes, turns and light), so
that only the list tells them apart. Some decoys lie in front of a target and hide a
part of it: that part is cut out of the target's own picture, so a click there misses."""

from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import canvas as cv
import objects
import state

W, H = 1280, 768
HUD_TOP = 585  # the interface bar covers the layout from here down

# Scenes whose clutter is alike lend each other their decoys first.
GROUPS = [(2, 5, 32, 78), (21,), (29, 65), (31, 44, 45), (72, 75)]

BACK_DECOYS = 400      # decoys lying under everything
FRONT_SHARE = 0.4      # share of the targets with a decoy lying over a part of them
MAX_HIDDEN = 0.45      # at most this share of a target's picture is hidden by decoys
MIN_HIDDEN = 0.12      # a decoy in front hides at least this much, or it is not placed


# ---------------------------------------------------------------- places

def _noise(img, seed, strength, cells):
    return cv.tint_noise(img, cv.seed_of(seed), strength, cells)


def _planks(d, box, color, r, horizontal=True, width=(46, 80)):
    x0, y0, x1, y1 = box
    pos = y0 if horizontal else x0
    end = y1 if horizontal else x1
    while pos < end:
        step = r.randrange(*width)
        c = cv.shade(color, 0.8 + 0.35 * r.random()) + (255,)
        if horizontal:
            d.rectangle((x0, pos, x1, pos + step), fill=c)
            d.line((x0, pos, x1, pos), fill=cv.shade(color, 0.45) + (255,), width=3)
        else:
            d.rectangle((pos, y0, pos + step, y1), fill=c)
            d.line((pos, y0, pos, y1), fill=cv.shade(color, 0.45) + (255,), width=3)
        pos += step


def _stones(d, box, color, r, size=(60, 130)):
    x0, y0, x1, y1 = box
    y = y0
    row = 0
    while y < y1:
        hgt = r.randrange(size[0] // 2, size[0])
        x = x0 - (row % 2) * size[1] // 2
        while x < x1:
            wd = r.randrange(*size)
            c = cv.shade(color, 0.75 + 0.4 * r.random()) + (255,)
            d.rounded_rectangle((x + 2, y + 2, x + wd - 2, y + hgt - 2), radius=8, fill=c)
            x += wd
        y += hgt
        row += 1


def _blobs(d, box, color, r, n, size):
    x0, y0, x1, y1 = box
    for _ in range(n):
        s = r.randrange(*size)
        x, y = r.randrange(x0 - s // 2, x1), r.randrange(y0 - s // 2, y1)
        d.ellipse((x, y, x + s, y + s * 0.7), fill=cv.shade(color, 0.6 + 0.6 * r.random()) + (255,))


def _shelves(d, ys, color, x0=0, x1=W):
    for y in ys:
        d.rectangle((x0, y, x1, y + 14), fill=cv.shade(color, 1.1) + (255,))
        d.rectangle((x0, y + 14, x1, y + 24), fill=cv.shade(color, 0.55) + (255,))


def place_trunk(r):
    img = cv.vgradient(W, H, (58, 58, 64), (30, 30, 36))
    d = ImageDraw.Draw(img)
    # the lid's underside and the car's body around the opening
    d.polygon([(0, 0), (W, 0), (W - 60, 34), (60, 34)], fill=(24, 26, 34, 255))
    d.rectangle((0, 0, 60, H), fill=(118, 22, 28, 255))
    d.rectangle((W - 60, 0, W, H), fill=(118, 22, 28, 255))
    for x in (6, W - 54):
        d.rounded_rectangle((x, 420, x + 48, 560), radius=10, fill=(210, 60, 50, 255), outline=(70, 10, 10, 255), width=4)
    d.rectangle((60, 600, W - 60, 640), fill=(70, 70, 76, 255))
    d.rectangle((0, 640, W, H), fill=(150, 150, 160, 255))
    return _noise(img, "trunk carpet", 0.25, 60), (210, 200, 190)


def place_workbench(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, 330), fill=(150, 116, 76, 255))
    for y in range(20, 330, 28):
        for x in range(14, W, 28):
            d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=(70, 50, 30, 255))
    _planks(d, (0, 330, W, H), (120, 84, 52), r, True, (60, 110))
    d.rectangle((0, 326, W, 340), fill=(80, 56, 34, 255))
    return _noise(img, "workbench", 0.18, 30), (255, 230, 190)


def place_pantry(r):
    img = cv.vgradient(W, H, (196, 184, 150), (150, 136, 106))
    d = ImageDraw.Draw(img)
    for x in range(0, W, 40):
        d.line((x, 0, x, H), fill=(176, 160, 124, 255), width=12)
    _shelves(d, (140, 300, 440, 600), (120, 84, 52))
    return _noise(img, "pantry", 0.15, 24), (255, 236, 200)


def place_drawers(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    for k, (y0, y1) in enumerate(((0, 200), (200, 400), (400, 620), (620, H))):
        d.rectangle((0, y0, W, y1), fill=(120, 30, 34, 255))
        d.rectangle((30, y0 + 16, W - 30, y1 - 6), fill=(70, 40, 30, 255))
        d.rectangle((50, y0 + 26, W - 50, y1 - 14), fill=(160, 120, 110, 255))
        for x in range(60, W - 60, 90):
            d.line((x, y0 + 30, x + 40, y1 - 20), fill=(140, 100, 96, 255), width=8)
    return _noise(img, "drawers", 0.2, 40), (255, 220, 210)


def place_boatshelves(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    _planks(d, (0, 0, W, H), (104, 92, 78), r, False, (50, 90))
    _shelves(d, (150, 320, 470, 610), (90, 70, 50))
    for x in range(100, W, 300):
        d.line((x, 0, x + 60, 150), fill=(180, 160, 110, 255), width=5)
    return _noise(img, "boatshed", 0.2, 30), (200, 215, 230)


def place_potting(r):
    img = cv.vgradient(W, 300, (170, 200, 190), (110, 150, 120))
    full = cv.new(W, H, (0, 0, 0))
    full.paste(img, (0, 0))
    d = ImageDraw.Draw(full)
    _blobs(d, (0, 120, W, 300), (60, 110, 60), r, 40, (60, 160))
    for x in range(0, W, 160):
        d.line((x, 0, x, 300), fill=(220, 226, 220, 255), width=6)
    d.line((0, 150, W, 150), fill=(220, 226, 220, 255), width=6)
    _planks(d, (0, 300, W, H), (110, 80, 56), r, True, (70, 120))
    _blobs(d, (0, 320, W, H), (80, 58, 40), r, 50, (30, 90))
    return _noise(full, "greenhouse", 0.15, 30), (230, 255, 220)


def place_hut(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    for y in range(0, 360, 46):
        d.rounded_rectangle((-20, y, W + 20, y + 44), radius=20, fill=cv.shade((110, 82, 58), 0.8 + 0.3 * r.random()) + (255,))
    _shelves(d, (130, 300), (80, 60, 44))
    _planks(d, (0, 360, W, H), (96, 74, 54), r, True, (40, 70))
    return _noise(img, "hut", 0.2, 30), (255, 220, 170)


def place_wreck(r):
    img = cv.vgradient(W, H, (200, 180, 140), (160, 136, 96))
    d = ImageDraw.Draw(img)
    for k in range(9):
        x = -100 + k * 170 + r.randrange(-30, 30)
        d.polygon([(x, H), (x + 60, H), (x + 150 + r.randrange(40), 0), (x + 100, 0)],
                  fill=cv.shade((96, 70, 48), 0.7 + 0.4 * r.random()) + (255,))
    _blobs(d, (0, 0, W, H), (180, 160, 120), r, 60, (20, 60))
    return _noise(img, "wreck", 0.2, 40), (255, 236, 210)


def place_quilt(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    for y in range(0, H, 96):
        for x in range(0, W, 96):
            c = cv.hsv(0.55 + 0.1 * r.random(), 0.3 + 0.2 * r.random(), 0.45 + 0.25 * r.random())
            d.rectangle((x, y, x + 96, y + 96), fill=c + (255,))
            d.rectangle((x, y, x + 96, y + 96), outline=(220, 220, 230, 255), width=2)
    return _noise(img, "quilt", 0.15, 40), (220, 226, 255)


def place_chapel(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, H), fill=(70, 66, 62, 255))
    _stones(d, (0, 0, W, 340), (140, 132, 120), r)
    _planks(d, (0, 340, W, H), (100, 70, 44), r, True, (80, 140))
    for x in range(0, W, 260):
        d.line((x, 0, x + 200, 200), fill=(230, 230, 236, 120), width=2)
    return _noise(img, "chapel", 0.2, 30), (230, 226, 210)


def place_niche(r):
    img = cv.new(W, H, (0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W, H), fill=(40, 34, 30, 255))
    _stones(d, (0, 0, W, H), (120, 108, 90), r, (80, 160))
    d.rounded_rectangle((90, 30, W - 90, 600), radius=60, fill=(56, 48, 40, 255))
    _blobs(d, (100, 300, W - 100, 600), (110, 100, 86), r, 60, (20, 70))
    return _noise(img, "niche", 0.25, 30), (255, 210, 160)


def place_cave(r):
    img = cv.vgradient(W, H, (70, 62, 58), (40, 34, 30))
    d = ImageDraw.Draw(img)
    _blobs(d, (0, 0, W, H), (96, 86, 76), r, 120, (60, 200))
    img = img.filter(ImageFilter.GaussianBlur(2))
    d = ImageDraw.Draw(img)
    _planks(d, (80, 330, W - 80, 380), (110, 80, 56), r, True, (50, 60))
    return _noise(img, "cave", 0.25, 30), (255, 200, 150)


PLACES = {2: place_trunk, 5: place_workbench, 21: place_pantry, 29: place_drawers, 31: place_boatshelves,
          32: place_potting, 44: place_hut, 45: place_wreck, 65: place_quilt, 72: place_chapel,
          75: place_niche, 78: place_cave}

GRADE = 0.55  # how far every object of a scene is toned towards its light


# ---------------------------------------------------------------- what lies where

def _targets(n):
    return [it for it in state.LEVELS[n].hidden if it.file]


def _look(r):
    """A turn and a fill for one object; targets and decoys draw theirs alike."""
    tilt = r.choice((-1, 1)) * r.uniform(8, 35) if r.random() < 0.4 else 0.0
    return tilt, r.uniform(0.78, 1.0)


def decoy_pool(n):
    """Names of other scenes' hidden objects, those of alike scenes first; none that
    looks like one of this scene's targets."""
    taken = {objects.source_of(it.name, it.file) for it in _targets(n)}
    group = next((g for g in GROUPS if n in g), (n,))
    near, far = [], []
    for m in sorted(state.LEVELS):
        lv = state.LEVELS[m]
        if m == n or lv.kind != 2:
            continue
        for it in lv.hidden:
            if objects.source_of(it.name, it.file) in taken:
                continue
            (near if m in group else far).append((it.name, it.file))
    seen, out = set(), []
    for name in near * 2 + far:
        out.append(name)
        seen.add(name)
    return out


def exits(n):
    """The click areas (x0, y0, x1, y1) of the ways out of scene n: nothing lies on them."""
    return [(hs.x, hs.y, hs.x + hs.w, hs.y + hs.h) for hs in state.LEVELS[n].hotspots if hs.kind == 2]


EXIT_MARGIN = 8  # pixels every decoy keeps clear of a way out


def on_exit(n, x, y, w, h, margin=EXIT_MARGIN):
    return any(x < x1 + margin and x + w > x0 - margin and y < y1 + margin and y + h > y0 - margin
               for x0, y0, x1, y1 in exits(n))


def _place_decoy(r, sizes, box):
    w, h = r.choice(sizes)
    if r.random() < 0.5:
        w, h = h, w
    x0, y0, x1, y1 = box
    return w, h, r.randrange(x0 - w // 3, x1 - 2 * w // 3), r.randrange(y0 - h // 3, y1 - 2 * h // 3)


def _alpha_in(mask_layer, it):
    return mask_layer.crop((it.x, it.y, it.x + it.w, it.y + it.h)).getchannel("A")


@lru_cache(maxsize=4)
def layout(n):
    """(light, back decoys, front decoys, target looks) of scene n. A decoy is
    (name, file, x, y, w, h, tilt, fill); a target look is (tilt, fill)."""
    r = cv.rng("search%d" % n)
    _, light = _place(n)
    targets = _targets(n)
    sizes = [(it.w, it.h) for it in targets]
    pool = decoy_pool(n)
    looks = [_look(r) for _ in targets]
    back = []
    for _ in range(BACK_DECOYS):
        name, file = r.choice(pool)
        w, h, x, y = _place_decoy(r, sizes, (40, 30, W - 40, HUD_TOP + 20))
        while on_exit(n, x, y, w, h):  # the way out stays clear
            w, h, x, y = _place_decoy(r, sizes, (40, 30, W - 40, HUD_TOP + 20))
        back.append((name, file, x, y, w, h) + _look(r))
    front = []
    full = [_target_alpha(n, k, looks[k]) for k in range(len(targets))]
    for k, it in enumerate(targets):
        if r.random() >= FRONT_SHARE:
            continue
        for _ in range(12):
            name, file = r.choice(pool)
            w, h = r.choice(sizes)
            # over one side of the target, so that the rest still shows
            cx = it.x + it.w // 2 + r.choice((-1, 1)) * r.randrange(it.w // 3, it.w // 2 + w // 3 + 1)
            cy = it.y + it.h // 2 + r.randrange(-it.h // 3, it.h // 3 + 1)
            d = (name, file, cx - w // 2, cy - h // 2, w, h) + _look(r)
            if on_exit(n, *d[2:6]):
                continue
            trial = front + [d]
            shares = _hidden_shares(n, targets, full, trial)
            if shares[k] >= MIN_HIDDEN and max(shares) <= MAX_HIDDEN:
                front = trial
                break
    return light, back, front, looks


def _decoy_picture(n, d):
    name, file, x, y, w, h, tilt, fill = d
    return objects.picture(name, file, w, h, tilt, fill, _place(n)[1], GRADE)


def _front_layer(n, front):
    layer = cv.new(W, H)
    for d in front:
        cv.paste(layer, _decoy_picture(n, d), (d[2], d[3]))
    return layer


def _hidden_shares(n, targets, full, front):
    layer = _front_layer(n, front)
    out = []
    for it, a in zip(targets, full):
        cover = _alpha_in(layer, it)
        total = sum(a.getdata()) or 1
        covered = sum(ImageChops.multiply(a, cover).getdata())
        out.append(covered / total)
    return out


def _target_alpha(n, k, look):
    it = _targets(n)[k]
    return objects.picture(it.name, it.file, it.w, it.h, look[0], look[1]).getchannel("A")


@lru_cache(maxsize=2)
def _place(n):
    r = cv.rng("place%d" % n)
    painter = PLACES.get(n)
    if painter is None:
        img = cv.vgradient(W, H, (90, 80, 70), (50, 44, 38))
        return img, (240, 220, 200)
    img, light = painter(r)
    return cv.vignette(img.convert("RGBA"), 0.35), light


def background(n):
    """The scene with its decoys, as the player sees it before any target is drawn,
    and its way out marked."""
    img = _place(n)[0].copy()
    light, back, front, _ = layout(n)
    for d in back + front:
        cv.paste(img, _decoy_picture(n, d), (d[2], d[3]))
    for box in exits(n):
        paint_way_back(img, box)
    return img


def paint_way_back(img, box):
    """The way out of a search: a lit doorway filling its click area, a big arrow in
    it pointing down like the cursor of a way back, a step of its threshold below,
    set off from the clutter by a shadow and a brass frame."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    ss = 4
    m = 10  # the shadow's reach around the doorway
    layer = cv.new(w + 2 * m, h + 2 * m)
    shadow = cv.new(w + 2 * m, h + 2 * m)
    ImageDraw.Draw(shadow).rounded_rectangle((m - 4, m - 2, m + w + 4, m + h + 6), radius=min(w, h) // 3,
                                            fill=(0, 0, 0, 190))
    layer.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(5)))
    big = cv.new(w * ss, h * ss)
    d = ImageDraw.Draw(big)
    arch = w * ss // 2
    frame = (120, 84, 40, 255)

    def doorway(inset, fill):
        i = inset * ss
        d.rounded_rectangle((i, i, w * ss - i, h * ss + arch), radius=arch - i, fill=fill)
    doorway(0, (40, 26, 14, 255))
    doorway(2, cv.BRASS + (255,))
    doorway(6, frame)
    doorway(9, (16, 12, 14, 255))
    img_big = big.resize((w, h), Image.LANCZOS)
    # the room beyond, its light falling in from below
    glow = cv.radial_mask(w, h, 0.0, 1.0).point(lambda v: v * 150 // 255)
    light = Image.new("RGBA", (w, h), (255, 214, 150, 0))
    light.putalpha(glow)
    inner = Image.new("L", (w * ss, h * ss), 0)
    ImageDraw.Draw(inner).rounded_rectangle((9 * ss, 9 * ss, w * ss - 9 * ss, h * ss + arch), radius=arch - 9 * ss,
                                            fill=255)
    inner = inner.resize((w, h), Image.LANCZOS)
    lit = cv.new(w, h)
    lit.alpha_composite(light, (0, h // 3))
    lit.putalpha(ImageChops.multiply(lit.getchannel("A"), inner))
    img_big.alpha_composite(lit)
    # the threshold step and the arrow
    pen = cv.Pen(w, h, ss=4, box=(0, 0, w, h))
    sx, sy = 100.0 / w, 100.0 / h
    pen.rect(6 * sx, (h - 16) * sy, (w - 6) * sx, (h - 4) * sy, fill=(150, 112, 70, 255), outline=(50, 34, 20, 255),
             width=1.2, r=2)
    cx, cy, size = w / 2, h * 0.5, min(w, h) * 0.3
    dark = [(x * sx, y * sy) for x, y in cv.arrow_points(2, cx, cy + 2, size + 5)]
    pale = [(x * sx, y * sy) for x, y in cv.arrow_points(2, cx, cy, size)]
    pen.poly(dark, fill=(30, 20, 12, 255))
    pen.poly(pale, fill=(250, 238, 206, 255))
    img_big.alpha_composite(pen.done())
    layer.alpha_composite(img_big, (m, m))
    cv.paste(img, layer, (x0 - m, y0 - m))


def target_picture(n, file):
    """The picture of scene n's target in `file`: toned like the decoys, and clear
    where a decoy lies over it."""
    targets = _targets(n)
    k = next(i for i, it in enumerate(targets) if it.file == file)
    it = targets[k]
    light, _, front, looks = layout(n)
    img = objects.picture(it.name, it.file, it.w, it.h, looks[k][0], looks[k][1], light, GRADE)
    if front:
        cover = _alpha_in(_front_layer(n, front), it)
        img.putalpha(ImageChops.multiply(img.getchannel("A"), ImageChops.invert(cover)))
    return img


def scene_of_folder(folder):
    for n in sorted(state.LEVELS):
        lv = state.LEVELS[n]
        if lv.kind == 2 and lv.folder.lower() == folder.lower():
            return n
    return None
