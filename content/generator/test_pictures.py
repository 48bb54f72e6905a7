#!/usr/bin/python3
"""Checks of the object pictures and the hidden-object scenes:

- no hidden-object, quest-object, inventory or decoy picture is drawn with text;
- in every hidden-object scene the decoys come from the same pictures, size range and
  turns as the targets, none looks like a target, and every target shows: at most a
  given share of it is hidden under decoys, and it lies on the visible screen; no
  target and no decoy lies on the scene's way out;
- in the adventure scenes every way out is drawn where it is clicked (a close-up's
  way back too), nothing is written, and a locked gate's bars are left out of the
  picture that shows it open;
- a lock shows on a door only where a picture of the scene changes it: the key behind
  the bedroom door shows in its lock and is hidden by the picture of the emptied
  keyhole; the doors that open with no picture of it show no lock; the door without a
  handle shows none until it is fitted; the gems fill the sockets drawn for them in
  front of the stone door;
- a picture over the whole screen (a light) leaves the scene's things as they are, and
  the picture of a trapdoor or a drain cover opened covers all of it shut;
- where one area takes the pliers twice (the fusebox), only the wire the first cut
  takes shows in it until that cut.

  test_pictures.py [content folder]"""

import math
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import ImageChops, ImageDraw, ImageFont  # noqa: E402

import catalog  # noqa: E402
import objects  # noqa: E402
import search_scene  # noqa: E402
import state  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)
SCREEN_X = (128, 1152)   # the columns a 1024 wide screen shows
SCREEN_Y = (0, 585)      # above the interface bar
MAX_HIDDEN = 0.5         # no target may be hidden more than this
MIN_SHOWN = 0.9          # share of a target's picture that lies on the visible screen


def setUpModule():
    state.LEVELS.update(catalog.read_levels(os.path.join(CONTENT, "levels")))
    state.SCENES.update(catalog.read_scene_table(os.path.join(CONTENT, "assets", "scenes.tsv")))
    state.PICTURES[:] = catalog.read_pictures(os.path.join(CONTENT, "assets", "pictures.txt"))


def search_scenes():
    return [n for n in sorted(state.LEVELS) if state.LEVELS[n].kind == 2 and state.LEVELS[n].hidden]


class NoWords:
    """While active, any attempt to write text (or load a text font) fails."""

    def __enter__(self):
        self.saved = ImageDraw.ImageDraw.text, ImageDraw.ImageDraw.multiline_text, ImageFont.truetype
        real_truetype = ImageFont.truetype

        def refuse(*a, **k):
            raise AssertionError("a picture of an object was written on")

        def only_emoji(path, *a, **k):
            if str(path) != objects.EMOJI_FONT:
                raise AssertionError("a text font was loaded for an object picture: %s" % path)
            return real_truetype(path, *a, **k)

        ImageDraw.ImageDraw.multiline_text = refuse
        ImageFont.truetype = only_emoji
        # the emoji pictures go through ImageDraw.text: let that one font through
        ImageDraw.ImageDraw.text = lambda d, xy, s, font=None, **k: (
            self.saved[0](d, xy, s, font=font, **k) if getattr(font, "path", "") == objects.EMOJI_FONT
            else refuse())
        objects.raw_picture.cache_clear()
        objects.raw_look.cache_clear()
        objects._emoji_picture.cache_clear()
        return self

    def __exit__(self, *exc):
        ImageDraw.ImageDraw.text, ImageDraw.ImageDraw.multiline_text, ImageFont.truetype = self.saved


class ObjectPictures(unittest.TestCase):
    def test_no_object_picture_carries_words(self):
        import paint_gui
        with NoWords():
            for n in sorted(state.LEVELS):
                lv = state.LEVELS[n]
                for it in lv.hidden + lv.quest:
                    if it.file:
                        img = objects.picture(it.name, it.file, it.w or 80, it.h or 80)
                        self.assertIsNotNone(img.getbbox(), it.name)
            for e in state.PICTURES:
                if e.name.lower().startswith("graphics/gui/inventory/"):
                    self.assertIsNotNone(paint_gui.inventory_icon(e).getbbox(), e.name)
            for n in search_scenes():
                for name, file in sorted(set(search_scene.decoy_pool(n))):
                    objects.picture(name, file, 60, 60)

    def test_the_words_guard_catches_a_caption(self):
        import icons
        with NoWords(), self.assertRaises(AssertionError):
            icons.draw_object(80, 90, "Compass", "compass.png", caption="Compass")


class SearchScenes(unittest.TestCase):
    def test_decoys_are_drawn_like_the_targets(self):
        for n in search_scenes():
            targets = [it for it in state.LEVELS[n].hidden if it.file]
            light, back, front, looks = search_scene.layout(n)
            sides = sorted(s for it in targets for s in (it.w, it.h))
            target_sources = {objects.source_of(it.name, it.file) for it in targets}
            fills = [f for _, f in looks]
            for d in back + front:
                name, file, x, y, w, h, tilt, fill = d
                with self.subTest(scene=n, decoy=name):
                    self.assertNotIn(objects.source_of(name, file), target_sources)
                    self.assertGreaterEqual(min(w, h), sides[0])
                    self.assertLessEqual(max(w, h), sides[-1])
                    self.assertLessEqual(abs(tilt), 35)
                    self.assertGreaterEqual(fill, min(0.78, min(fills)))
                    self.assertFalse(search_scene.on_exit(n, x, y, w, h, 0), "a decoy lies on the way out")
            for it in targets:
                with self.subTest(scene=n, target=it.name):
                    self.assertFalse(search_scene.on_exit(n, it.x, it.y, it.w, it.h, 0), "a target lies on the way out")
            self.assertTrue(search_scene.exits(n), "scene %d has no way out" % n)
            self.assertGreater(len(back), 4 * len(targets), n)
            self.assertTrue(any(t != 0 for t, _ in looks), "scene %d: no target is turned" % n)

    def test_every_target_shows(self):
        for n in search_scenes():
            targets = [it for it in state.LEVELS[n].hidden if it.file]
            light, back, front, looks = search_scene.layout(n)
            covered_some = 0
            for k, it in enumerate(targets):
                with self.subTest(scene=n, target=it.name):
                    whole = objects.picture(it.name, it.file, it.w, it.h, *looks[k]).getchannel("A")
                    shown = search_scene.target_picture(n, it.file).getchannel("A")
                    total = sum(whole.getdata())
                    left = sum(shown.getdata())
                    self.assertGreater(total, 0)
                    self.assertGreaterEqual(left / total, 1 - MAX_HIDDEN)
                    if left < total * 0.98:
                        covered_some += 1
                    x0, y0 = max(it.x, SCREEN_X[0]), max(it.y, SCREEN_Y[0])
                    x1, y1 = min(it.x + it.w, SCREEN_X[1]), min(it.y + it.h, SCREEN_Y[1])
                    on = shown.crop((x0 - it.x, y0 - it.y, x1 - it.x, y1 - it.y)) if x1 > x0 and y1 > y0 else None
                    on_sum = sum(on.getdata()) if on else 0
                    self.assertGreaterEqual(on_sum / max(1, left), MIN_SHOWN)
            self.assertGreater(covered_some, 0, "scene %d: no target lies partly behind a decoy" % n)

    def test_a_target_is_clear_where_a_decoy_lies_over_it(self):
        n = search_scenes()[0]
        targets = [it for it in state.LEVELS[n].hidden if it.file]
        light, back, front, looks = search_scene.layout(n)
        layer = search_scene._front_layer(n, front)
        for k, it in enumerate(targets):
            cover = layer.crop((it.x, it.y, it.x + it.w, it.y + it.h)).getchannel("A")
            shown = search_scene.target_picture(n, it.file).getchannel("A")
            both = ImageChops.multiply(cover.point(lambda v: 255 if v == 255 else 0), shown)
            self.assertEqual(both.getbbox(), None, it.name)


class AdventureScenes(unittest.TestCase):
    """The things and ways of the adventure scenes, painted on a clear layer."""

    MIN_DRAWN = 0.2  # share of a way's click area that its drawing must cover

    def things_of(self, n):
        import canvas as cv
        import paint_scenes
        layer = cv.new(1280, 768)
        paint_scenes.paint_things(layer, state.LEVELS[n], paint_scenes.scene_style(n), cv.rng("scene%d" % n))
        return layer

    def adventure_scenes(self):
        return [n for n in sorted(state.LEVELS) if state.LEVELS[n].kind in (0, 3)]

    def test_every_way_out_shows_where_it_is_clicked(self):
        import paint_scenes
        for n in self.adventure_scenes():
            style = paint_scenes.scene_style(n)
            alpha = self.things_of(n).getchannel("A").point(lambda v: 255 if v > 64 else 0)
            for hs in state.LEVELS[n].hotspots:
                walks = hs.kind == 2 and hs.nav in (0, 1, 2, 3)
                if not walks:
                    continue
                with self.subTest(scene=n, to=hs.move_to):
                    box = alpha.crop((hs.x, hs.y, hs.x + hs.w, hs.y + hs.h))
                    share = sum(box.getdata()) / 255 / max(1, hs.w * hs.h)
                    self.assertGreaterEqual(share, self.MIN_DRAWN)

    def test_no_scene_carries_words(self):
        with NoWords():
            for n in self.adventure_scenes():
                self.things_of(n)

    # Things whose opening is one picture over them: (scene, thing, picture). Nothing of
    # the shut thing may show beside the picture of it opened.
    OPENED_WHOLE = [(43, "trapdoor", "trapa_beci_672_490.png"), (48, "round iron drain cover", "capac_827_521.png")]

    def test_the_picture_of_a_thing_opened_covers_all_of_it_shut(self):
        import canvas as cv
        import overlay_looks
        import paint_scenes
        import scenery
        for n, thing, stem in self.OPENED_WHOLE:
            with self.subTest(scene=n, thing=thing):
                (label, box), = [(lb, b) for lb, b in paint_scenes.features(state.LEVELS[n].about)
                                 if lb == thing and len(b) == 4]
                x0, y0, x1, y1 = box
                shut = scenery.painter_for(label)(x1 - x0, y1 - y0, label, cv.rng("t"), paint_scenes.scene_style(n))
                shut = shut.getchannel("A")
                opened = overlay(stem).getchannel("A")
                ox, oy = overlay_looks.position(stem)
                left = [(x + x0, y + y0) for y in range(shut.height) for x in range(shut.width)
                        if shut.getpixel((x, y)) > 64 and not (0 <= x + x0 - ox < opened.width
                                                              and 0 <= y + y0 - oy < opened.height
                                                              and opened.getpixel((x + x0 - ox, y + y0 - oy)) > 128)]
                self.assertLessEqual(len(left), 0.01 * (x1 - x0) * (y1 - y0), left[:10])

    def test_a_picture_over_the_whole_screen_leaves_the_things_in_place(self):
        # The lamp's light in the hut covers the whole screen: it opens nothing, so the
        # things of the scene are painted as if it were not there.
        import overlay_looks
        import paint_scenes
        real = overlay_looks.overlays_of
        scenes = [n for n in self.adventure_scenes()
                  if any((x, y, w, h) == (0, 0, 1280, 768) for _, _, x, y, w, h in real(n))]
        self.assertIn(43, scenes)
        for n in scenes:
            with self.subTest(scene=n):
                with_light = self.things_of(n)
                overlay_looks.overlays_of = lambda k: [o for o in real(k) if o[2:] != (0, 0, 1280, 768)]
                try:
                    without = self.things_of(n)
                finally:
                    overlay_looks.overlays_of = real
                self.assertIsNone(ImageChops.difference(with_light, without).getbbox())

    def test_a_locked_gate_shows_its_padlock_only_while_locked(self):
        import canvas as cv
        import overlay_looks
        import paint_scenes
        gate = next(e for e in state.PICTURES if e.name.endswith("gateopen_837_73.png"))
        lv = state.LEVELS[0]
        locked = cv.new(1280, 768)
        paint_scenes.paint_things(locked, lv, "outdoor", cv.rng("scene0"))
        opened = cv.new(1280, 768)
        paint_scenes.paint_things(opened, lv, "outdoor", cv.rng("scene0"), "gateopen_837_73.png")
        box = (837, 73, 837 + gate.w, 73 + gate.h)
        # the scene under the open gate no longer holds the bars; outside it nothing changed
        self.assertIsNotNone(ImageChops.difference(locked.crop(box), opened.crop(box)).getbbox())
        self.assertIsNone(ImageChops.difference(locked.crop((0, 0, 837, 768)), opened.crop((0, 0, 837, 768))).getbbox())
        self.assertIn(overlay_looks.LOOKS["gateopen_837_73.png"].kind, ("open", "own"))



def way(n, to):
    return next(hs for hs in state.LEVELS[n].hotspots if hs.kind == 2 and hs.move_to == to)


def overlay(stem):
    import paint_scenes
    e = next(e for e in state.PICTURES if e.name.endswith("/" + stem))
    return paint_scenes.paint_overlay(e).convert("RGBA")


class LockedDoors(unittest.TestCase):
    # A lock drawn on a door shows in every state of the door: it may stand only where a
    # picture of the scene changes it. The bedroom door shows the key in its lock from
    # the other side, the clue that it can be pushed out; the picture of the emptied
    # keyhole hides it.
    KEYED = [(26, 27, "the gold key")]
    MIN_LOCK = 400  # pixels the lock changes on the door, inside its click area and on screen

    def test_the_bedroom_door_shows_the_key_in_its_lock(self):
        import paint_scenes
        for n, to, opener in self.KEYED:
            with self.subTest(scene=n, to=to, opened_by=opener):
                hs = way(n, to)
                plain = paint_scenes.paint(n, locks=False)
                locked = paint_scenes.paint(n)
                x0, y0 = max(hs.x, SCREEN_X[0]), max(hs.y, SCREEN_Y[0])
                x1, y1 = min(hs.x + hs.w, SCREEN_X[1]), min(hs.y + hs.h, SCREEN_Y[1])
                diff = ImageChops.difference(plain.crop((x0, y0, x1, y1)).convert("RGB"),
                                             locked.crop((x0, y0, x1, y1)).convert("RGB"))
                changed = sum(1 for v in diff.convert("L").getdata() if v > 40)
                self.assertGreaterEqual(changed, self.MIN_LOCK)

    def test_a_door_that_opens_with_no_picture_of_it_shows_no_lock(self):
        # The rusty key, the gear mechanism, the hut key and the three gems open their
        # doors without a picture the game could lay over them: those doors look the
        # same locked and open.
        import overlay_looks
        import paint_scenes
        checked = set()
        for n in sorted(state.LEVELS):
            lv = state.LEVELS[n]
            if lv.kind not in (0, 3):
                continue
            pictures = [(x, y, x + w, y + h) for _, _, x, y, w, h in overlay_looks.overlays_of(n)]
            for hs in lv.hotspots:
                box = (hs.x, hs.y, hs.x + hs.w, hs.y + hs.h)
                if hs.kind != 2 or hs.logic < 0 or any(paint_scenes._overlap(box, b) for b in pictures):
                    continue
                checked.add(n)
                with self.subTest(scene=n, to=hs.move_to):
                    plain = paint_scenes.paint(n, locks=False).crop(box).convert("RGB")
                    painted = paint_scenes.paint(n).crop(box).convert("RGB")
                    self.assertIsNone(ImageChops.difference(plain, painted).getbbox())
        self.assertTrue({7, 8, 42, 56} <= checked, checked)

    def test_the_door_without_a_handle_shows_none(self):
        # The blue bedroom's door has no handle until one is fitted into its socket: the
        # picture of the empty socket hides all of the handle that the background shows
        # under it, and the door has no knob of its own anywhere else.
        import overlay_looks
        import paint_scenes
        n, stem = 62, "handle_453_139.png"
        ox, oy = overlay_looks.position(stem)
        socket = overlay(stem).getchannel("A")
        fitted = paint_scenes.background(n).convert("RGB")
        empty = paint_scenes.paint(n, stem).convert("RGB")
        handle = ImageChops.difference(fitted, empty).convert("L")
        x0, y0, x1, y1 = handle.getbbox()
        shown = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if handle.getpixel((x, y)) > 40
                 and not (0 <= x - ox < socket.width and 0 <= y - oy < socket.height
                          and socket.getpixel((x - ox, y - oy)) > 128)]
        self.assertEqual(shown, [])
        hs = way(n, 35)
        brass = [(x, y) for y in range(hs.y, hs.y + hs.h) for x in range(hs.x, hs.x + hs.w)
                 if not (ox <= x < ox + socket.width and oy <= y < oy + socket.height)
                 and (lambda r, g, b: r > 150 and g > 110 and b < 90)(*empty.getpixel((x, y)))]
        self.assertEqual(brass, [], "a knob on the door")

    def test_the_emptied_keyhole_hides_the_key_behind_the_door(self):
        import paint_scenes
        import scenery
        (kind, box), = paint_scenes.LOCKS[26]
        x0, y0, x1, y1 = box
        cx, top, head, bottom = paint_scenes.KEYHOLE_26
        hole = (cx - x0, top - y0, head, bottom - y0)
        key = ImageChops.difference(scenery.key_plate(x1 - x0, y1 - y0, hole, key=True).convert("RGB"),
                                    scenery.key_plate(x1 - x0, y1 - y0, hole).convert("RGB")).convert("L")
        pic = overlay("keyhole_475_187.jpg")
        ox, oy = 475, 187
        key_pixels = [(x, y) for y in range(key.height) for x in range(key.width) if key.getpixel((x, y)) > 30]
        self.assertTrue(key_pixels)
        for x, y in key_pixels:
            px, py = x + x0 - ox, y + y0 - oy
            self.assertTrue(0 <= px < pic.width and 0 <= py < pic.height, (x + x0, y + y0))
            r, g, b, a = pic.getpixel((px, py))
            self.assertGreater(r + g + b, 3 * 150, "the key shows at %d, %d" % (x + x0, y + y0))

    def test_the_gems_fill_the_sockets_of_the_stone_door(self):
        import paint_scenes
        bg = paint_scenes.background(56).convert("L")
        for stem, (ox, oy) in (("s1_569_442.png", (569, 442)), ("s2_547_485.png", (547, 485)),
                               ("s3_591_487.png", (591, 487))):
            with self.subTest(gem=stem):
                gem = overlay(stem).getchannel("A")
                hollow = [(x, y) for y in range(gem.height) for x in range(gem.width)
                          if bg.getpixel((ox + x, oy + y)) < 30]
                self.assertGreater(len(hollow), 40)
                filled = sum(1 for x, y in hollow if gem.getpixel((x, y)) > 128)
                self.assertGreaterEqual(filled / len(hollow), 0.6)


def interface_picture(name):
    """An interface picture as the pack paints it."""
    import paint_gui
    import paint_menu
    entry = next(e for e in state.PICTURES if e.name == name)
    painter = paint_menu if name.startswith("graphics/gui/journal/") else paint_gui
    return painter.paint(entry).convert("RGBA")


# Where the game draws them (src/gui/gui_journal.cpp, src/progress/new_game.cpp,
# src/gui/gui_message_box.cpp), in the 1280 x 768 layout.
MAZE_PAGE_AT = (698, 151)
MAZE_PIECES_AT = [(677, 180), (806, 180), (923, 181), (677, 298), (805, 300), (925, 303), (678, 417),
                  (797, 418), (926, 417)]
# Tutorial box: where it is drawn and the rectangle of what it explains (the buttons of
# src/gui/gui_graphics.cpp, the inventory slots, the crystal as gui_crystals.cpp draws it).
TUTORIAL_BOXES = {
    "menu_53_593.png": ((181, 593), (146, 732, 274, 763)),
    "journal_24_483.png": ((152, 483), (129, 631, 195, 723)),
    "map_95_477.png": ((223, 477), (210, 619, 284, 706)),
    "inventory_486_485.png": ((614, 485), (369, 680, 923, 760)),
    "hint_420_459.png": ((548, 459), (1058, 654, 1107, 731)),
    "skip_524_459.png": ((652, 459), (1058, 654, 1107, 731)),
    "time_524_459.png": ((652, 459), (1058, 654, 1107, 731)),
}


def arrow_direction(pixels):
    """(dx, dy, cx, cy): the unit direction an arrow's pixels point along, and their
    middle. Its axis is the long one of the pixels; the pointed end is the end with
    fewer pixels near it (the tail is as wide at its end as along the shaft)."""
    n = len(pixels)
    cx = sum(x for x, _ in pixels) / n
    cy = sum(y for _, y in pixels) / n
    sxx = sum((x - cx) ** 2 for x, _ in pixels)
    syy = sum((y - cy) ** 2 for _, y in pixels)
    sxy = sum((x - cx) * (y - cy) for x, y in pixels)
    a = 0.5 * math.atan2(2 * sxy, sxx - syy)
    dx, dy = math.cos(a), math.sin(a)
    t = [(x - cx) * dx + (y - cy) * dy for x, y in pixels]
    lo, hi = min(t), max(t)
    near_hi = sum(1 for v in t if v > hi - 0.15 * (hi - lo))
    near_lo = sum(1 for v in t if v < lo + 0.15 * (hi - lo))
    return (dx, dy, cx, cy) if near_hi < near_lo else (-dx, -dy, cx, cy)


class InterfacePictures(unittest.TestCase):
    def test_the_maze_pieces_leave_the_maze_page_words_free(self):
        page = interface_picture("graphics/gui/journal/page7.png")
        px, py = MAZE_PAGE_AT
        ink = [(x + px, y + py) for y in range(page.height) for x in range(page.width)
               if page.getpixel((x, y))[3] > 128 and sum(page.getpixel((x, y))[:3]) < 3 * 120]
        self.assertGreater(len(ink), 200, "the maze page carries no words")
        for mx, my in MAZE_PIECES_AT:
            covered = [(x, y) for x, y in ink if mx <= x < mx + 128 and my <= y < my + 120]
            self.assertTrue(not covered, "the piece at %d, %d covers the words at %s" % (mx, my, covered[:3]))

    def test_every_tutorial_arrow_points_at_what_its_box_explains(self):
        for name, ((bx, by), (x1, y1, x2, y2)) in TUTORIAL_BOXES.items():
            with self.subTest(box=name):
                box = interface_picture("graphics/gui/tutorial/" + name)
                red = [(x, y) for y in range(box.height) for x in range(box.width)
                       if (lambda r, g, b, a: r > 150 and g < 90 and b < 70 and a > 200)(*box.getpixel((x, y)))]
                self.assertGreater(len(red), 100, "no arrow")
                dx, dy, cx, cy = arrow_direction(red)
                hit = any(x1 <= bx + cx + dx * k <= x2 and y1 <= by + cy + dy * k <= y2 for k in range(400))
                self.assertTrue(hit, "the arrow from %d, %d points along %.0f, %.0f" % (bx + cx, by + cy, dx, dy))


class RulesOnPaintings(unittest.TestCase):
    def test_the_pliers_area_shows_only_the_wire_they_cut_first(self):
        """Both cuts of the pliers take the same area (641..756, 377..491): the first
        the blue wire, the second the red one. While both are whole, no red shows
        there; once the blue one is cut, the red one does."""
        import overlay_looks
        import paint_scenes
        x0, y0, x1, y1 = overlay_looks.WIRE_AREA_22
        bg = paint_scenes.background(22).copy()
        both, blue_cut = bg.copy(), bg.copy()
        for stem, xy in (("bluecut_667_332.png", (667, 332)), ("red_cut_634_332.png", (634, 332))):
            both.alpha_composite(overlay(stem), xy)
        blue_cut.alpha_composite(overlay("red_cut_634_332.png"), (634, 332))

        def red_pixels(img):
            area = img.crop((x0, y0, x1 + 1, y1 + 1)).convert("RGB")
            return sum(1 for r, g, b in area.getdata() if r > 150 and g < 90 and b < 90)
        self.assertEqual(red_pixels(both), 0)
        self.assertGreater(red_pixels(blue_cut), 300)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
