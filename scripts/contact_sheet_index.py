#!/usr/bin/python3
"""The index of a contact sheet: every picture the game saved with --contact-sheet
as a labelled thumbnail in one grid (index.png), and a page that shows them at
full size (index.html). Warns about pictures that came out black or of one
colour, and exits 1 when there are any: the window drew nothing there.

    contact_sheet_index.py OUT_DIR
"""
import html
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont, ImageStat

THUMB_W, THUMB_H = 320, 192  # a quarter of the 1280x768 layout
LABEL_H = 22
COLUMNS = 6
GAP = 6
FONT_FILES = ["/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Regular.otf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]


def read_list(folder):
    """The pictures in the order the game saved them: (file, kind, number, name)."""
    rows = []
    for line in (folder / "contact-sheet.txt").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        file, kind, number, name = (line.split("\t") + ["", "", "", ""])[:4]
        rows.append((file, kind, int(number), name))
    return rows


def label(kind, number, name):
    what = kind.split(" ")
    text = f"{what[0]} {number}"
    if name:
        text += f" · {name}" if what[0] != "puzzle" else f" · in {name}"
    if len(what) > 1:
        text += f" ({' '.join(what[1:])})"
    return text


def looks_empty(picture):
    """Black, or a single colour: nothing was drawn."""
    stat = ImageStat.Stat(picture.convert("L"))
    return stat.mean[0] < 8 or stat.stddev[0] < 2


def font():
    for path in FONT_FILES:
        if Path(path).exists():
            return ImageFont.truetype(path, 15)
    return ImageFont.load_default()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    rows = read_list(folder)
    if not rows:
        sys.exit(f"{folder}/contact-sheet.txt lists no pictures")
    rows_needed = (len(rows) + COLUMNS - 1) // COLUMNS
    cell_w, cell_h = THUMB_W + GAP, THUMB_H + LABEL_H + GAP
    sheet = Image.new("RGB", (COLUMNS * cell_w + GAP, rows_needed * cell_h + GAP), (32, 32, 32))
    draw = ImageDraw.Draw(sheet)
    text_font = font()
    empty = []
    for i, (file, kind, number, name) in enumerate(rows):
        with Image.open(folder / file) as picture:
            picture = picture.convert("RGB")
            if looks_empty(picture):
                empty.append(file)
            thumb = picture.resize((THUMB_W, THUMB_H), Image.LANCZOS)
        x = GAP + (i % COLUMNS) * cell_w
        y = GAP + (i // COLUMNS) * cell_h
        sheet.paste(thumb, (x, y))
        draw.text((x + 2, y + THUMB_H + 3), label(kind, number, name), fill=(235, 235, 235), font=text_font)
    sheet.save(folder / "index.png")

    cells = "\n".join(
        f'<figure><a href="{html.escape(file)}"><img src="{html.escape(file)}" loading="lazy"></a>'
        f"<figcaption>{html.escape(label(kind, number, name))}</figcaption></figure>"
        for file, kind, number, name in rows)
    (folder / "index.html").write_text(
        "<!doctype html><meta charset=utf-8><title>Hollowmere contact sheet</title>\n"
        "<style>body{background:#202020;color:#eee;font:14px sans-serif}"
        "figure{display:inline-block;margin:6px}img{width:640px}</style>\n" + cells + "\n",
        encoding="utf-8")

    print(f"{folder}/index.png: {len(rows)} pictures")
    for file in empty:
        print(f"{folder}/{file}: black or of one colour", file=sys.stderr)
    sys.exit(1 if empty else 0)


if __name__ == "__main__":
    main()
