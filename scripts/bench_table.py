#!/usr/bin/env python3
"""Prints the table of scripts/bench.sh from the raw results in a folder.

bench_table.py RESULTS [EARLIER_RESULTS]: with a second folder (a copy of an
earlier build/bench) each figure is shown beside its earlier value.
"""
import json
import os
import statistics
import sys


def load(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path) as f:
        text = f.read()
    try:
        return json.loads(text)
    except json.JSONDecodeError:
        return None  # a run that did not finish


def ms(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry["cpu_time"] * scale


def medians(doc, prefix):
    """{argument: (median cpu ms, counters)} of one benchmark's median aggregates."""
    out = {}
    if not doc:
        return out
    for b in doc["benchmarks"]:
        if b.get("aggregate_name") not in (None, "median"):
            continue
        # "BM_SceneWork/12/iterations:1/process_time": the argument is "12".
        parts = b.get("run_name", b["name"]).split("/")
        if parts[0] != prefix:
            continue
        key = parts[1] if len(parts) > 1 and parts[1].isdigit() else ""
        out[key] = (ms(b), b)
    return out


def figures(folder):
    f = {}
    headless, sdl = load(folder, "headless.json"), load(folder, "sdl.json")
    scenes_headless, scenes_sdl = load(folder, "scenes_headless.json"), load(folder, "scenes_sdl.json")
    base = medians(headless, "BM_DecodeBaseline").get("", (None,))[0]
    f["baseline"] = ("decode of one 1280x768 JPEG (baseline)", base, "ms", None)
    work = medians(scenes_headless, "BM_SceneWork")
    if work:
        values = [v for v, _ in work.values()]
        ho = [v for v, b in work.values() if int(b.get("type", -1)) == 2]
        f["work_min"] = ("scene change work, all 86: min", min(values), "ms", None)
        f["work_median"] = ("scene change work, all 86: median", statistics.median(values), "ms", None)
        f["work_max"] = ("scene change work, all 86: max", max(values), "ms", None)
        if ho:
            f["work_ho"] = ("scene change work, hidden-object scenes: max", max(ho), "ms", None)
        if "4" in work:
            f["work_4"] = ("scene change work, scene 4 (curtain)", work["4"][0], "ms", None)
    switch = medians(scenes_sdl, "BM_SceneSwitchFrame")
    if switch:
        values = [v for v, _ in switch.values()]
        ho = [v for v, b in switch.values() if int(b.get("type", -1)) == 2]
        f["switch_median"] = ("switch frame (window, main thread): median", statistics.median(values), "ms", 5.0)
        f["switch_max"] = ("switch frame (window, main thread): max", max(values), "ms", 16.7)
        if ho:
            f["switch_ho"] = ("switch frame, hidden-object scenes: max", max(ho), "ms", 16.7)
        fade = [float(b["fade_frame_max_ms"]) for _, b in switch.values() if "fade_frame_max_ms" in b]
        if fade:
            f["fade_max"] = ("frame of the fade before a switch: max", max(fade), "ms", 16.7)
    start = load(folder, "startup.json")
    if start:
        f["start_cpu"] = ("start to first frame, windowed (CPU)",
                          statistics.median(r["cpu_ms"] for r in start), "ms", 250.0)
    for backend in ("sdl", "headless"):
        tour = load(folder, "tour_%s.json" % backend)
        if tour and tour.get("benchmarks"):
            b = tour["benchmarks"][0]
            f["peak_" + backend] = ("peak RSS over two tours (%s)" % backend, b["peak_rss_mb"], "MB",
                                    200.0 if backend == "sdl" else None)
            for t in (1, 2):
                key = "rss_mb_tour%d" % t
                if key in b:
                    f["rss%d_%s" % (t, backend)] = ("RSS after tour %d (%s)" % (t, backend), b[key], "MB", None)
    for kind, label in (("Menu", "main menu"), ("Adventure", "adventure scene"),
                        ("HiddenObjects", "hidden-object scene"), ("Minigame", "minigame")):
        frame = medians(sdl, "BM_IdleFrame" + kind)
        if frame:
            f["idle_" + kind] = ("idle frame (window), " + label, frame[""][0], "ms", 0.5)
    for arg, (value, b) in sorted(medians(headless, "BM_MemberRead").items(), key=lambda kv: int(kv[0])):
        f["member_" + arg] = ("member open+read, " + b.get("label", arg).split(" ")[0], value, "ms", None)
    png = medians(headless, "BM_DecodePng")
    if png:
        f["decode_png"] = ("decode of one small PNG", png[""][0], "ms", None)
    return f


def main():
    now = figures(sys.argv[1])
    before = figures(sys.argv[2]) if len(sys.argv) > 2 else {}
    base = now["baseline"][1]
    rows = [("figure", "before" if before else "", "value", "÷ baseline", "goal")]
    for key, (label, value, unit, goal) in now.items():
        if value is None:
            continue
        ratio = "%.2f" % (value / base) if base and unit == "ms" and key != "baseline" else ""
        earlier = before.get(key, (None, None))[1]
        rows.append((label, ("%.3f %s" % (earlier, unit)) if earlier is not None else "",
                     "%.3f %s" % (value, unit), ratio,
                     ("<= %g %s %s" % (goal, unit, "met" if value <= goal else "NOT met")) if goal else ""))
    widths = [max(len(r[i]) for r in rows) for i in range(5)]
    for r in rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main()
