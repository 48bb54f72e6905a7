"""Drawing helpers shared by every painter: fonts, colours, gradients, soft shapes,
text, and the encoders that turn a picture into the bytes of its file type."""

import io
import math
import random
import zlib
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import words

# The words painted into pictures share the family of the game's own font (Nimbus
# Sans Narrow): the full-width cut, as pictures have the room.
FONT_DIR = "/usr/share/fonts/opentype/urw-base35/"
FONT_FILES = {
    "regular": "NimbusSans-Regular.otf",
    "bold": "NimbusSans-Bold.otf",
    "heavy": "NimbusSans-Bold.otf",
}

# The pack's palette: dusk blues, old paper, brass and moss.
INK = (34, 28, 24)
PAPER = (236, 222, 190)
PAPER_DARK = (205, 184, 144)
BRASS = (201, 160, 72)
BRASS_DARK = (120, 88, 34)
NIGHT = (22, 30, 52)
MOSS = (88, 120, 70)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def seed_of(text):
    """A stable number for a name, the same on every run and machine."""
    return zlib.crc32(text.encode("utf-8"))


def rng(text):
    return random.Random(seed_of(text))


@lru_cache(maxsize=64)
def font(size, weight="bold"):
    return ImageFont.truetype(FONT_DIR + FONT_FILES[weight], size)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1) version of an RGB colour."""
    if f <= 1:
        return tuple(int(v * f) for v in c[:3])
    return mix(c[:3], (255, 255, 255), min(1.0, f - 1))


def hsv(h, s, v):
    import colorsys
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255))


def new(w, h, color=(0, 0, 0, 0)):
    if len(color) == 3:
        color = color + (255,)
    return Image.new("RGBA", (w, h), color)


def vgradient(w, h, top, bottom):
    mask = Image.linear_gradient("L").resize((w, h))
    return Image.composite(new(w, h, bottom), new(w, h, top), mask)


def hgradient(w, h, left, right):
    mask = Image.linear_gradient("L").rotate(90, expand=True).transpose(Image.FLIP_LEFT_RIGHT).resize((w, h))
    return Image.composite(new(w, h, right), new(w, h, left), mask)


def radial_mask(w, h, inner=0.0, outer=1.0):
    """255 in the middle fading to 0 at the ellipse touching the edges."""
    g = Image.radial_gradient("L").resize((w, h))
    lut = []
    for v in range(256):
        d = v / 180.0  # 0 at centre, about 1 at the ellipse touching the edges
        if d <= inner:
            lut.append(255)
        elif d >= outer:
            lut.append(0)
        else:
            lut.append(int(255 * (1 - (d - inner) / (outer - inner))))
    return g.point(lut)


def clouds(w, h, seed, cells=12, blur=0):
    """Smooth deterministic value noise, an 'L' picture of w x h."""
    r = random.Random(seed)
    cw = max(2, cells)
    ch = max(2, int(cells * h / max(1, w)) + 1)
    small = Image.new("L", (cw, ch))
    small.putdata([r.randrange(256) for _ in range(cw * ch)])
    big = small.resize((w, h), Image.BICUBIC)
    if blur:
        big = big.filter(ImageFilter.GaussianBlur(blur))
    return big


def tint_noise(img, seed, strength=0.18, cells=14):
    """Lays a soft light/dark mottling over a picture, like uneven paint."""
    w, h = img.size
    n = clouds(w, h, seed, cells)
    light = Image.new("RGBA", (w, h), (255, 255, 240, 255))
    dark = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    up = n.point(lambda v: int(max(0, v - 128) * 2 * strength))
    down = n.point(lambda v: int(max(0, 128 - v) * 2 * strength))
    out = Image.composite(light, img, up)
    out = Image.composite(dark, out, down)
    out.putalpha(img.getchannel("A"))
    return out


def vignette(img, strength=0.55):
    w, h = img.size
    m = radial_mask(w, h, 0.55, 1.35).point(lambda v: int((255 - v) * strength))
    dark = new(w, h, (0, 0, 0))
    out = Image.composite(dark, img, m)
    out.putalpha(img.getchannel("A"))
    return out


class Pen:
    """Draws in a 0..100 square mapped onto a supersampled canvas, so that shapes
    written once come out smooth at any size."""

    def __init__(self, w, h, ss=4, box=None):
        self.ss = ss
        self.img = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)
        bx, by, bw, bh = box if box else (0, 0, w, h)
        self.ox, self.oy = bx * ss, by * ss
        self.sx, self.sy = bw * ss / 100.0, bh * ss / 100.0

    def p(self, x, y):
        return (self.ox + x * self.sx, self.oy + y * self.sy)

    def pts(self, pts):
        return [self.p(x, y) for x, y in pts]

    def wid(self, v):
        return max(1, int(v * (self.sx + self.sy) / 2))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.d.ellipse([self.p(x0, y0), self.p(x1, y1)], fill=fill, outline=outline,
                       width=self.wid(width) if outline else 0)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, r=0):
        box = [self.p(x0, y0), self.p(x1, y1)]
        if r:
            self.d.rounded_rectangle(box, radius=self.wid(r), fill=fill, outline=outline,
                                     width=self.wid(width) if outline else 0)
        else:
            self.d.rectangle(box, fill=fill, outline=outline, width=self.wid(width) if outline else 0)

    def poly(self, pts, fill=None, outline=None, width=0):
        self.d.polygon(self.pts(pts), fill=fill)
        if outline:
            self.line(list(pts) + [pts[0]], outline, width)

    def line(self, pts, color, width=2):
        self.d.line(self.pts(pts), fill=color, width=self.wid(width), joint="curve")

    def arc(self, x0, y0, x1, y1, a0, a1, color, width=2):
        self.d.arc([self.p(x0, y0), self.p(x1, y1)], a0, a1, fill=color, width=self.wid(width))

    def pieslice(self, x0, y0, x1, y1, a0, a1, fill):
        self.d.pieslice([self.p(x0, y0), self.p(x1, y1)], a0, a1, fill=fill)

    def text(self, x, y, s, size, color, weight="bold", anchor="mm"):
        f = font(max(6, int(size * (self.sx + self.sy) / 2)), weight)
        self.d.text(self.p(x, y), s, font=f, fill=color, anchor=anchor)

    def done(self):
        w, h = self.img.size
        small = self.img.convert("RGBa").resize((w // self.ss, h // self.ss), Image.LANCZOS)
        return small.convert("RGBA")


def outline_alpha(img, grow=2, color=(20, 14, 10), soft=1.2):
    """Adds a dark rim under a cut-out picture so it reads on any background."""
    a = img.getchannel("A")
    rim = a.filter(ImageFilter.MaxFilter(grow * 2 + 1)).filter(ImageFilter.GaussianBlur(soft))
    base = Image.new("RGBA", img.size, color + (0,))
    base.putalpha(rim)
    return Image.alpha_composite(base, img)


def text_size(s, f):
    l, t, r, b = f.getbbox(s)
    return r - l, b - t


def fit_font(s, max_w, size, weight="bold", min_size=9):
    while size > min_size and text_size(s, font(size, weight))[0] > max_w:
        size -= 1
    f = font(size, weight)
    words.room(s, text_size(s, f)[0], max_w)
    return f


def text(img, xy, s, f, fill=WHITE, anchor="mm", shadow=True, stroke=0, stroke_fill=BLACK):
    d = ImageDraw.Draw(img)
    if shadow:
        sx, sy = xy[0] + max(1, f.size // 16), xy[1] + max(1, f.size // 16)
        d.text((sx, sy), s, font=f, fill=(0, 0, 0, 170), anchor=anchor)
    d.text(xy, s, font=f, fill=fill, anchor=anchor, stroke_width=stroke, stroke_fill=stroke_fill)


def wrap(s, f, max_w):
    lines, cur = [], ""
    for w in s.split():
        words.room(w, text_size(w, f)[0], max_w)
        t = (cur + " " + w).strip()
        if text_size(t, f)[0] <= max_w or not cur:
            cur = t
        else:
            lines.append(cur)
            cur = w
    if cur:
        lines.append(cur)
    return lines


def panel(w, h, fill=PAPER, border=BRASS, radius=16, width=4, alpha=255, inner=True):
    """A rounded board with a brass rim: the frame of every window and box."""
    pen = Pen(w, h, ss=2)
    pen.d.rounded_rectangle([(0, 0), (w * 2 - 1, h * 2 - 1)], radius=radius * 2,
                            fill=shade(border, 0.55) + (alpha,))
    pen.d.rounded_rectangle([(width, width), (w * 2 - 1 - width, h * 2 - 1 - width)],
                            radius=radius * 2 - width, fill=border + (alpha,))
    pen.d.rounded_rectangle([(width * 2.5, width * 2.5), (w * 2 - 1 - width * 2.5, h * 2 - 1 - width * 2.5)],
                            radius=max(2, radius * 2 - width * 2), fill=fill + (alpha,))
    img = pen.done()
    if inner and w > 40 and h > 40:
        g = vgradient(w, h, (255, 255, 255), (0, 0, 0))
        m = Image.new("L", (w, h), 0)
        ImageDraw.Draw(m).rounded_rectangle([(width * 1.25 + 1, width * 1.25 + 1), (w - width * 1.25 - 2, h - width * 1.25 - 2)],
                                           radius=max(1, radius - width), fill=28)
        img = Image.composite(g, img, m).convert("RGBA")
        img.putalpha(pen.done().getchannel("A"))
    return img


def paste(dst, src, xy):
    """Alpha-composites src onto dst at integer xy (may be partly outside)."""
    x, y = int(xy[0]), int(xy[1])
    dst.alpha_composite(src.crop((max(0, -x), max(0, -y), src.width, src.height)), (max(0, x), max(0, y)))


def arrow_points(direction, cx, cy, size):
    """A fat arrow polygon pointing up / right / down / left (0..3)."""
    s = size
    up = [(0, -s), (s * 0.8, -s * 0.1), (s * 0.32, -s * 0.1), (s * 0.32, s),
          (-s * 0.32, s), (-s * 0.32, -s * 0.1), (-s * 0.8, -s * 0.1)]
    a = [0, 90, 180, 270][direction % 4] * math.pi / 180
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in up]


def strip(frames, w, h):
    """Lays equal cells left to right, top to bottom, at most 2048 pixels wide."""
    n = len(frames)
    cols = max(1, min(n, 2048 // w))
    rows = (n + cols - 1) // cols
    out = Image.new("RGBA", (cols * w, rows * h), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        out.paste(f.convert("RGBA"), ((i % cols) * w, (i // cols) * h))
    return out


def encode(img, name):
    """The bytes of a picture in the format its file name says."""
    ext = name.rsplit(".", 1)[-1].lower()
    buf = io.BytesIO()
    if ext == "jpg" or ext == "jpeg":
        rgb = img.convert("RGBA")
        base = Image.new("RGBA", rgb.size, (0, 0, 0, 255))
        base.alpha_composite(rgb)
        base.convert("RGB").save(buf, "JPEG", quality=88, optimize=False, progressive=False)
    elif ext == "bmp":
        img.convert("RGB").save(buf, "BMP")
    else:
        img.convert("RGBA").save(buf, "PNG", compress_level=6)
    return buf.getvalue()
