#!/usr/bin/env python3
"""--dump FILE where the report cannot be written: the run fails, and the
console names the path and why.

usage: dump_unwritable.py HOLLOWMERE DATA_DIR
"""
import os
import subprocess
import sys
import tempfile


def main():
    game, data = sys.argv[1:3]
    failures = 0
    with tempfile.TemporaryDirectory() as home:
        locked = os.path.join(home, "locked")
        os.mkdir(locked)
        os.chmod(locked, 0o555)
        # (what, path, why it cannot be written; None when it can)
        cases = [("a writable folder", os.path.join(home, "report.txt"), None),
                 ("a missing folder", os.path.join(home, "missing", "report.txt"), "No such file or directory"),
                 ("a folder, not a file", home, "Is a directory")]
        # root writes into a read-only folder all the same
        if os.geteuid() != 0:
            cases.append(("a read-only folder", os.path.join(locked, "report.txt"), "Permission denied"))
        else:
            print("skipped: the read-only folder (running as root)")
        for what, path, why in cases:
            run = subprocess.run([game, "--data", data, "--headless", "--frames", "3", "--dump", path],
                                 env=dict(os.environ, XDG_DATA_HOME=home), stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, timeout=120)
            text = run.stdout.decode(errors="replace")
            line = "Hollowmere could not write the state report %s: %s" % (path, why)
            if why is None:
                ok = run.returncode == 0 and os.path.isfile(path)
            else:
                ok = run.returncode != 0 and line in text.splitlines()
            if ok:
                print("ok: %s (status %d)" % (what, run.returncode))
            else:
                print("FAIL: %s: status %d, expected %s\n%s" % (
                    what, run.returncode, "a report" if why is None else "a failure and the line\n  " + line, text))
                failures += 1
        os.chmod(locked, 0o755)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
