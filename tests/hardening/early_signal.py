#!/usr/bin/env python3
"""SIGTERM or SIGINT in the first milliseconds of a run: the game notes it from
its first line on, leaves at its first chance saying so, and never leaves a
half-written file (settings.txt is first written during start-up, through a
temporary file beside it).

A signal that comes while the program is still being loaded, before any of its
own code runs, ends it by the default action; that run has printed nothing and
written nothing, which is all this test asks of it.

usage: early_signal.py HOLLOWMERE DATA_DIR
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

SIGNALS = [("SIGTERM", signal.SIGTERM), ("SIGINT", signal.SIGINT)]
DELAYS_MS = range(0, 101, 5)
# A temporary file beside the one it replaces: ".settings.txt.Ab12Cd".
TEMPORARY = re.compile(r"^\..+\.[A-Za-z0-9]{6}$")


def start(game, data, home):
    env = dict(os.environ, XDG_DATA_HOME=home)
    # Far more frames than the wait before the signal: only the signal ends the run.
    return subprocess.Popen([game, "--data", data, "--headless", "--frames", "1000000"], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def check(player, home, name, number, when, read=b""):
    """None when the run ended as it should, else what went wrong. `read` is the
    output taken from the game already."""
    try:
        output, _ = player.communicate(timeout=60)
        output = read + output
    except subprocess.TimeoutExpired:
        player.kill()
        player.communicate()
        return "%s %s: the game was still running 60 s after the signal" % (name, when)
    text = output.decode(errors="replace")
    left = [os.path.join(folder, f) for folder, _, files in os.walk(home) for f in files if TEMPORARY.match(f)]
    if left:
        return "%s %s: temporary files are left: %s\n%s" % (name, when, left, text)
    if player.returncode == -number and not text:
        return None  # ended before the game's own code ran
    if player.returncode != 0 or "Hollowmere leaves on signal %d" % number not in text:
        return "%s %s: status %d, the game did not leave on the signal:\n%s" % (name, when, player.returncode, text)
    return None


def main():
    game, data = sys.argv[1:3]
    failures = 0
    for name, number in SIGNALS:
        before = failures
        for delay in DELAYS_MS:
            with tempfile.TemporaryDirectory() as home:
                player = start(game, data, home)
                time.sleep(delay / 1000)
                player.send_signal(number)
                problem = check(player, home, name, number, "after %d ms" % delay)
            if problem:
                print("FAIL " + problem)
                failures += 1
        # Once the game has said its first line it is surely running: this run must leave cleanly.
        with tempfile.TemporaryDirectory() as home:
            player = start(game, data, home)
            first = player.stdout.readline()
            player.send_signal(number)
            problem = check(player, home, name, number, "after its first line", first)
            if problem:
                print("FAIL " + problem)
                failures += 1
        if failures == before:
            print("ok: %s at %d delays and after the first line" % (name, len(DELAYS_MS)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
