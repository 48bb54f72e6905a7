"""Writing the pack's files."""

import os


def write_if_changed(path, data):
    """Leaves a file that already holds these bytes untouched, so its time stays
    and tools that look at times see nothing new."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)
