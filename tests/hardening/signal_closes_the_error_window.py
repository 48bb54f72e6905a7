#!/usr/bin/env python3
"""The message window of a game that cannot start, on an X server: SIGTERM (a
logout, a kill) and SIGINT (Ctrl+C) end the game and take the window with it,
instead of waiting for its OK button.

usage: signal_closes_the_error_window.py XVFB HOLLOWMERE
"""
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lost_display import start_server  # noqa: E402

SIGNALS = [("SIGTERM", signal.SIGTERM), ("SIGINT", signal.SIGINT)]


def descendants(pid):
    """The living processes started by `pid`, its children's children included."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[0] != "Z":
            children.setdefault(int(fields[1]), []).append(int(entry))
    found, waiting = [], [pid]
    while waiting:
        for child in children.get(waiting.pop(), []):
            found.append(child)
            waiting.append(child)
    return found


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def try_signal(game, display, name, number):
    """None when the signal ended the game and its window, else what went wrong."""
    with tempfile.TemporaryDirectory() as folder:
        # A folder without the data pack: the game cannot start and says so in a window.
        env = dict(os.environ, DISPLAY=":" + display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=folder)
        player = subprocess.Popen([game, "--data", folder], env=env, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT)
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(player.stdout), daemon=True)
        reader.start()
        # The window is shown by processes of the game's own; wait for them and a little more.
        window = []
        for _ in range(100):
            window = descendants(player.pid)
            if window or player.poll() is not None:
                break
            time.sleep(0.1)
        time.sleep(1)
        text = lambda: b"".join(lines).decode(errors="replace")
        if player.poll() is not None or not window:
            player.kill()
            player.wait()
            return "%s\nthe game did not wait in its message window" % text()
        window = descendants(player.pid)
        player.send_signal(number)
        try:
            player.wait(timeout=5)
        except subprocess.TimeoutExpired:
            for pid in [player.pid] + window:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            player.wait()
            return "%s\nthe game is still waiting for OK 5 s after %s" % (text(), name)
        reader.join(5)
        for _ in range(50):
            left = [pid for pid in window if alive(pid)]
            if not left:
                break
            time.sleep(0.1)
        for pid in left:
            os.kill(pid, signal.SIGKILL)
        if left:
            return "%s\nthe game left after %s, but its message window is still up (processes %s)" % (
                text(), name, left)
        if player.returncode == 0:
            return "%s\nthe game that could not start ended with status 0" % text()
    return None


def main():
    xvfb, game = sys.argv[1:3]
    server, display = start_server(xvfb)
    if not server:
        print("FAIL: no X server could be started")
        return 1
    failures = 0
    try:
        for name, number in SIGNALS:
            problem = try_signal(game, display, name, number)
            if problem:
                print("FAIL %s: %s" % (name, problem))
                failures += 1
            else:
                print("ok: %s closes the message window and ends the game" % name)
    finally:
        server.kill()
        server.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
