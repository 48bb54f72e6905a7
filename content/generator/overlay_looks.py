"""The pictures the game lays over a scene when the player changes something in it,
and what the scene's background shows under them.

Every overlay is one of:
- an opening ("open"): a door, lid, hatch or drawer that the player opened; the
  background shows the thing closed, the overlay shows the hole behind it;
- a cover ("cover"): something that is there until the player removes it (loose
  bricks, vines, a fuse in its clips); the background shows what lies under it, so
  that taking it away leaves a visible gap;
- a piece ("piece"): something the player puts in place (a gearwheel, a ruby, a
  lamp); the background shows its empty seat, a dark print of its shape;
- a few drawings of their own (the crane, the rope, the lamp light, whole screens).

No overlay carries words: what changed shows by its look."""

import math
import re
from dataclasses import dataclass, field

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import canvas as cv
import icons
import state

W, H = 1280, 768

WOOD = (104, 72, 44)
IRON = (62, 64, 72)
STONE = (132, 126, 116)
EARTH = (86, 62, 40)
DARK = (12, 9, 14)
WARM = (255, 206, 130)


@dataclass
class Look:
    kind: str                 # open, cover, piece, own
    style: str = ""           # how it is drawn (see the painters below)
    caption: str = ""         # a short name of the change (not painted: scenes carry no words)
    under: str = ""           # what the background shows under it ("" nothing)
    word: str = ""            # the object word for pieces (picks the drawing)
    color: tuple = None       # main colour, when the drawing takes one
    box: tuple = None         # part of the picture the thing fills (x0, y0, x1, y1), pixels
    extra: dict = field(default_factory=dict)


# Overlays whose file names carry no position: where the game draws them.
PLACED = {
    "houseEntranceOpen.jpg": (586, 169), "secretdoor.jpg": (509, 307), "giveciBackyard.png": (675, 270),
    "cristale_masinarie.png": (433, 182), "cristale_masinarie_03.png": (837, 179),
    "cristale_masinarie_13.png": (821, 413), "main_hall2_night.jpg": (0, 0), "afterExplosion.jpg": (0, 0),
    "spyglassClean.jpg": (0, 0), "lamplight.png": (0, 0), "spiderWebs.png": (0, 0),
}

LOOKS = {
    # scene 0, front gate
    "bricks_376_430.png": Look("cover", "bricks", under="hole"),
    "gateopen_837_73.png": Look("open", "gate", "open"),
    # scene 1, road
    "open_box_353_388.jpg": Look("open", "box"),
    # scene 3, front door
    "fragment_1_697x382.png": Look("piece", "stone_out", word=1, under="hollow"),
    "fragment_2_703x392.png": Look("piece", "stone_in", word=1),
    "houseEntranceOpen.jpg": Look("open", "door", "open"),
    # scene 9, dining room today
    "diningLocker_917_315.png": Look("open", "cabinet"),
    # scene 10, dining room long ago
    "vaza1_346_133.png": Look("cover", "vase", under="shelf"),
    "vaza2_391_133.png": Look("piece", "vase_fallen", word="vase", color=(226, 232, 244)),
    # scene 12, fireplace: the trophies stand at the bottom of their pictures
    "tr_boatshed_600_63.png": Look("piece", "bottom", word=20, under="seat"),
    "tr_greenhouse_702_122.png": Look("piece", "bottom", word=21, under="seat"),
    "tr_office_476_79.png": Look("piece", "bottom", word=22, under="seat"),
    "tr_bedroom2_800_82.png": Look("piece", "bottom", word=24, under="seat"),
    "tr_373_126.png": Look("piece", "bottom", word=25, under="seat"),
    "fireplace_open_444_377.png": Look("open", "hatch", "compartment open", color=STONE),
    # scene 13, office door mechanism
    "a_268_221.png": Look("piece", word=4, under="seat"),
    "b_402_408.png": Look("piece", word=5, under="seat"),
    "c_589_173.png": Look("piece", word=6, under="seat"),
    "d_754_303.png": Look("piece", word=7, under="seat"),
    # scene 14, office
    "secretdoor.jpg": Look("open", "door", "secret door", color=(86, 58, 36)),
    # scene 15, backyard
    "giveciBackyard.png": Look("own", "broken_pots", "broken", under="pots"),
    # scene 16, maze entrance: the two halves meet in the pillar's crest
    "haf1_275_408.png": Look("piece", "half", word=17, box=(0, 0, 60, 76),
                             under="seat"),
    "half2_285_406.png": Look("piece", "half", word=18, box=(-10, 2, 50, 78),
                              under="seat"),
    "shield_341_403.png": Look("cover", "stone_lid", under="niche"),
    # scene 17, beach stairs (drawn above the animations)
    "crane_746_18.png": Look("own", "crane"),
    "tree_447_270.png": Look("cover", "tree"),
    "spyglass_546_396.png": Look("own", "spyglass"),
    "rope_696_17.png": Look("own", "rope"),
    "lever_crane_1041_350.png": Look("own", "lever", extra={"angle": -35}),
    "tree_up_439_20.png": Look("own", "tree_up"),
    "maneta2_1039_351.jpg": Look("own", "lever", extra={"angle": 40}),
    # scene 18, greenhouse entrance: three layers of vines, one cut per blow
    "vines1_626x293.png": Look("cover", "vines", color=(58, 86, 40)),
    "vines2_637x506.png": Look("cover", "vines", color=(96, 80, 40)),
    "vines3_647x435.png": Look("cover", "vines", color=(70, 120, 50)),
    # scene 19, kitchen
    "kitchenLift_928_244.png": Look("open", "hatch", "lift open", color=WOOD),
    # scene 20, greenhouse
    "stone_786_341.png": Look("cover", "stone", under="split_stone"),
    # scene 22, road fusebox
    "fuse_set_622_172.png": Look("cover", "fuse", under="clips"),
    # The pliers' rule cuts the blue wire first, the red one second, both anywhere in
    # (641..756, 377..491): in that area only the blue wire shows, the red one runs
    # behind it; above the area the two come down apart from the fuse (see WIRES_22).
    "bluecut_667_332.png": Look("cover", "wire", color=(60, 110, 230), under="cut_wires", extra={"wire": "blue"}),
    "red_cut_634_332.png": Look("cover", "wire", color=(210, 40, 40), extra={"wire": "red"}),
    # scene 23, gardenshed extension
    "panel_open_416_119.jpg": Look("open", "panel", "panel open", color=(96, 100, 106)),
    "fusein_500_214.jpg": Look("piece", word=14),
    "disc_288_437.jpg": Look("piece", "disc", word=23),
    "open_door_886_398.jpg": Look("own", "recess_door"),
    # scene 26, second floor
    "newspaper_a_484_471.jpg": Look("piece", "paper", word=15),
    "keyhole_475_187.jpg": Look("own", "keyhole"),
    "newspaper_b_484_470.jpg": Look("piece", "paper_key", word=15),
    # scene 28, the chest: the dial strip and the switch are drawn by their own painters
    "lock_266_69.png": Look("own", "lock_plate"),
    # scene 33, mirror
    "gardenshed_mirrormap_647_296.png": Look("cover", "map_in_crack", under="crack"),
    # scene 34, piano: dark gaps where keys are missing; the keys lie under them
    "clapa1_452_406.png": Look("cover", "key_gap", under="keyboard"),
    "clapa2_550_408.png": Look("cover", "key_gap", under="piano_key"),
    "clapa4_679_409.png": Look("cover", "key_gap", under="piano_key"),
    "clapa2_476_408.png": Look("cover", "key_gap", under="piano_key"),
    "trapa_590_136.png": Look("open", "lid", "lid open", color=(70, 44, 30)),
    # scene 38, library shelf
    "corkscrew_467_280.png": Look("own", "cork_out"),
    # scene 39, cave entrance
    "cave_entranceOpen_1008_280.png": Look("open", "slab", "open", color=STONE),
    # scene 41, island beach
    "galeata_ponton_434_415.png": Look("cover", "thing", extra={"word": 53}),
    # scene 42, outside hut
    "seagul_474_452.png": Look("cover", "thing", under="blank", extra={"word": "seagull", "color": (236, 236, 240)}),
    # scene 43, inside hut
    "trapa_beci_672_490.png": Look("open", "lid", "open", color=WOOD),
    "lamp_964_40.png": Look("own", "hung_lamp"),
    "inel_1002_484.png": Look("piece", word=61, under="seat"),
    "inel_2_1104_485.png": Look("piece", word=62, under="seat"),
    "lamplight.png": Look("own", "lamplight", extra={"at": (994, 150)}),
    # scene 47, chessboard
    "chessboard_546_257.png": Look("open", "drawer", "drawer open", color=(120, 84, 50), under="checkers"),
    "chessQueen_634_143.png": Look("piece", word=32, under="seat"),
    # scene 48, maze centre
    "capac_827_521.png": Look("own", "cover_aside"),
    "apa_307_318.jpg": Look("own", "fountain"),
    # scene 49, sewer
    "canal_deschis_411_120.png": Look("own", "grate_open"),
    "faucet_maze_619_276.png": Look("piece", word=37, under="seat"),
    # scene 52, cemetery entrance
    "rose_196_397.png": Look("piece", word=74),
    "manerSabie_721_439.png": Look("piece", word=72, under="seat"),
    "lamaSabie_737_466.png": Look("own", "blade", under="seat"),
    "openGate_497_283.png": Look("open", "gate", "open"),
    # scene 53, chapel
    "opening_309_396.png": Look("open", "door", "cleared", color=STONE),
    # scene 54, boat engine
    "hose_616_263.png": Look("piece", word=41, under="seat"),
    "wire_623_182.png": Look("piece", word=42, under="seat"),
    "crocodil_724_186.png": Look("piece", word=43, under="seat"),
    "funnel_423_196.png": Look("piece", word=40, under="seat"),
    # scene 55, river
    "planksRiver_620_353.png": Look("own", "bridge"),
    # scene 56, catacombs entrance
    "s1_569_442.png": Look("piece", word=55, under="socket"),
    "s2_547_485.png": Look("piece", word=59, under="socket"),
    "s3_591_487.png": Look("piece", word=75, under="socket"),
    # scene 57, catacombs hall
    "dinamita_hol_779_374.jpg": Look("piece", word=78),
    # scene 58, catacombs room
    "capac_sicriu_547_434.jpg": Look("open", "slab", "lid moved", color=STONE),
    # scene 59, catacombs room 2
    "fence_580_311.jpg": Look("cover", "fence"),
    # scene 60, portrait
    "closeupPicture_508_100.png": Look("open", "cut", "cut open", color=(170, 140, 100)),
    # scene 62, blue bedroom door: the empty socket until the handle is fitted
    "handle_453_139.png": Look("cover", "socket", under="handle"),
    # scene 63, jewelry box
    "ruby_left_541_331.png": Look("piece", word=47, under="seat"),
    "ruby_right_666_339.png": Look("piece", word=48, under="seat"),
    "capac_cutie_538_129.png": Look("open", "lid", "open", color=(150, 60, 70)),
    # scene 64, clock
    "open_clock_360_53.png": Look("open", "clock", "case open", color=(110, 70, 40)),
    # scene 66, pontoon
    "galeata_closeup_497_157.png": Look("cover", "thing", box=(83, 73, 193, 189), extra={"word": 53}),
    "scanduri_taiate_475_140.png": Look("open", "cut", "sawn off", color=(150, 110, 70), extra={"water": True}),
    # scene 67, hut window
    "window_key_691_311.png": Look("cover", "thing", extra={"word": 54}),
    # scene 68, hut chest
    "cutie_sabie_423_181.png": Look("open", "lid", "open", color=WOOD),
    "key_left_485_320.png": Look("piece", "key_in", word=69, under="keyhole"),
    "key_right_583_299.png": Look("piece", "key_in", word=71, under="keyhole"),
    "taietura_cufar_767_287.png": Look("open", "cut", "cut", color=(190, 170, 120)),
    # scene 70, chapel interior
    "open_altar_355_376.png": Look("open", "lid", "open", color=STONE),
    # scene 71, chapel flowers
    "hole_480_253.png": Look("open", "hole", "dug", color=EARTH),
    "seeds_554_339.png": Look("piece", word=65),
    "hole2_517_308.png": Look("own", "filled_hole"),
    # scene 73, catacombs sewer
    "cruce_fier_537_276.png": Look("cover", "under_water", extra={"word": 79}),
    # scene 74, hut table: the baton, sulphur and fuse go where the table shows their places
    "dynamite_563_372.png": Look("piece", word=77, under="seat"),
    "sulf_410_154.png": Look("piece", word=66, under="seat"),
    "fitil_620_234.png": Look("piece", word=76, under="seat"),
    # scene 77, library glass case
    "cut_glass_471_337.png": Look("open", "glass_cut", "glass cut"),
    # scene 80, cave tunnel
    "piston_655_465.png": Look("piece", word=89, under="seat"),
    "roata_712_404.png": Look("piece", word=87, under="seat"),
    "torta_250_364.png": Look("own", "torch", under="seat"),
    "bolovan_766_322.png": Look("own", "boulder_aside", under="boulder"),
    "water_167_476.png": Look("cover", "water", under="dry_floor"),
    # scene 81, cave tunnel 2
    "gratii_227_253.jpg": Look("own", "bars_melted"),
    # scene 82, workbench
    "lamp_left_481_95.png": Look("own", "lit_bulb", under="seat"),
    "lamp_right_650_85.png": Look("own", "lit_bulb", under="seat"),
    "sertar_365_315.png": Look("open", "drawer", "drawer open", color=WOOD),
    # scene 84, machinery
    "cristale_masinarie.png": Look("piece", word=38, under="seat"),
    "cristale_masinarie_03.png": Look("piece", word=94, under="seat"),
    "cristale_masinarie_13.png": Look("piece", word=81, under="seat"),
}


def stem(name):
    return name.rsplit("/", 1)[-1]


# The two wires of the road fusebox (scene 22), in layout pixels. The pliers' rule
# (641..756, 377..491) cuts the blue one at the first press and the red one at the
# second: inside it only the blue wire may show, so there the red one runs right
# behind it (BUNDLE); the two come apart above the area, each from the fuse's clip
# (RED_TOP, BLUE_TOP, meeting at the area's top edge), and below it, where both go
# into the grommet at the box's foot (below the overlays, never cut).
WIRE_AREA_22 = (641, 377, 756, 491)
RED_TOP = [(657, 334), (660, 349), (668, 363), (682, 374)]
BLUE_TOP = [(692, 334), (703, 348), (697, 364), (682, 374)]
BUNDLE = [(682, 374), (690, 400), (684, 428), (692, 458), (696, 491)]
WIRES_FOOT = [(696, 491), (700, 508), (698, 522)]
RED, BLUE = (210, 40, 40), (60, 110, 230)


def _wire(sk, pts, color, width, ox=0, oy=0):
    pts = [(x - ox, y - oy) for x, y in pts]
    sk.line(pts, (20, 16, 14, 255), width + 3)
    sk.line(pts, rgba(color), width)
    sk.line([(x - 1, y) for x, y in pts], rgba(cv.shade(color, 1.4)), max(1, width // 4))


def _fray(sk, at, toward, ox=0, oy=0):
    """The bare copper of a cut end at `at`, sticking out towards `toward`."""
    x, y = at[0] - ox, at[1] - oy
    dx, dy = toward[0] - at[0], toward[1] - at[1]
    n = math.hypot(dx, dy) or 1
    dx, dy = dx / n * 5, dy / n * 5
    for k in (-0.4, 0, 0.4):
        sk.line([(x, y), (x + dx - dy * k, y + dy + dx * k)], (220, 140, 60, 255), 1.5)


def _blue_stroke(w, h, ox, oy):
    """Where the blue wire's picture is opaque, as a mask of w x h at (ox, oy)."""
    m = Image.new("L", (w * 3, h * 3), 0)
    d = ImageDraw.Draw(m)
    for pts in (BLUE_TOP, BUNDLE):
        d.line([((x - ox) * 3, (y - oy) * 3) for x, y in pts], fill=255, width=13 * 3, joint="curve")
    return m.resize((w, h), Image.LANCZOS)


def position(name):
    """Where the game draws the overlay: the position its name ends with, or the one
    the game gives it."""
    s = stem(name)
    if s in PLACED:
        return PLACED[s]
    m = re.search(r"_(\d{1,5})[_x](\d{1,5})\.\w+$", s)
    return (int(m.group(1)), int(m.group(2))) if m else (0, 0)


def overlays_of(scene):
    """(stem, look, x, y, w, h) of every listed overlay of a scene, in list order."""
    out = []
    for e in state.PICTURES:
        s = stem(e.name)
        if e.section == "scene %d" % scene and s in LOOKS and e.cells == 1:
            x, y = position(e.name)
            out.append((s, LOOKS[s], x, y, e.w, e.h))
    return out


def scene_of(e):
    return int(e.section.split()[1]) if e.section.startswith("scene ") else -1


# ---------------------------------------------------------------- small tools


class Sketch:
    """Pixel coordinates on a supersampled canvas."""

    def __init__(self, w, h, ss=3):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def poly(self, pts, fill, outline=None, width=1):
        self.d.polygon(self._p(pts), fill=fill)
        if outline:
            self.line(list(pts) + [pts[0]], outline, width)

    def rect(self, box, fill=None, outline=None, width=1, r=0):
        x0, y0, x1, y1 = box
        b = [(x0 * self.ss, y0 * self.ss), (x1 * self.ss, y1 * self.ss)]
        if r:
            self.d.rounded_rectangle(b, radius=r * self.ss, fill=fill, outline=outline,
                                     width=width * self.ss if outline else 0)
        else:
            self.d.rectangle(b, fill=fill, outline=outline, width=width * self.ss if outline else 0)

    def ellipse(self, box, fill=None, outline=None, width=1):
        x0, y0, x1, y1 = box
        self.d.ellipse([(x0 * self.ss, y0 * self.ss), (x1 * self.ss, y1 * self.ss)], fill=fill, outline=outline,
                       width=width * self.ss if outline else 0)

    def line(self, pts, fill, width=2):
        self.d.line(self._p(pts), fill=fill, width=max(1, int(width * self.ss)), joint="curve")

    def done(self):
        w, h = self.img.size
        return self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS).convert("RGBA")


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def glow(w, h, color=WARM, strength=0.45, inner=0.0, outer=1.0):
    m = cv.radial_mask(w, h, inner, outer).point(lambda v: int(v * strength))
    img = Image.new("RGBA", (w, h), rgba(color, 0))
    img.putalpha(m)
    return img


LINE = (24, 18, 14, 255)  # the outline the scenes' things are drawn with


def leaf(sk, x, y, ang, size, fill, line=LINE):
    """A pointed leaf growing from (x, y) towards the angle ang (radians), with its rib."""
    ca, sa = math.cos(ang), math.sin(ang)

    def at(t, side):
        return (x + ca * size * t - sa * size * side, y + sa * size * t + ca * size * side)
    sk.poly([at(0, 0), at(0.25, 0.2), at(0.6, 0.2), at(1, 0), at(0.6, -0.2), at(0.25, -0.2)], fill, line, 1)
    sk.line([at(0.1, 0), at(0.85, 0)], rgba(cv.shade(fill, 0.7)), 1)


def wavy(r, x0, y0, x1, y1, amp, step=14):
    """Points of a line from (x0, y0) to (x1, y1) that winds to both sides by amp."""
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / step))
    ph, fr = r.uniform(0, 6.3), r.uniform(0.25, 0.5)
    nx, ny = -(y1 - y0), x1 - x0
    ln = math.hypot(nx, ny) or 1
    return [(x0 + (x1 - x0) * k / n + nx / ln * amp * math.sin(ph + k * fr),
             y0 + (y1 - y0) * k / n + ny / ln * amp * math.sin(ph + k * fr)) for k in range(n + 1)]


def woody(sk, pts, width, color):
    """A woody stem: dark rim, its colour, a light streak along its top."""
    sk.line(pts, LINE, width + 3)
    sk.line(pts, rgba(color), width)
    sk.line([(x, y - width * 0.25) for x, y in pts], rgba(cv.shade(color, 1.3)), max(1, width * 0.3))


def crown(sk, cx, cy, rx, ry, r, color, n=40, size=16):
    """A crown of leaves: many leaves pointing out from the middle, the dark ones first."""
    leaves = []
    for _ in range(n):
        a = r.uniform(0, 2 * math.pi)
        d = r.random() ** 0.6
        leaves.append((cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d, a + r.uniform(-0.6, 0.6),
                       size * r.uniform(0.8, 1.2), 0.6 + 0.6 * d * (0.6 + 0.4 * -math.sin(a))))
    for x, y, a, sz, light in sorted(leaves, key=lambda v: v[4]):
        leaf(sk, x, y, a, sz, rgba(cv.shade(color, light)))


def cavity(w, h, light=WARM, strength=0.42):
    """The dark inside of something opened, lit a little from the middle."""
    img = cv.vgradient(w, h, (26, 20, 24), DARK)
    img.alpha_composite(glow(w, h, light, strength))
    return img


def shaped(img, mask):
    """img cut to a mask ('L')."""
    out = img.copy()
    out.putalpha(ImageChops.multiply(img.getchannel("A"), mask))
    return out


def mask_of(w, h, draw):
    m = Image.new("L", (w * 3, h * 3), 0)
    draw(ImageDraw.Draw(m), 3)
    return m.resize((w, h), Image.LANCZOS)


def thing(w, h, word, color, rim=True, box=None, stretch=False):
    """One of the object drawings, filling w x h (or the box x0, y0, x1, y1 of it, which
    may reach past the picture's edge). A number for word is an inventory object: it is
    drawn in its one look (object_looks), whatever colour is given; with stretch its
    picture fills the box whatever its proportions (a thing lying flat)."""
    import objects
    import object_looks
    x0, y0, x1, y1 = box if box else (1, 1, w - 1, h - 1)
    bw, bh = max(2, x1 - x0), max(2, y1 - y0)
    if isinstance(word, int):
        look = object_looks.of_inventory(word)
        if look.source == "emoji" or stretch:
            raw = objects.raw_look(look)
            s = min(bw / raw.width, bh / raw.height)
            size = (bw, bh) if stretch else (max(2, round(raw.width * s)), max(2, round(raw.height * s)))
            pic = raw.resize(size, Image.LANCZOS)
            img = cv.new(w, h)
            cv.paste(img, pic, (x0 + (bw - size[0]) // 2, y0 + (bh - size[1]) // 2))
            return cv.outline_alpha(img, grow=1, soft=0.8) if rim else img
        word, color = look.key, look.color
    pen = cv.Pen(w, h, ss=4, box=(x0, y0, bw, bh))
    shape, _ = icons.pick_shape(word)
    if shape:
        shape(pen, color or icons.pick_color(word, word))
    else:
        # no drawing of its own: the object picture, which carries no words
        return objects.picture(word, "", w, h)
    img = pen.done()
    return cv.outline_alpha(img, grow=1, soft=0.8) if rim else img


def fit_square(w, h):
    s = max(4, min(w, h))
    return s, (w - s) // 2, (h - s) // 2


def seat_of(piece):
    """The empty place of a piece: a dark print of its shape with a faint light rim."""
    a = piece.getchannel("A").point(lambda v: 255 if v > 96 else 0)
    a = a.filter(ImageFilter.GaussianBlur(0.6))
    out = Image.new("RGBA", piece.size, (18, 12, 10, 0))
    out.putalpha(a.point(lambda v: v * 150 // 255))
    rim = ImageChops.subtract(a.filter(ImageFilter.MaxFilter(3)), a)
    light = Image.new("RGBA", piece.size, (255, 240, 200, 0))
    light.putalpha(rim.point(lambda v: v * 150 // 255))
    out.alpha_composite(light)
    return out


# ---------------------------------------------------------------- openings


def paint_open(look, w, h, name):
    c = look.color or WOOD
    s = look.style
    r = cv.rng(name)
    if s == "gate":
        return open_gate(w, h, name)
    if s == "door":
        sk = Sketch(w, h)
        fr = max(4, min(w, h) // 14)
        sk.rect((0, 0, w, h), fill=rgba(cv.shade(c, 0.6)), r=fr)
        inner = cavity(w - 2 * fr, h - fr, strength=0.55)
        img = sk.done()
        img.alpha_composite(inner, (fr, fr))
        leaf = Sketch(w, h)
        lw = max(8, int(w * 0.24))
        leaf.poly([(fr, fr), (fr + lw, fr + h * 0.07), (fr + lw, h - h * 0.05), (fr, h)], rgba(cv.shade(c, 1.15)),
                  rgba(cv.shade(c, 0.5)), 2)
        leaf.line([(fr + lw * 0.5, fr + h * 0.1), (fr + lw * 0.5, h - h * 0.1)], rgba(cv.shade(c, 0.7)), 2)
        img.alpha_composite(leaf.done())
        floor = glow(w, h // 3, WARM, 0.5)
        img.alpha_composite(floor, (0, h - h // 3))
        return img
    if s == "cabinet":
        img = cv.new(w, h)
        lw = max(10, int(w * 0.2))
        inner = cavity(w - 2 * lw, h - 8, strength=0.3)
        d = ImageDraw.Draw(inner)
        for k in (1, 2):
            y = k * inner.height // 3
            d.rectangle((0, y, inner.width, y + 4), fill=rgba(cv.shade(c, 0.8)))
        img.alpha_composite(inner, (lw, 4))
        sk = Sketch(w, h)
        sk.poly([(0, 6), (lw, 0), (lw, h), (0, h - 6)], rgba(cv.shade(c, 1.1)), rgba(cv.shade(c, 0.5)), 2)
        sk.poly([(w, 6), (w - lw, 0), (w - lw, h), (w, h - 6)], rgba(cv.shade(c, 1.1)), rgba(cv.shade(c, 0.5)), 2)
        sk.ellipse((lw - 9, h / 2 - 4, lw - 3, h / 2 + 2), fill=rgba(cv.BRASS))
        sk.ellipse((w - lw + 3, h / 2 - 4, w - lw + 9, h / 2 + 2), fill=rgba(cv.BRASS))
        img.alpha_composite(sk.done())
        return img
    if s in ("hatch", "panel", "box"):
        # the door of the compartment hangs down on the left; the inside shows
        img = cv.new(w, h)
        lw = max(6, int(w * 0.18))
        inner = cavity(w - lw, h, strength=0.5)
        if s == "panel":
            d = ImageDraw.Draw(inner)
            for k in range(4):
                y = 12 + k * (h - 24) // 4
                d.rectangle((10, y, inner.width - 10, y + 6), fill=(80, 84, 90, 255))
            d.rectangle((inner.width // 2 - 22, h * 0.35, inner.width // 2 + 22, h * 0.7), outline=cv.BRASS + (255,),
                        width=3)
        if s == "box":
            d = ImageDraw.Draw(inner)
            d.rectangle((3, h * 0.25, inner.width - 3, h * 0.75), fill=(200, 190, 170, 255))
            d.rectangle((inner.width // 2 - 3, h * 0.2, inner.width // 2 + 3, h * 0.8), fill=(200, 170, 60, 255))
        img.alpha_composite(inner, (lw, 0))
        sk = Sketch(w, h)
        sk.poly([(0, h * 0.04), (lw, 0), (lw, h), (0, h * 0.96)], rgba(cv.shade(c, 1.1)), rgba(cv.shade(c, 0.5)), 2)
        img.alpha_composite(sk.done())
        sk = Sketch(w, h)
        sk.rect((lw, 0, w, h), outline=rgba(cv.shade(c, 0.6)), width=max(2, min(w, h) // 30))
        img.alpha_composite(sk.done())
        return img
    if s == "lid":
        lid_h = max(8, int(h * 0.3))
        img = cv.new(w, h)
        inner = cavity(w, h - lid_h, strength=0.5)
        img.alpha_composite(inner, (0, lid_h))
        sk = Sketch(w, h)
        sk.rect((0, lid_h, w, h), outline=rgba(cv.shade(c, 0.55)), width=max(2, min(w, h) // 25))
        sk.poly([(w * 0.06, 0), (w * 0.94, 0), (w, lid_h), (0, lid_h)], rgba(cv.shade(c, 1.12)),
                rgba(cv.shade(c, 0.5)), 2)
        sk.line([(w * 0.2, lid_h * 0.5), (w * 0.8, lid_h * 0.5)], rgba(cv.shade(c, 0.8)), max(1, lid_h // 10))
        img.alpha_composite(sk.done())
        return img
    if s == "drawer":
        front = max(10, int(h * 0.3))
        img = cv.new(w, h)
        sk = Sketch(w, h)
        sk.poly([(w * 0.08, 0), (w * 0.92, 0), (w, h - front), (0, h - front)], rgba(cv.shade(c, 0.7)))
        img.alpha_composite(sk.done())
        inner = cavity(int(w * 0.8), h - front - 8, strength=0.35)
        img.alpha_composite(inner, (int(w * 0.1), 4))
        sk = Sketch(w, h)
        sk.rect((0, h - front, w, h), fill=rgba(cv.shade(c, 1.1)), outline=rgba(cv.shade(c, 0.5)), width=2, r=3)
        sk.ellipse((w / 2 - 10, h - front / 2 - 6, w / 2 + 10, h - front / 2 + 6), fill=rgba(cv.BRASS))
        img.alpha_composite(sk.done())
        return img
    if s == "slab":
        img = cv.new(w, h)
        m = mask_of(w, h, lambda d, k: d.rounded_rectangle((0, 0, w * k, h * k), radius=min(w, h) * k // 6, fill=255))
        img.alpha_composite(shaped(cavity(w, h, strength=0.5), m))
        # the slab pushed aside, half over the edge
        sk = Sketch(w, h)
        sw, sh = w * 0.42, h * 0.9
        sk.poly([(w - sw, h * 0.12), (w, h * 0.04), (w, h * 0.04 + sh), (w - sw, h * 0.12 + sh * 0.95)],
                rgba(cv.shade(c, 1.05)), rgba(cv.shade(c, 0.55)), 2)
        img.alpha_composite(sk.done())
        return img
    if s == "hole":
        img = cv.new(w, h)
        sk = Sketch(w, h)
        sk.ellipse((0, h * 0.08, w, h), fill=rgba(cv.shade(c, 1.2)))
        for _ in range(9):
            x, y, s2 = r.uniform(0, w * 0.8), r.uniform(0, h * 0.3), r.uniform(w * 0.1, w * 0.2)
            sk.ellipse((x, y, x + s2, y + s2 * 0.6), fill=rgba(cv.shade(c, 0.9 + r.random() * 0.4)))
        img.alpha_composite(sk.done())
        m = mask_of(w, h, lambda d, k: d.ellipse((w * 0.12 * k, h * 0.3 * k, w * 0.88 * k, h * 0.92 * k), fill=255))
        img.alpha_composite(shaped(cavity(w, h, (120, 80, 40), 0.2), m))
        return img
    if s in ("cut", "glass_cut"):
        img = cv.new(w, h)
        pts = []
        n = 14
        for i in range(n):
            a = 2 * math.pi * i / n
            rr = 0.78 + 0.2 * r.random()
            pts.append((w / 2 + rr * w / 2 * math.cos(a) * 0.95, h / 2 + rr * h / 2 * math.sin(a) * 0.95))
        if s == "glass_cut":
            m = mask_of(w, h, lambda d, k: d.ellipse((4 * k, 4 * k, (w - 4) * k, (h - 4) * k), fill=255))
            # a round hole in the pane: what lies behind shows without the glass's sheen;
            # the cut disc leans against the case's foot
            hole = Image.new("RGBA", (w, h), (20, 24, 34, 60))
            img.alpha_composite(shaped(hole, m))
            sk = Sketch(w, h)
            sk.ellipse((4, 4, w - 4, h - 4), outline=(236, 248, 255, 255), width=2)
            sk.ellipse((6, 6, w - 6, h - 6), outline=(90, 110, 130, 200), width=1)
            for k in range(7):
                a = r.uniform(0, 2 * math.pi)
                x, y = w / 2 + math.cos(a) * (w / 2 - 4), h / 2 + math.sin(a) * (h / 2 - 4)
                sk.poly([(x - 3, y), (x + 3, y), (x, y + 4 * (1 if y < h / 2 else -1))], (236, 248, 255, 220))
            dx0, dy0, dx1, dy1 = w * 0.56, h * 0.6, w - 3, h - 3
            sk.ellipse((dx0, dy0, dx1, dy1), fill=(190, 220, 236, 110), outline=(240, 250, 255, 235), width=2)
            sk.line([(dx0 + (dx1 - dx0) * 0.25, dy0 + (dy1 - dy0) * 0.3), (dx0 + (dx1 - dx0) * 0.5, dy0 + (dy1 - dy0) * 0.15)],
                    (255, 255, 255, 230), 2)
            sk.line([(dx0 + (dx1 - dx0) * 0.3, dy0 + (dy1 - dy0) * 0.55), (dx0 + (dx1 - dx0) * 0.6, dy0 + (dy1 - dy0) * 0.35)],
                    (255, 255, 255, 150), 1.5)
            img.alpha_composite(sk.done())
            return img
        inside = cavity(w, h, strength=0.35)
        if look.extra.get("water"):
            inside = cv.vgradient(w, h, (30, 60, 90), (12, 30, 50))
            d = ImageDraw.Draw(inside)
            for _ in range(14):
                x, y = r.randrange(w), r.randrange(h)
                d.line((x, y, x + 30, y), fill=(120, 170, 210, 255), width=2)
        m = mask_of(w, h, lambda d, k: d.polygon([(x * k, y * k) for x, y in pts], fill=255))
        sk = Sketch(w, h)
        sk.poly([(w / 2 + (x - w / 2) * 1.04, h / 2 + (y - h / 2) * 1.04) for x, y in pts], rgba(cv.shade(c, 0.8)))
        img.alpha_composite(sk.done())
        img.alpha_composite(shaped(inside, m))
        if look.extra.get("water"):
            sk = Sketch(w, h)
            for k in range(5):
                y = h * (0.1 + k * 0.2)
                sk.line([(0, y), (w * 0.18, y + 4)], rgba(c), 9)
                sk.line([(w * 0.82, y), (w, y + 4)], rgba(c), 9)
            img.alpha_composite(sk.done())
        return img
    if s == "clock":
        img = cv.new(w, h)
        dw = int(w * 0.14)
        inner = cavity(w - dw - 20, h - 60, strength=0.3)
        d = ImageDraw.Draw(inner)
        iw, ih = inner.size
        d.line((iw / 2, 0, iw / 2, ih * 0.7), fill=cv.BRASS + (255,), width=4)
        d.ellipse((iw / 2 - 26, ih * 0.7 - 26, iw / 2 + 26, ih * 0.7 + 26), fill=cv.BRASS + (255,))
        img.alpha_composite(inner, (dw + 10, 40))
        sk = Sketch(w, h)
        sk.rect((dw + 6, 36, w - 6, h - 16), outline=rgba(cv.shade(c, 0.8)), width=6, r=6)
        sk.poly([(0, 70), (dw + 6, 36), (dw + 6, h - 16), (0, h - 50)], (190, 220, 240, 150), rgba(cv.shade(c, 0.9)), 3)
        img.alpha_composite(sk.done())
        return img
    raise ValueError("no opening style " + s)


def open_gate(w, h, name):
    """The scene where the gate stood, its two wings swung back against the posts."""
    import scenery
    img = scene_crop(name, w, h, skip=True)
    img.alpha_composite(glow(w, h, WARM, 0.25))
    post = max(10, w // 12)
    for side in (0, 1):
        wing = scenery.gate(int(w * 0.22), h, "gate", cv.rng(name), "outdoor")
        wing = wing.crop((wing.width // 6, 0, wing.width, h)).resize((int(w * 0.16), h))
        if side:
            wing = wing.transpose(Image.FLIP_LEFT_RIGHT)
        img.alpha_composite(wing, (post if side == 0 else w - post - wing.width, 0))
    sk = Sketch(w, h)
    for x0 in (0, w - post):
        sk.rect((x0, h * 0.04, x0 + post, h - 1), fill=rgba(scenery.STONE), outline=(24, 18, 14, 255), width=2)
        sk.rect((x0 - 3, h * 0.02, x0 + post + 3, h * 0.07), fill=rgba(cv.shade(scenery.STONE, 1.15)),
                outline=(24, 18, 14, 255), width=2)
    img.alpha_composite(sk.done())
    return img


# ---------------------------------------------------------------- covers


def paint_cover(look, w, h, name):
    s = look.style
    r = cv.rng(name)
    if s == "bricks":
        sk = Sketch(w, h)
        rows = 4
        bh = h / rows
        for row in range(rows):
            off = (row % 2) * w / 6
            x = -off
            while x < w:
                bw = w / 3
                sk.rect((x + 1.5, row * bh + 1.5, x + bw - 1.5, row * bh + bh - 1.5),
                        fill=rgba(cv.shade((150, 70, 50), 0.8 + 0.4 * r.random())), r=2)
                x += bw
        img = sk.done()
        m = mask_of(w, h, lambda d, k: d.rounded_rectangle((0, 0, w * k, h * k), radius=5 * k, fill=255))
        return cv.outline_alpha(shaped(img, m), 1, soft=0.7)
    if s == "vase":
        return thing(w, h, "vase", (226, 232, 244))
    if s == "stone_lid":
        sk = Sketch(w, h)
        sk.rect((1, 1, w - 1, h - 1), fill=rgba(STONE), outline=rgba(cv.shade(STONE, 0.6)), width=3, r=8)
        sk.poly([(w / 2, h * 0.15), (w * 0.8, h * 0.3), (w * 0.72, h * 0.7), (w / 2, h * 0.88), (w * 0.28, h * 0.7),
                 (w * 0.2, h * 0.3)], None, rgba(cv.shade(STONE, 0.55)), 2)
        return sk.done()
    if s == "vines":
        # thorny stems winding across the door, leaves and thorns along them
        sk = Sketch(w, h, ss=2)
        stem_color = cv.mix(look.color, (92, 70, 44), 0.6)
        n = max(3, int(h / 24))
        for k in range(n):
            y0 = h * (k + 0.5) / n + r.uniform(-10, 10)
            y1 = y0 + r.uniform(-h * 0.3, h * 0.3)
            pts = wavy(r, -10, y0, w + 10, y1, r.uniform(8, 18))
            woody(sk, pts, r.uniform(6, 10), cv.shade(stem_color, 0.8 + 0.4 * r.random()))
            for q, (x, y) in enumerate(pts[1:-1]):
                side = 1 if q % 2 else -1
                if q % 2 == 0:  # a thorn
                    sk.poly([(x - 3, y), (x + 3, y), (x + r.uniform(-2, 2), y + side * 9)], (222, 206, 160, 255), LINE, 1)
                if r.random() < 0.7:
                    leaf(sk, x, y, side * math.pi / 2 + r.uniform(-0.8, 0.8), r.uniform(16, 26),
                         rgba(cv.shade(look.color, 0.7 + 0.6 * r.random())))
        for _ in range(int(w / 60)):  # tendrils curling off the stems
            x, y = r.uniform(10, w - 10), r.uniform(6, h - 6)
            sk.line([(x + 6 * math.cos(t / 3) * (1 - t / 20), y + 6 * math.sin(t / 3) * (1 - t / 20) - t * 0.6)
                     for t in range(20)], rgba(cv.shade(look.color, 1.2)), 1.5)
        return sk.done()
    if s == "fuse":
        img = cv.new(w, h)
        img.alpha_composite(thing(w, h - 10, 14, None), (0, 5))
        return img
    if s == "wire":
        ox, oy = position(name)
        sk = Sketch(w, h)
        if look.extra["wire"] == "blue":
            # from the fuse down to the area, then through it over the red wire
            _wire(sk, BLUE_TOP[:-1] + BUNDLE, BLUE, 10, ox, oy)
            return sk.done()
        # from the fuse to the top of the area, where it goes behind the blue wire: no
        # pixel of it inside the area, and none where the blue wire lies over it
        _wire(sk, RED_TOP, RED, 6, ox, oy)
        img = sk.done()
        keep = Image.new("L", (w, h), 255)
        ImageDraw.Draw(keep).rectangle((WIRE_AREA_22[0] - ox, WIRE_AREA_22[1] - oy, w, h), fill=0)
        keep = ImageChops.subtract(keep, _blue_stroke(w, h, ox, oy))
        img.putalpha(ImageChops.multiply(img.getchannel("A"), keep))
        return img
    if s == "map_in_crack":
        sk = Sketch(w, h)
        sk.poly([(4, h * 0.7), (w * 0.6, 2), (w - 4, h * 0.3), (w * 0.4, h - 2)], (232, 214, 170, 255),
                (120, 96, 60, 255), 2)
        sk.line([(w * 0.3, h * 0.55), (w * 0.65, h * 0.25)], (150, 110, 70, 255), 2)
        return sk.done()
    if s == "key_gap":
        sk = Sketch(w, h)
        sk.rect((2, 0, w - 2, h), fill=(10, 8, 8, 255), outline=(60, 50, 40, 255), width=2, r=3)
        img = sk.done()
        img.alpha_composite(glow(w, h, (80, 60, 40), 0.3))
        return img
    if s == "socket":
        # the empty socket's plate is as wide as the handle the background shows under
        # it: none of the handle may show before it is fitted
        sk = Sketch(w, h)
        sk.rect((1, 2, w - 1, h - 2), fill=rgba(cv.shade(cv.BRASS, 0.8)), outline=rgba(cv.BRASS_DARK),
                width=2, r=6)
        sk.rect((w * 0.4, h * 0.3, w * 0.6, h * 0.5), fill=(12, 10, 10, 255))
        return sk.done()
    if s == "thing":
        word, color = look.extra["word"], look.extra.get("color")
        if look.box:
            x0, y0, x1, y1 = look.box
            img = cv.new(w, h)
            img.alpha_composite(thing(x1 - x0, y1 - y0, word, color), (x0, y0))
            return img
        sq, ox, oy = fit_square(w, h)
        img = cv.new(w, h)
        img.alpha_composite(thing(sq, sq, word, color), (ox, oy))
        return img
    if s == "fence":
        img = scene_crop(name, w, h)
        sk = Sketch(w, h)
        step = 26
        for x in range(10, w, step):
            sk.line([(x, 0), (x, h)], (30, 30, 36, 255), 7)
            sk.poly([(x - 7, 10), (x, -4), (x + 7, 10)], (30, 30, 36, 255))
        for y in (18, h // 2, h - 16):
            sk.line([(0, y), (w, y)], (30, 30, 36, 255), 7)
        sk.rect((w / 2 - 14, h / 2 - 6, w / 2 + 14, h / 2 + 26), fill=rgba(cv.BRASS), outline=(60, 40, 20, 255),
                width=2, r=4)
        img.alpha_composite(sk.done())
        return img
    if s == "tree":
        # a fallen tree lying across the stairs, its crown to the right
        sk = Sketch(w, h)
        a, b = (2, h * 0.3), (w * 0.72, h * 0.74)
        woody(sk, [a, b], 22, (92, 64, 40))
        for k in range(6):
            t = k / 6 + 0.04
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            sk.line([(x - 6, y - 4), (x + 8, y + 2)], rgba((60, 40, 26)), 2)
        sk.ellipse((0, h * 0.3 - 11, 10, h * 0.3 + 11), fill=(176, 140, 96, 255), outline=LINE, width=1)
        for k in range(3):
            t = 0.45 + k * 0.18
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            woody(sk, [(x, y), (x + r.uniform(20, 40), y - r.uniform(30, 50))], 5, (86, 60, 38))
        crown(sk, w * 0.74, h * 0.5, w * 0.24, h * 0.4, r, (60, 112, 54), n=46, size=15)
        return sk.done()
    if s == "stone":
        return thing(w, h, "stone", (130, 128, 122))
    if s == "under_water":
        img = thing(w, h, look.extra["word"], look.extra.get("color"))
        tint = Image.new("RGBA", (w, h), (40, 90, 140, 255))
        a = img.getchannel("A")
        img = Image.composite(Image.blend(img.convert("RGBA"), tint, 0.45), img, a)
        img.putalpha(a.point(lambda v: v * 200 // 255))
        return img
    if s == "water":
        # a dark pool on the floor; three cables hang into it, their bare ends sparking
        sk = Sketch(w, h)
        sk.ellipse((0, h * 0.2, w, h), fill=(22, 44, 66, 240), outline=LINE, width=2)
        sk.ellipse((w * 0.06, h * 0.28, w * 0.94, h * 0.92), fill=(36, 70, 100, 230))
        for k in range(5):
            y = h * (0.42 + k * 0.1)
            sk.line([(w * 0.16 + k * 12, y), (w * 0.4, y - 2), (w * 0.62, y + 1), (w * 0.84 - k * 12, y - 2)],
                    (120, 170, 210, 200), 1.5)
        img = sk.done()
        sk = Sketch(w, h)
        for x in (w * 0.3, w * 0.55, w * 0.75):
            end = (x - 4, h * 0.62)
            sk.line([(x, 0), (x + 5, h * 0.25), (x + 2, h * 0.45), end], LINE, 6)
            sk.line([(x, 0), (x + 5, h * 0.25), (x + 2, h * 0.45), end], (60, 56, 52, 255), 4)
            sk.line([end, (end[0] - 2, end[1] + 6)], (210, 130, 60, 255), 3)
            ex, ey = end[0] - 2, end[1] + 8
            for a in range(0, 360, 45):
                ln = 12 if a % 90 == 0 else 7
                sk.line([(ex, ey), (ex + ln * math.cos(math.radians(a)), ey + ln * math.sin(math.radians(a)))],
                        (255, 246, 170, 255), 1.5)
        for x in (w * 0.3, w * 0.55, w * 0.75):
            img.alpha_composite(glow(40, 40, (190, 230, 255), 0.8), (int(x - 26), int(h * 0.62 - 12)))
        img.alpha_composite(sk.done())
        return img
    raise ValueError("no cover style " + s)


# ---------------------------------------------------------------- pieces


def paint_piece(look, w, h, name):
    s = look.style
    color = look.color
    if s == "bottom":
        img = cv.new(w, h)
        ph = min(h, 112)
        img.alpha_composite(thing(w, ph, look.word, color), (0, h - ph))
        return img
    if look.box:
        return thing(w, h, look.word, color, box=look.box)
    if s == "stone_out":
        img = cv.new(w, h)
        img.alpha_composite(thing(w - 10, h, look.word, color), (10, 0))
        return img
    if s == "stone_in":
        # the same stone, knocked flush into the hollow: its face fills it
        img = thing(w, h, look.word, color, stretch=True)
        shade_ = Image.new("RGBA", (w, h), (0, 0, 0, 255))
        a = img.getchannel("A")
        img = Image.composite(Image.blend(img, shade_, 0.2), img, a)
        img.putalpha(a)
        return img
    if s == "vase_fallen":
        # the vase lies on its side, a crack across it and a few chips beside it
        img = cv.new(w, h)
        vase = thing(int(h * 0.7), w - 14, look.word, color).rotate(90, expand=True)
        vase = vase.crop(vase.getbbox())
        img.alpha_composite(vase, ((w - vase.width) // 2, h - 9 - vase.height))
        sk = Sketch(w, h)
        sk.rect((0, h - 10, w, h), fill=rgba(WOOD), outline=LINE, width=1)
        sk.line([(w * 0.35, h * 0.4), (w * 0.42, h * 0.52), (w * 0.38, h * 0.64), (w * 0.46, h * 0.8)], LINE, 1.5)
        for x in (w * 0.15, w * 0.6, w * 0.8):
            sk.poly([(x, h - 10), (x + 7, h - 16), (x + 10, h - 10)], rgba(color), LINE, 1)
        img.alpha_composite(sk.done())
        return img
    if s == "disc":
        # the record lying on the turntable, seen at a slant
        return thing(w, h, look.word, color, stretch=True, box=(3, 3, w - 3, h - 3))
    if s in ("paper", "paper_key"):
        img = cv.new(w, h)
        # the newspaper lying flat on the floor; pulled back out it lies askew (the key
        # on it is the quest object)
        paper = thing(w, h, look.word, color, stretch=True, box=(6, 8, w - 6, h - 6))
        if s == "paper_key":
            paper = paper.rotate(-3, resample=Image.BICUBIC)
        img.alpha_composite(paper)
        return img
    if s == "key_in":
        img = thing(h, w, look.word, color).rotate(90, expand=True)
        return img
    if max(w, h) > 2 * min(w, h):  # a long thing fills its picture
        return thing(w, h, look.word, color)
    sq, ox, oy = fit_square(w, h)
    img = cv.new(w, h)
    img.alpha_composite(thing(sq, sq, look.word, color), (ox, oy))
    return img


# ---------------------------------------------------------------- drawings of their own


def paint_own(look, w, h, name, e):
    s = look.style
    r = cv.rng(name)
    if s == "crane":
        sk = Sketch(w, h)
        mx = w * 0.78
        sk.rect((mx - 10, 20, mx + 10, h), fill=(92, 82, 70, 255), outline=(40, 34, 28, 255), width=2)
        for k in range(10):
            y = 30 + k * (h - 40) / 10
            sk.line([(mx - 10, y), (mx + 10, y + (h - 40) / 10)], (50, 44, 36, 255), 2)
        sk.line([(0, 14), (mx + 40, 14)], (92, 82, 70, 255), 12)
        sk.line([(0, 14), (mx, 60)], (60, 52, 44, 255), 3)
        sk.line([(mx, 14), (mx, 0)], (60, 52, 44, 255), 4)
        sk.rect((mx + 20, 16, mx + 56, 50), fill=(70, 62, 56, 255))
        sk.ellipse((2, 8, 18, 24), fill=(60, 60, 66, 255), outline=(20, 20, 20, 255), width=2)
        sk.rect((mx - 40, h - 30, mx + 40, h - 2), fill=(70, 62, 56, 255), r=4)
        return sk.done()
    if s == "rope":
        # the Rope of the inventory bar (red and blue strands twisted together), tied
        # to the jib and hanging down to the hook
        sk = Sketch(w, h)
        x = 20
        red, blue = (239, 83, 80, 255), (129, 212, 250, 255)
        for (ax, ay), (bx, by) in (((x, 16), (w, 14)), ((x, 16), (x, h - 30))):
            sk.line([(ax, ay), (bx, by)], (150, 40, 40, 255), 6)
            n = max(1, int(math.hypot(bx - ax, by - ay) / 6))
            for k in range(n):
                t0, t1 = k / n, (k + 0.5) / n
                sk.line([(ax + (bx - ax) * t0, ay + (by - ay) * t0), (ax + (bx - ax) * t1, ay + (by - ay) * t1)], blue, 4)
        sk.line([(x, h - 30), (x - 6, h - 16), (x + 2, h - 6), (x + 12, h - 16)], (120, 120, 130, 255), 4)
        img = sk.done()
        return cv.outline_alpha(img, 1, soft=0.7)
    if s == "spyglass":
        img = cv.new(w, h)
        sk = Sketch(w, h)
        cx = w / 2
        for dx in (-w * 0.3, 0, w * 0.3):
            sk.line([(cx, h * 0.42), (cx + dx, h * 0.62)], (90, 66, 40, 255), 4)
        img.alpha_composite(sk.done())
        img.alpha_composite(thing(w, int(h * 0.5), "spyglass", cv.BRASS), (0, 0))
        return img
    if s == "lever":
        img = scene_crop(name, w, h) if name.endswith(".jpg") else cv.new(w, h)
        sk = Sketch(w, h)
        bx, by = w / 2, h * 0.72
        sk.rect((bx - 22, by - 8, bx + 22, by + 26), fill=(70, 70, 78, 255), outline=(30, 30, 34, 255), width=2, r=4)
        a = math.radians(look.extra["angle"] - 90)
        tx, ty = bx + math.cos(a) * h * 0.55, by + math.sin(a) * h * 0.55
        # the Lever of the inventory bar: its dark iron bar and red knob
        sk.line([(bx, by), (tx, ty)], (30, 30, 34, 255), 11)
        sk.line([(bx, by), (tx, ty)], (60, 60, 66, 255), 8)
        sk.ellipse((tx - 10, ty - 10, tx + 10, ty + 10), fill=(190, 40, 40, 255))
        img.alpha_composite(sk.done())
        return img
    if s == "tree_up":
        # the tree hanging from the crane's two ropes, level above the stairs
        sk = Sketch(w, h)
        ty = h * 0.72
        a, b = (10, ty + 14), (w * 0.7, ty - 14)
        sk.line([(w * 0.22, ty + 4), (w - 2, 0)], (170, 124, 70, 255), 3)
        sk.line([(w * 0.62, ty - 10), (w - 2, 0)], (170, 124, 70, 255), 3)
        woody(sk, [a, b], 20, (92, 64, 40))
        sk.ellipse((4, ty + 4, 16, ty + 24), fill=(176, 140, 96, 255), outline=LINE, width=1)
        for k in range(2):
            t = 0.5 + k * 0.2
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            woody(sk, [(x, y), (x + 16, y - 30)], 4, (86, 60, 38))
        crown(sk, w * 0.78, ty - 16, w * 0.2, h * 0.14, r, (60, 112, 54), n=34, size=14)
        return sk.done()
    if s == "broken_pots":
        img = scene_crop(name, w, h, skip=True)
        m = Image.new("L", (w, h), 0)
        ImageDraw.Draw(m).rectangle((0, 0, w, 128), fill=255)
        out = cv.new(w, h)
        out.paste(img, (0, 0), m)
        sk = Sketch(w, h)
        sk.rect((6, 112, w - 6, 124), fill=(60, 50, 44, 255))
        for _ in range(16):
            x, y = r.uniform(10, w - 30), r.uniform(h - 60, h - 14)
            sz = r.uniform(8, 22)
            sk.poly([(x, y), (x + sz, y + r.uniform(-4, 4)), (x + sz * 0.6, y + sz * 0.6)],
                    rgba(cv.shade((190, 100, 60), 0.7 + 0.4 * r.random())))
        out.alpha_composite(sk.done())
        return out
    if s == "recess_door":
        # the medallion sits in the recess; the cupboard under it stands open
        img = scene_crop(name, w, h)
        med = thing(84, 52, 44, None)
        img.alpha_composite(med, (921 - 886 + 10, 0))
        x0, y0 = 900 - 886, 458 - 398
        inner = cavity(130 - 26, 78, strength=0.35)
        img.alpha_composite(inner, (x0 + 26, y0))
        sk = Sketch(w, h)
        sk.poly([(x0, y0 + 4), (x0 + 26, y0), (x0 + 26, y0 + 78), (x0, y0 + 74)], rgba(WOOD), rgba(cv.shade(WOOD, 0.5)), 2)
        img.alpha_composite(sk.done())
        return img
    if s == "keyhole":
        img = scene_crop(name, w, h)
        sk = Sketch(w, h)
        sk.ellipse((w / 2 - 7, 6, w / 2 + 7, 20), fill=(255, 230, 160, 255))
        sk.poly([(w / 2 - 4, 16), (w / 2 + 4, 16), (w / 2 + 7, h - 6), (w / 2 - 7, h - 6)], (255, 230, 160, 255))
        img.alpha_composite(sk.done())
        img.alpha_composite(glow(w, h, WARM, 0.5))
        return img
    if s == "lock_plate":
        return lock_plate(w, h)
    if s == "cork_out":
        img = cv.new(w, h)
        sk = Sketch(w, h)
        sk.ellipse((w - 40, 4, w - 8, 40), fill=(14, 10, 10, 255))
        img.alpha_composite(sk.done())
        sk = Sketch(w, h)
        sk.rect((6, h - 40, 42, h - 12), fill=(190, 150, 100, 255), outline=(100, 70, 40, 255), width=2, r=5)
        img.alpha_composite(sk.done())
        img.alpha_composite(thing(46, 46, 34, None), (2, h - 70))
        return img
    if s == "hung_lamp":
        # the Gas Lamp of the inventory bar, hanging from the hook on its chain
        img = cv.new(w, h)
        lh = min(h - 20, int(w * 1.25))
        top = h - 8 - lh
        sk = Sketch(w, h)
        sk.line([(w / 2, 0), (w / 2, top + 6)], (40, 36, 30, 255), 3)
        img.alpha_composite(sk.done())
        img.alpha_composite(thing(w, lh, 57, None), (0, top))
        return img
    if s == "lamplight":
        lx, ly = look.extra["at"]
        img = cv.new(W, H)
        g = cv.radial_mask(1400, 1100, 0.0, 1.0).point(lambda v: int(v * 0.5))
        layer = Image.new("RGBA", (1400, 1100), (255, 206, 120, 0))
        layer.putalpha(g)
        cv.paste(img, layer, (lx - 700, ly - 550))
        halo = glow(220, 220, (255, 240, 190), 0.9)
        cv.paste(img, halo, (lx - 110, ly - 110))
        return img
    if s == "cover_aside":
        img = cv.new(w, h)
        shaft = cavity(160, h, strength=0.3)
        m = mask_of(160, h, lambda d, k: d.ellipse((0, 0, 160 * k, h * 2 * k), fill=255))
        img.alpha_composite(shaped(shaft, m), (w - 160, 0))
        sk = Sketch(w, h)
        sk.ellipse((2, 8, 120, h - 2), fill=(70, 70, 76, 255), outline=(30, 30, 34, 255), width=3)
        for k in range(3):
            sk.ellipse((16 + k * 16, 16 + k * 8, 106 - k * 16, h - 10 - k * 8), outline=(46, 46, 52, 255), width=2)
        img.alpha_composite(sk.done())
        return img
    if s == "fountain":
        # water in the basin and a jet from its middle falling back in arcs
        img = scene_crop(name, w, h)
        sk = Sketch(w, h)
        sk.ellipse((8, h * 0.42, w - 8, h * 0.42 + 40), fill=(46, 96, 140, 255), outline=LINE, width=2)
        sk.ellipse((30, h * 0.42 + 8, w - 30, h * 0.42 + 30), fill=(70, 130, 176, 255))
        for k in range(5):
            y = h * 0.42 + 12 + k * 4
            sk.line([(w * 0.3 - k * 14, y), (w * 0.42, y - 2), (w * 0.58, y), (w * 0.7 + k * 14, y - 2)],
                    (180, 220, 240, 200), 1.5)
        cx, top = w / 2, 6
        sk.rect((cx - 5, h * 0.3, cx + 5, h * 0.5), fill=(120, 114, 104, 255), outline=LINE, width=1)
        for dx in (-1, 1):
            for k, reach in enumerate((0.18, 0.3, 0.4)):
                pts = []
                for q in range(13):
                    t = q / 12
                    pts.append((cx + dx * reach * w * t, top + h * 0.05 + (h * 0.48) * (2 * t - 1) ** 2 - h * 0.48 * (1 - t)))
                sk.line(pts, (150, 200, 236, 150), 5 - k)
                sk.line(pts, (235, 248, 255, 220), 1.5)
        sk.line([(cx, h * 0.3), (cx, top)], (210, 236, 252, 230), 4)
        for _ in range(16):
            x, y = cx + r.uniform(-w * 0.4, w * 0.4), r.uniform(h * 0.2, h * 0.45)
            sk.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=(230, 246, 255, 220))
        img.alpha_composite(sk.done())
        return img
    if s == "grate_open":
        img = cv.new(w, h)
        gx0, gy0 = 481 - 411, 191 - 120
        inner = cavity(w - gx0, h - gy0, (120, 160, 200), 0.35)
        img.alpha_composite(inner, (gx0, gy0))
        sk = Sketch(w, h)
        sk.rect((gx0, gy0, w, h), outline=(60, 50, 40, 255), width=6)
        # the grate swung out to the upper left
        sk.poly([(0, 0), (gx0 + 30, gy0 - 20), (gx0 + 30, h * 0.7), (0, h * 0.55)], (40, 40, 46, 150))
        for k in range(6):
            t = k / 5
            sk.line([(t * (gx0 + 30), gy0 * t - 20 * t), (t * (gx0 + 30), h * 0.55 + h * 0.15 * t)],
                    (40, 40, 46, 255), 6)
        sk.line([(0, 0), (gx0 + 30, gy0 - 20)], (40, 40, 46, 255), 6)
        sk.line([(0, h * 0.55), (gx0 + 30, h * 0.7)], (40, 40, 46, 255), 6)
        # the pipe and its valve seat stay where they were
        px, py = 669 - 411, 323 - 120
        sk.line([(px, py), (w, py)], (90, 90, 96, 255), 12)
        sk.ellipse((px - 12, py - 12, px + 12, py + 12), fill=(120, 120, 128, 255), outline=(40, 40, 40, 255), width=2)
        img.alpha_composite(sk.done())
        return img
    if s == "blade":
        img = cv.new(w, h)
        img.alpha_composite(thing(h, w, 73, None).rotate(90, expand=True))
        return img
    if s == "bridge":
        sk = Sketch(w, h)
        for k in range(5):
            y = 30 + k * 22
            sk.poly([(0, y), (w, y - 14), (w, y + 2), (0, y + 16)], rgba(cv.shade((150, 110, 70), 0.8 + 0.1 * k)),
                    (70, 50, 30, 255), 2)
        img = sk.done()
        return img
    if s == "filled_hole":
        sk = Sketch(w, h)
        sk.ellipse((2, h * 0.15, w - 2, h - 4), fill=rgba(cv.shade(EARTH, 0.85)))
        for _ in range(10):
            x, y = r.uniform(10, w - 30), r.uniform(h * 0.25, h * 0.8)
            sk.ellipse((x, y, x + 16, y + 10), fill=rgba(cv.shade(EARTH, 0.7 + 0.3 * r.random())))
        img = sk.done()
        return img
    if s == "torch":
        img = cv.new(w, h)
        img.alpha_composite(glow(w, h, (255, 190, 90), 0.8))
        img.alpha_composite(thing(w, h, 88, None))
        return img
    if s == "boulder_aside":
        img = scene_crop(name, w, h, skip=True)
        img.alpha_composite(glow(w, h, WARM, 0.35))
        sk = Sketch(w, h)
        sk.ellipse((6, 14, 78, 100), fill=(16, 12, 12, 220))
        sk.ellipse((w - 64, h - 60, w - 2, h - 4), fill=(110, 104, 96, 255), outline=(50, 46, 40, 255), width=2)
        img.alpha_composite(sk.done())
        return img
    if s == "bars_melted":
        # the bars are gone where the acid ate them: stubs with molten ends, a smoking
        # green puddle under them, the glowing chamber behind open
        img = scene_crop(name, w, h, skip=True)
        img.alpha_composite(glow(w, h // 2, (150, 255, 160), 0.35), (0, h // 2))
        sk = Sketch(w, h)
        x0 = 200 + 10 + 10 - position(name)[0]  # the bars of the gate stand 20 px apart
        sk.ellipse((4, h - 22, w - 4, h - 4), fill=(90, 170, 60, 230), outline=(40, 70, 30, 255), width=1)
        for k in range(5):
            x = x0 + k * 20
            if not 0 < x < w:
                continue
            top, foot = r.uniform(18, 40), r.uniform(16, 30)
            sk.line([(x, 0), (x, top)], rgba(IRON), 5)
            sk.ellipse((x - 4, top - 4, x + 4, top + 6), fill=rgba(IRON))
            sk.ellipse((x - 2, top + 4, x + 2, top + 10), fill=(170, 240, 110, 255))
            sk.line([(x, h - 6), (x, h - foot)], rgba(IRON), 5)
            sk.ellipse((x - 5, h - foot - 5, x + 5, h - foot + 3), fill=(120, 200, 80, 255), outline=rgba(IRON), width=1)
        for _ in range(6):
            x, y = r.uniform(10, w - 10), r.uniform(h * 0.45, h - 30)
            sk.ellipse((x - 6, y - 4, x + 6, y + 4), fill=(190, 255, 190, 70))
        img.alpha_composite(sk.done())
        return img
    if s == "lit_bulb":
        img = cv.new(w, h)
        img.alpha_composite(glow(w, h, (255, 240, 170), 0.85))
        img.alpha_composite(thing(int(w * 0.6), int(h * 0.55), 85, None), (int(w * 0.2), 6))
        return img
    raise ValueError("no drawing " + s)


def lock_plate(w, h):
    """The chest's lock: four windows where the dial strip shows through, the knob socket."""
    img = cv.panel(w, h, fill=(84, 70, 50), border=cv.BRASS, radius=30, width=6)
    d = ImageDraw.Draw(img)
    for x in (389, 517, 655, 781):
        d.rectangle((x - 266 - 6, 280 - 69 - 6, x - 266 + 130 + 6, 280 - 69 + 145 + 6), fill=(40, 30, 20, 255))
        d.rectangle((x - 266, 280 - 69, x - 266 + 130, 280 - 69 + 145), fill=(0, 0, 0, 0))
    sx0, sy0, sx1, sy1 = 547 - 266, 79 - 69, 725 - 266, 253 - 69
    d.ellipse((sx0 + 14, sy0 + 6, sx1 - 14, sy1 - 6), fill=(30, 24, 18, 255), outline=cv.BRASS_DARK + (255,), width=6)
    d.ellipse((sx0 + 60, sy0 + 52, sx1 - 60, sy1 - 52), fill=(12, 10, 8, 255))
    return img


# ---------------------------------------------------------------- the scene around an overlay


def scene_crop(name, w, h, skip=False):
    """The scene's background (without its marks) under the overlay, so that an opaque
    overlay continues the scene; with skip, as it looks once this overlay's change is made."""
    import paint_scenes
    s = stem(name)
    e = _entry(s)
    n = scene_of(e)
    if n not in state.LEVELS:
        return cv.new(w, h, (40, 34, 30))
    x, y = position(e.name)
    bg = paint_scenes.background(n, s if skip else "")
    return bg.crop((x, y, x + w, y + h)).convert("RGBA")


def _entry(s):
    for e in state.PICTURES:
        if stem(e.name) == s:
            return e
    raise KeyError(s)


def paint(e):
    """The picture of a listed overlay, or None when it is not one of them."""
    s = stem(e.name)
    look = LOOKS.get(s)
    if look is None:
        return None
    w, h = e.w, e.h
    if look.kind == "open":
        img = paint_open(look, w, h, s)
        if s.lower().endswith(".jpg"):
            base = scene_crop(e.name, w, h)
            base.alpha_composite(img)
            img = base
    elif look.kind == "cover":
        img = paint_cover(look, w, h, s)
    elif look.kind == "piece":
        img = paint_piece(look, w, h, s)
        if s.lower().endswith(".jpg"):
            base = scene_crop(e.name, w, h)
            base.alpha_composite(img)
            img = base
    else:
        img = paint_own(look, w, h, s, e)
    if img.size != (w, h):
        img = img.resize((w, h), Image.LANCZOS)
    return img


# ---------------------------------------------------------------- what the background shows under them


def paint_under(img, n, skip=""):
    """Draws into scene n's background what lies under its overlays: the gap under a
    cover, the empty seat of a piece, the thing an opening takes away."""
    for s, look, x, y, w, h in overlays_of(n):
        if not look.under or s == skip:
            continue
        u = look.under
        if u == "seat":
            e = _entry(s)
            piece = paint_piece(look, w, h, s) if look.kind == "piece" else paint_own(look, w, h, s, e)
            cv.paste(img, seat_of(piece), (x, y))
            continue
        if u == "socket":
            # a round cup carved in the stone; the gem fills its hollow
            sk = Sketch(w, h)
            sk.ellipse((1, 1, w - 1, h - 1), fill=rgba(cv.shade(STONE, 1.2)), outline=rgba(cv.shade(STONE, 0.5)), width=2)
            sk.ellipse((w * 0.2, h * 0.2, w * 0.8, h * 0.8), fill=(14, 12, 20, 255), outline=rgba(cv.shade(STONE, 0.4)),
                       width=1)
            sk.ellipse((w * 0.32, h * 0.3, w * 0.44, h * 0.4), fill=(90, 110, 170, 160))
            cv.paste(img, sk.done(), (x, y))
            continue
        if u == "hole":
            sk = Sketch(w, h)
            sk.ellipse((4, 4, w - 4, h - 4), fill=(14, 10, 10, 255), outline=(110, 60, 44, 255), width=3)
            cv.paste(img, sk.done(), (x, y))
        elif u == "hollow":
            sk = Sketch(w, h)
            sk.rect((2, 2, w - 2, h - 2), fill=(18, 14, 14, 255), outline=(90, 84, 76, 255), width=2, r=8)
            cv.paste(img, sk.done(), (x, y))
        elif u == "shelf":
            sk = Sketch(w, h)
            sk.rect((0, h - 10, w, h), fill=rgba(WOOD))
            sk.ellipse((w * 0.3, h - 14, w * 0.7, h - 8), fill=(200, 190, 170, 120))
            cv.paste(img, sk.done(), (x, y))
        elif u == "niche":
            sk = Sketch(w, h)
            sk.rect((0, 0, w, h), fill=(16, 12, 12, 255), outline=rgba(cv.shade(STONE, 0.7)), width=4, r=8)
            cv.paste(img, sk.done(), (x, y))
        elif u == "split_stone":
            # the two halves lie on the pedestal's top
            sk = Sketch(w, h)
            sk.rect((0, h - 6, w, h), fill=rgba(cv.shade(STONE, 0.8)), outline=LINE, width=1)
            sk.poly([(2, h - 6), (4, h * 0.4), (w * 0.35, h * 0.2), (w * 0.3, h - 6)], rgba(STONE), LINE, 1)
            sk.poly([(w - 2, h - 6), (w - 4, h * 0.4), (w * 0.65, h * 0.2), (w * 0.7, h - 6)], rgba(STONE), LINE, 1)
            sk.poly([(w * 0.3, h - 6), (w * 0.35, h * 0.3), (w * 0.4, h - 6)], (30, 24, 20, 255))
            cv.paste(img, sk.done(), (x, y))
        elif u == "clips":
            sk = Sketch(w, h)
            for cy in (14, h - 24):
                sk.rect((w * 0.3, cy, w * 0.7, cy + 10), fill=(170, 176, 186, 255), outline=(60, 60, 66, 255), width=2)
            cv.paste(img, sk.done(), (x, y))
        elif u == "cut_wires":
            # what stays of the two wires of scene 22 once cut: both stubs at the fuse;
            # the rest of the red wire, hidden by the blue one and by its own picture
            # until both are cut; the foot of both going into the grommet
            ox, oy = 600, 320
            sk = Sketch(200, 230)
            sk.ellipse((698 - 16 - ox, 516 - oy, 698 + 16 - ox, 530 - oy), fill=(30, 28, 30, 255),
                       outline=(90, 90, 96, 255), width=2)
            _wire(sk, RED_TOP[2:] + BUNDLE[1:] + WIRES_FOOT, RED, 6, ox, oy)
            _fray(sk, RED_TOP[2], RED_TOP[1], ox, oy)
            _wire(sk, [(695.5, 486)] + WIRES_FOOT, BLUE, 10, ox, oy)  # overlapping the blue picture's end
            _wire(sk, RED_TOP[:2], RED, 6, ox, oy)
            _fray(sk, RED_TOP[1], RED_TOP[2], ox, oy)
            _wire(sk, BLUE_TOP[:2], BLUE, 10, ox, oy)
            _fray(sk, BLUE_TOP[1], BLUE_TOP[2], ox, oy)
            cv.paste(img, sk.done(), (ox, oy))
        elif u == "crack":
            sk = Sketch(w, h)
            sk.line([(2, h * 0.7), (w * 0.3, h * 0.4), (w * 0.5, h * 0.6), (w * 0.8, h * 0.2), (w - 2, h * 0.3)],
                    (20, 20, 24, 255), 3)
            cv.paste(img, sk.done(), (x, y))
        elif u == "keyboard":
            import paint_scenes
            kx0, ky0, kx1, ky1 = x, y, x + w, y + h
            for label, b in paint_scenes.features(state.LEVELS[n].about):
                if len(b) == 4 and b[0] <= x < b[2] and b[1] <= y < b[3]:
                    kx0, ky0, kx1, ky1 = b
            sk = Sketch(kx1 - kx0, ky1 - ky0)
            kw = 33
            for k in range(int((kx1 - kx0) // kw)):
                sk.rect((k * kw + 2, 2, k * kw + kw - 1, ky1 - ky0 - 2), fill=(246, 242, 230, 255),
                        outline=(60, 50, 40, 255), width=1, r=2)
            for k in range(int((kx1 - kx0) // kw) - 1):
                if k % 7 not in (2, 6):
                    sk.rect((k * kw + kw * 0.65, 2, k * kw + kw * 1.35, (ky1 - ky0) * 0.58), fill=(24, 20, 20, 255), r=2)
            cv.paste(img, sk.done(), (kx0, ky0))
        elif u == "checkers":
            sk = Sketch(w, h)
            cw, ch = w / 8, h / 8
            for i in range(8):
                for j in range(8):
                    dark = (i + j) % 2 == 1
                    sk.rect((i * cw, j * ch, (i + 1) * cw, (j + 1) * ch),
                            fill=(70, 44, 28, 255) if dark else (226, 206, 170, 255))
            sk.rect((0, 0, w, h), outline=(50, 32, 20, 255), width=3)
            cv.paste(img, sk.done(), (x, y))
        elif u == "piano_key":
            sk = Sketch(w, h)
            sk.rect((2, 0, w - 2, h), fill=(246, 242, 230, 255), outline=(60, 50, 40, 255), width=2, r=3)
            cv.paste(img, sk.done(), (x, y))
        elif u == "handle":
            cv.paste(img, thing(w, h, 45, None), (x, y))
        elif u == "keyhole":
            sk = Sketch(w, h)
            sk.ellipse((w / 2 - 6, h * 0.2, w / 2 + 6, h * 0.2 + 12), fill=(10, 8, 8, 255))
            sk.poly([(w / 2 - 3, h * 0.2 + 8), (w / 2 + 3, h * 0.2 + 8), (w / 2 + 6, h * 0.7), (w / 2 - 6, h * 0.7)],
                    (10, 8, 8, 255))
            cv.paste(img, sk.done(), (x, y))
        elif u == "blank":
            sk = Sketch(w, h)
            sk.ellipse((4, h * 0.55, w - 4, h - 2), fill=(110, 76, 46, 255), outline=(60, 40, 24, 255), width=2)
            cv.paste(img, sk.done(), (x, y))
        elif u == "pots":
            sk = Sketch(w, 128)
            sk.rect((6, 112, w - 6, 124), fill=(60, 50, 44, 255))
            for k in range(5):
                px = 10 + k * (w - 20) / 5
                sk.poly([(px + 4, 50 + (k % 2) * 8), (px + (w - 20) / 5 - 4, 50 + (k % 2) * 8),
                         (px + (w - 20) / 5 - 10, 112), (px + 10, 112)], rgba(cv.shade((190, 100, 60), 0.8 + 0.08 * k)),
                        (90, 44, 24, 255), 2)
                sk.ellipse((px + 8, 36 + (k % 2) * 8, px + (w - 20) / 5 - 8, 62 + (k % 2) * 8),
                           fill=(56, 110, 56, 255))
            cv.paste(img, sk.done(), (x, y))
        elif u == "boulder":
            sk = Sketch(w, h)
            sk.ellipse((4, 8, w - 4, h - 2), fill=(110, 104, 96, 255), outline=(50, 46, 40, 255), width=3)
            sk.ellipse((w * 0.2, h * 0.2, w * 0.5, h * 0.4), fill=(140, 134, 124, 255))
            cv.paste(img, sk.done(), (x, y))
        elif u == "dry_floor":
            sk = Sketch(w, h)
            sk.ellipse((w * 0.1, h * 0.4, w * 0.9, h - 6), fill=(50, 44, 40, 200))
            for x in (w * 0.3, w * 0.55, w * 0.75):
                cable = [(x, 0), (x + 5, h * 0.25), (x + 2, h * 0.45), (x - 4, h * 0.62)]
                sk.line(cable, LINE, 6)
                sk.line(cable, (60, 56, 52, 255), 4)
                sk.line([(x - 4, h * 0.62), (x - 6, h * 0.62 + 6)], (210, 130, 60, 255), 3)
            cv.paste(img, sk.done(), (x, y))
        else:
            raise ValueError("nothing to draw under " + s + ": " + u)
