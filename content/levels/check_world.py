#!/usr/bin/env python3
"""Checks the scene files level0.xml .. level85.xml against what the game needs.

Usage: python3 content/levels/check_world.py [folder] [--tool PATH-TO-hollowmere-tool]
Prints one line per problem and "N passed, N failed" at the end; exits 1 on any failure.

What it checks
- every file is well-formed XML with one SceneInfo whose Id is the file's number;
- field values are in range (scene types, LogicIDs 0..89, MoveTo 0..85, minigames 0..13
  without 4, navigation icons, quest object ids 0..78 each placed exactly once);
- every animation slot is one the game fills for that scene;
- hidden-object scenes: enough objects for every forced index, the forced object named
  after the reward of its pass, unique names and pictures, objects inside the middle 1024
  columns (all a 1024x768 screen shows), above the interface bar and off the way back;
- the walkthrough: each object the walkthrough asks to take lies in the scene it names,
  near the spot it names; minigame and hidden-object entrances lie where the walkthrough
  and the rules expect them; every logic hotspot that the rules switch exists;
- the world graph: every scene can be reached from the front gate, and from every scene
  the player can walk back to the front gate (hotspots, the time crystal and the safe);
- the adventure rules (check_rules.py, read from the game through hollowmere-tool, found
  in build/ when --tool is not given): areas on drawn features, quest objects they make
  present placed where they can be clicked, the objects they need available in time;
- the clues: every code, combination and order a lock or puzzle asks for is shown
  somewhere (a journal page that says it, the puzzle's help picture, a picture an
  object brings) that the player can have before the walkthrough step that needs it.
"""

import ast

import os
import re
import sys
import xml.dom.minidom

import check_rules

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE_COUNT = 86
QUEST_OBJECTS = 79
INVENTORY = 96
LOGIC_HOTSPOTS = 90
MINIGAMES = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}

# Animation slots the game fills for every scene, and per scene.
COMMON_ANIM = {1, 6}
COMMON_ANIM2 = {1}
SCENE_ANIM = {0: {0}, 18: {0}, 2: {2, 3}, 4: {4, 5}, 9: {8}, 11: {8}, 35: {8}, 43: {8},
              57: {7}, 58: {7}, 70: {7}}
SCENE_ANIM2 = {4: {0}, 9: {2}, 10: {4, 5}, 17: {7}, 84: {11}}

# Hidden-object scenes: parent scene, forced index per pass and the pass's reward.
HO = {
    2: (1, {0: (28, "Chisel"), 1: (0, "Crowbar")}),
    5: (4, {0: (8, "Hammer"), 1: (1, "Trophy"), 2: (0, "Piston")}),
    21: (19, {0: (1, "Axe"), 1: (0, "Knife"), 2: (2, "Funnel")}),
    29: (27, {0: (21, "Vinyl Disk"), 1: (0, "Hose"), 2: (1, "Electric Lamp")}),
    31: (30, {0: (1, "Boat Trophy"), 1: (2, "Jerrycan"), 2: (0, "Torch")}),
    32: (20, {0: (0, "Greenhouse Trophy"), 1: (6, "Faucet"), 2: (1, "Wire")}),
    44: (43, {0: (0, "Trowel"), 1: (36, "Baton")}),
    45: (41, {0: (0, "Fishing Rod"), 1: (1, "Magnet")}),
    65: (36, {0: (0, "Lever"), 1: (12, "Handkerchief"), 2: (13, "Tiny Key"), 3: (1, "Electric Lamp")}),
    72: (70, {0: (0, "Scissors"), 1: (1, "Fuse")}),
    75: (59, {0: (0, "Runes")}),
    78: (79, {0: (0, "Metallic Wheel")}),
}

# Scenes whose crystal travels in time (type 3) and where it leads.
TIME_SCENES = {9: 10, 10: 9, 35: 36, 36: 35, 84: 85}

# Walkthrough steps "object N taken": inventory object -> (scene, x, y).
TAKEN = {
    1: (4, 883, 206), 3: (3, 767, 245), 4: (19, 614, 52), 5: (16, 351, 440), 6: (9, 408, 257),
    7: (20, 809, 359), 8: (0, 415, 460), 9: (63, 623, 281), 13: (23, 654, 459),
    15: (0, 1126, 598), 16: (26, 577, 537), 17: (18, 424, 496), 18: (24, 257, 358),
    19: (27, 1007, 242), 22: (14, 999, 378), 24: (36, 925, 200), 26: (40, 613, 391),
    27: (23, 998, 112), 28: (10, 368, 183), 29: (46, 712, 470), 30: (19, 971, 331),
    31: (39, 595, 547), 32: (30, 231, 436), 33: (47, 627, 310), 34: (9, 973, 491),
    36: (48, 627, 479), 38: (49, 656, 420), 43: (64, 626, 386), 44: (60, 625, 283),
    45: (23, 968, 493), 46: (46, 722, 230), 47: (10, 680, 108), 48: (50, 838, 446),
    52: (66, 635, 288), 53: (66, 635, 288), 55: (42, 532, 475), 57: (43, 779, 378),
    58: (43, 732, 567), 59: (69, 804, 208), 61: (71, 576, 359), 63: (43, 445, 554),
    64: (70, 953, 442), 65: (70, 938, 379), 66: (70, 980, 317), 69: (70, 408, 409),
    71: (69, 634, 209), 72: (68, 539, 299), 73: (43, 747, 87), 74: (71, 576, 359),
    75: (68, 799, 306), 78: (74, 627, 376), 81: (76, 750, 333), 82: (76, 546, 331),
    84: (77, 541, 397), 90: (80, 805, 373), 91: (82, 700, 365), 92: (82, 800, 365),
    93: (83, 764, 392), 94: (83, 804, 215),
}

# Walkthrough steps "quest object N picked up" (pages and map pieces): qo -> (scene, x, y).
PICKED = {
    9: (11, 909, 520), 18: (12, 1061, 142), 19: (17, 915, 328), 20: (23, 456, 467),
    22: (37, 489, 514), 23: (12, 635, 426), 29: (34, 695, 234), 30: (30, 509, 185),
    32: (15, 724, 487), 36: (38, 605, 313), 63: (73, 721, 304), 73: (49, 655, 286),
}

# Quest objects that are journal pages or map pieces only (no inventory object).
NO_ITEM = {0, 9, 16, 18, 19, 20, 22, 23, 29, 30, 32, 36, 63, 73, 74, 75, 76, 77, 78}

# Quest objects that rules of a scene make appear: qo -> scene whose picture shows it.
APPEARS_IN = {7: 0, 26: 10, 12: 26, 6: 20, 39: 60, 40: 23, 8: 63, 28: 19, 29: 34, 23: 12,
              20: 23, 32: 15, 34: 47, 35: 9, 38: 49, 73: 49, 37: 48, 4: 16, 47: 42, 60: 43,
              77: 43, 59: 68, 62: 68, 51: 71, 61: 71, 57: 53, 56: 70, 64: 74, 68: 80, 69: 82,
              70: 82, 44: 64, 46: 66, 67: 77, 49: 43}

# Minigame entrances: minigame -> (scene, walkthrough spot or None).
MINIGAME_AT = {0: (3, 604, 191), 1: (14, 568, 369), 2: (0, 792, 394), 3: (19, 1068, 348),
               5: (23, 528, 256), 6: (39, 1006, 570), 7: (50, 285, 461), 8: (70, None, None),
               9: (70, 627, 342), 10: (59, 507, 345), 11: (58, 616, 364), 12: (81, 918, 463),
               13: (50, 645, 333)}

# Logic hotspots that the rules, the scene preparation and the completions switch.
SWITCHED = set(range(0, 59)) | {60}

# Hidden-object entrances named by the walkthrough: HO scene -> spot in the parent scene.
HO_SPOT = {2: (929, 489), 5: (537, 403), 21: (376, 379), 29: (768, 567), 31: (398, 348),
           32: (607, 441), 44: (568, 381), 45: (268, 356), 65: (275, 412), 72: (276, 477),
           75: (699, 398), 78: (936, 262)}

# Passages the walkthrough enters at a given spot: (from, to) -> spot.
PASSAGE_SPOT = {(3, 6): (604, 210), (8, 13): (519, 268), (48, 49): (960, 552),
                (79, 80): (627, 491), (30, 41): (859, 223), (30, 54): (687, 467)}


# Codes, combinations and orders that a lock or a puzzle asks of the player, and where the
# world shows each one: (what asks for it, the walkthrough step that needs it, the words a
# player must read there or None, where it is shown). Where it is shown:
#   ("page", record)            a journal page; its words are PAGE_NOTES and PAGE_HANDWRITING
#                               of generator/paint_menu.py
#   ("help", minigame)          the puzzle's help picture, at hand whenever the puzzle is
#   ("object", object, picture) the picture a puzzle shows once that inventory object is in
#   ("remark", scene)           a remark of that scene's hotspots
CLUES = [
    ("the hollow in the front door's frame (scene 3): the stone, then the hammer", 7,
     "It needs a good knock", ("remark", 3)),
    ("the torch holder of the cave tunnel (scene 80): not while the water is live", 165,
     "Live wires in the water! I can't wade through.", ("remark", 80)),
    ("the chest outside the red bedroom (scene 28), dials 3 5 7 9", 22, "chest: 3 5 7 9", ("page", 3)),
    ("the gear seats of the office door (scene 13), left to right", 45,
     "left to right: kitchen, maze, dining room, greenhouse", ("page", 2)),
    ("the rose bed of the chapel (scene 71): dig, sow, cover, water", 115,
     "dig the bed, sow the seeds, cover them, then water them", ("page", 9)),
    ("the dynamite on the hut table (scene 74): baton, sulphur, fuse", 144,
     "the baton in the mould, then the sulphur, then the fuse", ("page", 14)),
    ("minigame 2, the gate's rings", 3, None, ("help", 2)),
    ("minigame 0, the front door's legs", 8, None, ("help", 0)),
    ("minigame 5, the fuse box's buttons", 14, None, ("help", 5)),
    ("minigame 1, the office shelves", 50, None, ("help", 1)),
    ("minigame 1, the office shelves: the order of the signs", 50, None,
     ("object", 9, "graphics/levels/minigames/1/indicii_840_125.png")),
    ("minigame 3, the kitchen lift", 54, None, ("help", 3)),
    ("minigame 7, the codex", 93, None, ("help", 7)),
    ("minigame 7, the codex: the places of the five lines", 93, None,
     ("object", 36, "graphics/levels/minigames/7/hartie_capsula_156_39.png")),
    ("minigame 9, the picture puzzle", 120, None, ("help", 9)),
    ("minigame 8, the towers of the altar", 123, None, ("help", 8)),
    ("minigame 10, the seasons", 147, None, ("help", 10)),
    ("minigame 11, the rune pairs", 149, None, ("help", 11)),
    ("minigame 6, the sea horse lock", 153, None, ("help", 6)),
    ("minigame 12, the safe", 158, None, ("help", 12)),
    ("minigame 13, the laboratory", 170, None, ("help", 13)),
    ("minigame 13, the laboratory: the acid's colours", 170, None,
     ("object", 93, "graphics/levels/minigames/13/hint_490_381.png")),
]

# What gives each journal page: ("quest", quest object) taken, ("enter", scene) entered
# the first time, ("start",) from the new game on, ("maze",) the first maze piece. The
# pickups are rules of src/interactions/hand_rules.cpp; the checker compares when it can.
PAGE_GIVEN_BY = {
    0: ("start",), 1: ("quest", 0), 2: ("quest", 9), 3: ("enter", 6), 4: ("quest", 16), 5: ("quest", 22),
    6: ("maze",), 7: ("quest", 63), 8: ("quest", 73), 9: ("quest", 73), 10: ("quest", 74), 11: ("quest", 75),
    12: ("quest", 76), 13: ("quest", 77), 14: ("quest", 78), 15: ("quest", 71),
}

# The folder of each puzzle's pictures (graphics/levels/minigames/N/).
MINIGAME_FOLDER = {0: "2", 1: "1", 2: "0", 3: "3", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 10: "10",
                   11: "11", 12: "12", 13: "13"}

# The walkthrough, step by step: the scene each step happens in.
STEP_SCENE = [
    1, 0, 0, 0, 4, 4, 3, 3, 3, 3, 23, 1, 22, 22, 23, 11, 0, 26, 26, 26,
    26, 27, 28, 19, 7, 18, 19, 8, 20, 20, 60, 19, 9, 23, 23, 62, 36, 3, 17, 17,
    17, 24, 18, 16, 16, 13, 50, 10, 63, 63, 14, 37, 46, 46, 19, 19, 23, 10, 34, 34,
    14, 4, 36, 20, 30, 12, 12, 12, 27, 23, 23, 40, 33, 17, 39, 15, 15, 30, 30, 47,
    47, 9, 9, 38, 38, 48, 1, 49, 49, 49, 20, 49, 48, 50, 36, 61, 30, 30, 20, 19,
    36, 64, 27, 54, 30, 41, 66, 42, 42, 67, 42, 43, 43, 53, 70, 71, 71, 66, 53, 71,
    70, 43, 70, 70, 69, 68, 68, 43, 70, 43, 43, 52, 52, 52, 43, 66, 69, 55, 56, 73,
    70, 70, 43, 41, 74, 57, 73, 59, 59, 58, 76, 76, 77, 39, 79, 79, 4, 80, 81, 83,
    83, 82, 27, 36, 30, 80, 80, 82, 82, 82, 50, 81,
]

# Scenes a step also needs: the hidden-object scene of a pass, or the scene whose
# entry completes the step.
STEP_ALSO = {0: 2, 4: 5, 9: 6, 23: 21, 26: 21, 27: 13, 36: 65, 61: 5, 63: 32, 64: 31,
             68: 29, 85: 49, 86: 2, 90: 32, 94: 65, 96: 54, 97: 31, 98: 32, 99: 21,
             100: 65, 102: 29, 104: 41, 105: 45, 112: 44, 122: 72, 141: 72, 142: 44,
             143: 45, 148: 75, 154: 78, 155: 80, 156: 5, 162: 29, 163: 65, 164: 31}

# Scenes opened (+) and closed (-) when a step is done.
STEP_EVENTS = {
    0: "-2", 3: "+3", 4: "-5", 8: "+6", 11: "+22", 14: "+7 +8 +25 +34", 20: "+27",
    22: "-28", 23: "-21", 24: "+15", 25: "+20 +21", 26: "-21", 35: "+35", 36: "-65",
    40: "+24 +39 +30", 45: "-13 +14", 50: "+37", 51: "+5 +31 +32", 61: "-5", 63: "-32",
    64: "-31", 68: "-29", 84: "+48", 85: "+2", 86: "-2", 87: "+32", 90: "-32", 93: "+65",
    94: "-65", 96: "+65 +21 +29 +31 +32", 97: "-31", 98: "-32", 99: "-21", 100: "-65",
    102: "-29", 103: "+41", 105: "-45", 110: "+43", 112: "-44", 113: "+70", 121: "+68",
    122: "-72", 133: "+55", 137: "+56", 138: "+57", 139: "+44 +72 +45", 141: "-72",
    142: "-44", 143: "-45", 145: "+59", 147: "+75", 148: "-75", 149: "+76", 153: "+79",
    154: "-78", 155: "+5 +31", 156: "-5", 157: "+81", 158: "+83", 161: "+29 +65",
    162: "-29", 163: "-65", 164: "-31", 171: "+84",
}

OPEN_AT_START = {0, 1, 2, 4, 5, 9, 10, 11, 12, 13, 16, 17, 18, 19, 21, 23, 26, 28, 29, 33, 36,
                 38, 40, 42, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 58, 60, 61, 62, 63, 64,
                 65, 66, 67, 69, 71, 72, 73, 74, 77, 78, 80, 82, 85}
MAP_ICONS = {0, 3, 15, 30, 41, 51, 56}

# The columns a 1024x768 screen shows (the layout is shifted by 128).
VIEW_X1, VIEW_X2 = 128, 1152

NEAR = 40  # how far (pixels) a walkthrough spot may lie outside an object's rectangle


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, message):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print("FAIL:", message)
        return ok


def text_of(node):
    return "".join(n.data for n in node.childNodes if n.nodeType == n.TEXT_NODE)


def read_int(value):
    """Integer as the game reads it: leading digits with an optional sign; 'null' is -1."""
    if value == "null":
        return -1
    v = value.lstrip()
    sign = 1
    if v[:1] in "+-" and v:
        sign = -1 if v[0] == "-" else 1
        v = v[1:]
    digits = ""
    for ch in v:
        if not ch.isdigit():
            break
        digits += ch
    return sign * int(digits) if digits else 0


def entries(root, tag):
    out = []
    for node in root.childNodes:
        if node.nodeType == node.ELEMENT_NODE and node.tagName == tag:
            fields = {}
            for child in node.childNodes:
                if child.nodeType == child.ELEMENT_NODE:
                    fields[child.tagName] = text_of(child)
            out.append(fields)
    return out


def load(folder, report):
    scenes = {}
    for n in range(SCENE_COUNT):
        path = os.path.join(folder, "level%d.xml" % n)
        if not report.check(os.path.exists(path), "level%d.xml is missing" % n):
            continue
        try:
            doc = xml.dom.minidom.parse(path)
        except Exception as e:  # noqa: BLE001 - any parse failure is a finding
            report.check(False, "level%d.xml is not well-formed: %s" % (n, e))
            continue
        root = doc.documentElement
        scenes[n] = {tag: entries(root, tag) for tag in (
            "SceneInfo", "HiddenObject", "SceneAnimation", "SceneAnimation2", "Poi",
            "Hospot", "Hotspot", "QuestObject")}
    return scenes


def rect_of(fields, w="Width", h="Height"):
    x, y = read_int(fields.get("PosX", "")), read_int(fields.get("PosY", ""))
    return x, y, x + read_int(fields.get(w, "")), y + read_int(fields.get(h, ""))


def inside(rect, x, y, margin=0):
    x1, y1, x2, y2 = rect
    return x1 - margin <= x <= x2 + margin and y1 - margin <= y <= y2 + margin


def check_scene_info(n, sc, report):
    info = sc["SceneInfo"]
    if not report.check(len(info) == 1, "scene %d: expected one SceneInfo, found %d" % (n, len(info))):
        return None
    info = info[0]
    report.check(read_int(info.get("Id", "")) == n, "scene %d: Id is %r" % (n, info.get("Id")))
    kind = read_int(info.get("Type", ""))
    report.check(kind in (0, 2, 3), "scene %d: type %d" % (n, kind))
    expected_kind = 2 if n in HO else 3 if n in TIME_SCENES else 0
    report.check(kind == expected_kind, "scene %d: type %d, expected %d" % (n, kind, expected_kind))
    bg = info.get("FileName", "")
    report.check(bg != "" and bg == bg.lower() and " " not in bg, "scene %d: background name %r" % (n, bg))
    back = read_int(info.get("BackInTime", ""))
    report.check(back == TIME_SCENES.get(n, -1), "scene %d: BackInTime %d" % (n, back))
    if kind == 2:
        report.check(info.get("FolderItems", "") != "", "scene %d: hidden-object scene without FolderItems" % n)
    return kind


def check_animations(n, sc, report):
    for tag, common, table in (("SceneAnimation", COMMON_ANIM, SCENE_ANIM),
                               ("SceneAnimation2", COMMON_ANIM2, SCENE_ANIM2)):
        allowed = common | table.get(n, set())
        for a in sc[tag]:
            aid = read_int(a.get("AnimID", ""))
            report.check(aid in allowed, "scene %d: %s slot %d is not filled here" % (n, tag, aid))
            report.check(read_int(a.get("Frames", "")) >= 2, "scene %d: %s with fewer than 2 frames" % (n, tag))
            report.check(read_int(a.get("FrameTime", "")) > 0, "scene %d: %s without frame time" % (n, tag))
            alpha = a.get("Alpha", "")
            report.check(alpha != "" and 0 < float(alpha) <= 1, "scene %d: %s alpha %r" % (n, tag, alpha))


def check_hotspots(n, sc, report):
    for i, h in enumerate(sc["Hotspot"]):
        where = "scene %d hotspot %d" % (n, i)
        kind = read_int(h.get("Type", ""))
        lid = read_int(h.get("LogicID", ""))
        move = read_int(h.get("MoveTo", ""))
        game = read_int(h.get("MoveToMinigame", ""))
        icon = read_int(h.get("NavIcon", ""))
        x1, y1, x2, y2 = rect_of(h)
        report.check(x2 > x1 and y2 > y1 and x1 >= 0 and y1 >= 0 and x2 <= 1280 and y2 <= 768,
                     "%s: rectangle %s" % (where, (x1, y1, x2, y2)))
        report.check(kind in (1, 2, 3), "%s: type %d" % (where, kind))
        report.check(lid == -1 or 0 <= lid < LOGIC_HOTSPOTS, "%s: LogicID %d" % (where, lid))
        report.check("Text" in h, "%s: no Text" % where)
        if kind in (2, 3):
            visible = min(x2, VIEW_X2) - max(x1, VIEW_X1)
            report.check(visible >= 40, "%s: hardly visible on a 1024x768 screen" % where)
        if kind == 2:
            report.check(0 <= move < SCENE_COUNT and move != n, "%s: MoveTo %d" % (where, move))
            report.check(0 <= icon <= 4, "%s: NavIcon %d" % (where, icon))
            report.check(game == -1, "%s: way to a scene with a minigame number" % where)
        elif kind == 3:
            report.check(game in MINIGAMES, "%s: minigame %d" % (where, game))
            report.check(0 <= icon <= 4, "%s: NavIcon %d" % (where, icon))
            report.check(move == -1, "%s: way to a minigame with a scene number" % where)
        elif kind == 1:
            report.check(move == -1 and game == -1, "%s: a spot to look at that leads somewhere" % where)
            report.check(h.get("Text", "null") != "null", "%s: a spot to look at without a remark" % where)


def check_hidden_objects(n, sc, report):
    hidden = sc["HiddenObject"]
    if n not in HO:
        report.check(not hidden, "scene %d: hidden objects in an adventure scene" % n)
        return
    parent, passes = HO[n]
    need = max(index for index, _ in passes.values()) + 1
    report.check(len(hidden) >= need, "scene %d: %d hidden objects, forced index needs %d" % (n, len(hidden), need))
    report.check(len(hidden) >= len(passes) + 12,
                 "scene %d: only %d hidden objects besides the forced ones" % (n, len(hidden) - len(passes)))
    for v, (index, name) in passes.items():
        if index < len(hidden):
            report.check(hidden[index].get("Name") == name,
                         "scene %d: pass %d forces object %d %r, expected %r" % (n, v, index, hidden[index].get("Name"), name))
    names = [h.get("Name", "") for h in hidden]
    files = [h.get("FileName", "") for h in hidden]
    report.check(len(set(names)) == len(names), "scene %d: duplicate hidden object names" % n)
    report.check(len(set(files)) == len(files), "scene %d: duplicate hidden object pictures" % n)
    for h in hidden:
        x1, y1, x2, y2 = rect_of(h)
        report.check(h.get("FileName", "").endswith(".png"), "scene %d: %r needs a png picture" % (n, h.get("Name")))
        report.check(x1 >= VIEW_X1 and y1 >= 0 and x2 <= VIEW_X2 and y2 <= 585,
                     "scene %d: %r lies outside the view or under the interface" % (n, h.get("Name")))
    backs = [h for h in sc["Hotspot"] if read_int(h.get("Type", "")) == 2 and read_int(h.get("MoveTo", "")) == parent]
    report.check(bool(backs), "scene %d: no way back to scene %d" % (n, parent))
    for b in backs:
        bx1, by1 = read_int(b.get("PosX", "")), read_int(b.get("PosY", ""))
        bx2, by2 = bx1 + read_int(b.get("Width", "")), by1 + read_int(b.get("Height", ""))
        for h in hidden:
            x1, y1, x2, y2 = rect_of(h)
            report.check(x2 <= bx1 or x1 >= bx2 or y2 <= by1 or y1 >= by2,
                         "scene %d: %r lies on the way back" % (n, h.get("Name")))


def check_world(scenes, report):
    """The world's placements and graph; returns the scenes reachable at each step."""
    # Quest objects: each id exactly once, with the right inventory object.
    where = {}
    for n, sc in scenes.items():
        for q in sc["QuestObject"]:
            qid = read_int(q.get("ID", ""))
            inv = read_int(q.get("InvetoryID", ""))
            report.check(0 <= qid < QUEST_OBJECTS, "scene %d: quest object id %d" % (n, qid))
            report.check(-1 <= inv < INVENTORY, "scene %d: quest object %d gives %d" % (n, qid, inv))
            report.check(qid not in where, "quest object %d placed twice (scenes %s and %d)" % (qid, where.get(qid, (None,))[0], n))
            report.check(q.get("FileName", "") != "", "scene %d: quest object %d without picture" % (n, qid))
            where[qid] = (n, inv, rect_of(q))
    for qid in range(QUEST_OBJECTS):
        report.check(qid in where, "quest object %d is not placed" % qid)
    files = [q.get("FileName") for sc in scenes.values() for q in sc["QuestObject"]]
    report.check(len(files) == len(set(files)), "quest object pictures share a name in graphics/items/all")
    for qid, (n, inv, r) in where.items():
        if qid in NO_ITEM:
            report.check(inv == -1, "quest object %d is a page or map piece but gives object %d" % (qid, inv))
        x1, y1, x2, y2 = r
        report.check(0 <= x1 and x2 <= 1280 and 0 <= y1 and y2 <= 610, "quest object %d lies under the interface" % qid)
        report.check(VIEW_X1 < (x1 + x2) // 2 < VIEW_X2, "quest object %d is off a 1024x768 screen" % qid)
    gives = {inv: (qid, n, r) for qid, (n, inv, r) in where.items() if inv != -1}
    for inv, (scene, x, y) in TAKEN.items():
        if report.check(inv in gives, "no quest object gives inventory object %d" % inv):
            qid, n, r = gives[inv]
            report.check(n == scene, "inventory object %d lies in scene %d, walkthrough says %d" % (inv, n, scene))
            report.check(inside(r, x, y, NEAR), "inventory object %d: spot (%d,%d) is far from %s" % (inv, x, y, r))
    for qid, (scene, x, y) in PICKED.items():
        if qid in where:
            n, inv, r = where[qid]
            report.check(n == scene, "quest object %d lies in scene %d, walkthrough says %d" % (qid, n, scene))
            report.check(inside(r, x, y, NEAR), "quest object %d: spot (%d,%d) is far from %s" % (qid, x, y, r))
    for qid, scene in APPEARS_IN.items():
        if qid in where:
            report.check(where[qid][0] == scene, "quest object %d appears by a rule of scene %d but lies in %d" % (qid, scene, where[qid][0]))

    # Hotspots the rules switch must exist.
    used = {read_int(h.get("LogicID", "")) for sc in scenes.values() for h in sc["Hotspot"]}
    for lid in sorted(SWITCHED):
        report.check(lid in used, "logic hotspot %d is switched by the rules but no hotspot carries it" % lid)

    # Minigame entrances.
    for game, (scene, x, y) in MINIGAME_AT.items():
        found = [rect_of(h) for h in scenes.get(scene, {}).get("Hotspot", [])
                 if read_int(h.get("Type", "")) == 3 and read_int(h.get("MoveToMinigame", "")) == game]
        if report.check(bool(found), "minigame %d has no entrance in scene %d" % (game, scene)) and x is not None:
            report.check(any(inside(r, x, y, NEAR) for r in found), "minigame %d entrance is far from (%d,%d)" % (game, x, y))

    # Hidden-object entrances and markers.
    for ho, (parent, _) in HO.items():
        found = [rect_of(h) for h in scenes.get(parent, {}).get("Hotspot", [])
                 if read_int(h.get("Type", "")) == 2 and read_int(h.get("MoveTo", "")) == ho]
        if report.check(bool(found), "hidden-object scene %d has no entrance in scene %d" % (ho, parent)):
            x, y = HO_SPOT[ho]
            report.check(any(inside(r, x, y, NEAR) for r in found), "entrance of scene %d is far from (%d,%d)" % (ho, x, y))
        markers = [m for m in scenes.get(parent, {}).get("Hospot", []) if read_int(m.get("sceneID", "")) == ho]
        report.check(bool(markers), "scene %d has no marker for hidden-object scene %d" % (parent, ho))
    for n, sc in scenes.items():
        for m in sc["Hospot"]:
            report.check(read_int(m.get("sceneID", "")) in HO, "scene %d: marker for a scene that is no hidden-object scene" % n)
    for (src, dst), (x, y) in PASSAGE_SPOT.items():
        found = [rect_of(h) for h in scenes.get(src, {}).get("Hotspot", [])
                 if read_int(h.get("Type", "")) == 2 and read_int(h.get("MoveTo", "")) == dst]
        if report.check(bool(found), "no way from scene %d to %d" % (src, dst)):
            report.check(any(inside(r, x, y, NEAR) for r in found), "way %d->%d is far from (%d,%d)" % (src, dst, x, y))

    # The graph: reachable from the gate, and the way back to the gate.
    edges = {n: set() for n in range(SCENE_COUNT)}
    for n, sc in scenes.items():
        for h in sc["Hotspot"]:
            if read_int(h.get("Type", "")) == 2:
                edges[n].add(read_int(h.get("MoveTo", "")))
        if n in TIME_SCENES:
            edges[n].add(TIME_SCENES[n])
    edges[81].add(83)  # the safe's puzzle ends in scene 83

    def reach(start, graph):
        seen, todo = {start}, [start]
        while todo:
            for m in graph[todo.pop()]:
                if m not in seen:
                    seen.add(m)
                    todo.append(m)
        return seen

    forward = reach(0, edges)
    for n in range(SCENE_COUNT):
        report.check(n in forward, "scene %d cannot be reached from the front gate" % n)
    reverse = {n: set() for n in range(SCENE_COUNT)}
    for n, targets in edges.items():
        for m in targets:
            reverse[m].add(n)
    home = reach(0, reverse)
    for n in range(SCENE_COUNT):
        report.check(n in home, "there is no way back to the front gate from scene %d" % n)
    return check_walkthrough(edges, report)


def check_walkthrough(edges, report):
    """Plays the walkthrough on the graph: every step's places must be reachable then.
    Returns, step by step, the scenes the player can reach at that step."""
    opened = set(OPEN_AT_START)
    here = 0

    def reachable(start):
        seen = {start} | {m for m in MAP_ICONS if m in opened}
        todo = list(seen)
        while todo:
            n = todo.pop()
            for m in edges[n]:
                time_travel = TIME_SCENES.get(n) == m
                if m not in seen and (m in opened or time_travel):
                    seen.add(m)
                    todo.append(m)
        return seen

    seen_at = []
    for step, scene in enumerate(STEP_SCENE):
        places = [scene] + ([STEP_ALSO[step]] if step in STEP_ALSO else [])
        seen = reachable(here)
        seen_at.append(seen)
        for place in places:
            report.check(place in seen, "walkthrough step %d: scene %d cannot be reached from scene %d" % (step, place, here))
            if place in HO:
                report.check(place in opened, "walkthrough step %d: hidden-object scene %d is closed" % (step, place))
        for event in STEP_EVENTS.get(step, "").split():
            (opened.add if event[0] == "+" else opened.discard)(int(event[1:]))
        here = places[-1] if places[-1] in opened else scene
    return seen_at


def read_abouts(folder):
    """The description each file's comment gives the painter, by scene."""
    abouts = {}
    for n in range(SCENE_COUNT):
        path = os.path.join(folder, "level%d.xml" % n)
        if os.path.exists(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                m = re.search(r"<!--\s*Scene\s+\d+\s*:\s*([^.]+)\.(.*?)-->", f.read(), re.S)
            abouts[n] = " ".join(m.group(2).split()) if m else ""
    return abouts


def check_the_rules(folder, scenes, tool, report):
    tool = check_rules.find_tool(tool)
    if not report.check(tool is not None and os.path.exists(tool),
                        "the rules cannot be read: build hollowmere-tool or pass --tool"):
        return None
    where = {}
    for n, sc in scenes.items():
        for q in sc["QuestObject"]:
            where[read_int(q.get("ID", ""))] = (n, read_int(q.get("InvetoryID", "")), rect_of(q))
    rules = check_rules.read_rules(tool)
    check_rules.check(scenes, read_abouts(folder), where, rules, report)
    return rules


def assigned(path, name):
    """The expression of the top-level assignment `name = ...` in a Python file, or None."""
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(isinstance(t, ast.Name) and t.id == name for t in node.targets):
            return node.value
    return None


class _Unmarked(ast.NodeTransformer):
    """N_("words"), a mark for the translators, is the words themselves."""

    def visit_Call(self, node):
        if isinstance(node.func, ast.Name) and node.func.id == "N_" and len(node.args) == 1:
            return self.visit(node.args[0])
        return self.generic_visit(node)


def literal(path, name):
    value = assigned(path, name)
    return None if value is None else ast.literal_eval(_Unmarked().visit(value))


def dict_keys(path, name):
    value = assigned(path, name)
    return {ast.literal_eval(k) for k in value.keys} if isinstance(value, ast.Dict) else set()


def words(text):
    return " ".join(text.lower().split())


def pages_in_the_game(source):
    """Journal page -> quest object, as the pickup rules of the game's source give them."""
    given = {}
    with open(source, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*\{(\d+),.*\bjournalPages?\((\d+)(?:,\s*(\d+))?", line)
            if m:
                for page in m.group(2, 3):
                    if page is not None:
                        given[int(page)] = int(m.group(1))
    return given


def check_clues(scenes, seen_at, rules, content, report):
    """Every code, combination and order is shown where the player can have it before
    the step that needs it."""
    where = {}
    for n, sc in scenes.items():
        for q in sc["QuestObject"]:
            where[read_int(q.get("ID", ""))] = (n, read_int(q.get("InvetoryID", "")), rect_of(q))
    available, present_after = check_rules.availability(where, rules) if rules else ({}, {})
    menu = os.path.join(content, "generator", "paint_menu.py")
    notes = literal(menu, "PAGE_NOTES") or []
    hands = literal(menu, "PAGE_HANDWRITING") or {}
    helps = dict_keys(os.path.join(content, "generator", "paint_minigames.py"), "HELPS")
    with open(os.path.join(content, "assets", "pictures.txt"), encoding="utf-8") as f:
        pictures = {line.split("\t")[0] for line in f if "\t" in line}

    source = os.path.join(content, "..", "src", "interactions", "hand_rules.cpp")
    if os.path.exists(source):
        for page, qid in sorted(pages_in_the_game(source).items()):
            report.check(PAGE_GIVEN_BY.get(page) == ("quest", qid),
                         "journal page %d is given by quest object %d in the game, not by %s"
                         % (page, qid, PAGE_GIVEN_BY.get(page)))

    def first_step(scene, after=-1):
        """The first walkthrough step after `after` at which the player can reach the scene."""
        for step, seen in enumerate(seen_at):
            if step > after and scene in seen:
                return step
        return None

    for lock, needed, says, shown in CLUES:
        kind = shown[0]
        if kind == "page":
            page = shown[1]
            text = (notes[page] if page < len(notes) else "") + " " + hands.get(page, "")
            if says is not None:
                report.check(words(says) in words(text),
                             "clue for %s: journal page %d does not say %r" % (lock, page, says))
            giver = PAGE_GIVEN_BY.get(page, ("none",))
            if giver[0] == "quest":
                qid = giver[1]
                if not report.check(qid in where, "clue for %s: quest object %d, which gives journal page %d, "
                                    "is not placed" % (lock, qid, page)):
                    continue
                scene = where[qid][0]
                step = first_step(scene, present_after.get(qid, -1))
                source_name = "journal page %d (quest object %d in scene %d)" % (page, qid, scene)
            elif giver[0] == "enter":
                step = first_step(giver[1])
                source_name = "journal page %d (entering scene %d)" % (page, giver[1])
            elif giver[0] == "start":
                step, source_name = -1, "journal page %d (from the start)" % page
            else:
                report.check(False, "clue for %s: nothing gives journal page %d" % (lock, page))
                continue
            report.check(step is not None and step < needed,
                         "clue for %s: %s comes %s, but the lock needs it at step %d"
                         % (lock, source_name, "never" if step is None else "at step %d" % step, needed))
        elif kind == "remark":
            scene = shown[1]
            remarks = [h.get("Text", "") for h in scenes.get(scene, {}).get("Hotspot", [])]
            report.check(any(words(says) in words(r) for r in remarks),
                         "clue for %s: no remark of scene %d says %r" % (lock, scene, says))
            step = first_step(scene)
            report.check(step is not None and step < needed,
                         "clue for %s: scene %d can be reached %s, but the lock needs it at step %d"
                         % (lock, scene, "never" if step is None else "at step %d" % step, needed))
        elif kind == "help":
            folder = MINIGAME_FOLDER.get(shown[1])
            report.check(folder in helps, "clue for %s: no help picture is painted for minigame %d" % (lock, shown[1]))
            report.check("graphics/levels/minigames/%s/help.png" % folder in pictures,
                         "clue for %s: the pack has no help picture for minigame %d" % (lock, shown[1]))
        elif kind == "object":
            obj, picture = shown[1], shown[2]
            report.check(picture in pictures, "clue for %s: the pack has no picture %s" % (lock, picture))
            if rules is not None:
                if report.check(obj in available, "clue for %s: object %d comes from nowhere" % (lock, obj)):
                    report.check(available[obj] < needed,
                                 "clue for %s: object %d is found at step %d, but the lock needs it at step %d"
                                 % (lock, obj, available[obj], needed))
        else:
            report.check(False, "clue for %s: unknown kind of place %r" % (lock, kind))


def main():
    args = sys.argv[1:]
    tool = None
    if "--tool" in args:
        i = args.index("--tool")
        tool = args[i + 1] if i + 1 < len(args) else ""
        del args[i:i + 2]
    folder = args[0] if args else HERE
    report = Report()
    scenes = load(folder, report)
    for n, sc in sorted(scenes.items()):
        check_scene_info(n, sc, report)
        check_animations(n, sc, report)
        check_hotspots(n, sc, report)
        check_hidden_objects(n, sc, report)
    seen_at = check_world(scenes, report)
    rules = check_the_rules(folder, scenes, tool, report)
    check_clues(scenes, seen_at, rules, os.path.join(HERE, ".."), report)
    print("%d passed, %d failed" % (report.passed, report.failed))
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
