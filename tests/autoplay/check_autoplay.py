#!/usr/bin/env python3
"""Lets the automatic player play a whole new game, then replays what it recorded.

Usage: check_autoplay.py HOLLOWMERE DATA_DIR EXPECTED [--autoplay=player]

The automatic player (the one that follows the walkthrough, or with
--autoplay=player the one that sees only the screen) must reach the outro (exit status 0) with every line of
EXPECTED in its state report ('#' lines are comments); the recording it wrote must
then replay headless to the very same report, frame for frame.
"""
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "recordings"))
from check_replay import missing_lines, report_lines  # noqa: E402


def run(command, home):
    env = dict(os.environ, XDG_DATA_HOME=home)
    return subprocess.run(command, env=env, cwd=home, capture_output=True, text=True, timeout=1800)


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__)
        return 2
    game, data, expected = (os.path.abspath(a) for a in sys.argv[1:4])
    mode = sys.argv[4] if len(sys.argv) == 5 else "--autoplay"
    with tempfile.TemporaryDirectory() as home:
        recording = pathlib.Path(home, "autoplay.rec")
        played = pathlib.Path(home, "played.txt")
        replayed = pathlib.Path(home, "replayed.txt")
        autoplay = run([game, mode, "--headless", "--data", data, "--record", str(recording),
                        "--dump", str(played)], home)
        stops = [line for line in autoplay.stdout.splitlines() if line.startswith(("Autoplay", "Player"))]
        print("\n".join(stops))
        if autoplay.returncode != 0 or not played.exists():
            print(f"the automatic player left with status {autoplay.returncode}:\n{autoplay.stderr[-3000:]}")
            return 1
        got = report_lines(played.read_text())
        wrong, want = missing_lines(expected, got, "the automatic player")
        if wrong:
            return 1
        replay = run([game, "--replay", str(recording), "--headless", "--data", data, "--dump", str(replayed)], home)
        if replay.returncode != 0 or not replayed.exists():
            print(f"the replay left with status {replay.returncode}:\n{replay.stdout[-3000:]}{replay.stderr[-3000:]}")
            return 1
        if replayed.read_text() != played.read_text():
            print("the replay of the recording ends elsewhere than the automatic player:")
            print(played.read_text())
            print(replayed.read_text())
            return 1
    print(f"{len(want)} report lines as expected; the recording replays to the same report")
    return 0


if __name__ == "__main__":
    sys.exit(main())
