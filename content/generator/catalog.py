"""Reads the three inputs of the generator: the list of fixed picture names,
the table of scene names and the scene files."""

import glob
import os
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field


@dataclass
class Entry:
    name: str
    w: int
    h: int
    cells: int
    what: str
    section: str = ""

    @property
    def in_archive(self):
        return self.name.lower().startswith("graphics/")


def read_pictures(path):
    entries, section = [], ""
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if line.startswith("#"):
                m = re.match(r"#\s*scene (\d+)", line)
                section = "scene " + m.group(1) if m else section
                continue
            cols = line.split("\t")
            if len(cols) < 3:
                raise ValueError(f"{path}:{no}: expected name, size and cells separated by tabs")
            m = re.fullmatch(r"(\d+)x(\d+)", cols[1])
            if not m or not cols[2].isdigit():
                raise ValueError(f"{path}:{no}: bad size or cell count")
            if not re.search(r"\.(png|jpg|bmp|otf)$", cols[0]):
                raise ValueError(f"{path}:{no}: {cols[0]} has no picture or font extension")
            entries.append(Entry(cols[0], int(m.group(1)), int(m.group(2)), int(cols[2]),
                                 cols[3] if len(cols) > 3 else "", section))
    seen = {}
    for e in entries:
        k = e.name.lower()
        if k in seen:
            raise ValueError(f"{path}: {e.name} is listed twice")
        seen[k] = e
    return entries


def read_scene_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            n, name, style = line.rstrip("\n").split("\t")[:3]
            table[int(n)] = (name, style)
    return table


def to_int(text, null=0):
    """Reads an integer the way the game reads scene values: leading blanks, one sign,
    '$' hex or '%' binary, then the leading digits; nothing readable is 0."""
    if text is None:
        return 0
    if text == "null":
        return null
    s = text.lstrip()
    sign = 1
    if s[:1] in "+-" and s[:1]:
        sign = -1 if s[0] == "-" else 1
        s = s[1:]
    base, digits = 10, "0123456789"
    if s[:1] == "$":
        base, digits, s = 16, "0123456789abcdefABCDEF", s[1:]
    elif s[:1] == "%":
        base, digits, s = 2, "01", s[1:]
    m = 0
    for ch in s:
        if ch not in digits:
            break
        m = m * base + int(ch, 16)
    return sign * m


@dataclass
class Hotspot:
    x: int
    y: int
    w: int
    h: int
    text: str
    kind: int
    move_to: int
    minigame: int
    nav: int
    logic: int = -1  # the progress entry whose switching off opens a locked way, -1 none


@dataclass
class Item:
    name: str
    x: int
    y: int
    file: str
    w: int = 0  # optional size hints ("Width", "Height"), which the game ignores
    h: int = 0
    inv: int = -1  # a quest object's inventory object ("InvetoryID"), -1 none


@dataclass
class Level:
    number: int
    path: str
    background: str = ""
    kind: int = 0
    scene_id: int = 0
    folder: str = ""
    back_in_time: int = -1
    hotspots: list = field(default_factory=list)
    hidden: list = field(default_factory=list)
    quest: list = field(default_factory=list)
    markers: list = field(default_factory=list)  # (x, y, scene) of hidden-object scene markers
    pois: list = field(default_factory=list)
    title: str = ""   # from a leading comment "Scene N: Title. What the place shows..."
    about: str = ""


def _fields(entry):
    vals = {}
    for child in entry:
        if isinstance(child.tag, str):
            vals[child.tag] = "".join(child.itertext())
    return vals


def read_level(path):
    number = int(re.search(r"level(\d+)\.xml$", path).group(1))
    root = ET.parse(path).getroot()
    lv = Level(number, path)
    with open(path, encoding="utf-8", errors="replace") as f:
        m = re.search(r"<!--\s*Scene\s+\d+\s*:\s*([^.]+)\.(.*?)-->", f.read(), re.S)
    if m:
        lv.title, lv.about = m.group(1).strip(), " ".join(m.group(2).split())
    for e in root:
        if not isinstance(e.tag, str):
            continue
        v = _fields(e)
        if e.tag == "SceneInfo":
            lv.background = v.get("FileName", "")
            lv.kind = to_int(v.get("Type"))
            lv.scene_id = to_int(v.get("Id"))
            lv.folder = v.get("FolderItems", "")
            lv.back_in_time = to_int(v.get("BackInTime"), -1)
        elif e.tag == "Hotspot":
            lv.hotspots.append(Hotspot(to_int(v.get("PosX")), to_int(v.get("PosY")), to_int(v.get("Width")),
                                       to_int(v.get("Height")), v.get("Text", ""), to_int(v.get("Type")),
                                       to_int(v.get("MoveTo"), -1), to_int(v.get("MoveToMinigame"), -1),
                                       to_int(v.get("NavIcon"), -1), to_int(v.get("LogicID"), -1)))
        elif e.tag == "HiddenObject":
            lv.hidden.append(Item(v.get("Name", ""), to_int(v.get("PosX")), to_int(v.get("PosY")),
                                  v.get("FileName", ""), to_int(v.get("Width")), to_int(v.get("Height"))))
        elif e.tag == "QuestObject":
            lv.quest.append(Item(v.get("Name", ""), to_int(v.get("PosX")), to_int(v.get("PosY")),
                                 v.get("FileName", ""), to_int(v.get("Width")), to_int(v.get("Height")),
                                 to_int(v.get("InvetoryID"), -1)))
        elif e.tag == "Hospot":
            lv.markers.append((to_int(v.get("PosX")), to_int(v.get("PosY")), to_int(v.get("sceneID"))))
        elif e.tag == "Poi":
            lv.pois.append((to_int(v.get("PosX")), to_int(v.get("PosY"))))
    return lv


def read_levels(folder):
    levels = {}
    for path in sorted(glob.glob(os.path.join(folder, "level*.xml"))):
        if re.search(r"level\d+\.xml$", path):
            lv = read_level(path)
            levels[lv.number] = lv
    return levels
