#!/usr/bin/env python3
"""A whole game played while the disk fills up: the saves on arrival fail and
say so, the player who then leaves for the main menu is kept in the game and
told, and the save made before the disk was full is kept whole.

usage: full_disk_replay.py HOLLOWMERE DATA_DIR TOOL RECORDING

The game replays RECORDING (a whole game that leaves for the main menu and
continues now and then) headless. After a dozen arrivals its file size limit is
lowered, as a full disk would stop it (the game ignores SIGXFSZ, so its writes
fail with EFBIG instead of killing it). The recording's next return to the main menu then fails, so the replay
goes on in the game where the player was kept, and ends there.
"""
import os
import pathlib
import resource
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "recordings"))
from check_replay import fresh_player_folder, report_lines  # noqa: E402

ARRIVALS_BEFORE_FULL = 12


def main():
    game, data, tool, recording = (os.path.abspath(a) for a in sys.argv[1:5])
    with tempfile.TemporaryDirectory() as home:
        folder = fresh_player_folder(home)
        dump = pathlib.Path(home, "report.txt")
        env = dict(os.environ, XDG_DATA_HOME=home)
        command = [game, "--headless", "--data", data, "--replay", recording, "--dump", str(dump)]
        run = subprocess.Popen(command, env=env, cwd=home, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True)
        output = []
        arrivals = 0
        for line in run.stdout:
            output.append(line)
            if line.startswith("saving on arrival"):
                arrivals += 1
                if arrivals == ARRIVALS_BEFORE_FULL:
                    break
        # The disk is full from here on: a save (about 150 KB) no longer fits; the
        # small files (settings, the report) still do.
        resource.prlimit(run.pid, resource.RLIMIT_FSIZE, (100_000, resource.RLIM_INFINITY))
        time.sleep(0.5)  # a write that began before has ended, one way or the other
        saves = list(folder.glob("save*.bmo"))
        if len(saves) != 1:
            print(f"expected one save after {arrivals} arrivals, found {saves}")
            run.kill()
            return 1
        before = saves[0].read_bytes()
        full = len(output)
        output += run.stdout.readlines()
        status = run.wait(timeout=900)
        text = "".join(output)
        if status != 0 or not dump.exists():
            print(f"the game left with status {status}:\n{text[-3000:]}")
            return 1
        since = output[full:]
        failed = [line for line in since if "could not be saved on arrival: the disk is full" in line]
        print(f"{len(failed)} saves on arrival failed on a full disk")
        problems = []
        if not failed:
            problems.append("no save on arrival failed: the disk was never full")
        if not any(line.startswith("saving...") for line in since):
            problems.append("the player never left for the main menu on the full disk")
        if any(line.startswith("game saved") for line in since):
            problems.append("'game saved' was said on a full disk")
        got = report_lines(dump.read_text())
        if got.get("gameState") != "2":
            problems.append(f"the replay ended in game state {got.get('gameState')}, not in the game")
        if int(got.get("saveFailuresShown", "0")) < 2:
            problems.append("the player was not told in the game (a line on arrival, a box on leaving)")
        if saves[0].read_bytes() != before:
            problems.append("the save made before the disk was full changed")
        shown = subprocess.run([tool, "save", "show", str(saves[0])], capture_output=True, text=True)
        if shown.returncode != 0:
            problems.append("the kept save cannot be read: " + shown.stderr)
        left = [p.name for p in folder.iterdir() if p.name.startswith(".")]
        if left:
            problems.append(f"temporary files left: {left}")
    for problem in problems:
        print("FAIL:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
