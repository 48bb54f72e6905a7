"""The things an adventure scene shows where its description puts them: doors,
gates, stairs, paths, tunnels, windows, furniture, water, hedges and stones, all in
one painted look (soft light from above, dark outlines, no words). Each painter
fills a box of the scene and returns an RGBA picture of that box."""

import math
import re

from PIL import Image, ImageDraw, ImageFilter

import canvas as cv

LINE = (24, 18, 14, 255)        # the outline every thing is drawn with
WOOD = (112, 76, 46)
DARK_WOOD = (74, 48, 30)
IRON = (46, 46, 54)
STONE = (128, 122, 112)
BRASS = cv.BRASS
EARTH = (120, 100, 74)
LEAF = (52, 92, 48)



def gear_outline(cx, cy, rad, teeth, inner):
    """The corners of a gear of `teeth` teeth around (cx, cy): tips at `rad`,
    gaps at `inner` of it."""
    pts = []
    for k in range(2 * teeth):
        a = k * math.pi / teeth
        rr = rad if k % 2 == 0 else rad * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts

def rgba(c, a=255):
    return tuple(int(v) for v in c[:3]) + (a,)


class Sk:
    """A box of the scene, drawn at twice its size and shrunk, for smooth edges."""

    SS = 2

    def __init__(self, w, h):
        self.w, self.h = max(1, int(w)), max(1, int(h))
        self.img = Image.new("RGBA", (self.w * self.SS, self.h * self.SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.SS, y * self.SS) for x, y in pts]

    def _b(self, box):
        x0, y0, x1, y1 = box
        return [(min(x0, x1) * self.SS, min(y0, y1) * self.SS), (max(x0, x1) * self.SS, max(y0, y1) * self.SS)]

    def poly(self, pts, fill, outline=LINE, width=2):
        self.d.polygon(self._p(pts), fill=fill)
        if outline:
            self.line(list(pts) + [pts[0]], outline, width)

    def rect(self, box, fill=None, outline=LINE, width=2, r=0):
        w = int(width * self.SS) if outline else 0
        if r:
            self.d.rounded_rectangle(self._b(box), radius=r * self.SS, fill=fill, outline=outline, width=w)
        else:
            self.d.rectangle(self._b(box), fill=fill, outline=outline, width=w)

    def ellipse(self, box, fill=None, outline=LINE, width=2):
        self.d.ellipse(self._b(box), fill=fill, outline=outline, width=int(width * self.SS) if outline else 0)

    def line(self, pts, fill, width=2):
        self.d.line(self._p(pts), fill=fill, width=max(1, int(width * self.SS)), joint="curve")

    def done(self):
        return self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS).convert("RGBA")


def lit(img, strength=0.25):
    """Light from above: the top of a thing a little brighter, its foot darker."""
    w, h = img.size
    g = cv.vgradient(w, h, (255, 244, 214), (0, 0, 0))
    a = img.getchannel("A")
    m = Image.linear_gradient("L").resize((w, h)).point(lambda v: int(abs(v - 128) * 2 * strength))
    out = Image.composite(g, img, m)
    out.putalpha(a)
    return out


def shadow(w, h, strength=140):
    """A soft dark patch on the ground under a thing of width w."""
    m = cv.radial_mask(w, h, 0.0, 1.0).point(lambda v: v * strength // 255)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.putalpha(m)
    return img


def beyond(w, h, setting):
    """What is seen through an open way: a dim room, a night path or a dark tunnel."""
    if setting in ("outdoor", "garden", "shore", "island"):
        img = cv.vgradient(w, h, (34, 40, 70), (70, 64, 50))
        d = ImageDraw.Draw(img)
        d.polygon([(w * 0.42, h * 0.55), (w * 0.58, h * 0.55), (w * 0.85, h), (w * 0.15, h)], fill=(120, 104, 80, 255))
    elif setting == "cave":
        img = cv.vgradient(w, h, (20, 16, 16), (6, 4, 6))
    else:
        img = cv.vgradient(w, h, (30, 24, 22), (12, 9, 10))
        d = ImageDraw.Draw(img)
        d.polygon([(w * 0.2, h * 0.75), (w * 0.8, h * 0.75), (w, h), (0, h)], fill=(52, 36, 26, 255))
    m = cv.radial_mask(w, h, 0.0, 1.2).point(lambda v: v // 5)
    img.paste(Image.new("RGBA", (w, h), (255, 200, 130, 255)), (0, 0), m)
    return img


# ---------------------------------------------------------------- ways


def door(w, h, label, r, setting):
    """A closed wooden door in its frame; two leaves when it is wide."""
    s = Sk(w, h)
    color = WOOD if setting not in ("chapel", "cave", "island") else (96, 70, 48)
    if "red" in label:
        color = (120, 44, 40)
    if "stone" in label:
        color = STONE
    fr = max(4, min(w, h) // 14)
    arch = h > w * 1.2 and setting in ("chapel", "outdoor", "island")
    top = w / 2 if arch else 0
    s.rect((0, 0, w - 1, h - 1), fill=rgba(cv.shade(STONE if setting in ("outdoor", "island", "chapel") else WOOD, 0.7)),
           width=2, r=int(min(w / 2, h / 2) - 1) if arch else 2)
    inner = (fr, fr, w - 1 - fr, h - 1)
    s.rect(inner, fill=rgba(color), width=2, r=int((w - 2 * fr) / 2 - 1) if arch else 0)
    leaves = 2 if (w > h * 0.55 or "double" in label) and "single" not in label else 1
    lw = (w - 2 * fr) / leaves
    for k in range(leaves):
        x0 = fr + k * lw
        if k:
            s.line([(x0, fr + (top * 0.6 if arch else 0)), (x0, h)], LINE, 3)
        rows = 2 if h - fr > 160 else 1
        ph = (h - fr - 2 * fr - top * 0.5) / rows
        for j in range(rows):
            y0 = fr * 2 + top * 0.5 + j * ph
            s.rect((x0 + lw * 0.18, y0 + ph * 0.08, x0 + lw * 0.82, y0 + ph * 0.88),
                   fill=rgba(cv.shade(color, 0.82)), outline=rgba(cv.shade(color, 0.55)), width=2, r=3)
        if "single" in label or "handleless" in label:
            continue  # its lock, drawn on its own, carries the knob; or its handle is fitted later
        kx = x0 + (lw * 0.82 if (leaves == 1 or k == 0) else lw * 0.18)
        ky = h * 0.55
        kr = max(3, min(w, h) / 40)
        s.ellipse((kx - kr, ky - kr, kx + kr, ky + kr), fill=rgba(BRASS), width=1)
    return lit(s.done(), 0.18)


def arch(w, h, label, r, setting):
    """An open doorway or corridor: a frame, and the dim room beyond."""
    fr = max(6, min(w, h) // 10)
    round_top = setting in ("chapel", "cave", "island") or "arch" in label
    img = cv.new(w, h)
    inside = beyond(w - 2 * fr, h - fr, setting)
    m = Image.new("L", inside.size, 0)
    md = ImageDraw.Draw(m)
    iw, ih = inside.size
    if round_top:
        md.rectangle((0, iw / 2, iw, ih), fill=255)
        md.ellipse((0, 0, iw, iw), fill=255)
    else:
        md.rectangle((0, 0, iw, ih), fill=255)
    s = Sk(w, h)
    frame = cv.shade(STONE, 0.8) if setting in ("chapel", "cave", "island", "outdoor") else DARK_WOOD
    if round_top:
        s.rect((0, w / 2, w - 1, h - 1), fill=rgba(frame), width=2)
        s.ellipse((0, 0, w - 1, w - 1), fill=rgba(frame), width=2)
        s.rect((2, w / 2, w - 3, h - 1), fill=rgba(frame), outline=None)
    else:
        s.rect((0, 0, w - 1, h - 1), fill=rgba(frame), width=2)
    img.alpha_composite(s.done())
    img.paste(inside, (fr, fr), m)
    # the door leaf stands open against the frame
    if not round_top and setting not in ("cave",):
        leaf = Sk(w, h)
        lw = max(8, (w - 2 * fr) * 0.18)
        leaf.poly([(fr, fr), (fr + lw, fr + h * 0.05), (fr + lw, h - h * 0.03), (fr, h - 1)], rgba(WOOD))
        img.alpha_composite(leaf.done())
    return img


def gate(w, h, label, r, setting, locked=False):
    """Iron bars between two posts, spear tips on top; the place shows between them."""
    s = Sk(w, h)
    post = max(10, w // 12)
    for x0 in (0, w - post):
        s.rect((x0, h * 0.04, x0 + post, h - 1), fill=rgba(STONE), width=2)
        s.rect((x0 - 3, h * 0.02, x0 + post + 3, h * 0.07), fill=rgba(cv.shade(STONE, 1.15)), width=2)
    n = max(5, int((w - 2 * post) / 26))
    bw = max(3, min(8, w / 60))
    tops = []
    for k in range(n):
        x = post + (k + 0.5) * (w - 2 * post) / n
        dip = 0.16 + 0.08 * math.cos((k + 0.5) / n * 2 * math.pi)
        y0 = h * dip
        tops.append((x, y0))
        s.line([(x, y0), (x, h - 2)], rgba(IRON), bw)
        s.poly([(x - bw * 1.4, y0 + 2), (x, y0 - bw * 2.6), (x + bw * 1.4, y0 + 2)], rgba(IRON), None)
    for fy in (0.3, 0.92):
        s.line([(post, h * fy), (w - post, h * fy)], rgba(IRON), bw * 1.2)
    mid = w / 2
    s.line([(mid, h * 0.2), (mid, h - 2)], rgba(IRON), bw * 1.6)
    if locked:
        cy = h * 0.56
        # a chain wound round the middle bars, held by a heavy padlock
        for k in range(7):
            a = k / 6
            s.ellipse((mid - 30 + a * 60 - 7, cy - 12 + 10 * math.sin(a * math.pi) - 5,
                       mid - 30 + a * 60 + 7, cy - 12 + 10 * math.sin(a * math.pi) + 5), None,
                      rgba((150, 150, 156)), 3)
        s.ellipse((mid - 10, cy - 14, mid + 10, cy + 6), None, rgba((120, 120, 126)), 4)
        s.rect((mid - 15, cy, mid + 15, cy + 26), fill=rgba((150, 120, 60)), width=2, r=4)
        s.ellipse((mid - 3, cy + 8, mid + 3, cy + 14), fill=(20, 14, 10, 255), outline=None)
    img = s.done()
    return lit(img, 0.2)


def grate(w, h, label, r, setting):
    """A rusty grid over a dark shaft."""
    img = cv.new(w, h)
    hole = cv.vgradient(w, h, (16, 12, 12), (4, 3, 4))
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((2, 2, w - 2, h - 2), radius=min(w, h) // 8, fill=255)
    img.paste(hole, (0, 0), m)
    s = Sk(w, h)
    rust = (110, 64, 40)
    step = max(14, min(w, h) // 7)
    for x in range(step // 2, w, step):
        s.line([(x, 4), (x, h - 4)], rgba(rust), max(3, step / 4))
    for y in range(step // 2, h, step):
        s.line([(4, y), (w - 4, y)], rgba(cv.shade(rust, 0.8)), max(3, step / 4))
    s.rect((2, 2, w - 2, h - 2), None, rgba(cv.shade(rust, 0.6)), max(3, step / 3), r=min(w, h) // 8)
    img.alpha_composite(s.done())
    return img


def manhole(w, h, label, r, setting):
    """A round iron cover in the ground, seen at a slant: the box holds its far half, the
    near half lies below the box's foot, under the interface bar. The picture of the
    cover lifted aside opens a shaft of just this shape."""
    s = Sk(w, h)
    s.ellipse((1, 1, w - 1, 2 * h - 1), fill=(70, 70, 76, 255), outline=(30, 30, 34, 255), width=3)
    for k in range(1, 4):
        s.ellipse((w * 0.11 * k, h * 0.2 * k, w - w * 0.11 * k, 2 * h - h * 0.2 * k), outline=(46, 46, 52, 255),
                  width=2)
    return lit(s.done(), 0.15)


def stairs(w, h, label, r, setting):
    """Steps going up away from the viewer, narrowing, with a rail on each side."""
    s = Sk(w, h)
    n = max(5, int(h // 34))
    wood = WOOD if setting not in ("shore", "outdoor", "garden", "island", "cave") else STONE
    for k in range(n):
        t0, t1 = k / n, (k + 1) / n
        y1, y0 = h - t0 * h, h - t1 * h
        inset0, inset1 = w * 0.22 * t0, w * 0.22 * t1
        s.poly([(inset0, y1), (w - inset0, y1), (w - inset1, y0 + (y1 - y0) * 0.3), (inset1, y0 + (y1 - y0) * 0.3)],
               rgba(cv.shade(wood, 0.55 + 0.35 * (1 - t0))), rgba(cv.shade(wood, 0.35)), 1)
        s.poly([(inset1, y0 + (y1 - y0) * 0.3), (w - inset1, y0 + (y1 - y0) * 0.3), (w - inset1, y0), (inset1, y0)],
               rgba(cv.shade(wood, 0.95 - 0.3 * t0)), rgba(cv.shade(wood, 0.35)), 1)
    if wood == WOOD:
        # a banister on each side: a rail above the steps' edge, held by posts
        for side in (0, 1):
            xb = 4 if side == 0 else w - 4
            xt = w * 0.22 + 4 if side == 0 else w - w * 0.22 - 4
            lift = h * 0.28
            s.line([(xb, h - lift), (xt, lift * 0.4)], rgba(DARK_WOOD), 7)
            for k in range(7):
                t = k / 6
                x, y = xb + (xt - xb) * t, h - t * h
                s.line([(x, y), (x, y - lift * (1 - 0.6 * t))], rgba(DARK_WOOD), 3)
    return lit(s.done(), 0.15)


def path(w, h, label, r, setting, nav=0):
    """A trodden path leading away: wide at the foot of the box, narrow at its far end;
    it bends to the side the way goes."""
    s = Sk(w, h)
    color = (150, 128, 96) if setting != "shore" else (200, 176, 130)
    bend = {1: 0.25, 3: -0.25}.get(nav, 0.0)
    far = w / 2 + bend * w
    pts_l, pts_r = [], []
    for k in range(11):
        t = k / 10
        cx = w / 2 + (far - w / 2) * t * t
        half = (w * 0.46) * (1 - t) + w * 0.1 * t
        y = h - t * h * 0.96
        pts_l.append((cx - half, y))
        pts_r.append((cx + half, y))
    s.poly(pts_l + pts_r[::-1], rgba(color), rgba(cv.shade(color, 0.6)), 2)
    # wheel ruts and pebbles
    for off in (-0.4, 0.4):
        s.line([(w / 2 + off * w * 0.46 * (1 - t) + (far - w / 2) * t * t, h - t * h * 0.96)
                for t in [k / 10 for k in range(10)]], rgba(cv.shade(color, 0.8)), 3)
    for _ in range(int(w * h / 2500) + 4):
        t = r.random() ** 0.7
        cx = w / 2 + (far - w / 2) * t * t
        half = (w * 0.46) * (1 - t) + w * 0.06 * t
        x = cx + (r.random() * 2 - 1) * half * 0.9
        y = h - t * h * 0.96
        sz = 2 + 6 * (1 - t)
        s.ellipse((x - sz, y - sz * 0.6, x + sz, y + sz * 0.6), fill=rgba(cv.shade(color, 0.7 + 0.5 * r.random())),
                  outline=None)
    img = s.done()
    m = Image.linear_gradient("L").resize((w, h)).point(lambda v: min(255, 60 + v))
    img.putalpha(Image.composite(img.getchannel("A"), Image.new("L", (w, h), 0), m))
    return img


def rise(w, h, ground, r):
    """A low hill in the ground's colour, for a path that climbs away into the distance."""
    s = Sk(w, h)
    pts = [(0, h)]
    for k in range(13):
        t = k / 12
        pts.append((t * w, h - h * (math.sin(t * math.pi) ** 0.45) * (0.94 + 0.06 * r.random())))
    pts.append((w, h))
    s.poly(pts, rgba(cv.shade(ground, 1.15)), rgba(cv.shade(ground, 0.7)), 2)
    return s.done()


def bushes(w, h, r, setting):
    """A bank of shrubs that a side path runs through."""
    s = Sk(w, h)
    leaf = LEAF if setting != "shore" else (96, 110, 60)
    for k in range(int(w * h / 700) + 12):
        x = r.random() * w
        y = h * 0.15 + r.random() * h * 0.7
        sz = min(w, h) * (0.08 + 0.1 * r.random())
        s.ellipse((x - sz, y - sz * 0.8, x + sz, y + sz * 0.8), fill=rgba(cv.shade(leaf, 0.45 + 0.5 * r.random())),
                  outline=None)
    return s.done()


def tunnel(w, h, label, r, setting):
    """A dark mouth in the rock, a little light far inside."""
    img = cv.new(w, h)
    m = Image.new("L", (w * 2, h * 2), 0)
    d = ImageDraw.Draw(m)
    pts = []
    for k in range(24):
        a = math.pi + k / 23 * math.pi
        rr = 0.9 + 0.1 * r.random()
        pts.append((w + math.cos(a) * w * 0.95 * rr, h * 2 * 0.45 + math.sin(a) * h * 2 * 0.45 * rr))
    pts += [(w * 1.95, h * 2), (w * 0.05, h * 2)]
    d.polygon(pts, fill=255)
    m = m.resize((w, h), Image.LANCZOS)
    rim = m.filter(ImageFilter.MaxFilter(9))
    img.paste(Image.new("RGBA", (w, h), rgba(cv.shade(STONE, 0.55))), (0, 0), rim)
    inside = cv.vgradient(w, h, (14, 10, 12), (4, 3, 4))
    inside.alpha_composite(Image.new("RGBA", (w, h), (255, 180, 100, 0)).copy(), (0, 0))
    g = cv.radial_mask(w // 2, h // 2, 0.0, 1.0).point(lambda v: v // 4)
    inside.paste(Image.new("RGBA", (w // 2, h // 2), (255, 170, 90, 255)), (w // 4, h // 3), g)
    img.paste(inside, (0, 0), m)
    return img


def hole(w, h, label, r, setting):
    """A dark recess or niche with a stone or wooden rim; a row of them for niches."""
    if "niches" in label and w > h * 2:
        img = cv.new(w, h)
        n = 5
        for k in range(n):
            one = hole(int(w / n) - 12, h, "niche", r, setting)
            img.alpha_composite(one, (int(k * w / n) + 6, 0))
        return img
    s = Sk(w, h)
    rim = cv.shade(STONE, 0.85) if setting in ("cave", "chapel", "island") else DARK_WOOD
    rr = min(w, h) / 2 - 1 if "round" in label else min(w, h) / 6
    s.rect((0, 0, w - 1, h - 1), fill=rgba(rim), width=2, r=int(rr))
    b = max(4, min(w, h) // 9)
    s.rect((b, b, w - 1 - b, h - 1 - b), fill=(16, 12, 12, 255), width=1, r=int(max(1, rr - b)))
    return s.done()


def hatch(w, h, label, r, setting):
    """Planks set into the floor, with an iron ring."""
    s = Sk(w, h)
    s.rect((0, 0, w - 1, h - 1), fill=rgba(DARK_WOOD), width=2, r=3)
    n = max(3, int(w // 34))
    for k in range(n):
        x0 = 4 + k * (w - 8) / n
        s.rect((x0, 4, x0 + (w - 8) / n - 2, h - 5), fill=rgba(cv.shade(WOOD, 0.85 + 0.1 * (k % 2))),
               outline=rgba(cv.shade(WOOD, 0.5)), width=1)
    s.line([(6, h * 0.25), (w - 6, h * 0.25)], rgba(IRON), 4)
    s.line([(6, h * 0.75), (w - 6, h * 0.75)], rgba(IRON), 4)
    return lit(s.done(), 0.1)


def window(w, h, label, r, setting):
    s = Sk(w, h)
    fr = max(6, min(w, h) // 14)
    s.rect((0, 0, w - 1, h - 1), fill=rgba(DARK_WOOD), width=2)
    night = (30, 40, 76) if setting not in ("island", "past") else ((150, 160, 160) if setting == "island" else (150, 190, 230))
    s.rect((fr, fr, w - 1 - fr, h - 1 - fr), fill=rgba(night), width=1)
    s.line([(w / 2, fr), (w / 2, h - fr)], rgba(DARK_WOOD), fr * 0.8)
    s.line([(fr, h / 2), (w - fr, h / 2)], rgba(DARK_WOOD), fr * 0.8)
    s.rect((-2, h - fr * 1.4, w + 1, h - 1), fill=rgba(cv.shade(WOOD, 1.1)), width=2)
    img = s.done()
    gl = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    gd = ImageDraw.Draw(gl)
    gd.polygon([(w * 0.2, fr), (w * 0.32, fr), (fr, h * 0.5), (fr, h * 0.3)], fill=(255, 255, 255, 40))
    img.alpha_composite(gl)
    return img


# ---------------------------------------------------------------- locks
# The one lock a door shows: the bedroom door's plate, whose key from the other side
# the picture of the emptied keyhole hides once it is pushed out.


def keyhole(s, cx, top, head, bottom, fill):
    """A keyhole: a round head of radius head, over a slot that widens down to bottom."""
    s.ellipse((cx - head, top, cx + head, top + 2 * head), fill=fill, outline=None)
    s.poly([(cx - head * 0.55, top + head * 1.4), (cx + head * 0.55, top + head * 1.4),
            (cx + head, bottom), (cx - head, bottom)], fill, None)


def key_plate(w, h, hole=None, key=False):
    """A brass door plate with its knob and keyhole: hole (cx, top, head, bottom) places
    the keyhole (else low on the plate); with key, a key from the other side sits in it."""
    s = Sk(w, h)
    s.rect((1, 1, w - 2, h - 2), fill=rgba(BRASS), width=2, r=int(w / 2.4))
    s.rect((4, 4, w - 5, h - 5), outline=rgba(cv.shade(BRASS, 0.6)), width=1, r=int(w / 2.8))
    cx, top, head, bottom = hole or (w / 2, h * 0.52, w * 0.2, h * 0.86)
    ky = h * 0.1 if top > h * 0.4 else h * 0.9 - w * 0.64
    s.ellipse((w / 2 - w * 0.32, ky, w / 2 + w * 0.32, ky + w * 0.64), fill=rgba(cv.shade(BRASS, 1.15)), width=2)
    keyhole(s, cx, top, head, bottom, (8, 6, 6, 255))
    if key:
        # the key's shank and bit fill the hole, dull steel against the dark
        s.ellipse((cx - head * 0.8, top + head * 0.2, cx + head * 0.8, top + head * 1.8),
                  fill=(206, 206, 214, 255), outline=(70, 70, 76, 255), width=1)
        s.rect((cx - head * 0.45, top + head * 1.6, cx + head * 0.45, bottom - head * 0.3),
               fill=(176, 176, 186, 255), outline=None)
        s.ellipse((cx - head * 0.3, top + head * 0.7, cx + head * 0.3, top + head * 1.3), fill=(40, 40, 44, 255),
                  outline=None)
    return lit(s.done(), 0.12)


# ---------------------------------------------------------------- furniture and things


def table(w, h, label, r, setting):
    s = Sk(w, h)
    wood = WOOD if "stone" not in label else STONE
    top = max(10, h * 0.16)
    ty = h * 0.28
    s.poly([(w * 0.06, ty), (w * 0.94, ty), (w - 1, ty + top), (1, ty + top)], rgba(cv.shade(wood, 1.15)))
    s.rect((1, ty + top, w - 1, ty + top * 1.6), fill=rgba(cv.shade(wood, 0.8)))
    lw = max(8, w * 0.05)
    for x in (w * 0.06, w * 0.94 - lw):
        s.rect((x, ty + top * 1.6, x + lw, h - 2), fill=rgba(cv.shade(wood, 0.7)))
    if "drawers" in label or "desk" in label:
        s.rect((w * 0.55, ty + top * 1.6, w * 0.94 - lw, h * 0.72), fill=rgba(cv.shade(wood, 0.85)))
        for k in range(3):
            y0 = ty + top * 1.6 + k * (h * 0.72 - ty - top * 1.6) / 3
            s.line([(w * 0.55, y0), (w * 0.94 - lw, y0)], LINE, 2)
            s.ellipse((w * 0.73 - 3, y0 + 6, w * 0.73 + 3, y0 + 12), fill=rgba(BRASS), width=1)
    # what lies on it: a few small shapes
    for _ in range(max(2, int(w // 60))):
        x = w * 0.12 + r.random() * w * 0.7
        bw, bh = 10 + r.random() * w * 0.08, 10 + r.random() * h * 0.12
        c = cv.hsv(r.random(), 0.35, 0.55)
        if r.random() < 0.5:
            s.rect((x, ty + top * 0.5 - bh, x + bw, ty + top * 0.5), fill=rgba(c), width=1)
        else:
            s.ellipse((x, ty + top * 0.5 - bh, x + bw, ty + top * 0.5 + 2), fill=rgba(c), width=1)
    return lit(s.done(), 0.15)


def chest(w, h, label, r, setting):
    s = Sk(w, h)
    wood = (78, 80, 88) if "iron" in label else (WOOD if "canvas" not in label and "sack" not in label else (170, 150, 110))
    if "sack" in label:
        s.poly([(w * 0.15, h * 0.2), (w * 0.85, h * 0.2), (w - 2, h - 2), (2, h - 2)], rgba(wood))
        s.line([(w * 0.5, h * 0.22), (w * 0.5, h - 4)], rgba(cv.shade(wood, 0.6)), 2)
        return lit(s.done(), 0.2)
    lid = h * 0.32
    s.rect((1, lid, w - 1, h - 1), fill=rgba(wood), r=4)
    s.rect((1, 1, w - 1, lid + 4), fill=rgba(cv.shade(wood, 1.12)), r=max(4, int(lid / 2)))
    for x in (w * 0.15, w * 0.85):
        s.line([(x, 2), (x, h - 2)], rgba(IRON), max(3, w / 40))
    s.rect((w / 2 - 8, lid - 4, w / 2 + 8, lid + 16), fill=rgba(BRASS), width=1, r=2)
    if "keyholes" in label or "two" in label:
        for x in (w * 0.33, w * 0.67):
            s.ellipse((x - 4, h * 0.55, x + 4, h * 0.62), fill=(10, 8, 8, 255), outline=None)
            s.poly([(x - 2, h * 0.6), (x + 2, h * 0.6), (x + 4, h * 0.72), (x - 4, h * 0.72)], (10, 8, 8, 255), None)
    return lit(s.done(), 0.2)


def cabinet(w, h, label, r, setting):
    """A cabinet, bookshelf, pantry or chest of drawers."""
    s = Sk(w, h)
    wood = DARK_WOOD if "book" in label or "shelf" in label else WOOD
    s.rect((0, 0, w - 1, h - 1), fill=rgba(wood), r=2)
    s.rect((0, 0, w - 1, max(8, h * 0.05)), fill=rgba(cv.shade(wood, 1.2)))
    if any(k in label for k in ("book", "shelf", "shelves", "pantry", "jars", "bottle")):
        rows = max(2, int(h // 70))
        for k in range(rows):
            y0 = h * 0.06 + k * (h * 0.9) / rows
            y1 = y0 + h * 0.9 / rows
            s.rect((6, y0, w - 7, y1), fill=rgba(cv.shade(wood, 0.45)), width=1)
            x = 8
            jars = "pantry" in label or "jars" in label or "bottle" in label
            while x < w - 14:
                bw = r.randrange(5, 11) if not jars else r.randrange(14, 26)
                bh = (y1 - y0) * (0.6 + 0.3 * r.random())
                c = cv.hsv(r.random(), 0.45, 0.5 + 0.3 * r.random())
                if jars:
                    s.rect((x, y1 - bh, x + bw, y1 - 1), fill=rgba(c, 230), width=1, r=3)
                    s.rect((x - 1, y1 - bh - 4, x + bw + 1, y1 - bh + 2), fill=rgba((170, 150, 110)), width=1)
                else:
                    s.rect((x, y1 - bh, x + bw, y1 - 1), fill=rgba(c), width=1)
                x += bw + (1 if not jars else 5)
            s.rect((4, y1 - 3, w - 5, y1 + 2), fill=rgba(cv.shade(wood, 1.1)), width=1)
    else:
        rows = max(2, min(5, int(h // 45)))
        for k in range(rows):
            y0 = h * 0.08 + k * (h * 0.88) / rows
            y1 = y0 + h * 0.88 / rows - 4
            s.rect((w * 0.06, y0, w * 0.94, y1), fill=rgba(cv.shade(wood, 0.9)),
                   outline=rgba(cv.shade(wood, 0.5)), width=2, r=2)
            s.ellipse((w / 2 - 4, (y0 + y1) / 2 - 4, w / 2 + 4, (y0 + y1) / 2 + 4), fill=rgba(BRASS), width=1)
    return lit(s.done(), 0.18)


def clock(w, h, label, r, setting):
    s = Sk(w, h)
    cw = min(w, h * 0.4)
    x0 = (w - cw) / 2
    s.rect((x0, h * 0.02, x0 + cw, h - 1), fill=rgba(DARK_WOOD), r=6)
    s.rect((x0 + cw * 0.12, h * 0.36, x0 + cw * 0.88, h * 0.86), fill=rgba((30, 24, 20)), r=4)
    s.line([(w / 2, h * 0.38), (w / 2, h * 0.7)], rgba(BRASS), 2)
    s.ellipse((w / 2 - cw * 0.16, h * 0.66, w / 2 + cw * 0.16, h * 0.66 + cw * 0.32), fill=rgba(BRASS), width=1)
    fr = cw * 0.4
    cy = h * 0.05 + fr + 4
    s.ellipse((w / 2 - fr, cy - fr, w / 2 + fr, cy + fr), fill=rgba((236, 226, 200)), outline=rgba(BRASS), width=3)
    for k in range(12):
        a = k * math.pi / 6
        s.line([(w / 2 + math.cos(a) * fr * 0.8, cy + math.sin(a) * fr * 0.8),
                (w / 2 + math.cos(a) * fr * 0.92, cy + math.sin(a) * fr * 0.92)], LINE, 2)
    s.line([(w / 2, cy), (w / 2 + fr * 0.5, cy - fr * 0.3)], LINE, 3)
    s.line([(w / 2, cy), (w / 2 - fr * 0.1, cy - fr * 0.7)], LINE, 2)
    return lit(s.done(), 0.15)


def piano(w, h, label, r, setting):
    s = Sk(w, h)
    s.poly([(2, h * 0.3), (w * 0.55, h * 0.05), (w * 0.98, h * 0.2), (w * 0.98, h * 0.7), (2, h * 0.7)], (26, 20, 20, 255))
    s.rect((2, h * 0.62, w * 0.98, h * 0.74), fill=(246, 242, 230, 255), width=1)
    for k in range(1, int(w // 12)):
        x = 2 + k * 12
        s.line([(x, h * 0.62), (x, h * 0.74)], (60, 50, 40, 255), 1)
        if k % 7 not in (3, 0):
            s.rect((x - 3, h * 0.62, x + 3, h * 0.68), fill=(20, 16, 16, 255), outline=None)
    for x in (w * 0.06, w * 0.9):
        s.rect((x, h * 0.74, x + 12, h - 2), fill=(30, 24, 24, 255))
    return lit(s.done(), 0.2)


def mirror(w, h, label, r, setting):
    s = Sk(w, h)
    s.ellipse((0, 0, w - 1, h - 1), fill=rgba(BRASS), width=2)
    b = max(6, min(w, h) // 12)
    s.ellipse((b, b, w - 1 - b, h - 1 - b), fill=(120, 140, 150, 255), width=1)
    s.line([(w * 0.3, h * 0.2), (w * 0.45, h * 0.45), (w * 0.4, h * 0.6), (w * 0.6, h * 0.85)], (230, 240, 245, 255), 2)
    s.line([(w * 0.45, h * 0.45), (w * 0.7, h * 0.4)], (230, 240, 245, 255), 2)
    return s.done()


def plate(w, h, label, r, setting):
    """A brass or iron plate with rivets: locks, dials, mechanisms, panels."""
    s = Sk(w, h)
    metal = BRASS if any(k in label for k in ("brass", "lock", "ring", "dial", "carved", "gear", "sea horse")) \
        else (110, 114, 120)
    if "carved" in label or "rune" in label or "tiles" in label:
        metal = STONE
    s.rect((0, 0, w - 1, h - 1), fill=rgba(cv.shade(metal, 0.8)), width=2, r=int(min(w, h) / 8))
    s.rect((5, 5, w - 6, h - 6), fill=rgba(metal), outline=rgba(cv.shade(metal, 0.55)), width=1, r=int(min(w, h) / 10))
    for x, y in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        s.ellipse((x - 3, y - 3, x + 3, y + 3), fill=rgba(cv.shade(metal, 0.6)), width=1)
    cx, cy = w / 2, h / 2
    if "ring" in label or "dial" in label or "lock" in label or "safe" in label:
        for k, rr in enumerate((0.42, 0.3, 0.18)):
            rad = min(w, h) * rr
            s.ellipse((cx - rad, cy - rad, cx + rad, cy + rad), fill=rgba(cv.shade(metal, 0.75 + 0.12 * k)), width=2)
        s.ellipse((cx - 4, cy - 4, cx + 4, cy + 4), fill=(20, 14, 10, 255), width=1)
    elif "gear" in label or "mechanism" in label:
        rad = min(w, h) * 0.3
        s.poly(gear_outline(cx, cy, rad, 10, 0.75), rgba(cv.shade(metal, 0.85)))
        s.ellipse((cx - rad * 0.3, cy - rad * 0.3, cx + rad * 0.3, cy + rad * 0.3), fill=(30, 22, 16, 255), width=1)
    elif "tiles" in label or "rune" in label:
        n = 4
        for i in range(n):
            for j in range(3):
                x0, y0 = 8 + i * (w - 16) / n, 8 + j * (h - 16) / 3
                s.rect((x0 + 2, y0 + 2, x0 + (w - 16) / n - 2, y0 + (h - 16) / 3 - 2),
                       fill=rgba(cv.shade(metal, 1.1)), width=1, r=3)
                s.line([(x0 + 8, y0 + 8), (x0 + (w - 16) / n - 8, y0 + (h - 16) / 3 - 8)], rgba(cv.shade(metal, 0.5)), 2)
    elif "plain" not in label:
        s.rect((w * 0.2, h * 0.2, w * 0.8, h * 0.8), fill=rgba(cv.shade(metal, 0.7)), width=1, r=4)
        for k in range(3):
            y = h * 0.3 + k * h * 0.18
            s.line([(w * 0.28, y), (w * 0.72, y)], rgba(cv.shade(metal, 1.2)), 2)
    return lit(s.done(), 0.2)


def fireplace(w, h, label, r, setting):
    s = Sk(w, h)
    s.rect((0, h * 0.12, w - 1, h - 1), fill=rgba(STONE), width=2)
    s.rect((-2, h * 0.06, w + 1, h * 0.16), fill=rgba(cv.shade(STONE, 1.15)), width=2)
    s.rect((w * 0.2, h * 0.42, w * 0.8, h - 1), fill=(20, 14, 12, 255), width=2, r=int(w * 0.08))
    for k in range(4):
        y = h * 0.2 + k * h * 0.2
        s.line([(2, y), (w * 0.18, y)], rgba(cv.shade(STONE, 0.7)), 2)
        s.line([(w * 0.82, y), (w - 3, y)], rgba(cv.shade(STONE, 0.7)), 2)
    img = lit(s.done(), 0.15)
    g = cv.radial_mask(int(w * 0.5), int(h * 0.4), 0.0, 1.0).point(lambda v: v // 3)
    img.paste(Image.new("RGBA", g.size, (255, 150, 60, 255)), (int(w * 0.25), int(h * 0.58)), g)
    return img


def stone_block(w, h, label, r, setting):
    """Altar, coffin, tomb, pedestal, pillar, statue or well: dressed stone."""
    s = Sk(w, h)
    if "pillar" in label or "statue" in label or "knight" in label or "vase" in label:
        s.rect((w * 0.25, h * 0.12, w * 0.75, h - 1), fill=rgba(STONE), width=2)
        s.rect((w * 0.12, h * 0.02, w * 0.88, h * 0.14), fill=rgba(cv.shade(STONE, 1.15)), width=2)
        s.rect((w * 0.12, h * 0.88, w * 0.88, h - 1), fill=rgba(cv.shade(STONE, 0.9)), width=2)
        if "knight" in label or "statue" in label:
            s.ellipse((w * 0.36, -h * 0.02 + h * 0.02, w * 0.64, h * 0.14), fill=rgba(cv.shade(STONE, 1.05)), width=2)
        if "vase" in label:
            s.ellipse((w * 0.2, h * 0.0, w * 0.8, h * 0.16), fill=(30, 26, 24, 255), width=2)
    elif "well" in label:
        s.ellipse((0, h * 0.1, w - 1, h * 0.45), fill=rgba(cv.shade(STONE, 1.1)), width=2)
        s.rect((0, h * 0.28, w - 1, h - 1), fill=rgba(STONE), width=2, r=8)
        s.ellipse((w * 0.08, h * 0.14, w * 0.92, h * 0.41), fill=(40, 70, 96, 255), width=1)
        for k in range(3):
            y = h * 0.45 + k * h * 0.17
            s.line([(2, y), (w - 3, y)], rgba(cv.shade(STONE, 0.7)), 2)
    else:
        s.rect((0, h * 0.2, w - 1, h - 1), fill=rgba(STONE), width=2, r=4)
        s.rect((-1, h * 0.08, w, h * 0.26), fill=rgba(cv.shade(STONE, 1.15)), width=2, r=4)
        s.rect((w * 0.1, h * 0.38, w * 0.9, h * 0.85), fill=None, outline=rgba(cv.shade(STONE, 0.7)), width=2)
    return lit(s.done(), 0.2)


def machine(w, h, label, r, setting):
    """An engine, pump, machine, gramophone or power box: iron and brass parts."""
    s = Sk(w, h)
    if "gramophone" in label:
        s.rect((w * 0.1, h * 0.55, w * 0.9, h - 1), fill=rgba(WOOD), width=2, r=4)
        s.poly([(w * 0.45, h * 0.55), (w * 0.55, h * 0.55), (w * 0.95, h * 0.02), (w * 0.55, h * 0.1)], rgba(BRASS))
        return lit(s.done(), 0.2)
    if "pole" in label or "box" in label:
        s.rect((w * 0.1, h * 0.1, w * 0.9, h * 0.9), fill=(110, 116, 120, 255), width=2, r=4)
        s.rect((w * 0.2, h * 0.2, w * 0.8, h * 0.8), fill=(90, 96, 100, 255), width=1)
        s.poly([(w * 0.45, h * 0.3), (w * 0.6, h * 0.3), (w * 0.5, h * 0.5), (w * 0.62, h * 0.5), (w * 0.4, h * 0.72),
                (w * 0.48, h * 0.54), (w * 0.38, h * 0.54)], (230, 200, 40, 255), None)
        return lit(s.done(), 0.2)
    s.rect((w * 0.05, h * 0.3, w * 0.95, h - 1), fill=rgba(IRON), width=2, r=8)
    s.rect((w * 0.15, h * 0.1, w * 0.55, h * 0.4), fill=rgba(cv.shade(IRON, 1.3)), width=2, r=6)
    for k in range(4):
        x = w * 0.2 + k * w * 0.18
        s.ellipse((x - 8, h * 0.55, x + 8, h * 0.55 + 16), fill=rgba(BRASS), width=1)
    s.line([(w * 0.55, h * 0.25), (w * 0.85, h * 0.25), (w * 0.85, h * 0.35)], rgba((90, 90, 96)), 8)
    return lit(s.done(), 0.2)


def boat(w, h, label, r, setting):
    s = Sk(w, h)
    s.poly([(2, h * 0.45), (w - 2, h * 0.4), (w * 0.85, h * 0.85), (w * 0.12, h * 0.85)], rgba((200, 196, 186)))
    s.rect((w * 0.04, h * 0.45, w * 0.96, h * 0.52), fill=rgba((40, 90, 140)), outline=None)
    s.rect((w * 0.3, h * 0.2, w * 0.6, h * 0.44), fill=rgba(WOOD), width=2, r=4)
    s.rect((w * 0.35, h * 0.25, w * 0.55, h * 0.34), fill=(60, 80, 100, 255), width=1)
    return lit(s.done(), 0.2)


def car(w, h, label, r, setting):
    s = Sk(w, h)
    body = (90, 30, 36)
    s.poly([(2, h * 0.45), (w * 0.25, h * 0.42), (w * 0.35, h * 0.12), (w * 0.8, h * 0.12), (w * 0.95, h * 0.42),
            (w - 2, h * 0.5), (w - 2, h * 0.78), (2, h * 0.78)], rgba(body))
    s.poly([(w * 0.38, h * 0.16), (w * 0.62, h * 0.16), (w * 0.62, h * 0.4), (w * 0.3, h * 0.4)], (60, 80, 110, 255))
    s.poly([(w * 0.66, h * 0.16), (w * 0.78, h * 0.16), (w * 0.9, h * 0.4), (w * 0.66, h * 0.4)], (60, 80, 110, 255))
    for x in (w * 0.18, w * 0.78):
        s.ellipse((x - h * 0.16, h * 0.62, x + h * 0.16, h * 0.94), fill=(20, 20, 22, 255), width=2)
        s.ellipse((x - h * 0.07, h * 0.71, x + h * 0.07, h * 0.85), fill=(150, 150, 156, 255), width=1)
    if "trunk" in label:
        s.poly([(2, h * 0.45), (w * 0.2, h * 0.45), (w * 0.18, h * 0.02), (2, h * 0.1)], rgba(cv.shade(body, 1.2)))
        s.rect((4, h * 0.46, w * 0.22, h * 0.7), fill=(24, 18, 16, 255), width=1)
    return lit(s.done(), 0.25)


def hedge(w, h, label, r, setting):
    """A wall of leaves; a maze shows its dark way in."""
    img = cv.new(w, h)
    s = Sk(w, h)
    s.rect((0, h * 0.05, w - 1, h - 1), fill=rgba(cv.shade(LEAF, 0.7)), width=2, r=int(min(w, h) * 0.08))
    for _ in range(int(w * h / 900) + 10):
        x, y = r.random() * w, h * 0.04 + r.random() * h * 0.94
        sz = 6 + r.random() * min(w, h) * 0.08
        s.ellipse((x - sz, y - sz, x + sz, y + sz), fill=rgba(cv.shade(LEAF, 0.6 + 0.6 * r.random())), outline=None)
    img.alpha_composite(s.done())
    if "maze" in label or "door" in label or "greenhouse" in label:
        gw, gh = int(w * 0.28), int(h * 0.62)
        gap = beyond(gw, gh, "garden")
        m = Image.new("L", (gw, gh), 0)
        ImageDraw.Draw(m).rounded_rectangle((0, 0, gw, gh + 20), radius=gw // 3, fill=255)
        img.paste(gap, ((w - gw) // 2, h - gh), m)
    return img


def trees(w, h, label, r, setting):
    s = Sk(w, h)
    n = max(1, int(w // 120))
    for k in range(n):
        cx = (k + 0.5) * w / n + (r.random() - 0.5) * 20
        s.rect((cx - 6, h * 0.5, cx + 6, h - 1), fill=rgba((60, 44, 30)), width=1)
        for _ in range(8):
            x = cx + (r.random() - 0.5) * w / n * 0.8
            y = h * 0.1 + r.random() * h * 0.45
            sz = w / n * (0.15 + 0.12 * r.random())
            s.ellipse((x - sz, y - sz, x + sz, y + sz), fill=rgba(cv.shade(LEAF, 0.6 + 0.5 * r.random())), outline=None)
    return s.done()


def rocks(w, h, label, r, setting):
    """Rubble, boulders, loose stones or a brick patch."""
    s = Sk(w, h)
    if "brick" in label:
        rows = 4
        bh = h / rows
        for row in range(rows):
            x = -(row % 2) * w / 6
            while x < w:
                s.rect((x + 1, row * bh + 1, x + w / 3 - 1, (row + 1) * bh - 1),
                       fill=rgba(cv.shade((150, 70, 50), 0.75 + 0.35 * r.random())), outline=rgba((70, 40, 30)), width=1)
                x += w / 3
        return s.done()
    n = max(5, int(w * h / 1400))
    for k in range(n):
        t = k / n
        sz = min(w, h) * (0.12 + 0.2 * r.random())
        x = r.random() * (w - sz)
        y = h - sz * 0.8 - (1 - t) * 0 - r.random() * (h - sz) * (1 - t * 0.3)
        y = max(0, min(h - sz * 0.75, y))
        pts = [(x + sz * 0.5 + math.cos(a) * sz * 0.5 * (0.8 + 0.2 * r.random()),
                y + sz * 0.4 + math.sin(a) * sz * 0.4 * (0.8 + 0.2 * r.random())) for a in
               [i * math.pi / 4 for i in range(8)]]
        s.poly(pts, rgba(cv.shade(STONE, 0.6 + 0.5 * r.random())), LINE, 1.5)
    if "board" in label or "blocked" in label:
        for k in range(3):
            y = h * (0.2 + 0.25 * k)
            s.poly([(2, y), (w - 2, y + (k - 1) * 14), (w - 2, y + (k - 1) * 14 + 14), (2, y + 14)], rgba(WOOD))
    return lit(s.done(), 0.2)


def water(w, h, label, r, setting):
    img = cv.new(w, h)
    sea = cv.vgradient(w, h, (30, 60, 90), (16, 34, 56))
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w, h), radius=min(w, h) // 4, fill=255)
    m = m.filter(ImageFilter.GaussianBlur(4))
    img.paste(sea, (0, 0), m)
    d = ImageDraw.Draw(img)
    for _ in range(max(4, w * h // 3000)):
        x, y = r.randrange(6, max(7, w - 40)), r.randrange(6, max(7, h - 6))
        d.line((x, y, x + r.randrange(12, 40), y), fill=(130, 170, 200, 180), width=2)
    if "bridge" in label or "footbridge" in label:
        s = Sk(w, h)
        for side in (0, 1):
            x0 = 0 if side == 0 else w * 0.72
            s.poly([(x0, h * 0.4), (x0 + w * 0.28, h * 0.42 + (12 if side == 0 else -12)),
                    (x0 + w * 0.28, h * 0.52), (x0, h * 0.5)], rgba(WOOD))
            s.line([(x0 + w * 0.05, h * 0.5), (x0 + w * 0.05, h * 0.85)], rgba(DARK_WOOD), 6)
        img.alpha_composite(s.done())
    return img


def lens(w, h, label, r, setting):
    s = Sk(w, h)
    s.ellipse((0, 0, w - 1, h - 1), fill=rgba(BRASS), width=3)
    b = max(10, min(w, h) // 14)
    s.ellipse((b, b, w - 1 - b, h - 1 - b), fill=(90, 96, 90, 255), width=2)
    img = s.done()
    smear = cv.clouds(w, h, cv.seed_of(label), 6).point(lambda v: v // 2)
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).ellipse((b, b, w - b, h - b), fill=255)
    from PIL import ImageChops
    img.paste(Image.new("RGBA", (w, h), (120, 110, 90, 255)), (0, 0), ImageChops.multiply(smear, m))
    return img


def soil(w, h, label, r, setting):
    s = Sk(w, h)
    s.rect((0, 0, w - 1, h - 1), fill=rgba((92, 70, 46)), outline=rgba(STONE), width=6, r=10)
    for _ in range(int(w * h / 600)):
        x, y = 8 + r.random() * (w - 16), 8 + r.random() * (h - 16)
        s.line([(x, y), (x + 6 + r.random() * 10, y + (r.random() - 0.5) * 6)], rgba((62, 46, 30)), 2)
    return s.done()


def portrait(w, h, label, r, setting):
    s = Sk(w, h)
    s.rect((0, 0, w - 1, h - 1), fill=rgba(BRASS), width=2)
    b = max(8, min(w, h) // 12)
    s.rect((b, b, w - 1 - b, h - 1 - b), fill=rgba((60, 50, 56)), width=1)
    cx = w / 2
    s.ellipse((cx - w * 0.14, h * 0.2, cx + w * 0.14, h * 0.5), fill=rgba((200, 170, 140)), width=1)
    s.poly([(cx - w * 0.3, h - b), (cx - w * 0.2, h * 0.55), (cx + w * 0.2, h * 0.55), (cx + w * 0.3, h - b)],
           rgba((40, 36, 50)), None)
    return lit(s.done(), 0.15)


def case_glass(w, h, label, r, setting):
    s = Sk(w, h)
    s.rect((0, h * 0.7, w - 1, h - 1), fill=rgba(DARK_WOOD), width=2)
    s.rect((2, 2, w - 3, h * 0.7), fill=(170, 200, 210, 60), outline=rgba(BRASS), width=3)
    s.line([(w * 0.2, h * 0.1), (w * 0.05, h * 0.4)], (255, 255, 255, 120), 3)
    return s.done()


def signpost(w, h, label, r, setting):
    s = Sk(w, h)
    s.rect((w / 2 - 6, h * 0.1, w / 2 + 6, h - 1), fill=rgba(DARK_WOOD), width=2)
    s.poly([(w * 0.1, h * 0.15), (w * 0.8, h * 0.15), (w * 0.95, h * 0.22), (w * 0.8, h * 0.29), (w * 0.1, h * 0.29)],
           rgba(WOOD))
    s.poly([(w * 0.9, h * 0.36), (w * 0.2, h * 0.36), (w * 0.05, h * 0.43), (w * 0.2, h * 0.5), (w * 0.9, h * 0.5)],
           rgba(WOOD))
    return lit(s.done(), 0.2)


def thing(w, h, label, r, setting):
    """Something the other painters do not know: one of the object drawings."""
    import icons
    shape, _ = icons.pick_shape(label)
    if not shape or min(w, h) < 24:
        return None
    sz = min(w, h)
    img = cv.new(w, h)
    img.alpha_composite(icons.draw_object(sz, sz, label, "", None, rim=True), ((w - sz) // 2, (h - sz) // 2))
    return img


# Words of a description -> painter. The first row whose word the label holds decides.
PAINTERS = [
    (("blocked",), rocks),
    (("lens",), lens),
    (("portrait", "picture panel", "painting"), portrait),
    (("display case", "glass case", "glass display"), case_glass),
    (("signpost",), signpost),
    (("window",), window),
    (("stair", "staircase", "steps"), stairs),
    (("drain cover", "manhole"), manhole),
    (("grate", "drain"), grate),
    (("gate", "fence", "bars", "railing"), gate),
    (("trapdoor", "hatch", "pontoon", "planks"), hatch),
    (("tunnel",), tunnel),
    (("doorway", "corridor", "passage", "arch", "entrance", "opening", "doors open"), arch),
    (("door",), door),
    (("sockets",), plate),
    (("recess", "hole", "keyhole", "niche", "gap", "hollow", "seat", "socket"), hole),
    (("dumbwaiter", "lift"), hole),
    (("stone-shaped hollow",), hole),
    (("path", "road", "track"), path),
    (("footbridge", "bridge", "river", "water", "sea", "pond", "sewer", "pool", "stream"), water),
    (("maze", "hedge", "vine"), hedge),
    (("tree", "plant", "bush", "flower"), trees),
    (("soil", "flower bed"), soil),
    (("rubble", "brick", "rock", "boulder", "driftwood", "wreckage"), rocks),
    (("fireplace", "hearth", "mantel"), fireplace),
    (("altar", "coffin", "tomb", "pedestal", "pillar", "statue", "knight", "stone vase", "well", "basin",
      "fountain"), stone_block),
    (("clock",), clock),
    (("piano", "keyboard", "keys"), piano),
    (("mirror",), mirror),
    (("car", "trunk"), car),
    (("boat", "motorboat"), boat),
    (("engine", "pump", "machine", "gramophone", "pole", "power box"), machine),
    (("bookshelf", "bookcase", "shelf", "shelves", "pantry", "cabinet", "drawer", "wardrobe", "cupboard"), cabinet),
    (("chest", "box", "crate", "sack", "case"), chest),
    (("table", "desk", "workbench", "bench", "counter", "stand", "shelter"), table),
    (("lock", "dial", "mechanism", "panel", "plate", "tiles", "frame", "safe", "cipher"), plate),
    (("clutter", "junk", "heap", "pews"), rocks),
]


def painter_for(label):
    for words, f in PAINTERS:
        if any(re.search(r"\b%s(s|es)?\b" % re.escape(w), label) for w in words):
            return f
    return None


# ---------------------------------------------------------------- what stands behind the ways


def facade(w, h, kind, r):
    """The wall of a building, a rock face or a garden wall that doors and windows sit in."""
    s = Sk(w, h)
    if kind in ("hut", "chapel", "house"):
        wall = {"hut": (104, 80, 58), "chapel": (140, 134, 122), "house": (150, 140, 126)}[kind]
        roof = h * (0.28 if kind != "house" else 0.12)
        if kind == "house":
            s.rect((0, roof, w - 1, h - 1), fill=rgba(wall))
            s.poly([(-4, roof + 2), (w * 0.5, 0), (w + 4, roof + 2)], rgba((70, 56, 52)))
            for x in (w * 0.06, w * 0.86):
                s.rect((x, roof, x + w * 0.08, h - 1), fill=rgba(cv.shade(wall, 1.12)))
        else:
            s.rect((w * 0.04, roof, w * 0.96, h - 1), fill=rgba(wall))
            s.poly([(-4, roof + 4), (w * 0.5, 0), (w + 4, roof + 4)], rgba((70, 50, 36) if kind == "hut" else (90, 86, 80)))
        if kind == "hut":
            for k in range(int(h // 26)):
                y = roof + k * 26
                s.line([(w * 0.04, y), (w * 0.96, y)], rgba(cv.shade(wall, 0.6)), 2)
        else:
            for k in range(int((h - roof) // 36)):
                y = roof + k * 36
                s.line([(w * 0.04 if kind == "chapel" else 0, y), (w * 0.96 if kind == "chapel" else w, y)],
                       rgba(cv.shade(wall, 0.75)), 2)
                for x in range(int((k % 2) * 40), int(w), 80):
                    s.line([(x, y), (x, y + 36)], rgba(cv.shade(wall, 0.75)), 2)
    elif kind == "wall":
        wall = (112, 104, 96)
        s.rect((0, h * 0.1, w - 1, h - 1), fill=rgba(wall), outline=None)
        s.rect((0, 0, w - 1, h * 0.12), fill=rgba(cv.shade(wall, 1.2)), outline=None)
        for k in range(int(h // 30)):
            y = h * 0.12 + k * 30
            s.line([(0, y), (w, y)], rgba(cv.shade(wall, 0.7)), 2)
            for x in range(int((k % 2) * 35), int(w), 70):
                s.line([(x, y), (x, y + 30)], rgba(cv.shade(wall, 0.7)), 2)
    elif kind in ("cliff", "ruin"):
        pts = [(0, h)]
        for k in range(11):
            t = k / 10
            top = h * (0.1 + 0.25 * r.random()) if kind == "cliff" else h * (0.05 + 0.35 * abs(math.sin(t * 5.3)))
            pts.append((t * w, top))
        pts.append((w, h))
        s.poly(pts, rgba((96, 90, 84) if kind == "cliff" else (120, 114, 104)))
        for _ in range(int(w * h / 6000)):
            x, y = r.random() * w, h * 0.3 + r.random() * h * 0.65
            s.line([(x, y), (x + 10 + r.random() * 30, y + (r.random() - 0.5) * 16)], rgba((60, 56, 52)), 2)
    elif kind == "river":
        return water(w, h, "river", r, "island")
    elif kind == "brass":
        return plate(w, h, "brass plain", r, "closeup")
    elif kind == "box":
        return plate(w, h, "plain", r, "closeup")
    elif kind == "mirror":
        return mirror(w, h, "mirror", r, "closeup")
    elif kind == "piano":
        s.rect((0, 0, w - 1, h - 1), fill=(22, 18, 18, 255), r=18)
        s.rect((w * 0.2, h * 0.04, w * 0.8, h * 0.44), fill=(40, 32, 30, 255), outline=rgba(BRASS), width=2, r=6)
        s.rect((w * 0.04, h * 0.58, w * 0.96, h * 0.62), fill=(60, 50, 46, 255), outline=None)
    return lit(s.done(), 0.2)


# Scene -> what stands behind its doors and windows: (kind, box).
FACADES = {
    0: [("wall", (215, 300, 850, 525))],
    3: [("house", (300, 40, 1080, 562))],
    39: [("cliff", (880, 140, 1280, 500))],
    42: [("hut", (560, 70, 1060, 440))],
    52: [("wall", (120, 380, 1160, 525))],
    53: [("chapel", (190, 150, 560, 580))],
    55: [("river", (0, 372, 1280, 522))],
    56: [("ruin", (380, 60, 820, 440))],
    # close-ups: the thing looked at fills the picture
    13: [("brass", (210, 130, 890, 530))],
    22: [("box", (560, 110, 830, 540))],
    33: [("mirror", (440, 40, 940, 540))],
    34: [("piano", (380, 90, 920, 540))],
}
