"""Which painter makes which picture, and the jobs of one run."""

import re

import canvas as cv
import paint_anim
import paint_gui
import paint_menu
import paint_minigames
import paint_scenes
import state


def _entry_painter(e):
    name = e.name
    low = name.lower()
    base = name.rsplit("/", 1)[-1]
    if low.startswith("graphics/anim2/"):
        folder, i = re.match(r"graphics/anim2/([^/]+)/(\d+)\.", name).groups()
        return lambda: paint_anim.sequence_frame(folder, e.w, e.h, int(i), _SEQ_LEN.get(folder, 30))
    if low.startswith("graphics/anim/") or (e.cells > 1 and base in paint_anim.STRIPS):
        return lambda: paint_anim.STRIPS[base](e.w, e.h, e.cells)
    if low.startswith("graphics/gui/inventory/"):
        # before the strips: the inventory's torch.png is the Torch, not the flame strip
        return lambda: paint_gui.inventory_icon(e)
    if low.startswith("graphics/gui/") and base in paint_anim.STRIPS:
        return lambda: paint_anim.STRIPS[base](e.w, e.h, e.cells)
    if re.match(r"graphics/levels/additional/spark(glow)?\d\.png$", name, re.I):
        return lambda: paint_scenes.paint_spark(e, "glow" in low)
    if low.startswith("graphics/levels/additional/"):
        return lambda: paint_scenes.paint_overlay(e)
    if low == "graphics/gui/thumbs_map_1_03.png":
        return lambda: paint_scenes.paint_thumbs(e)
    m = re.match(r"graphics/gui/hint/(\d+)\.png$", low)
    if m:
        return lambda: paint_scenes.paint_hint(int(m.group(1)), e.w, e.h)
    if low.startswith("graphics/levels/minigame"):
        return lambda: paint_minigames.paint(e)
    if low.startswith("graphics/menu/") or "/" not in name or low.startswith("graphics/gui/intro") \
            or low.startswith("graphics/gui/story") or low == "graphics/gui/outro.jpg" \
            or re.match(r"graphics/gui/char\d\.png$", low) or low.startswith("graphics/gui/journal/"):
        return lambda: paint_menu.paint(e)
    if low.startswith("graphics/gui/") or low == "graphics/cursor.bmp":
        return lambda: paint_gui.paint(e)
    return None


_SEQ_LEN = {}  # frame count of each frame sequence


def jobs(entries, levels):
    _SEQ_LEN.clear()
    for e in entries:
        m = re.match(r"graphics/anim2/([^/]+)/\d+\.", e.name)
        if m:
            _SEQ_LEN[m.group(1)] = _SEQ_LEN.get(m.group(1), 0) + 1
    out, taken = [], {}
    for e in entries:
        if e.name.lower().endswith(".otf"):
            continue
        out.append(("entry", e, dict(_SEQ_LEN)))
        taken[e.name.lower()] = e.name
    for n in sorted(levels):
        lv = levels[n]
        if lv.background:
            name = "graphics/levels/" + lv.background
            if name.lower() not in taken:
                taken[name.lower()] = name
                out.append(("background", name, n))
        for it in lv.hidden:
            if not it.file:
                continue
            name = "graphics/items/%s/%s" % (lv.folder, it.file)
            if name.lower() not in taken:
                taken[name.lower()] = name
                w, h = paint_scenes.item_size(it, False)
                out.append(("item", name, it.name, it.file, w, h))
        for it in lv.quest:
            if not it.file:
                continue
            name = "graphics/items/all/" + it.file
            if name.lower() not in taken:
                taken[name.lower()] = name
                w, h = paint_scenes.item_size(it, True)
                out.append(("item", name, it.name, it.file, w, h))
    return out


def job_name(job):
    return job[1].name if job[0] == "entry" else job[1]


def job_cost(job):
    if job[0] == "background":
        return 50
    if job[0] == "entry":
        e = job[1]
        return e.w * e.h * e.cells / 20000.0
    return 1


def _expected_size(w, h, cells):
    if cells <= 1:
        return w, h
    cols = max(1, min(cells, 2048 // w))
    rows = (cells + cols - 1) // cols
    return cols * w, rows * h


def run(kind, *args):
    if kind == "entry":
        e, seq_len = args
        _SEQ_LEN.update(seq_len)
        painter = _entry_painter(e)
        if painter is None:
            raise RuntimeError("no painter for " + e.name)
        img = painter()
        if isinstance(img, list):
            if len(img) != e.cells:
                raise RuntimeError("%s: %d frames painted, %d listed" % (e.name, len(img), e.cells))
            img = cv.strip([f.resize((e.w, e.h)) if f.size != (e.w, e.h) else f for f in img], e.w, e.h)
        want = _expected_size(e.w, e.h, e.cells)
        if img.size != want:
            raise RuntimeError("%s: painted %dx%d, listed %dx%d" % (e.name, img.size[0], img.size[1], want[0], want[1]))
        return e.name, cv.encode(img, e.name)
    if kind == "background":
        name, n = args
        return name, cv.encode(paint_scenes.paint_background(n), name)
    if kind == "item":
        name, label, file, w, h = args
        return name, cv.encode(paint_scenes.paint_item(name, label, file, w, h), name)
    raise RuntimeError("unknown job " + kind)
