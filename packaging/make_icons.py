#!/usr/bin/env python3
"""Paints the game's icon: a house on a hill by a still lake under a crescent
moon, on a night-blue tile. Drawn once at 256 px and scaled down for the other
sizes of the hicolor theme.

Usage: make_icons.py OUT_DIR   (writes OUT_DIR/<N>x<N>/hollowmere.png)
"""
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFilter

SIZES = (16, 24, 32, 48, 64, 128, 256)
S = 1024  # drawn large, then scaled: smooth edges without antialiasing by hand


def tile_mask():
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).rounded_rectangle((24, 24, S - 24, S - 24), radius=200, fill=255)
    return mask


def paint():
    sky = Image.new("RGBA", (S, S))
    draw = ImageDraw.Draw(sky)
    for y in range(S):  # night sky: deep blue above, dusk violet at the horizon
        t = y / S
        draw.line((0, y, S, y), fill=(int(18 + 60 * t), int(24 + 30 * t), int(64 + 50 * t), 255))

    # The moon: a disc with a bite taken out of it.
    moon = Image.new("L", (S, S), 0)
    m = ImageDraw.Draw(moon)
    m.ellipse((600, 120, 840, 360), fill=255)
    m.ellipse((670, 90, 900, 320), fill=0)
    glow = moon.filter(ImageFilter.GaussianBlur(30))
    sky.paste((255, 236, 170, 255), (0, 0), glow.point(lambda v: v // 3))
    sky.paste((255, 240, 190, 255), (0, 0), moon)

    # A hill with the house on it.
    draw.ellipse((-200, 520, 760, 980), fill=(22, 30, 40, 255))
    house = [(210, 560), (210, 430), (300, 350), (390, 430), (390, 560)]
    draw.polygon(house, fill=(14, 18, 26, 255))
    draw.rectangle((335, 330, 360, 400), fill=(14, 18, 26, 255))  # chimney
    draw.rectangle((240, 450, 275, 495), fill=(255, 205, 110, 255))  # a lit window
    draw.rectangle((320, 450, 355, 495), fill=(255, 205, 110, 255))

    # The lake, with the moon's reflection in broken lines.
    draw.rectangle((0, 700, S, S), fill=(16, 40, 70, 255))
    for i, y in enumerate(range(730, 960, 38)):
        half = 90 - i * 12
        draw.line((720 - half, y, 720 + half, y), fill=(230, 220, 170, 255), width=14)
    draw.line((0, 700, S, 700), fill=(60, 90, 120, 255), width=8)

    icon = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    icon.paste(sky, (0, 0), tile_mask())
    border = ImageDraw.Draw(icon)
    border.rounded_rectangle((24, 24, S - 24, S - 24), radius=200, outline=(200, 210, 235, 255), width=14)
    return icon


def main():
    out = pathlib.Path(sys.argv[1])
    icon = paint()
    for size in SIZES:
        folder = out / f"{size}x{size}"
        folder.mkdir(parents=True, exist_ok=True)
        icon.resize((size, size), Image.LANCZOS).save(folder / "hollowmere.png", optimize=True)


if __name__ == "__main__":
    main()
