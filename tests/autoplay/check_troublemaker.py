#!/usr/bin/env python3
"""Lets the troublemaker play a whole game with one seed, then replays its last process.

Usage: check_troublemaker.py HOLLOWMERE DATA_DIR EXPECTED SEED [--skips]

The troublemaker (--autoplay=troublemaker --seed SEED) plays in a player-data
folder that outlives its processes (--home); when it quits the program it is
started again on that folder with --from-round K, as its last line says. The last
process must reach the outro with every line of EXPECTED in its state report. Its
recording must then replay headless, from a copy of the folder as that process
found it (an empty one when the program never quit), to the very same report: the
game goes on from the save exactly as it does for the troublemaker. With --skips
it must have skipped at least one puzzle on the way.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "recordings"))
from check_replay import missing_lines, report_lines  # noqa: E402

MOST_PROCESSES = 12
SKIPPED = re.compile(r"^Troublemaker: the skip crystal: pressed the crystal in puzzle \d+$", re.M)
RESTART = re.compile(r"^Troublemaker seed \d+ quit the program: start it again with --from-round (\d+)$", re.M)


def run(command, cwd, env=None):
    return subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True, timeout=1800)


def main():
    if len(sys.argv) not in (5, 6) or (len(sys.argv) == 6 and sys.argv[5] != "--skips"):
        print(__doc__)
        return 2
    game, data, expected = (os.path.abspath(a) for a in sys.argv[1:4])
    seed = sys.argv[4]
    skips = sys.argv[5:]
    with tempfile.TemporaryDirectory() as work:
        home, before = pathlib.Path(work, "home"), pathlib.Path(work, "before")
        first_round = 0
        skipped = 0
        for part in range(1, MOST_PROCESSES + 1):
            shutil.rmtree(before, ignore_errors=True)
            if home.exists():
                shutil.copytree(home, before)
            else:
                before.mkdir()
            recording, played = pathlib.Path(work, f"run{part}.rec"), pathlib.Path(work, f"run{part}.txt")
            command = [game, "--autoplay=troublemaker", "--seed", seed, "--headless", "--data", data,
                       "--home", str(home), "--record", str(recording), "--dump", str(played)] + skips
            if first_round:
                command += ["--from-round", str(first_round)]
            process = run(command, work)
            print("\n".join(line for line in process.stdout.splitlines() if line.startswith("Troublemaker seed")))
            skipped += len(SKIPPED.findall(process.stdout))
            restart = RESTART.search(process.stdout)
            if process.returncode != 0 or not restart:
                break
            first_round = int(restart.group(1))
        else:
            print(f"the troublemaker quit the program {MOST_PROCESSES} times without finishing")
            return 1
        if process.returncode != 0 or not played.exists():
            print(f"process {part} left with status {process.returncode}:\n{process.stderr[-3000:]}")
            return 1
        wrong, want = missing_lines(expected, report_lines(played.read_text()), "the troublemaker")
        if wrong:
            return 1
        if skips and skipped == 0:
            print("with --skips the troublemaker skipped no puzzle: the seed proves nothing about skipping")
            return 1
        replayed = pathlib.Path(work, "replayed.txt")
        replay = run([game, "--replay", str(recording), "--headless", "--data", data, "--dump", str(replayed)], work,
                     dict(os.environ, XDG_DATA_HOME=str(before)))
        if replay.returncode != 0 or not replayed.exists():
            print(f"the replay left with status {replay.returncode}:\n{replay.stdout[-3000:]}{replay.stderr[-3000:]}")
            return 1
        if replayed.read_text() != played.read_text():
            print(f"the replay of process {part}'s recording ends elsewhere than the troublemaker:")
            print(played.read_text())
            print(replayed.read_text())
            return 1
    print(f"{part} process(es); {len(want)} report lines as expected; the last recording replays to the same report")
    return 0


if __name__ == "__main__":
    sys.exit(main())
