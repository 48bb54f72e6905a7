"""Pictures of things: every hidden object, quest object, inventory picture and the
decoys of the hidden-object scenes come from here, so that targets and decoys share
one look. Most are colour emoji from Debian's fonts-noto-color-emoji (SIL Open Font
License 1.1); the few things it has no picture for are drawn by icons.py. No picture
carries words."""

from functools import lru_cache

from PIL import Image, ImageFont, ImageDraw, ImageEnhance

import icons
import object_looks

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size the font's bitmaps come in

# Keyword -> emoji. The first keyword found in the object's name (or file name)
# decides; longer and more specific words come first. Names that match nothing here
# are drawn by icons.py.
EMOJI = [
    ("first aid", None), ("aid kit", None), ("binoculars", None), ("thermos", None), ("crowbar", None),
    ("chisel", None), ("chiesel", None), ("jerrycan", None), ("canteen", None), ("horseshoe", None),
    ("sea horse", None), ("seahorse", None), ("piano key", None), ("pianokey", None), ("plier", None),
    ("tweezers", None), ("corkscrew", None), ("alligator", None), ("aligator", None), ("door handle", None),
    ("ring handle", None), ("ringhandle", None), ("sword handle", None), ("swordhandle", None),
    ("blazon", None), ("metalic piece", None), ("metalicpiece", None), ("funnel", None), ("fuse", None),
    ("knob", None), ("matches", None), ("matchbox", None), ("sulf", None), ("seeds", None),
    ("rolling pin", None), ("whisk", None), ("grater", None), ("sieve", None), ("rake", None),
    ("trowel", None), ("watering can", None), ("kettle", None), ("coffee pot", None),
    ("magnifying", "\U0001F50D"), ("spyglass", "\U0001F52D"), ("telescope", "\U0001F52D"),
    ("flashlight", "\U0001F526"), ("flare gun", "\U0001F52B"), ("goggles", "\U0001F97D"),
    ("sunglasses", "\U0001F576"), ("spectacles", "\U0001F453"), ("glasses", "\U0001F453"),
    ("mask", "\U0001F3AD"), ("photo", "\U0001F5BC"), ("frame", "\U0001F5BC"), ("jawbone", None),
    ("femur", "\U0001F9B4"), ("bone", "\U0001F9B4"), ("crab trap", None), ("lobster trap", None),
    ("crab", "\U0001F980"), ("lobster", "\U0001F99E"), ("ladybird", "\U0001F41E"), ("scarab", "\U0001FAB2"),
    ("beetle", "\U0001FAB2"), ("fern", "\U0001F33F"), ("seaweed", "\U0001F33F"), ("orchid", "\U0001F338"),
    ("tulip", "\U0001F337"), ("rose", "\U0001F339"), ("bonsai", "\U0001FAB4"), ("flower pot", "\U0001FAB4"),
    ("cactus", "\U0001F335"), ("seedling", "\U0001F331"), ("cannonball", "\U0001F4A3"),
    ("coconut", "\U0001F965"), ("onion", "\U0001F9C5"), ("tomato", "\U0001F345"), ("pumpkin", "\U0001F383"),
    ("lemon", "\U0001F34B"), ("garlic", "\U0001F9C4"), ("cheese", "\U0001F9C0"), ("corn", "\U0001F33D"),
    ("bread", "\U0001F35E"), ("sandwich", "\U0001F96A"), ("sausages", "\U0001F32D"), ("carrot", "\U0001F955"),
    ("apple", "\U0001F34E"), ("egg", "\U0001F95A"), ("mushroom", "\U0001F344"), ("honey", "\U0001F36F"),
    ("pickle jar", "\U0001FAD9"), ("hand fan", "\U0001FAAD"), ("silk fan", "\U0001FAAD"),
    ("doll", "\U0001FA86"), ("tin soldier", "\U0001F482"), ("statuette", "\U0001F5FF"),
    ("teddy", "\U0001F9F8"), ("rocking horse", "\U0001F3A0"), ("kite", "\U0001FA81"), ("yo-yo", "\U0001FA80"),
    ("yo yo", "\U0001FA80"), ("puzzle", "\U0001F9E9"), ("map piece", "\U0001F9E9"),
    ("building blocks", "\U0001F9F1"), ("spanner", "\U0001F527"), ("wrench", "\U0001F527"),
    ("screwdriver", "\U0001FA9B"), ("harpoon", "\U0001F531"), ("dagger", "\U0001F5E1"),
    ("broken sword", "\U0001F5E1"), ("blade", "\U0001F5E1"), ("frying pan", "\U0001F373"),
    ("cooking pot", "\U0001F372"), ("clay jug", "\U0001F3FA"), ("vase", "\U0001F3FA"), ("urn", "\u26B1\uFE0F"),
    ("clay lamp", "\U0001FA94"), ("oil lamp", "\U0001FA94"), ("goblet", "\U0001F377"),
    ("chalice", "\U0001F377"), ("tin can", "\U0001F96B"), ("salt", "\U0001F9C2"), ("teacup", "\U0001F375"),
    ("teapot", "\U0001FAD6"), ("mug", "\U0001F37A"), ("cup", "\u2615"), ("censer chain", "\u26D3\uFE0F"),
    ("chain", "\U0001F517"), ("rosary", "\U0001F4FF"), ("necklace", "\U0001F4FF"), ("amulet", "\U0001F9FF"),
    ("brooch", "\U0001F3F5\uFE0F"), ("medallion", "\U0001F3C5"), ("medal", "\U0001F3C5"),
    ("diamond ring", "\U0001F48D"), ("diamondring", "\U0001F48D"), ("twine", "\U0001F9F6"),
    ("ribbon", "\U0001F380"), ("bow tie", "\U0001F380"), ("rope", "\U0001FAA2"), ("knot", "\U0001FAA2"),
    ("pruning", "\u2702\uFE0F"), ("shears", "\u2702\uFE0F"), ("scissors", "\u2702\uFE0F"),
    ("life ring", "\U0001F6DF"), ("buoy", "\U0001F6DF"), ("ship s wheel", "\u2638\uFE0F"),
    ("metallic wheel", "\U0001F6DE"), ("metallicwheel", "\U0001F6DE"), ("scales", "\u2696\uFE0F"),
    ("stool", "\U0001FA91"), ("camera", "\U0001F4F7"), ("radio", "\U0001F4FB"), ("cassette", "\U0001F4FC"),
    ("battery", "\U0001F50B"), ("jumper cables", "\U0001F50C"), ("tape measure", None),
    ("mousetrap", "\U0001FAA4"), ("driftwood", "\U0001FAB5"), ("slipper", "\U0001F97F"),
    ("sock", "\U0001F9E6"), ("nightcap", None), ("oilskin hat", "\U0001F452"), ("baseball cap", "\U0001F9E2"),
    ("sailor cap", "\U0001F9E2"), ("helmet lamp", "\u26D1\uFE0F"), ("helmet", "\U0001FA96"),
    ("diary", "\U0001F4D4"), ("notebook", "\U0001F4D3"), ("gardening book", "\U0001F4D7"),
    ("picture book", "\U0001F4D8"), ("prayer book", "\U0001F4D6"), ("paperback", "\U0001F4D5"),
    ("padlock", "\U0001F512"), ("hatpin", "\U0001F4CD"), ("net needle", "\U0001FAA1"),
    ("sewing kit", "\U0001F9F5"), ("spool", "\U0001F9F5"), ("lipstick", "\U0001F484"),
    ("coin purse", "\U0001F45B"), ("tobacco pouch", "\U0001F45D"), ("old coin", "\U0001FA99"),
    ("coin", "\U0001FA99"), ("playing card", "\U0001F0CF"), ("plant label", "\U0001F3F7\uFE0F"),
    ("perfume", "\U0001F9F4"), ("light bulb", "\U0001F4A1"), ("electric lamp", "\U0001F4A1"),
    ("bulb", "\U0001F4A1"), ("candle", "\U0001F56F\uFE0F"), ("hourglass", "\u23F3"),
    ("pocket watch", "\u23F1\uFE0F"), ("clock", "\U0001F570\uFE0F"), ("thermometer", "\U0001F321\uFE0F"),
    ("compass", "\U0001F9ED"), ("magnet", "\U0001F9F2"), ("umbrella handle", "\U0001F302"),
    ("umbrella", "\u2602\uFE0F"), ("oil can", "\U0001F6E2\uFE0F"), ("faucet", "\U0001F6B0"),
    ("gear", "\u2699\uFE0F"), ("cog", "\u2699\uFE0F"), ("bolt", "\U0001F529"), ("hook", "\U0001FA9D"),
    ("anchor", "\u2693"), ("fishing rod", "\U0001F3A3"), ("fishingrod", "\U0001F3A3"),
    ("fish skeleton", None), ("fish", "\U0001F41F"), ("shell", "\U0001F41A"), ("fossil", None),
    ("frog", "\U0001F438"), ("snail", "\U0001F40C"), ("spider", "\U0001F577\uFE0F"),
    ("cobweb", "\U0001F578\uFE0F"), ("butterfly", "\U0001F98B"), ("rat", "\U0001F400"), ("bat", "\U0001F987"),
    ("parrot feather", "\U0001FAB6"), ("feather duster", None), ("quill", "\U0001FAB6"),
    ("feather", "\U0001FAB6"), ("fountain pen", "\U0001F58B\uFE0F"), ("paint brush", "\U0001F58C\uFE0F"),
    ("skull", "\U0001F480"), ("crown", "\U0001F451"), ("shield boss", None), ("shield", "\U0001F6E1\uFE0F"),
    ("trophy", "\U0001F3C6"), ("trophies", "\U0001F3C6"), ("scroll", "\U0001F4DC"),
    ("strange writings", "\U0001F4DC"), ("road map", "\U0001F5FA\uFE0F"), ("map tube", None),
    ("map", "\U0001F5FA\uFE0F"), ("newspaper", "\U0001F4F0"), ("letter", "\U0001F48C"),
    ("notes", "\U0001F4C4"), ("page", "\U0001F4C3"), ("recipe", "\U0001F4C3"), ("vinyl", "\U0001F4BF"),
    ("dice", "\U0001F3B2"), ("chess", "\u265F\uFE0F"), ("tennis ball", "\U0001F3BE"), ("ball", "\u26BD"),
    ("bell", "\U0001F514"), ("jack in the box", "\U0001F381"), ("hat box", "\U0001F4E6"),
    ("tackle box", "\U0001F9F0"), ("treasure chest", None), ("glove", "\U0001F9E4"), ("mitt", "\U0001F9E4"),
    ("rubber boot", "\U0001F462"), ("old boot", "\U0001F45E"), ("sailor boot", "\U0001F97E"),
    ("boots", "\U0001F97E"), ("boot", "\U0001F462"), ("scarf", "\U0001F9E3"), ("earrings", None),
    ("bracelet", None), ("ring", "\U0001F48D"), ("crystal", "\U0001F48E"), ("ruby", "\U0001F48E"),
    ("saphire", "\U0001F48E"), ("sapphire", "\U0001F48E"), ("sea glass", "\U0001F48E"), ("gem", "\U0001F48E"),
    ("pickaxe", "\u26CF\uFE0F"), ("axe", "\U0001FA93"), ("hammer", "\U0001F528"), ("saw", "\U0001FA9A"),
    ("pocket knife", None), ("knife", "\U0001F52A"), ("spoon", "\U0001F944"), ("ladle", None),
    ("fork", "\U0001F374"), ("dynamite", "\U0001F9E8"), ("capsule", "\U0001F48A"), ("chemical", "\U0001F9EA"),
    ("potion", "\U0001F9EA"), ("bucket lid", None), ("water bucket", "\U0001FAA3"), ("bucket", "\U0001FAA3"),
    ("rock", "\U0001FAA8"), ("stone", "\U0001FAA8"), ("whetstone", "\U0001FAA8"), ("tablet", None),
    ("comb", "\U0001FAAE"), ("torch", None), ("lantern", "\U0001F3EE"), ("gas lamp", None),
    ("water bottle", None), ("message in a bottle", "\U0001F37E"), ("broken bottle", "\U0001F37E"), ("bottle", "\U0001F37E"),
    ("pearl necklace", "\U0001F4FF"), ("pearl", None), ("marbles", None), ("music box", None),
    ("snuff box", None), ("powder box", None), ("nails box", None), ("sextant", None), ("porthole", None),
    ("pulley", None), ("piston", None), ("spark plug", None), ("pipe", None), ("whistle", None),
    ("harmonica", None), ("spring", None), ("wire", None), ("hose", None), ("lever", None),
    ("stub", None), ("blanket", None), ("handkerchief", None), ("apron", None), ("paint tin", None),
    ("ink pot", None), ("tin of wax", None), ("tin cup", None), ("thimble", None), ("sugar bowl", "\U0001F963"),
    ("saucer", "\U0001F37D\uFE0F"), ("pepper", None), ("sprayer", None), ("plumb", None), ("paddle", None),
    ("oar", None), ("sandpaper", None), ("bag", None), ("packet", None), ("pouch", None),
    ("birdhouse", None), ("bird feeder", None), ("gnome", None), ("purse", "\U0001F45B"),
    ("key ring", "\U0001F5DD\uFE0F"), ("keychain", "\U0001F511"), ("key", "\U0001F511"),
    ("bellows", None), ("incense", None), ("spearhead", None), ("arrowhead", None),
    ("pine cone", None), ("canvas", None), ("jar", "\U0001FAD9"),
]

COLOR_WORDS = icons.COLOR_WORDS


def _emoji_key(*words):
    """The emoji for an object's name (or None when icons.py draws it)."""
    toks = icons._tokens(words)
    for kw, e in EMOJI:
        if icons._hit(kw, toks):
            return e
    return None


def _color_word(*words):
    toks = icons._tokens(words)
    for kw, c in COLOR_WORDS.items():
        if kw in toks:
            return c
    return None


def _drawing_name(key):
    shape, kw = icons.pick_shape(key)
    if shape is None:
        return key.lower()
    return shape.__name__ if shape.__name__ != "<lambda>" else kw


def source_of(name, file_name=""):
    """('emoji', codepoints) or ('drawn', drawing): which drawing an object gets."""
    look = object_looks.of_file(file_name)
    if look is not None:
        return (look.source, look.key if look.source == "emoji" else _drawing_name(look.key))
    e = _emoji_key(name, file_name)
    if e:
        return ("emoji", e)
    shape, kw = icons.pick_shape(name, file_name)
    return ("drawn", _drawing_name(kw) if kw else name.lower())


@lru_cache(maxsize=512)
def _emoji_picture(codepoints):
    f = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    img = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((10, 10), codepoints, font=f, embedded_color=True)
    box = img.getbbox()
    if box is None:
        raise RuntimeError("the emoji font has no picture for %r" % codepoints)
    return img.crop(box)


def _recolor(img, color):
    """Gives a picture the hue of a colour word (a red ruby, a pink crystal)."""
    import colorsys
    h, s, v = colorsys.rgb_to_hsv(*(c / 255.0 for c in color))
    hsv = img.convert("RGB").convert("HSV")
    hh, ss, vv = hsv.split()
    hh = hh.point(lambda _: int(h * 255))
    ss = ss.point(lambda x: int(x * 0.35 + s * 255 * 0.65))
    out = Image.merge("HSV", (hh, ss, vv)).convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


@lru_cache(maxsize=512)
def raw_picture(name, file_name=""):
    """The object's picture, tightly cropped, at its natural resolution."""
    kind, key = source_of(name, file_name)
    if kind == "emoji":
        img = _emoji_picture(key)
        color = _color_word(name, file_name)
        if color and key in ("\U0001F48E", "\U0001F9EA", "\U0001FAB6", "\U0001F511"):
            img = _recolor(img, color)
        return img
    img = icons.draw_object(128, 128, name, file_name, caption=None, rim=False)
    box = img.getbbox()
    return img.crop(box) if box else img


@lru_cache(maxsize=256)
def raw_look(look):
    """The picture of an object of object_looks, tightly cropped, at its natural
    resolution: every picture of that object is made from this one."""
    if look.source == "emoji":
        img = _emoji_picture(look.key)
        if look.color:
            img = _recolor(img, look.color)
        if look.extra == "water":
            # the bucket's opening (the font's picture is 120 x 120) holds water
            img = img.copy()
            d = ImageDraw.Draw(img)
            d.ellipse((29, 9, 107, 29), fill=(52, 118, 196, 255))
            d.ellipse((40, 12, 96, 22), fill=(120, 186, 236, 255))
            d.arc((52, 14, 86, 24), 200, 330, fill=(236, 248, 255, 255), width=2)
        return img
    img = icons.draw_look(128, 128, look.key, look.color)
    box = img.getbbox()
    return img.crop(box) if box else img


def raw(name, file_name="", inv=None):
    """The raw picture of an object: its one look when it is an inventory object
    (given by number, or by the file of its quest or hidden object picture)."""
    look = object_looks.of_inventory(inv) if inv is not None else object_looks.of_file(file_name)
    return raw_look(look) if look is not None else raw_picture(name, file_name)


def _fit_scale(img, angle, w, h):
    r = img.rotate(angle, resample=Image.BICUBIC, expand=True)
    box = r.getbbox() or (0, 0, r.width, r.height)
    bw, bh = box[2] - box[0], box[3] - box[1]
    return min(w / bw, h / bh), r.crop(box)


def fitted(img, w, h, tilt=0.0, fill=1.0):
    """The picture turned so that it fills a w x h box best (a long tool lies along a
    long box), turned a further `tilt` degrees, scaled to `fill` of the box, centred."""
    best = None
    for base in (0, 45, -45, 90):
        s, r = _fit_scale(img, base + tilt, w, h)
        if best is None or s > best[0] + 1e-6:
            best = (s, r)
    s, r = best
    s *= fill
    nw, nh = max(2, int(round(r.width * s))), max(2, int(round(r.height * s)))
    r = r.resize((nw, nh), Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.alpha_composite(r, ((w - nw) // 2, (h - nh) // 2))
    return out


def grade(img, light, amount):
    """Tones a picture down towards a scene's light, so nothing in it glows apart."""
    if amount <= 0:
        return img
    a = img.getchannel("A")
    rgb = img.convert("RGB")
    rgb = ImageEnhance.Color(rgb).enhance(1.0 - 0.45 * amount)
    tint = Image.new("RGB", rgb.size, light)
    from PIL import ImageChops
    rgb = Image.blend(rgb, ImageChops.multiply(rgb, tint), 0.6 * amount)
    out = rgb.convert("RGBA")
    out.putalpha(a)
    return out


def picture(name, file_name, w, h, tilt=0.0, fill=1.0, light=None, amount=0.0, inv=None):
    """An object picture of w x h with no words on it: opaque inside, clear around."""
    img = fitted(raw(name, file_name, inv), w, h, tilt, fill)
    if light is not None:
        img = grade(img, light, amount)
    return img


def emoji_names():
    """Every emoji in the table, for the decoy pools."""
    return sorted({e for _, e in EMOJI if e})
