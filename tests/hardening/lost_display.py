#!/usr/bin/env python3
"""The game on an X server that goes away: it must say so and leave, instead of
spinning in the window teardown until killed.

usage: lost_display.py XVFB HOLLOWMERE DATA_DIR
"""
import ctypes
import os
import subprocess
import sys
import tempfile
import time


def wait_for_server(display):
    """True once a client can connect."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    for _ in range(100):
        connection = xlib.XOpenDisplay((":" + display).encode())
        if connection:
            xlib.XCloseDisplay(connection)
            return True
        time.sleep(0.1)
    return False


def main():
    xvfb, game, data = sys.argv[1:4]
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = os.read(read_end, 16).decode().strip()
    print("X server on display :" + display)
    os.close(read_end)
    if not wait_for_server(display):
        server.kill()
        print("FAIL: the X server never took connections")
        return 1
    with tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.join(home, "TalvoGames", "Hollowmere"))
        with open(os.path.join(home, "TalvoGames", "Hollowmere", "settings.txt"), "w") as f:
            f.write("1\r\n0\r\n0\r\n")  # full screen, silent
        env = dict(os.environ, DISPLAY=":" + display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=home)
        player = subprocess.Popen([game], cwd=data, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        time.sleep(3)  # the logos are on the screen
        if player.poll() is not None:
            print(player.stdout.read().decode(errors="replace"))
            print("FAIL: the game ended before the display was lost")
            server.kill()
            return 1
        server.terminate()
        server.wait()
        try:
            output, _ = player.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            player.kill()
            output, _ = player.communicate()
            print(output.decode(errors="replace"))
            print("FAIL: the game is still running 20 s after its display went away")
            return 1
    text = output.decode(errors="replace")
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
