"""The adventure rules against the world: called by check_world.py.

The rule tables live in the game (src/interactions/); `hollowmere-tool rules` lists
them with the walkthrough steps and the rewards of minigames and searches. For every
rule this proves that
- its click area lies on a feature the scene's picture shows (the painter draws the
  boxes that the scene file's description gives as "(x1..x2, y1..y2)"),
- every quest object it makes present lies in its scene where a player can see and
  click it,
- the inventory object it needs can be in the player's hand before the walkthrough
  step of its use: some source gives it (a walkthrough step that takes it, a quest
  object, a rule's or a minigame's object-found box, a search pass) no later.
"""

import os
import re
import subprocess

# A rule that makes a quest object appear in another scene than its own.
APPEARS_ELSEWHERE = {37: 48}  # the faucet in the sewer fills the fountain of the maze centre

# The interface bar hides y 585..768 from x 109 to 1170.
BAR_X1, BAR_X2, BAR_Y = 109, 1170, 585
VIEW_X1, VIEW_X2 = 128, 1152


def find_tool(given):
    if given:
        return given
    here = os.path.dirname(os.path.abspath(__file__))
    for folder in ("build", "build-debug", "build-release"):
        path = os.path.join(here, "..", "..", folder, "tools", "hollowmere-tool")
        if os.path.exists(path):
            return path
    return None


def ints(field):
    return [] if field == "-" else [int(v) for v in field.split(",")]


def area(field):
    return None if field == "anywhere" else tuple(int(v) for v in field.split(","))


def read_rules(tool):
    """The tool's lines as dicts."""
    text = subprocess.run([tool, "rules"], capture_output=True, text=True, check=True).stdout
    rows = []
    for line in text.splitlines():
        f = line.split("\t")
        kind = f[0]
        if kind == "use":
            rows.append(dict(kind=kind, scene=int(f[1]), holding=f[2], objects=ints(f[3]), area=area(f[4]),
                             hints=ints(f[5]), qos=ints(f[6]), boxes=ints(f[7])))
        elif kind == "hand":
            rows.append(dict(kind=kind, order=f[1], scene=int(f[2]), area=area(f[3]), hints=ints(f[4]),
                             qos=ints(f[5]), boxes=ints(f[6])))
        elif kind == "pickup":
            rows.append(dict(kind=kind, qo=int(f[1]), hints=ints(f[2]), qos=ints(f[3]), boxes=ints(f[4])))
        elif kind == "reward":
            rows.append(dict(kind=kind, source=f[1], number=int(f[2]), hints=ints(f[3]), qos=ints(f[4]),
                             boxes=ints(f[5])))
        elif kind == "step":
            rows.append(dict(kind=kind, step=int(f[1]), object=int(f[2]), scene=int(f[3])))
    return rows


def drawn_boxes(about):
    """The boxes the painter draws: every "(x1..x2, y1..y2)" of the description (a
    box without its y range spans y 110..560, as the painter has it)."""
    boxes = []
    for m in re.finditer(r"\(([^()]*\d[^()]*)\)", about):
        r = re.fullmatch(r"\s*(\d+)\.\.(\d+)\s*(?:,\s*(\d+)\.\.(\d+)\s*)?", m.group(1))
        if r:
            x1, x2 = sorted((int(r.group(1)), int(r.group(2))))
            y1, y2 = (int(r.group(3)), int(r.group(4))) if r.group(3) else (110, 560)
            boxes.append((x1, y1, x2, min(y2, 768)))
    return boxes


def lies_on(rule_area, boxes):
    """The area's centre lies on one drawn box, which covers at least half the area."""
    x1, x2, y1, y2 = rule_area
    y2 = min(y2, 768)
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    size = (x2 - x1) * (y2 - y1)
    for bx1, by1, bx2, by2 in boxes:
        overlap = max(0, min(x2, bx2) - max(x1, bx1)) * max(0, min(y2, by2) - max(y1, by1))
        if bx1 <= cx <= bx2 and by1 <= cy <= by2 and overlap * 2 >= size:
            return True
    return False


def check(scenes, abouts, where, rules, report):
    """where: quest object -> (scene, inventory object, rect)."""
    uses = [r for r in rules if r["kind"] == "use"]
    hands = [r for r in rules if r["kind"] == "hand"]

    # Click areas on what the scene shows.
    for r in uses + hands:
        if r["area"] is None:
            continue
        name = "scene %d %s rule %s" % (r["scene"], r["kind"], r.get("order") or r["objects"] or r["holding"])
        report.check(lies_on(r["area"], drawn_boxes(abouts.get(r["scene"], ""))),
                     "%s: area %s lies on nothing the scene's picture draws" % (name, r["area"]))

    # Quest objects made present by a rule: in that scene, visible and clickable.
    for r in uses + hands + [r for r in rules if r["kind"] == "pickup"]:
        scene = r.get("scene")
        if scene is None:
            scene = where.get(r["qo"], (None,))[0]
        for qid in r["qos"]:
            if not report.check(qid in where, "quest object %d made present by a rule is not placed" % qid):
                continue
            n, _, (x1, y1, x2, y2) = where[qid]
            expected = APPEARS_ELSEWHERE.get(qid, scene)
            report.check(n == expected, "quest object %d appears by a rule of scene %s but lies in scene %d"
                         % (qid, scene, n))
            cx, cy = (x1 + x2) // 2, (y1 + y2) // 2
            under_bar = BAR_X1 <= cx <= BAR_X2 and cy >= BAR_Y
            report.check(VIEW_X1 < cx < VIEW_X2 and not under_bar and x2 > x1 and y2 > y1,
                         "quest object %d: its centre (%d, %d) cannot be seen or clicked" % (qid, cx, cy))

    check_objects_in_hand(where, rules, report)


def availability(where, rules):
    """(available, present_after): the step from which each inventory object can be
    in the bar, and the step after which a rule or a minigame made each quest object
    present (-1: from the start, or by a rule of no walkthrough step)."""
    available = {}

    def offer(obj, step):
        if obj not in available or step < available[obj]:
            available[obj] = step

    present_after = {}  # quest object -> step after which a rule or minigame made it present
    for r in rules:
        if r["kind"] in ("use", "hand", "pickup", "reward"):
            step = min(r["hints"]) if r["hints"] else None
            for obj in r["boxes"]:
                offer(obj, step if step is not None else -1)
            for qid in r["qos"]:
                if step is not None:
                    present_after[qid] = min(step, present_after.get(qid, step))
                else:
                    present_after.setdefault(qid, -1)
        elif r["kind"] == "step" and r["object"] >= 0:
            offer(r["object"], r["step"])
    for qid, (_, inv, _) in where.items():
        if inv != -1:
            offer(inv, present_after.get(qid, -1))
    return available, present_after


def check_objects_in_hand(where, rules, report):
    uses = [r for r in rules if r["kind"] == "use"]
    available, _ = availability(where, rules)

    # The step of a use: its own hint, else the hint of the set it completes.
    set_hint = {}
    for r in uses:
        if r["holding"] == "set" and r["hints"]:
            set_hint[r["scene"]] = min(r["hints"])
    for r in uses:
        if r["holding"] not in ("object", "held"):
            continue
        step = min(r["hints"]) if r["hints"] else set_hint.get(r["scene"])
        for obj in r["objects"]:
            if not report.check(obj in available, "object %d used in scene %d comes from nowhere" % (obj, r["scene"])):
                continue
            if step is not None:
                report.check(available[obj] < step,
                             "object %d used in scene %d at step %d is only found at step %d"
                             % (obj, r["scene"], step, available[obj]))
