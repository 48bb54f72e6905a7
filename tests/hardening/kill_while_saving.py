#!/usr/bin/env python3
"""Killing the game at any moment loses at most the scene in play.

usage: kill_while_saving.py HOLLOWMERE DATA_DIR TOOL RECORDING [ROUNDS]

Each round replays RECORDING (a whole game) headless in a fresh data folder and
kills the game with SIGKILL a random few milliseconds after one of its saves on
arrival has begun, so that many kills land while a save is being written. Then:
the save is absent only if no save had been made, else it reads as a whole and
holds the last arrival the game announced or the one before (whose write the
announcement follows); the next start removes any temporary file the kill left,
and leaves the save as it was.
"""
import os
import pathlib
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "recordings"))
from check_replay import fresh_player_folder  # noqa: E402

ARRIVAL = re.compile(r"saving on arrival in scene (\d+)")


def saved_scene(tool, path):
    shown = subprocess.run([tool, "save", "show", str(path)], capture_output=True, text=True)
    if shown.returncode != 0:
        return None, shown.stderr.strip()
    match = re.search(r"^currentSceneID (\d+)$", shown.stdout, re.M)
    return (int(match.group(1)) if match else None), ""


def one_round(game, data, tool, recording, rng, home):
    folder = fresh_player_folder(home)
    env = dict(os.environ, XDG_DATA_HOME=home)
    kill_after = rng.randint(1, 40)
    delay = rng.uniform(0, 0.02)
    run = subprocess.Popen([game, "--headless", "--data", data, "--replay", recording], env=env, cwd=home,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    arrivals = []
    for line in run.stdout:
        match = ARRIVAL.match(line)
        if match:
            arrivals.append(int(match.group(1)))
            if len(arrivals) == kill_after:
                break
    time.sleep(delay)
    run.send_signal(signal.SIGKILL)
    # Every line the game wrote before it died is in the pipe.
    for line in run.stdout:
        match = ARRIVAL.match(line)
        if match:
            arrivals.append(int(match.group(1)))
    run.wait()

    problems = []
    if len(arrivals) < kill_after:
        problems.append(f"the game announced {len(arrivals)} saves on arrival, not the {kill_after} waited for")
    temporaries = [p.name for p in folder.iterdir() if p.name.startswith(".")]
    saves = list(folder.glob("save*.bmo"))
    if not saves:
        if len(arrivals) > 1:
            problems.append(f"no save after {len(arrivals)} arrivals")
    else:
        scene, why = saved_scene(tool, saves[0])
        if scene is None:
            problems.append(f"the save cannot be read: {why}")
        elif scene not in arrivals[-2:]:
            problems.append(f"the save holds scene {scene}; the last arrivals were {arrivals[-2:]}")
    before = {p.name: p.read_bytes() for p in saves}

    restart = subprocess.run([game, "--headless", "--data", data, "--frames", "30"], env=env, cwd=home,
                             capture_output=True, text=True, timeout=120)
    if restart.returncode != 0:
        problems.append(f"the next start failed with status {restart.returncode}")
    left = [p.name for p in folder.iterdir() if p.name.startswith(".")]
    if left:
        problems.append(f"the next start left temporary files: {left}")
    after = {p.name: p.read_bytes() for p in folder.glob("save*.bmo")}
    if after != before:
        problems.append("the next start changed the save")
    return problems, len(arrivals), temporaries


def main():
    game, data, tool, recording = (os.path.abspath(a) for a in sys.argv[1:5])
    rounds = int(sys.argv[5]) if len(sys.argv) > 5 else 24
    rng = random.Random(20261214)
    failures = 0
    mid_write = 0
    for number in range(rounds):
        with tempfile.TemporaryDirectory() as home:
            problems, arrivals, temporaries = one_round(game, data, tool, recording, rng, home)
        mid_write += bool(temporaries)
        for problem in problems:
            print(f"round {number} (killed after {arrivals} arrivals): {problem}")
        failures += bool(problems)
    print(f"{rounds} kills, {mid_write} of them while a file was being written, {failures} rounds failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
