#!/usr/bin/env python3
"""Plays a recording through the real game binary and checks the state report.

Usage: check_replay.py HOLLOWMERE DATA_DIR RECORDING EXPECTED [--window] [--lang CODE]

DATA_DIR "-" passes no --data: the game finds its pack itself (an installed game).

The game runs with a fresh player data folder (settings: window, music 8,
effects 6), replays RECORDING with --dump, and every "name value" line of
EXPECTED must stand in the report with the same value ('#' lines are comments).
With --window it replays in a real SDL window (offscreen video and dummy audio
drivers unless the environment names others) instead of --headless, and stops
at the recording's last frame. With --lang the game speaks that language.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile


def report_lines(text):
    lines = {}
    for line in text.splitlines():
        line = line.split("#", 1)[0].rstrip()
        if not line:
            continue
        name, _, value = line.partition(" ")
        lines[name] = value.strip()
    return lines


def missing_lines(expected, got, who):
    """Prints each line of the EXPECTED file the report `got` lacks; returns them and the expected lines."""
    want = report_lines(pathlib.Path(expected).read_text())
    wrong = [(name, value, got.get(name)) for name, value in want.items() if got.get(name) != value]
    for name, value, actual in wrong:
        print(f"{name}: expected {value!r}, {who} reports {actual!r}")
    return wrong, want


def fresh_player_folder(home):
    """The game's data folder under `home` (its XDG_DATA_HOME), with the settings
    every recording is played with: window, music 8, effects 6."""
    folder = pathlib.Path(home, "TalvoGames", "Hollowmere")
    folder.mkdir(parents=True)
    (folder / "settings.txt").write_bytes(b"0\r\n8\r\n6\r\n")
    return folder


def last_frame(recording):
    frame = 0
    for line in pathlib.Path(recording).read_text().splitlines():
        match = re.match(r"\s*frame\s+(\d+)\s+end\b", line)
        if match:
            frame = int(match.group(1))
    return frame


def main():
    if len(sys.argv) < 5:
        print(__doc__)
        return 2
    game, data, recording, expected = (a if a == "-" else os.path.abspath(a) for a in sys.argv[1:5])
    options = sys.argv[5:]
    window = "--window" in options
    language = options[options.index("--lang") + 1] if "--lang" in options[:-1] else None
    with tempfile.TemporaryDirectory() as home:
        fresh_player_folder(home)
        dump = pathlib.Path(home, "report.txt")
        env = dict(os.environ, XDG_DATA_HOME=home)
        command = [game, "--replay", recording, "--dump", str(dump)]
        if data != "-":
            command += ["--data", data]
        if language:
            command += ["--lang", language]
        if window:
            env.setdefault("SDL_VIDEODRIVER", "offscreen")
            env.setdefault("SDL_AUDIODRIVER", "dummy")
            command += ["--windowed", "--frames", str(last_frame(recording))]
        else:
            command.append("--headless")
        run = subprocess.run(command, env=env, cwd=home, capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            print(f"the game left with status {run.returncode}:\n{run.stdout[-3000:]}{run.stderr[-3000:]}")
            return 1
        if not dump.exists():
            print("the game wrote no report")
            return 1
        got = report_lines(dump.read_text())
    wrong, want = missing_lines(expected, got, "the replay")
    print(f"{len(want) - len(wrong)} of {len(want)} report lines as expected")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
