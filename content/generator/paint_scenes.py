"""Scene backgrounds, the pictures of what the player changes in a scene, and the
objects lying in scenes. Every background is a painted place; the things its scene
file describes stand where the file puts them and its ways out are doors, paths,
stairs and tunnels at their click areas. No background carries words."""

import math
import re
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import canvas as cv
import objects
from words import _
import overlay_looks
import scenery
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


def _free(box, busy):
    """True when box keeps clear of every box in busy."""
    x0, y0, x1, y1 = box
    return all(x1 < b[0] - 10 or x0 > b[2] + 10 or y1 < b[1] - 10 or y0 > b[3] + 10 for b in busy)


def _tree(cx, base, hgt, r):
    trunk = [(cx - 8, base), (cx + 8, base), (cx + 5, base - hgt * 0.5), (cx - 5, base - hgt * 0.5)]
    crown = (cx - hgt * 0.32, base - hgt, cx + hgt * 0.32, base - hgt * 0.35)
    return trunk, crown


def horizon(style):
    """Where the ground starts (on the shore: the sand, below a band of sea)."""
    return 430 if style != "shore" else 360


def ground_line(style):
    return horizon(style) + (70 if style == "shore" else 0)


def outdoor(style, r, busy=()):
    hz = horizon(style)
    sky_top, sky_bottom = STYLE_SKY.get(style, STYLE_SKY["outdoor"])
    img = cv.vgradient(W, hz + 40, sky_top, sky_bottom)
    full = cv.new(W, H, (0, 0, 0))
    full.paste(img, (0, 0))
    _silhouette(full, [_hills(r, hz - 10, 70)], cv.mix(sky_top, (20, 24, 30), 0.5), 2)
    g0, g1 = STYLE_GROUND.get(style, STYLE_GROUND["outdoor"])
    full.paste(cv.vgradient(W, H - hz, g0, g1), (0, hz))
    if style in ("outdoor", "garden"):
        # moon and stars
        d = ImageDraw.Draw(full)
        for _ in range(60):
            x, y = r.randrange(W), r.randrange(hz - 60)
            d.point((x, y), fill=(255, 250, 220, 255))
        mx, my = r.randrange(120, W - 120), r.randrange(60, 160)
        glow = cv.radial_mask(240, 240, 0.0, 1.0).point(lambda v: v // 3)
        full.paste(Image.new("RGBA", (240, 240), (255, 240, 200, 255)), (mx - 120, my - 120), glow)
        d.ellipse((mx - 30, my - 30, mx + 30, my + 30), fill=(250, 244, 220, 255))
    if style == "shore":
        sea = cv.vgradient(W, 70, (40, 90, 130), (90, 140, 160))
        full.paste(sea, (0, hz))
        d = ImageDraw.Draw(full)
        for i in range(40):
            x, y = r.randrange(W), hz + r.randrange(70)
            d.line((x, y, x + r.randrange(20, 60), y), fill=(200, 226, 236, 255), width=2)
        full.paste(cv.vgradient(W, H - hz - 70, (214, 190, 140), (160, 130, 90)), (0, hz + 70))
    if style == "island":
        fog = cv.clouds(W, H, r.random() * 1e6, 8, 0).point(lambda v: v // 2)
        full.paste(Image.new("RGBA", (W, H), (220, 226, 222, 255)), (0, 0), fog)
    trees = []
    crowns = []
    for _ in range(r.randrange(3, 7)):
        cx = r.randrange(30, W - 30)
        base, hgt = hz + r.randrange(10, 80), r.randrange(140, 300)
        if _free((cx - hgt * 0.32, base - hgt, cx + hgt * 0.32, base), busy):
            t, c = _tree(cx, base, hgt, r)
            trees.append(t)
            crowns.append(c)
    _silhouette(full, trees, (30, 26, 22), 1.0, crowns)
    return full


def walls(style, r, busy=()):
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
        # a window or a framed picture, where no way or thing of the scene stands
        spots = [x for x in range(40, 1100, 40) if _free((x, 90, x + 170, 330), busy)]
        wx = r.choice(spots) if spots else None
        if wx is None:
            pass
        elif r.random() < 0.5:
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


def cave(style, r, busy=()):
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


def closeup(style, r, busy=()):
    img = cv.vgradient(W, H, (70, 48, 32), (40, 26, 18))
    d = ImageDraw.Draw(img)
    for y in range(0, H, 9):
        c = cv.shade((86, 58, 38), 0.8 + 0.3 * math.sin(y * 0.07 + r.random()))
        d.line((0, y, W, y + r.randrange(-3, 4)), fill=c + (255,), width=3)
    spot = cv.radial_mask(1100, 700, 0.2, 1.0).point(lambda v: v // 3)
    img.paste(Image.new("RGBA", (1100, 700), (255, 226, 170, 255)), (90, 20), spot)
    return img


def search(style, r, busy=()):
    img = walls("indoor", r, busy)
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


def features(about, clauses=False):
    """(label, box or point) for every place the description gives numbers for; with
    clauses, (label, box or point, the whole clause before the numbers)."""
    out = []
    for m in re.finditer(r"\(([^()]*\d[^()]*)\)", about):
        inside = m.group(1)
        before = SEPARATORS.split(about[:m.start()])[-1]
        label = _phrase(before) if not clauses else (_phrase(before), before.strip().lower())
        rng_ = re.fullmatch(r"\s*(\d+)\.\.(\d+)\s*(?:,\s*(\d+)\.\.(\d+)\s*)?", inside)
        pt = re.fullmatch(r"\s*(\d+)\s*,\s*(\d+)\s*", inside)
        if rng_:
            x0, x1 = int(rng_.group(1)), int(rng_.group(2))
            y0, y1 = (int(rng_.group(3)), int(rng_.group(4))) if rng_.group(3) else (110, 560)
            box = (x0, y0, x1, y1)
        elif pt:
            box = (int(pt.group(1)), int(pt.group(2)))
        else:
            continue
        out.append((label, box) if not clauses else (label[0], box, label[1]))
    return out


def _area(b):
    return max(0, b[2] - b[0]) * max(0, b[3] - b[1])


def _overlap(a, b):
    return _area((max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))


def _overlays(n):
    """(look, box, name) of every overlay of scene n."""
    return [(look, (x, y, x + w, y + h), s) for s, look, x, y, w, h in overlay_looks.overlays_of(n)]


def _ways(lv):
    return [hs for hs in lv.hotspots if hs.kind in (2, 3)]


def _box_of(hs):
    return (hs.x, hs.y, hs.x + max(1, hs.w), hs.y + max(1, hs.h))


def _shown_by_cover(box, overlays):
    """A cover overlay draws this thing itself, over what the background shows under
    it: the background leaves the thing out."""
    return any(look.kind == "cover" and look.under and _overlap(box, ob) >= 0.5 * _area(box)
               for look, ob, _ in overlays)


def _opened_by(box, overlays):
    """(box, name) of the overlay that shows this thing opened, or None. A picture over
    the whole screen (the lamp's light in the hut) opens nothing."""
    for look, ob, name in overlays:
        if ob == (0, 0, W, H):
            continue
        if look.kind in ("open", "own") and _overlap(box, ob) >= 0.5 * min(_area(box), _area(ob)):
            return ob, name
    return None


# Descriptions whose numbers belong to the thing named after "with": (scene, label) -> it.
# The bedroom door is one leaf, its lock at the keyhole by its left edge.
FEATURE_NAMES = {(8, "corridor"): "office door", (26, "locked bedroom door"): "bedroom door single"}

# A lock drawn on a door shows in every state of the door, so only one that a picture
# of the scene changes may be drawn: (scene) -> [(painter, box)]. The bedroom door's
# key sits in its lock from the other side until the keyhole picture shows it pushed
# out; the empty keyhole stays true once the gold key has opened the door. The other
# locked doors open by rules that leave no mark a picture could follow (the rusty key,
# the gear mechanism, the hut key, the three gems): they are plain doors, the same
# locked and open, and only the cursor and the remark tell that they are locked.
LOCKS = {
    26: [("key_behind", (470, 168, 510, 276))],
}
KEYHOLE_26 = (490, 193, 6.5, 219)  # the keyhole the key is pushed out of: centre x, top, head radius, bottom


def lock_picture(kind, w, h, box, r):
    if kind == "key_behind":
        cx, top, head, bottom = KEYHOLE_26
        return scenery.key_plate(w, h, (cx - box[0], top - box[1], head, bottom - box[1]), key=True)
    raise ValueError("no lock " + kind)


def paint_locks(img, n):
    r = cv.rng("locks%d" % n)
    for kind, box in LOCKS.get(n, ()):
        x0, y0, x1, y1 = box
        cv.paste(img, lock_picture(kind, x1 - x0, y1 - y0, box, r), (x0, y0))


def _inside_lock(n, box):
    """A small thing the description places on a locked door that its lock draws."""
    return any(b[0] - 10 <= box[0] and box[2] <= b[2] + 10 and b[1] - 10 <= box[1] and box[3] <= b[3] + 10
               for _, b in LOCKS.get(n, ()))


def paint_features(img, lv, style, skip=""):
    """Draws every thing the description places, largest first; returns their boxes."""
    boxes = sorted([f for f in features(lv.about, True) if len(f[1]) == 4], key=lambda f: -_area(f[1]))
    overlays = _overlays(lv.number)
    locked = [_box_of(hs) for hs in lv.hotspots if hs.kind == 2 and hs.logic >= 0]
    r = cv.rng("features%d" % lv.number)
    drawn = []
    for label, (x0, y0, x1, y1), clause in boxes:
        x0, x1 = sorted((x0, x1))
        y0, y1 = sorted((y0, y1))
        box = (x0, y0, x1, y1)
        w, h = x1 - x0, y1 - y0
        if w < 6 or h < 6 or _shown_by_cover(box, overlays) or _inside_lock(lv.number, box):
            continue
        label = FEATURE_NAMES.get((lv.number, label), label)
        painter = scenery.painter_for(label)
        if painter is None:
            # "ruins with a stone door": the thing named later in the clause
            painter = scenery.painter_for(clause)
            label = clause
        if painter is None:
            if any(_overlap(box, ob) for _, ob, _ in overlays):
                continue
            painter = scenery.thing
        if painter is scenery.gate and _opened_by(box, overlays):
            # the bars only where the picture of the way opened covers them (that
            # picture is cut from the scene without them); a padlock when locked
            (ox0, oy0, ox1, oy1), name = _opened_by(box, overlays)
            if style == "cave":
                cv.paste(img, scenery.tunnel(w, h, label, r, style), (x0, y0))
            if name != skip:
                is_locked = any(_overlap(box, lb) >= 0.5 * _area(lb) for lb in locked)
                cx0, cy0, cx1, cy1 = max(x0, ox0), max(y0, oy0), min(x1, ox1), min(y1, oy1)
                pic = scenery.gate(cx1 - cx0, cy1 - cy0, label, r, style, locked=is_locked)
                cv.paste(img, pic, (cx0, cy0))
            drawn.append(box)
            continue
        if painter is scenery.path and style in ("outdoor", "garden", "shore", "island"):
            paint_path(img, box, style, r)
            drawn.append(box)
            continue
        pic = painter(w, h, label, r, style)
        if pic is None:
            continue
        if painter is scenery.rocks and _opened_by(box, overlays):
            # what blocks a way lies only where the picture of the way cleared covers it
            (ox0, oy0, ox1, oy1), _ = _opened_by(box, overlays)
            keep = Image.new("L", pic.size, 0)
            ImageDraw.Draw(keep).rectangle((ox0 - x0, oy0 - y0, ox1 - x0 - 1, oy1 - y0 - 1), fill=255)
            pic.putalpha(ImageChops.multiply(pic.getchannel("A"), keep))
            cv.paste(img, scenery.hole(ox1 - ox0, oy1 - oy0, "doorway", r, style), (ox0, oy0))
        if y1 >= 420 and painter not in (scenery.path, scenery.water, scenery.hatch, scenery.grate,
                                         scenery.manhole, scenery.soil, scenery.hole):
            sw, sh = int(w * 1.1), max(12, h // 8)
            cv.paste(img, scenery.shadow(sw, sh), (x0 - int(w * 0.05), y1 - sh // 2))
        cv.paste(img, pic, (x0, y0))
        drawn.append(box)
    return drawn


def paint_path(img, box, style, r, nav=0):
    """A path on the ground of an outdoor place; one whose area lies in the distance
    climbs a rise up to it."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    ground = ground_line(style)
    colour = STYLE_GROUND.get(style, STYLE_GROUND["outdoor"])[0]
    if y1 < ground + 60:
        hill_top = y0 + h // 2
        hw = int(w * 2.6)
        cv.paste(img, scenery.rise(hw, ground + 40 - hill_top, colour, r), (x0 - (hw - w) // 2, hill_top))
        cv.paste(img, scenery.path(w, ground + 40 - hill_top, "path", r, style, nav), (x0, hill_top))
    elif nav in (1, 3) and y0 < ground - 100:
        # a way to the side: the path turns away through a gap in the shrubs
        top = y0 + h // 3
        cv.paste(img, scenery.bushes(w, ground + 40 - top, r, style), (x0, top))
        cv.paste(img, scenery.path(w, y1 - ground + 60, "path", r, style, nav), (x0, ground - 60))
    else:
        top = max(y0, ground - 20)
        cv.paste(img, scenery.path(w, y1 - top, "path", r, style, nav), (x0, top))


# Ways whose look the description does not give: what they are in these places.
WAY_LOOK = {25: "stairs"}


def paint_ways(img, lv, style, drawn):
    """Every way out that no described thing shows already becomes a door, a doorway,
    a path, stairs or a tunnel at its click area; a way back behind the viewer is the
    path or the rug leading out of the picture."""
    r = cv.rng("ways%d" % lv.number)
    outdoors = style in ("outdoor", "garden", "shore", "island")
    for hs in _ways(lv):
        box = _box_of(hs)
        if any(_overlap(box, b) >= 0.35 * _area(box) for b in drawn):
            continue
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        if hs.kind == 3:
            s = min(w, h)
            cv.paste(img, scenery.plate(s, s, "lock", r, style), (x0 + (w - s) // 2, y0 + (h - s) // 2))
        elif hs.nav == 2:
            if style in ("closeup", "search"):
                continue  # a close-up's way back is drawn over its things (paint_way_back)
            top = max(0, y0 - 70)
            if outdoors or style == "cave":
                cv.paste(img, scenery.path(w, H - top, "path", r, style), (x0, top))
            else:
                rug = scenery.Sk(w, H - top)
                c = (120, 40, 40) if style in ("indoor", "past", "chapel") else (110, 90, 60)
                rug.poly([(w * 0.22, 0), (w * 0.78, 0), (w, H - top), (0, H - top)], scenery.rgba(c))
                rug.poly([(w * 0.27, 6), (w * 0.73, 6), (w * 0.92, H - top), (w * 0.08, H - top)],
                         None, scenery.rgba(cv.shade(c, 1.5)), 3)
                cv.paste(img, rug.done(), (x0, top))
        elif hs.nav in (0, 1, 3):
            if WAY_LOOK.get(lv.number) == "stairs":
                cv.paste(img, scenery.stairs(w, h, "stairs", r, style), (x0, y0))
            elif outdoors:
                paint_path(img, box, style, r, hs.nav)
            elif style == "cave":
                cv.paste(img, scenery.tunnel(w, h, "tunnel", r, style), (x0, y0))
            else:
                # a door no wider than a door, standing on the floor
                dw = int(min(w, h * 0.55))
                dh = int(min(h, 560 - y0)) if y0 < 500 else h
                painter = scenery.door if hs.nav == 0 else scenery.arch
                cv.paste(img, painter(dw, dh, "door", r, style), (x0 + (w - dw) // 2, y0))
        else:
            continue
        drawn.append(box)


@lru_cache(maxsize=8)
def background(n, skip=""):
    """Scene n as the player first sees it; skip names an overlay whose change is
    shown as made (what lies under it is left out)."""
    return paint(n, skip)


def paint(n, skip="", locks=True):
    """The background; without locks, the locked doors as plain doors (for the checks)."""
    lv = state.LEVELS[n]
    style = scene_style(n)
    if lv.kind == 2 and lv.hidden:
        # a place to search: its way out shows by the cursor alone
        return search_scene.background(n)
    r = cv.rng("scene%d" % n)
    busy = [_box_of(hs) for hs in _ways(lv)] + [f[1] for f in features(lv.about) if len(f[1]) == 4]
    img = PLACES.get(style, walls)(style, r, busy)
    img = cv.tint_noise(img, cv.seed_of("paint%d" % n), 0.10, 18)
    paint_things(img, lv, style, r, skip)
    if locks:
        paint_locks(img, n)
    overlay_looks.paint_under(img, n, skip)
    return cv.vignette(img, 0.5)


def paint_things(img, lv, style, r, skip=""):
    """What stands in the place: the walls behind its doors, its ways out and, in
    front of them, the things its description places."""
    for kind, (x0, y0, x1, y1) in scenery.FACADES.get(lv.number, ()):
        cv.paste(img, scenery.shadow(x1 - x0 + 40, 40), (x0 - 20, y1 - 20))
        cv.paste(img, scenery.facade(x1 - x0, y1 - y0, kind, r), (x0, y0))
    things = cv.new(W, H)
    drawn = paint_features(things, lv, style, skip) if lv.about else []
    paint_ways(img, lv, style, drawn)
    img.alpha_composite(things)
    if style == "closeup":
        for hs in _ways(lv):
            if hs.nav == 2:
                paint_way_back(img, _box_of(hs), hs.move_to, lv.number)


def paint_way_back(img, box, parent, n):
    """Where a close-up's way back is clicked, the close-up ends: under its lit edge
    the place it was looked at from shows, dim and out of focus, so that the player
    sees where stepping back leads. Every close-up ends the same way."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if parent in state.LEVELS and parent != n and scene_style(parent) != "closeup":
        place = background(parent)
        view = place.resize((w, max(h, int(w * H / W))), Image.BILINEAR)
        top = min(view.height - h, max(0, int(view.height * 0.6) - h // 2))
        band = view.crop((0, top, w, top + h))
    else:
        band = cv.vgradient(w, h, (70, 60, 52), (30, 26, 22))
    band = band.filter(ImageFilter.GaussianBlur(0.8))
    band = Image.blend(band.convert("RGBA"), cv.new(w, h, (10, 8, 8)), 0.2)
    # the close-up's edge casts a shadow on the place behind it
    shade = cv.vgradient(w, h, (0, 0, 0), (0, 0, 0))
    shade.putalpha(Image.linear_gradient("L").rotate(180).resize((w, h)).point(lambda v: v * 110 // 255))
    band.alpha_composite(shade)
    m = Image.new("L", (w * 2, h * 2), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w * 2 - 1, h * 2 + 40), radius=24, fill=255)
    m = m.resize((w, h), Image.LANCZOS)
    img.paste(band, (x0, y0), m)
    edge = scenery.Sk(w, 10)
    edge.line([(4, 3), (w - 4, 3)], scenery.rgba(cv.shade(cv.BRASS, 0.9)), 3)
    edge.line([(4, 6), (w - 4, 6)], (0, 0, 0, 90), 3)
    cv.paste(img, edge.done(), (x0, y0 - 3))


def paint_background(n):
    return background(n)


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
    """A whole-screen picture of the scene in another state."""
    if scene not in state.LEVELS:
        return cv.vgradient(W, H, (20, 20, 30), (5, 5, 10))
    img = background(scene).copy()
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
        # webs in the corners: threads from the corner, and between them rings of
        # thread that sag a little, the outer ones torn here and there
        img = cv.new(W, H)
        sk = scenery.Sk(W, H)
        r = cv.rng("webs")
        for cx, cy, a0, a1, reach in ((0, 0, 0, 90, 380), (W, 0, 90, 180, 420), (0, H - 180, 270, 360, 300),
                                      (W, H - 200, 180, 270, 320)):
            angles = [math.radians(a0 + (a1 - a0) * k / 9) for k in range(10)]
            ends = [reach * r.uniform(0.85, 1.0) for _ in angles]
            for a, e in zip(angles, ends):
                sk.line([(cx, cy), (cx + e * math.cos(a), cy + e * math.sin(a))], (236, 236, 240, 130), 1.2)
            rr = 30
            while rr < reach * 0.85:
                for a, b in zip(angles, angles[1:]):
                    if rr > reach * 0.55 and r.random() < 0.3:
                        continue
                    mid = (a + b) / 2
                    sag = rr * 0.94
                    sk.line([(cx + rr * math.cos(a), cy + rr * math.sin(a)), (cx + sag * math.cos(mid), cy + sag * math.sin(mid)),
                             (cx + rr * math.cos(b), cy + rr * math.sin(b))], (236, 236, 240, 110), 1)
                rr += r.uniform(22, 34)
        img.alpha_composite(sk.done())
        return img
    if low == "numbers.jpg":
        frames = []
        for i in range(10):
            im = cv.vgradient(e.w, e.h, (236, 226, 200), (190, 176, 140))
            cv.text(im, (e.w // 2, e.h // 2), str(i), cv.font(96, "heavy"), (40, 28, 20, 255))
            frames.append(im)
        return frames
    if low.startswith("switch_"):
        # the Knob of the inventory bar in its socket, turned one way or the other
        frames = []
        knob = overlay_looks.thing(e.w - 16, e.h - 16, 19, None)
        for k in range(2):
            pen = cv.Pen(e.w, e.h)
            pen.ellipse(2, 2, 98, 98, fill=(30, 24, 18, 255))
            img = pen.done()
            turned = knob.rotate(40 if k == 0 else -40, resample=Image.BICUBIC)
            img.alpha_composite(turned, (8, 8))
            frames.append(img)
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
    label = _("Go to: %s") % _(scene_name(n))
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
