"""One look per object. A thing the player carries appears in several pictures: lying
in its scene (a quest object under graphics/items/all/, or a hidden object to find), in
the inventory bar, in the box that says it was found, and where it is put to use (a
scene overlay or a puzzle piece). Every one of those pictures is drawn from the one
entry of that object here, the same drawing in the same colours, so that the gear the
player saw on the wall is the gear in the bar and the gear in the mechanism.

An entry is ("emoji", codepoints, hue or None) or ("drawn", keyword of icons.SHAPES,
colour). The table is keyed by the number of the inventory object; the scene files
tie the other pictures to it: a quest object by its InvetoryID, a hidden object by the
pass that gives it (REWARDS, the game's table of rewards) or by carrying exactly the
name of one inventory object."""

from dataclasses import dataclass

import state


@dataclass(frozen=True)
class Appearance:
    source: str            # "emoji" or "drawn"
    key: str               # the emoji, or the keyword of the drawing
    color: tuple = None    # the drawing's colour; for an emoji the hue it is given
    extra: str = ""        # "water": a bucket with water in it


def E(key, color=None, extra=""):
    return Appearance("emoji", key, color, extra)


def D(key, color):
    return Appearance("drawn", key, color)


STEEL = (150, 156, 168)
IRON = (96, 98, 108)
BRASS = (201, 160, 72)
STONE = (170, 160, 140)
KEY = "\U0001F511"
GEM = "\U0001F48E"
TROPHY = "\U0001F3C6"
TUBE = "\U0001F9EA"

INVENTORY = {
    0: D("chisel", STEEL),
    1: E("\U0001FAA8"),                       # the stone for the door frame
    2: E("\U0001F528"),
    3: E("\U0001FAA2"),
    4: D("gearwheel", (200, 116, 62)),        # copper: the kitchen's
    5: D("gearwheel", (140, 150, 166)),       # iron: the maze's
    6: D("gearwheel", (214, 172, 72)),        # brass: the dining room's
    7: D("gearwheel", (78, 168, 110)),        # verdigris: the greenhouse's
    8: D("metal ring", (170, 170, 180)),      # the middle ring of the gate lock
    9: E("\U0001F4DC"),
    10: E("\U0001FA93"),
    11: E("\U0001F52A"),
    12: E(KEY, (150, 84, 46)),
    13: D("pliers", (200, 50, 40)),
    14: D("fuse", (230, 200, 90)),            # the electric fuse of the power box
    15: E("\U0001F4F0"),
    16: E(KEY, (222, 182, 60)),
    17: D("stoneleft", STONE),
    18: D("stoneright", STONE),
    19: D("knob", BRASS),
    20: E(TROPHY, (90, 140, 210)),
    21: E(TROPHY, (80, 170, 90)),
    22: E(TROPHY),
    23: D("vinyl", (200, 50, 40)),            # a black record, its label red
    24: E(TROPHY, (200, 70, 90)),
    25: E(TROPHY, (196, 200, 210)),
    26: D("tweezers", STEEL),
    27: D("piano key", STEEL),
    28: D("piano key", STEEL),
    29: D("piano key", STEEL),
    30: D("piano key", STEEL),
    31: E("\U0001FAA8"),
    32: D("queen", (240, 236, 226)),          # the white queen
    33: E(KEY, (196, 200, 210)),              # the small silver key of the chess drawer
    34: D("corkscrew", (180, 180, 190)),
    35: D("crowbar", (190, 48, 40)),
    36: D("capsule", (190, 160, 90)),         # the brass message capsule
    37: D("faucet", (190, 160, 90)),
    38: D("crystal", (70, 110, 230)),
    39: D("jerrycan", (190, 50, 50)),
    40: D("funnel", (180, 180, 190)),
    41: D("hose", (70, 150, 90)),
    42: D("wire", (200, 110, 60)),
    43: D("alligator", (200, 50, 40)),
    44: D("medallion", BRASS),
    45: D("door handle", BRASS),
    46: D("metalic piece", (140, 146, 156)),
    47: E(GEM, (200, 30, 60)),
    48: E(GEM, (200, 30, 60)),
    49: D("lever", (60, 60, 66)),             # the crane's lever
    50: D("handkerchief", (236, 232, 220)),
    51: E(KEY),
    52: E("\U0001F41F"),
    53: E("\U0001FAA3"),
    54: E(KEY),
    55: E(GEM, (50, 80, 210)),
    56: E("\U0001F3A3"),
    57: D("gas lamp", (190, 160, 90)),
    58: E("\U0001FA9A"),
    59: E(GEM, (50, 80, 210)),
    60: D("trowel", STEEL),
    61: D("ring handle", (120, 120, 128)),
    62: D("ring handle", (120, 120, 128)),
    63: E("\u26CF\uFE0F"),
    64: D("matches", (200, 60, 40)),
    65: D("seeds", (200, 170, 110)),
    66: D("sulf", (230, 210, 60)),
    67: D("boards", (170, 124, 70)),
    68: E("\u2702\uFE0F"),
    69: E(KEY, (180, 120, 60)),               # the two bronze keys of the sword box
    70: E("\U0001FAA3", None, "water"),       # the same bucket, full
    71: E(KEY, (180, 120, 60)),
    72: D("sword handle", (200, 170, 80)),
    73: D("blade", (200, 206, 214)),
    74: E("\U0001F339"),
    75: E(GEM, (50, 80, 210)),
    76: D("fitil", (214, 190, 140)),          # the fuse cord of the dynamite
    77: D("baton", (200, 50, 40)),            # one stick, no cord yet
    78: E("\U0001F9E8"),
    79: D("cross", IRON),
    80: E("\U0001F9F2"),
    81: D("crystal", (236, 110, 180)),
    82: E("\U0001F48D"),
    83: D("runes", (60, 50, 40)),
    84: D("sea horse", (209, 147, 44)),
    85: E("\U0001F4A1"),
    86: E("\U0001F4A1"),
    87: D("metallic wheel", (130, 134, 142)),
    88: D("torch", (120, 80, 40)),
    89: D("piston", (170, 176, 186)),
    90: E(TUBE, (240, 210, 40)),
    91: E(TUBE, (210, 40, 40)),
    92: E(TUBE, (50, 80, 220)),
    93: E("\U0001F4C3"),
    94: D("crystal", (70, 180, 90)),
    95: E(TUBE, (120, 220, 70)),
}

# The object each pass of a hidden-object scene gives: scene -> [(index of the
# forced hidden object, inventory object)], pass by pass (the game's forcedTable and
# hiddenObjectScenes).
REWARDS = {
    2: [(28, 0), (0, 35)], 5: [(8, 2), (1, 25), (0, 89)], 21: [(1, 10), (0, 11), (2, 40)],
    29: [(21, 23), (0, 41), (1, 85)], 31: [(1, 20), (2, 39), (0, 88)], 32: [(0, 21), (6, 37), (1, 42)],
    44: [(0, 60), (36, 77)], 45: [(0, 56), (1, 80)], 65: [(0, 49), (12, 50), (13, 51), (1, 86)],
    72: [(0, 68), (1, 76)], 75: [(0, 83)], 78: [(0, 87)],
}

_NAMES = {}   # inventory name (lower case) -> {appearance}, from pictures.txt
_FILES = {}   # file name (lower case) of a quest or hidden object -> appearance


def inventory_names():
    """{inventory number: name} from the inventory pictures of pictures.txt."""
    out = {}
    for e in state.PICTURES:
        if e.name.lower().startswith("graphics/gui/inventory/") and e.what.startswith("inventory "):
            for part in e.what[len("inventory "):].split(";"):
                n, name = part.strip().split(" ", 1)
                out[int(n)] = name
    return out


def of_inventory(n):
    return INVENTORY.get(n)


def _build():
    _NAMES.clear()
    _FILES.clear()
    for n, name in inventory_names().items():
        if n in INVENTORY:
            _NAMES.setdefault(name.lower(), set()).add(INVENTORY[n])

    def tie(file, look, why):
        k = file.lower()
        if _FILES.get(k, look) != look:
            raise RuntimeError("%s would get two looks (%s)" % (file, why))
        _FILES[k] = look

    for n in sorted(state.LEVELS):
        lv = state.LEVELS[n]
        for it in lv.quest:
            if it.file and getattr(it, "inv", -1) in INVENTORY:
                tie(it.file, INVENTORY[it.inv], "quest object of scene %d" % n)
        for idx, inv in REWARDS.get(n, []) if lv.kind == 2 else []:
            if idx < len(lv.hidden) and lv.hidden[idx].file:
                tie(lv.hidden[idx].file, INVENTORY[inv], "reward of scene %d" % n)
    for n in sorted(state.LEVELS):
        for it in state.LEVELS[n].hidden:
            looks = _NAMES.get(it.name.lower())
            if it.file and looks and len(looks) == 1 and it.file.lower() not in _FILES:
                _FILES[it.file.lower()] = next(iter(looks))


_BUILT_FOR = [None]


def of_file(file):
    """The look of the quest or hidden object in `file`, or None when it is no
    inventory object (nor named like one)."""
    key = (id(state.LEVELS), len(state.LEVELS), len(state.PICTURES))
    if _BUILT_FOR[0] != key:
        _build()
        _BUILT_FOR[0] = key
    return _FILES.get((file or "").lower())
