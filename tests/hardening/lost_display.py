#!/usr/bin/env python3
"""The game on an X server that goes away: it must say so and leave, instead of
spinning in the window teardown until killed.

usage: lost_display.py XVFB HOLLOWMERE DATA_DIR
"""
import ctypes
import os
import random
import subprocess
import sys
import tempfile
import threading
import time


def wait_for_server(display):
    """True once a client can connect."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    for _ in range(50):
        connection = xlib.XOpenDisplay((":" + display).encode())
        if connection:
            xlib.XCloseDisplay(connection)
            return True
        time.sleep(0.1)
    return False


def start_server(xvfb):
    """An X server of its own on a free display, or (None, None)."""
    for _ in range(5):
        display = str(random.randint(200, 999))
        if os.path.exists("/tmp/.X%s-lock" % display):
            continue
        server = subprocess.Popen([xvfb, ":" + display, "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait_for_server(display):
            return server, display
        server.kill()
        server.wait()
    return None, None


def main():
    xvfb, game, data = sys.argv[1:4]
    server, display = start_server(xvfb)
    if not server:
        print("FAIL: no X server could be started")
        return 1
    with tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.join(home, "TalvoGames", "Hollowmere"))
        with open(os.path.join(home, "TalvoGames", "Hollowmere", "settings.txt"), "w") as f:
            f.write("1\r\n0\r\n0\r\n")  # full screen, silent
        env = dict(os.environ, DISPLAY=":" + display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=home)
        player = subprocess.Popen([game], cwd=data, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        lines = []
        reader = threading.Thread(target=lambda: lines.extend(player.stdout), daemon=True)
        reader.start()
        # The settings are read after the game has connected to the display.
        for _ in range(600):
            if any(b"settings file exists" in line for line in lines) or player.poll() is not None:
                break
            time.sleep(0.1)
        time.sleep(1)
        if player.poll() is not None:
            print(b"".join(lines).decode(errors="replace"))
            print("FAIL: the game ended before the display was lost")
            server.kill()
            return 1
        server.terminate()
        server.wait()
        try:
            player.wait(timeout=20)
        except subprocess.TimeoutExpired:
            player.kill()
            player.wait()
            reader.join(5)
            print(b"".join(lines).decode(errors="replace"))
            print("FAIL: the game is still running 20 s after its display went away")
            return 1
        reader.join(5)
    text = b"".join(lines).decode(errors="replace")
    print(text)
    if "Hollowmere leaves: the display connection is lost" not in text:
        print("FAIL: the game did not say why it left")
        return 1
    if player.returncode == 0:
        print("FAIL: a lost display is not a normal end")
        return 1
    print("ok: left with status", player.returncode)
    return 0


if __name__ == "__main__":
    sys.exit(main())
