"""Frame strips and frame sequences: markers, glints, flames, the explosion and the
animated parts of the interface. Each painter returns the list of frames."""

import math

from PIL import Image, ImageDraw, ImageFilter

import canvas as cv
from words import _


def _glow(w, h, color, strength=1.0, inner=0.0):
    m = cv.radial_mask(w, h, inner, 1.0).point(lambda v: int(min(255, v * strength)))
    img = Image.new("RGBA", (w, h), color + (0,))
    img.putalpha(m)
    return img


def _star(w, h, cx, cy, rad, color, thin=0.18, rot=0.0):
    pen = cv.Pen(w, h, ss=3, box=(0, 0, w, h))
    pts = []
    for i in range(8):
        a = rot + i * math.pi / 4
        r = rad if i % 2 == 0 else rad * thin
        pts.append(((cx + r * math.cos(a)) * 100 / w, (cy + r * math.sin(a)) * 100 / h))
    pen.poly(pts, fill=color + (255,))
    return pen.done()


def sparkle(w, h, n):
    frames = []
    for i in range(n):
        t = math.sin(math.pi * (i + 0.5) / (n - 1)) if i < n - 1 else 0.05
        img = _glow(w, h, (255, 240, 180), 0.8 * t)
        img.alpha_composite(_star(w, h, w / 2, h / 2, w * 0.46 * max(0.15, t), (255, 255, 230), 0.16, i * 0.15))
        frames.append(img)
    return frames


def glint(w, h, n):
    frames = []
    for i in range(n):
        t = math.sin(math.pi * i / max(1, n - 2)) if i < n - 1 else 0.0
        img = _glow(w, h, (255, 230, 160), 0.9 * t, 0.0)
        if t > 0.02:
            img.alpha_composite(_star(w, h, w / 2, h / 2, w * 0.48 * t, (255, 252, 220), 0.1, i * 0.08))
        frames.append(img)
    return frames


def marker(w, h, i, n):
    """The marker of a hidden-object scene: a magnifying glass with a pulsing halo."""
    t = 0.5 + 0.5 * math.sin(2 * math.pi * i / (n - 1))
    img = _glow(w, h, (255, 220, 140), 0.5 + 0.5 * t)
    pen = cv.Pen(w, h, ss=3)
    pen.ellipse(18, 14, 66, 62, outline=(255, 236, 190, 255), width=7)
    pen.ellipse(24, 20, 60, 56, fill=(170, 210, 255, 110))
    pen.line([(58, 56), (84, 84)], (255, 236, 190, 255), 11)
    img.alpha_composite(pen.done())
    return img


def explosion(w, h, n):
    frames = []
    for i in range(n):
        t = i / (n - 1)
        img = cv.new(w, h)
        fire = max(0.0, 1 - t * 1.4)
        size = int(w * (0.25 + 0.75 * min(1, t * 2.2)))
        if fire > 0:
            core = _glow(size, size, (255, 200, 90), 2.2 * fire)
            img.alpha_composite(core, ((w - size) // 2, (h - size) // 2))
            inner = max(8, int(size * 0.5))
            img.alpha_composite(_glow(inner, inner, (255, 250, 220), 2.0 * fire), ((w - inner) // 2, (h - inner) // 2))
        smoke = min(1.0, t * 1.6) * (1 - t)
        if smoke > 0.02:
            r = cv.rng("smoke%d" % i)
            for k in range(7):
                a = k * 2 * math.pi / 7 + t
                rr = size * 0.32
                s = int(size * 0.42)
                cx, cy = w / 2 + rr * math.cos(a), h / 2 + rr * math.sin(a)
                g = _glow(s, s, (90, 80, 76), 1.4 * smoke)
                img.alpha_composite(g, (int(cx - s / 2), int(cy - s / 2)))
        frames.append(img)
    return frames


def fireflies(w, h, n):
    frames = []
    dots = [(cv.rng("ff%d" % k).random(), k) for k in range(7)]
    for i in range(n):
        img = cv.new(w, h)
        for ph, k in dots:
            a = 2 * math.pi * (i / n + ph)
            x = w / 2 + w * 0.36 * math.sin(a * (1 + k % 3))
            y = h / 2 + h * 0.32 * math.cos(a * (1 + (k + 1) % 2) + k)
            s = 26
            b = 0.6 + 0.4 * math.sin(a * 3 + k)
            img.alpha_composite(_glow(s, s, (220, 255, 140), 1.6 * b), (int(x - s / 2), int(y - s / 2)))
        frames.append(img)
    return frames


def belt(w, h, n):
    frames = []
    for i in range(n):
        img = cv.new(w, h)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle((w * 0.15, 0, w * 0.85, h - 1), radius=int(w * 0.3), fill=(50, 40, 34, 255))
        off = int(i * 24 / n * 2) % 24
        for y in range(-24, h + 24, 24):
            d.line((w * 0.2, y + off, w * 0.8, y + off + 8), fill=(110, 96, 80, 255), width=4)
        frames.append(img)
    return frames


def lamp(w, h, n):
    frames = []
    for i in range(n):
        a = 0.25 * math.sin(2 * math.pi * i / n)
        img = cv.new(w, h)
        px, py = w / 2, 0
        lx, ly = px + math.sin(a) * h * 0.55, py + math.cos(a) * h * 0.55
        img.alpha_composite(_glow(70, 70, (255, 210, 120), 1.2), (int(lx - 35), int(ly - 20)))
        d = ImageDraw.Draw(img)
        d.line((px, py, lx, ly), fill=(40, 30, 24, 255), width=3)
        d.polygon([(lx - 22, ly + 20), (lx + 22, ly + 20), (lx + 10, ly), (lx - 10, ly)], fill=(80, 60, 40, 255))
        d.ellipse((lx - 8, ly + 14, lx + 8, ly + 30), fill=(255, 236, 160, 255))
        frames.append(img)
    return frames


def spider(w, h, n):
    frames = []
    for i in range(n):
        y = (h - 60) * (0.5 - 0.5 * math.cos(2 * math.pi * i / n))
        img = cv.new(w, h)
        d = ImageDraw.Draw(img)
        d.line((w / 2, 0, w / 2, y + 20), fill=(230, 230, 236, 200), width=1)
        pen = cv.Pen(w, 60, ss=3)
        for k in range(4):
            yy = 30 + k * 10
            pen.line([(50, 50), (14, yy - 10), (6, yy + 12)], (20, 20, 20, 255), 4)
            pen.line([(50, 50), (86, yy - 10), (94, yy + 12)], (20, 20, 20, 255), 4)
        pen.ellipse(34, 30, 66, 74, fill=(30, 26, 26, 255))
        img.alpha_composite(pen.done(), (0, int(y)))
        frames.append(img)
    return frames


def dust(w, h, n):
    frames = []
    r = cv.rng("dust")
    motes = [(r.random() * w, r.random() * h, r.random()) for _ in range(22)]
    for i in range(n):
        img = cv.new(w, h)
        d = ImageDraw.Draw(img)
        for x, y, ph in motes:
            yy = (y + i * h / n * 0.6) % h
            xx = x + 6 * math.sin(2 * math.pi * (i / n + ph))
            a = int(110 + 90 * math.sin(2 * math.pi * (i / n + ph)))
            d.ellipse((xx - 1.6, yy - 1.6, xx + 1.6, yy + 1.6), fill=(255, 246, 220, a))
        frames.append(img.filter(ImageFilter.GaussianBlur(0.5)))
    return frames


def flame(w, h, i, n, cx=None, base=None, fw=None, fh=None, seed="f"):
    cx = w / 2 if cx is None else cx
    base = h if base is None else base
    fw = w * 0.8 if fw is None else fw
    fh = h * 0.9 if fh is None else fh
    r = cv.rng("%s%d" % (seed, i))
    sway = math.sin(2 * math.pi * i / n) * fw * 0.12 + (r.random() - 0.5) * fw * 0.08
    tall = fh * (0.85 + 0.15 * r.random())
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    for k, (c, s) in enumerate((((240, 90, 20), 1.0), ((255, 170, 40), 0.72), ((255, 240, 170), 0.42))):
        hw, ht = fw / 2 * s, tall * s
        pts = [(cx - hw, base), (cx - hw * 0.8, base - ht * 0.45), (cx + sway * s, base - ht),
               (cx + hw * 0.8, base - ht * 0.45), (cx + hw, base)]
        d.polygon(pts, fill=c + (230,))
    return img.filter(ImageFilter.GaussianBlur(max(0.6, fw / 30)))


def torch(w, h, n):
    return [flame(w, h, i, n, seed="torch") for i in range(n)]


def curtain(w, h, i, n):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    ph = 2 * math.pi * i / n
    for x in range(w):
        off = 8 * math.sin(x * 0.12 + ph) * (1 + x / w)
        c = cv.shade((130, 30, 40), 0.7 + 0.3 * math.sin(x * 0.12 + ph))
        d.line((x, 0, x + off * 0.3, h - 1 - abs(off)), fill=c + (255,))
    d.rectangle((0, 0, w, 10), fill=(150, 110, 50, 255))
    return img


def tarpaulin(w, h, i, n):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    ph = 2 * math.pi * i / n
    pts_top = [(x, 10 + 6 * math.sin(x * 0.05 + ph)) for x in range(0, w + 1, 10)]
    pts_bot = [(x, h - 10 - 14 * math.sin(x * 0.04 + ph * 1.3) * x / w) for x in range(w, -1, -10)]
    d.polygon(pts_top + pts_bot, fill=(70, 96, 70, 255))
    for x in range(0, w, 30):
        d.line((x, 10 + 6 * math.sin(x * 0.05 + ph), x + 6, h - 14), fill=(50, 70, 50, 255), width=2)
    return img


def fireplace(w, h, i, n):
    img = cv.new(w, h)
    for k, cx in enumerate((w * 0.25, w * 0.5, w * 0.75)):
        img.alpha_composite(flame(w, h, i + k * 5, n, cx=cx, base=h - 14, fw=w * 0.34, fh=h * (0.7 + 0.2 * (k % 2)), seed="fp%d" % k))
    d = ImageDraw.Draw(img)
    d.rectangle((w * 0.1, h - 16, w * 0.9, h - 4), fill=(60, 36, 24, 255))
    return img


def candles(w, h, i, n):
    img = cv.new(w, h)
    d = ImageDraw.Draw(img)
    for k, cx in enumerate((w * 0.22, w * 0.5, w * 0.78)):
        top = h * (0.45 + 0.08 * (k % 2))
        img.alpha_composite(_glow(40, 40, (255, 220, 130), 1.0), (int(cx - 20), int(top - 34)))
        img.alpha_composite(flame(w, h, i + k * 3, n, cx=cx, base=top, fw=12, fh=30, seed="c%d" % k))
        d.rectangle((cx - 8, top, cx + 8, h), fill=(244, 236, 210, 255))
    return img


def beam(w, h, i, n):
    img = cv.new(w, h)
    a = 2 * math.pi * i / (n - 1)
    layer = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(layer)
    cx, cy = w / 2, h / 2
    for da, alpha in ((0.0, 170), (0.12, 90)):
        pts = [(cx, cy)]
        for s in (-1, 1):
            aa = a + s * (0.18 + da)
            pts.append((cx + w * math.cos(aa), cy + h * math.sin(aa)))
        d.polygon(pts, fill=alpha)
    layer = layer.filter(ImageFilter.GaussianBlur(4))
    img = Image.new("RGBA", (w, h), (255, 246, 200, 0))
    img.putalpha(layer)
    img.alpha_composite(_glow(30, 30, (255, 255, 230), 2.0), (int(cx - 15), int(cy - 15)))
    return img


def cube(w, h, i, n):
    img = _glow(w, h, (120, 220, 255), 0.6)
    a = 2 * math.pi * i / (n - 1)
    pts3 = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    def proj(p):
        x, y, z = p
        x, z = x * math.cos(a) - z * math.sin(a), x * math.sin(a) + z * math.cos(a)
        y, z = y * math.cos(0.5) - z * math.sin(0.5), y * math.sin(0.5) + z * math.cos(0.5)
        return (w / 2 + x * w * 0.22, h / 2 + y * h * 0.22)
    d = ImageDraw.Draw(img)
    for p in pts3:
        for q in pts3:
            if sum(1 for k in range(3) if p[k] != q[k]) == 1 and p < q:
                d.line((proj(p), proj(q)), fill=(200, 245, 255, 255), width=3)
    return img


def cursor_spark(w, h, n):
    frames = []
    for i in range(n):
        t = i / (n - 1)
        img = cv.new(w, h)
        d = ImageDraw.Draw(img)
        cx, cy = w / 2, 10
        for k in range(10):
            a = k * 2 * math.pi / 10 + 0.3
            r = 4 + t * 26
            x, y = cx + r * math.cos(a), cy + 4 + r * math.sin(a) * 0.8 + t * t * 20
            s = 3.5 * (1 - t) + 0.5
            d.ellipse((x - s, y - s, x + s, y + s), fill=(255, 236, 160, int(255 * (1 - t * 0.8))))
        frames.append(img)
    return frames


def ring_flash(w, h, n, color=(255, 240, 150)):
    frames = []
    for i in range(n):
        t = i / (n - 1)
        img = cv.new(w, h)
        pen = cv.Pen(w, h, ss=2)
        r = 10 + 38 * t
        pen.ellipse(50 - r, 50 - r, 50 + r, 50 + r, outline=color + (int(255 * (1 - t)),), width=6 * (1 - t) + 1)
        img.alpha_composite(_glow(w, h, color, 1.2 * (1 - t)))
        img.alpha_composite(pen.done())
        frames.append(img)
    return frames


def hint_flash(w, h, n, color=(255, 240, 150)):
    """The hint over a hidden object: two thick bright rings close in on it and
    four pointers aim at it; everything stays bright until the last few frames,
    so that half a second is enough to see where."""
    frames = []
    for i in range(n):
        t = i / (n - 1)
        fade = 1.0 if t < 0.8 else (1 - t) / 0.2
        alpha = int(255 * fade)
        img = cv.new(w, h)
        pen = cv.Pen(w, h, ss=2)
        # Rings with a dark edge show on light and dark scenes alike and leave the
        # object in the middle to be seen.
        r = 46 - 22 * t
        pen.ellipse(50 - r, 50 - r, 50 + r, 50 + r, outline=(40, 20, 0, alpha), width=9)
        pen.ellipse(50 - r, 50 - r, 50 + r, 50 + r, outline=color + (alpha,), width=6)
        pen.ellipse(50 - r + 7, 50 - r + 7, 50 + r - 7, 50 + r - 7, outline=(255, 255, 255, alpha), width=2)
        tip = r + 2
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            cx, cy = math.cos(ang), math.sin(ang)
            px, py = -cy, cx
            pts = [(50 + cx * tip, 50 + cy * tip), (50 + cx * (tip + 14) + px * 7, 50 + cy * (tip + 14) + py * 7),
                   (50 + cx * (tip + 14) - px * 7, 50 + cy * (tip + 14) - py * 7)]
            pen.poly(pts, fill=(255, 90, 40, alpha), outline=(40, 20, 0, alpha))
        img.alpha_composite(pen.done())
        frames.append(img)
    return frames


def puff(w, h, n):
    frames = []
    for i in range(n):
        t = i / (n - 1)
        img = cv.new(w, h)
        for k in range(6):
            a = k * math.pi / 3 + t
            rr = w * 0.18 * t + 6
            s = int(w * (0.3 + 0.3 * t))
            cx, cy = w / 2 + rr * math.cos(a), h / 2 + rr * math.sin(a)
            img.alpha_composite(_glow(s, s, (230, 220, 255), 1.3 * (1 - t)), (int(cx - s / 2), int(cy - s / 2)))
        frames.append(img)
    return frames


def compass(w, h, n):
    frames = []
    for i in range(n):
        a = 2 * math.pi * i / (n - 1)
        pen = cv.Pen(w, h, ss=3)
        pen.ellipse(6, 8, 94, 92, fill=(120, 86, 40, 255))
        pen.ellipse(12, 14, 88, 86, fill=(236, 224, 190, 255))
        for k in range(8):
            b = k * math.pi / 4
            pen.line([(50 + 30 * math.cos(b), 50 + 30 * math.sin(b)), (50 + 36 * math.cos(b), 50 + 36 * math.sin(b))],
                     (90, 70, 40, 255), 2)
        pen.text(50, 22, "N", 10, (120, 30, 30, 255))
        tip = (50 + 30 * math.sin(a), 50 - 30 * math.cos(a))
        tail = (50 - 24 * math.sin(a), 50 + 24 * math.cos(a))
        side = (50 + 6 * math.cos(a), 50 + 6 * math.sin(a))
        side2 = (50 - 6 * math.cos(a), 50 - 6 * math.sin(a))
        pen.poly([tip, side, tail, side2], fill=(190, 40, 40, 255))
        pen.poly([tail, side, side2], fill=(60, 60, 70, 255))
        pen.ellipse(46, 46, 54, 54, fill=(201, 160, 72, 255))
        frames.append(pen.done())
    return frames


def journal_button(w, h, n):
    frames = []
    for i in range(n):
        t = i / (n - 1)
        pen = cv.Pen(w, h, ss=3, box=(0, 0, 70, 100))
        pen.rect(8, 10, 92, 92, fill=(110, 40, 34, 255), r=6)
        pen.rect(14, 14, 88, 86, fill=(236, 222, 190, 255), r=3)
        open_w = 36 * (1 - t)
        pen.poly([(50, 14), (50 + open_w, 16), (50 + open_w, 86), (50, 86)], fill=(140, 50, 40, 255))
        pen.line([(50, 14), (50, 86)], (60, 30, 20, 255), 2)
        for k in range(4):
            pen.line([(20, 30 + k * 12), (44, 30 + k * 12)], (120, 100, 80, 255), 1.5)
        frames.append(pen.done())
    return frames


def crystal_frame(w, h, color, fill=1.0, turn=0.0):
    pen = cv.Pen(w, h, ss=3)
    sx = abs(math.cos(turn)) * 0.7 + 0.3
    def X(v):
        return 50 + (v - 50) * sx
    body = [(X(50), 4), (X(90), 30), (X(76), 96), (X(24), 96), (X(10), 30)]
    pen.poly(body, fill=cv.shade(color, 0.35) + (255,))
    if fill > 0:
        top = 96 - 92 * fill
        clip = cv.Pen(w, h, ss=3)
        clip.poly(body, fill=color + (255,))
        lit = clip.done()
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).rectangle((0, int(top * h / 100), w, h), fill=255)
        base = pen.done()
        base.paste(lit, (0, 0), Image.composite(lit.getchannel("A"), Image.new("L", (w, h), 0), mask))
        img = base
    else:
        img = pen.done()
    hl = cv.Pen(w, h, ss=3)
    hl.poly([(X(50), 6), (X(58), 30), (X(50), 90), (X(42), 30)], fill=(255, 255, 255, 90))
    hl.line(body + [body[0]], (255, 255, 255, 200), 2)
    img.alpha_composite(hl.done())
    return img


def crystal_spin(w, h, n, color):
    return [crystal_frame(w, h, color, 1.0, math.pi * i / n) for i in range(n)]


def crystal_fill(w, h, n, color):
    """Charging frames stop well short of the top, so only the last, lit and
    sparkling, looks full: a crystal that looks full always answers a press."""
    frames = [crystal_frame(w, h, color, 0.7 * i / (n - 2)) for i in range(n - 1)]
    bright = tuple(min(255, c + 70) for c in color)
    full = crystal_frame(w, h, bright, 1.0)
    sparkle = cv.Pen(w, h, ss=3)
    for cx, cy, r in ((34, 22, 9), (60, 62, 7), (44, 84, 5)):
        sparkle.poly([(cx, cy - r * 1.6), (cx + r * 0.35, cy - r * 0.35), (cx + r * 1.6, cy), (cx + r * 0.35, cy + r * 0.35),
                      (cx, cy + r * 1.6), (cx - r * 0.35, cy + r * 0.35), (cx - r * 1.6, cy), (cx - r * 0.35, cy - r * 0.35)],
                     fill=(255, 255, 255, 235))
    full.alpha_composite(sparkle.done())
    return frames + [full]


def label_glow(w, h, n, word):
    frames = []
    for i in range(n):
        t = 0.5 + 0.5 * math.sin(2 * math.pi * i / n)
        img = cv.new(w, h)
        f = cv.fit_font(word, w - 4, h - 4, "heavy", 8)
        d = ImageDraw.Draw(img)
        glow = cv.new(w, h)
        ImageDraw.Draw(glow).text((w / 2, h / 2), word, font=f, fill=(255, 220, 120, int(200 * t)), anchor="mm",
                                  stroke_width=3, stroke_fill=(255, 200, 80, int(160 * t)))
        img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(1.5)))
        d.text((w / 2, h / 2), word, font=f, fill=(255, 250, 225, 255), anchor="mm")
        frames.append(img)
    return frames


def sequence_frame(folder, w, h, i, n):
    return {
        "hospot": lambda: marker(w, h, i, n),
        "curtain": lambda: curtain(w, h, i, n),
        "tarpaulin": lambda: tarpaulin(w, h, i, n),
        "fireplaceLR": lambda: fireplace(w, h, i, n),
        "candles": lambda: candles(w, h, i, n),
        "far": lambda: beam(w, h, i, n),
        "cub": lambda: cube(w, h, i, n),
    }[folder]()


STRIPS = {
    "star.png": lambda w, h, n: sparkle(w, h, n),
    "star3.png": lambda w, h, n: glint(w, h, n),
    "explosion.png": explosion,
    "fireflies_gate.png": fireflies,
    "belt_1.png": belt,
    "belt_2.png": belt,
    "lamp1.png": lamp,
    "spider.png": spider,
    "dust.png": dust,
    "torch.png": torch,
    "fxHint.png": lambda w, h, n: hint_flash(w, h, n, (255, 240, 150)),
    "fxJournal.png": lambda w, h, n: ring_flash(w, h, n, (170, 255, 170)),
    "spoof.png": puff,
    "cursorspark.png": cursor_spark,
    "busola.png": compass,
    "journal.png": journal_button,
    "bluespin.png": lambda w, h, n: crystal_spin(w, h, n, (80, 150, 255)),
    "yellowspin.png": lambda w, h, n: crystal_spin(w, h, n, (250, 210, 60)),
    "magentaspin.png": lambda w, h, n: crystal_spin(w, h, n, (230, 70, 220)),
    "bluefill.png": lambda w, h, n: crystal_fill(w, h, n, (80, 150, 255)),
    "yellowfill.png": lambda w, h, n: crystal_fill(w, h, n, (250, 210, 60)),
    "menuanimation.png": lambda w, h, n: label_glow(w, h, n, _("MENU")),
    "hintanimation.png": lambda w, h, n: label_glow(w, h, n, _("HINT")),
    "skipanimation.png": lambda w, h, n: label_glow(w, h, n, _("SKIP")),
    "timeanimation.png": lambda w, h, n: label_glow(w, h, n, _("TIME")),
}
