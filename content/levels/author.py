#!/usr/bin/env python3
"""Writes level0.xml .. level85.xml from the readable tables below.

The XML files are the source the game reads; this script only saves typing.
Run it from anywhere:  python3 content/levels/author.py
Then check the result:  python3 content/levels/check_world.py

Conventions used in the tables
- Rectangles are given by corners (x1, y1, x2, y2) in the 1280x768 layout.
- Quest objects are placed either by top-left corner (qo) or centred on a spot (qoc).
- Width/Height children of object entries are painting sizes for the picture
  generator; the game ignores them and measures the real picture.
- Navigation icons: 0 forward, 1 right, 2 back/down, 3 left, 4 action/zoom.
"""

import os
import random
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))

FORWARD, RIGHT, BACK, LEFT, ACTION = 0, 1, 2, 3, 4

# The bottom band above the interface bar, used by most "back" hotspots.
BACK_Y1, BACK_Y2 = 545, 584


class Scene:
    def __init__(self, sid, title, background, kind=0, folder="", back_in_time=None, about=""):
        self.sid = sid
        self.title = title
        self.background = background
        self.kind = kind
        self.folder = folder
        self.back_in_time = back_in_time
        self.about = about
        self.hidden = []      # (name, file, x, y, w, h, forced)
        self.anims = []       # dicts
        self.anims2 = []
        self.pois = []        # (x, y)
        self.hospots = []     # (x, y, scene)
        self.hotspots = []    # dicts
        self.quests = []      # dicts

    # --- hotspots -------------------------------------------------------
    def _hotspot(self, rect, kind, text="null", lid=-1, move_to=None, minigame=None, icon=None):
        x1, y1, x2, y2 = rect
        assert x2 > x1 and y2 > y1, (self.sid, rect)
        self.hotspots.append(dict(x=x1, y=y1, w=x2 - x1, h=y2 - y1, text=text, kind=kind,
                                  lid=lid, move_to=move_to, minigame=minigame, icon=icon))

    def go(self, rect, target, icon, text="null", lid=-1):
        """A way to another scene (type 2)."""
        self._hotspot(rect, 2, text, lid, move_to=target, icon=icon)

    def back(self, target, rect=(420, BACK_Y1, 860, BACK_Y2), icon=BACK):
        self.go(rect, target, icon)

    def look(self, rect, text, lid=-1):
        """A spot to look at (type 1); shows its remark while its logic entry is active."""
        self._hotspot(rect, 1, text, lid)

    def game(self, rect, number, icon=ACTION, text="null", lid=-1):
        """A way into a minigame (type 3)."""
        self._hotspot(rect, 3, text, lid, minigame=number, icon=icon)

    # --- objects and markers --------------------------------------------
    def qo(self, qid, inv, name, file, x, y, w, h):
        self.quests.append(dict(id=qid, inv=inv, name=name, file=file, x=x, y=y, w=w, h=h))

    def qoc(self, qid, inv, name, file, cx, cy, w, h):
        """Quest object centred on (cx, cy), the spot the walkthrough points at."""
        self.qo(qid, inv, name, file, cx - w // 2, cy - h // 2, w, h)

    def poi(self, x, y):
        self.pois.append((x, y))

    def hospot(self, x, y, scene):
        self.hospots.append((x, y, scene))

    def anim(self, aid, x, y, frames, frame_time, alpha=1.0, light=0, pause=0, sx=1.0, sy=1.0):
        self.anims.append(dict(aid=aid, x=x, y=y, frames=frames, ft=frame_time, alpha=alpha,
                               light=light, pause=pause, sx=sx, sy=sy))

    def anim2(self, aid, x, y, frames, frame_time, alpha=1.0, light=0, pause=0, sx=1.0, sy=1.0):
        self.anims2.append(dict(aid=aid, x=x, y=y, frames=frames, ft=frame_time, alpha=alpha,
                                light=light, pause=pause, sx=sx, sy=sy))


SCENES = {}


def scene(sid, title, background, **kw):
    s = Scene(sid, title, background, **kw)
    assert sid not in SCENES
    SCENES[sid] = s
    return s


# ---------------------------------------------------------------------------
# Animation strips used below (slot: picture, cell size, frames)
#   anim 0 fireflies 196x196 60 | anim 2 belt_1 65x96 58 | anim 3 belt_2 76x152 60
#   anim 4 lamp1 118x119 10 | anim 5 spider 67x333 44 | anim 7 torch 32x57 35
#   anim 8 dust 128x128 32
#   anim2 0 curtain 75 | 2 tarpaulin 30 | 4 fireplaceLR 30 | 5 candles 18 | 7 far 28 | 11 cub 59
# ---------------------------------------------------------------------------

def dust(s, *spots):
    for x, y in spots:
        s.anim(8, x, y, 32, 90, alpha=0.55, light=1, pause=1500)


def torches(s, *spots):
    for x, y in spots:
        s.anim(7, x, y, 35, 60, alpha=1.0, light=1, pause=0)


DARK = "It's too dark to find my way."

# ===========================================================================
# The mainland: gate, road, shed
# ===========================================================================

s = scene(0, "Front Gate", "front_gate.jpg", about=(
    "Night at the estate wall. An iron gate on the right (837..1180, 73..520) with a ring "
    "lock on its post (745..840, 340..450); a patch of loose bricks low in the wall "
    "(376..460, 425..490); a notice board on the left; a path to the garden shed on the far "
    "left; the road behind the viewer. Fireflies."))
s.anim(0, 60, 110, 60, 60, alpha=0.9, light=1, pause=1200)
s.anim(0, 1010, 10, 60, 70, alpha=0.8, light=1, pause=2000)
s.look((376, 425, 460, 490), "A few bricks in the wall look loose.", 0)
s.game((745, 340, 840, 450), 2)
s.go((850, 80, 1180, 520), 3, FORWARD, "The gate is locked. There's an odd ring lock on the post.", 1)
s.go((0, 250, 200, 540), 4, LEFT)
s.back(1, (450, BACK_Y1, 1060, BACK_Y2))
s.qo(0, -1, "Torn Page", "page_notice_board.png", 250, 300, 58, 44)
s.qoc(7, 8, "Metal Ring", "metal_ring.png", 415, 460, 50, 40)
s.qo(3, 15, "Old Newspaper", "old_newspaper.png", 1090, 548, 90, 56)

s = scene(1, "Road", "road_car.jpg", about=(
    "A country road at night. The player's car on the right with its trunk open "
    "(820..1060, 400..570); a wooden utility pole on the left carrying a small metal power "
    "box (345..400, 375..470); the road leads up to the estate gate in the distance."))
s.hospot(890, 430, 2)
s.look((345, 375, 400, 470), "Just a power box on a pole.", 34)
s.go((345, 375, 400, 470), 22, ACTION)
s.go((820, 400, 1060, 570), 2, ACTION)
s.go((460, 150, 760, 380), 0, FORWARD)

s = scene(3, "Front Door", "front_door.jpg", about=(
    "The mansion's porch. A heavy double door (586..790, 169..560) with a carved lock "
    "mechanism at its upper left (560..650, 150..235); a stone-shaped hollow in the right "
    "door frame (695..780, 382..429); a coil of rope hanging from a hook by the door."))
s.game((560, 150, 650, 235), 0)
s.go((586, 169, 790, 560), 6, FORWARD, "The door won't budge. Some mechanism holds it.", 2)
s.look((695, 382, 780, 429), "A hollow in the door frame. A stone would fit.", 3)
s.look((695, 382, 780, 429), "The stone is stuck halfway. It needs a good knock.", 36)
s.back(0, (80, BACK_Y1, 580, BACK_Y2))
s.qoc(13, 3, "Rope", "rope_coil.png", 767, 245, 60, 76)

s = scene(4, "Gardenshed", "gardenshed.jpg", about=(
    "Inside a cluttered garden shed. A workbench heaped with junk in the middle "
    "(430..640, 350..520); shelves on the right with a smooth river stone; a cracked mirror "
    "on the left wall (160..300, 100..330); a door on the right to the shed's back room. "
    "A lamp swings from the ceiling, a spider hangs on its thread, a ragged curtain moves."))
s.anim(4, 560, 0, 10, 120, alpha=1.0, light=1)
s.anim(5, 1190, 0, 44, 90, alpha=1.0, pause=5000)
s.anim2(0, 330, 40, 75, 60, alpha=1.0, pause=3000)
s.hospot(480, 380, 5)
s.go((430, 350, 640, 520), 5, ACTION)
s.go((160, 100, 300, 330), 33, ACTION)
s.go((1000, 120, 1180, 520), 23, RIGHT)
s.back(0, (380, BACK_Y1, 900, BACK_Y2))
s.qoc(1, 1, "Stone", "river_stone.png", 883, 206, 50, 44)

s = scene(22, "Road Fusebox", "road_fusebox.jpg", about=(
    "Close-up of the open power box on the pole: a big fuse in its clips at the top "
    "(622..725, 172..360); below it a blue wire and a red one come down from the fuse and run "
    "together, the blue one over the red one (634..756, 332..491): the first cut takes the blue "
    "one, the second the red one."))
s.look((641, 377, 756, 491), "Live wires. I'd better cut them first.", 20)
s.back(1, (300, BACK_Y1, 1000, BACK_Y2))

s = scene(23, "Gardenshed Extension", "gardenshed_extension.jpg", about=(
    "The shed's back room: an electrical panel on the wall (427..587, 152..375); an old "
    "gramophone on a crate (249..446, 404..502); a round recess in the wall (921..1025, 367..450) "
    "with a tiny cupboard below it (900..1030, 458..536); pliers on the floor; a piano key on a high shelf."))
s.look((427, 152, 587, 375), "An old electrical panel.", 8)
s.look((427, 152, 587, 375), "The fuse socket is empty. No wonder the house is dark.", 6)
s.game((427, 152, 587, 375), 5)
s.look((249, 404, 446, 502), "An old gramophone, but no record.", 35)
s.look((921, 367, 1025, 450), "A round recess, like for a medallion.", 15)
s.back(4, (40, 200, 230, 540), LEFT)
s.qoc(2, 13, "Pliers", "pliers.png", 654, 459, 68, 34)
s.qoc(20, -1, "Maze Map Piece", "map_piece_gramophone.png", 456, 467, 54, 44)
s.qoc(40, 45, "Door Handle", "door_handle.png", 968, 493, 56, 36)
s.qoc(27, 27, "Piano Key", "piano_key_shed.png", 998, 112, 44, 30)

s = scene(33, "Gardenshed Mirror", "gardenshed_mirror.jpg", about=(
    "Close-up of the cracked mirror: behind a crack in the glass a folded map piece is "
    "stuck (647..731, 293..327)."))
s.look((600, 250, 780, 370), "Something is stuck behind the cracked glass.", 9)
s.back(4, (300, BACK_Y1, 1000, BACK_Y2))

# ===========================================================================
# The house, ground floor
# ===========================================================================

s = scene(6, "Main Hall", "main_hall.jpg", about=(
    "The grand entrance hall, lit (a night overlay darkens it until the power is back). "
    "The front door behind the viewer; a corridor to the right (900..1200), a corridor to "
    "the left (80..380), a wide staircase going up in the middle (500..780, 100..480)."))
s.look((900, 120, 1200, 520), DARK)
s.go((900, 120, 1200, 520), 7, RIGHT)
s.look((80, 120, 380, 520), DARK)
s.go((80, 120, 380, 520), 8, LEFT)
s.look((500, 100, 780, 480), DARK)
s.go((500, 100, 780, 480), 25, FORWARD)
s.back(3)

s = scene(7, "Right Corridor", "right_corridor.jpg", about=(
    "A long corridor. At its end the back door (340..500, 100..520), a plain door with its "
    "knob that looks the same locked and open: only the cursor and the remark tell that it "
    "is locked; a door to the kitchen on the right; a double door to the dining room on the left."))
s.go((340, 100, 500, 520), 15, FORWARD, "The back door is locked. The lock is all rusty.", 4)
s.go((40, 120, 300, 540), 9, LEFT)
s.go((960, 120, 1220, 540), 19, RIGHT)
s.back(6, (560, BACK_Y1, 900, BACK_Y2))

s = scene(8, "Left Corridor", "left_corridor.jpg", about=(
    "A corridor with the office door (580..800, 120..540), a plain door with its knob that "
    "looks the same locked and open, and a brass gear mechanism in the wall beside it "
    "(470..570, 220..320), nothing of it reaching over to the door; an arch on the left to "
    "the living room."))
s.go((470, 220, 570, 320), 13, ACTION)
s.go((580, 120, 800, 540), 14, FORWARD, "The office door is locked by a gear mechanism.", 39)
s.go((40, 100, 300, 540), 11, LEFT)
s.back(6, (860, BACK_Y1, 1200, BACK_Y2))

s = scene(9, "Dinning Room Present", "dining_present.jpg", kind=3, back_in_time=10, about=(
    "A dusty dining room today: a long table under a stirring tarpaulin, a cabinet with a "
    "locked drawer on the right (917..1043, 315..496), a gearwheel on the sideboard. "
    "The crystal takes the player to the same room in the past."))
s.anim2(2, 520, 300, 30, 100, alpha=1.0, pause=2500)
dust(s, (250, 60), (780, 40))
s.look((955, 391, 1043, 496), "The cabinet is locked. A small keyhole.", 10)
s.back(7, (560, BACK_Y1, 900, BACK_Y2))
s.qoc(11, 6, "Gearwheel", "gearwheel_dining.png", 408, 257, 48, 48)
s.qoc(35, 34, "Corkscrew", "corkscrew.png", 973, 491, 40, 34)

s = scene(10, "Dinning Room Past", "dining_past.jpg", kind=3, back_in_time=9, about=(
    "The same dining room long ago: candles lit, a fire in the fireplace on the left, a tall "
    "porcelain vase on a shelf (346..420, 133..215), a ruby hanging from the chandelier. "
    "The crystal takes the player back to the present."))
s.anim2(4, 60, 280, 30, 70, alpha=1.0)
s.anim2(5, 560, 260, 18, 90, alpha=1.0, light=1)
s.look((345, 132, 380, 212), "A tall porcelain vase. It wobbles.", 28)
s.qoc(26, 28, "Piano Key", "piano_key_vase.png", 368, 183, 44, 30)
s.qoc(21, 47, "Ruby", "ruby_chandelier.png", 680, 108, 36, 36)

s = scene(11, "Living Room", "living_room.jpg", about=(
    "A living room with a big stone fireplace (420..700, 180..520) with five empty niches "
    "above the mantel, a grand piano on the right (880..1200, 250..480), armchairs, and a "
    "page lying on a small table."))
dust(s, (150, 40), (720, 30))
s.look((420, 180, 700, 258), "Five niches above the mantel, made for small trophies.", 40)
s.go((420, 260, 700, 520), 12, ACTION)
s.go((880, 250, 1200, 480), 34, ACTION)
s.back(8, (100, BACK_Y1, 700, BACK_Y2))
s.qoc(9, -1, "Journal Page", "page_living_room.png", 909, 520, 58, 44)

s = scene(12, "Fireplace", "fireplace.jpg", about=(
    "Close-up of the fireplace: five niches above the mantel (367..916, 137..307) shaped for "
    "small trophies; the hearth (444..840, 377..540) hides a compartment; a torn map piece "
    "tucked behind a sconce on the right."))
s.look((367, 137, 916, 307), "Five niches, each shaped for a small trophy.", 24)
s.back(11, (200, BACK_Y1, 1000, BACK_Y2))
s.qoc(18, -1, "Maze Map Piece", "map_piece_sconce.png", 1061, 142, 52, 44)
s.qoc(23, -1, "Maze Map Piece", "map_piece_hearth.png", 635, 426, 54, 44)

s = scene(13, "Office Door Mechanism", "office_mechanism.jpg", about=(
    "Close-up of the brass mechanism of the office door, four empty gear seats: the kitchen "
    "gear seat (268..358, 221..312), the maze gear seat (402..476, 408..481), the dining gear "
    "seat (589..646, 173..230) and the greenhouse gear seat (754..827, 303..377)."))
s.look((250, 150, 850, 500), "A gear mechanism with four seats. It won't turn until every gearwheel is in.", 37)
s.back(8, (300, BACK_Y1, 1000, BACK_Y2))

s = scene(14, "Office", "office.jpg", about=(
    "The doctor's office: a tall bookshelf in the middle (480..700, 150..560) that hides a "
    "secret door, a desk, a small trophy on a cabinet on the right, a doorway on the left "
    "to a little laboratory."))
s.game((480, 150, 700, 560), 1)
s.go((480, 150, 700, 560), 37, FORWARD)
s.go((80, 150, 330, 540), 50, LEFT)
s.back(8, (760, BACK_Y1, 1200, BACK_Y2))
s.qoc(31, 22, "Office Trophy", "trophy_office.png", 999, 378, 50, 64)

s = scene(19, "Kitchen", "kitchen.jpg", about=(
    "An old kitchen: a pantry full of jars on the left (250..480, 280..480), a gearwheel "
    "hanging high on a hook, a dumbwaiter in the right wall (928..1130, 244..520) with an "
    "odd lock panel (1010..1130, 270..420)."))
s.hospot(330, 330, 21)
s.go((250, 280, 480, 480), 21, ACTION)
s.game((1010, 270, 1130, 420), 3)
s.look((928, 430, 1130, 520), "The dumbwaiter is stuck. Its odd lock holds it fast.", 38)
s.back(7, (520, BACK_Y1, 900, BACK_Y2))
s.qoc(10, 4, "Gearwheel", "gearwheel_kitchen.png", 614, 52, 48, 46)
s.qoc(28, 30, "Piano Key", "piano_key_lift.png", 971, 331, 44, 30)

s = scene(50, "Laboratory", "laboratory.jpg", about=(
    "The doctor's small laboratory beside the office: a reading stand with a cipher frame "
    "(180..390, 380..540), a chemistry bench with flasks (520..770, 230..430), a ruby "
    "forgotten on the table on the right."))
s.game((180, 380, 390, 540), 7)
s.game((520, 230, 770, 430), 13)
s.back(14, (880, 520, 1200, BACK_Y2))
s.qoc(17, 48, "Ruby", "ruby_lab.png", 838, 446, 36, 36)

s = scene(37, "Library", "library.jpg", about=(
    "A hidden library behind the office: tall bookcases, a shelf with an old bottle "
    "(560..760, 150..400), a desk (180..420, 300..520), a glass display case "
    "(900..1100, 200..500), a chess table (780..900, 380..540), a page on the floor."))
s.go((560, 150, 760, 400), 38, ACTION)
s.go((180, 300, 420, 520), 46, ACTION)
s.go((900, 200, 1100, 500), 77, ACTION)
s.go((780, 380, 900, 540), 47, ACTION)
s.back(14, (560, BACK_Y1, 760, BACK_Y2))
s.qoc(22, -1, "Doctor's Notes", "page_library.png", 489, 514, 58, 48)

s = scene(38, "Library", "library_bottle.jpg", about=(
    "Close-up of a library shelf: a corked glass bottle lying on its side with a rolled "
    "map piece inside (470..680, 240..360); the cork at its neck (493..563, 278..320)."))
s.look((440, 230, 700, 380), "An old glass bottle lying on its side.")
s.back(37, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(36, -1, "Maze Map Piece", "map_piece_bottle.png", 605, 313, 60, 42)

s = scene(46, "Library Desk", "library_desk.jpg", about=(
    "Close-up of the library desk: papers, an inkwell, a piano key among the papers and "
    "an odd metal segment on the book rest."))
s.look((300, 120, 500, 400), "Receipts for crystals and strange machine parts.")
s.back(37, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(24, 29, "Piano Key", "piano_key_desk.png", 712, 470, 44, 30)
s.qoc(25, 46, "Metalic Piece", "metal_segment.png", 722, 230, 54, 50)

s = scene(47, "Chessboard", "chessboard.jpg", about=(
    "Close-up of a chess table (449..848, 170..464): a game in progress with the white "
    "queen missing; the queen's square hides a drawer."))
s.look((449, 170, 848, 464), "One piece is missing: the white queen.", 42)
s.back(37, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(34, 33, "Small Key", "small_key_chess.png", 627, 310, 40, 30)

s = scene(77, "Library", "library_case.jpg", about=(
    "Close-up of the library's glass display case (450..790, 165..497) holding a carved "
    "sea horse artefact."))
s.look((450, 165, 790, 497), "A locked glass case. The artefact is out of reach.", 58)
s.back(37, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(67, 84, "Sea Horse", "sea_horse.png", 541, 397, 42, 62)

s = scene(34, "Piano", "piano.jpg", about=(
    "Close-up of the grand piano: four keys missing from the keyboard (448..849, 399..506); "
    "a hidden lid in the music stand (590..790, 136..286) that opens when the keys are complete."))
s.look((448, 399, 849, 506), "A fine old grand piano.")
s.back(11, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(29, -1, "Maze Map Piece", "map_piece_piano.png", 695, 234, 54, 44)

# ===========================================================================
# The house, first floor
# ===========================================================================

s = scene(25, "Staircase", "staircase.jpg", about=(
    "The main staircase seen from below, leading up to the first floor landing; a stern "
    "portrait on the left wall."))
s.look((100, 100, 300, 380), "A portrait of a stern man in a lab coat.")
s.go((420, 60, 860, 420), 26, FORWARD)
s.back(6, (300, BACK_Y1, 1000, BACK_Y2))

s = scene(26, "Second Floor", "second_floor.jpg", about=(
    "The upstairs landing: a locked bedroom door in the middle (463..815, 0..455) with a "
    "keyhole (464..494, 182..216) and a gap under it (487..797, 472..572); a grandfather "
    "clock on the left (320..440, 80..450); corridors lead left and right."))
s.go((463, 0, 815, 455), 27, FORWARD, "Locked from the other side. There's a wide gap under the door.", 7)
s.go((320, 80, 440, 450), 64, ACTION)
s.go((40, 100, 300, 460), 60, LEFT)
s.go((960, 100, 1240, 460), 62, RIGHT)
s.back(25, (850, 500, 1180, BACK_Y2))
s.qoc(12, 16, "Gold Key", "gold_key.png", 577, 537, 50, 30)
s.qo(16, -1, "Journal Page", "page_landing.png", 150, 470, 58, 44)

s = scene(27, "Red Bedroom", "red_bedroom.jpg", about=(
    "A red bedroom: a four-poster bed, a chest of drawers at the bottom (660..880, 470..584), "
    "a brass knob on a bedpost, a balcony door on the left leading to an old iron chest."))
s.hospot(720, 470, 29)
s.go((660, 470, 880, 584), 29, ACTION)
s.go((60, 80, 300, 500), 28, LEFT)
s.back(26, (300, BACK_Y1, 640, BACK_Y2))
s.qoc(5, 19, "Knob", "brass_knob.png", 1007, 242, 40, 40)

s = scene(28, "Outside Chest", "outside_chest.jpg", about=(
    "Close-up of an iron chest on the balcony: a lock plate (266, 69) with a socket for a "
    "knob at the top (547..725, 79..253) and four number dials below (402..898, 281..423)."))
s.back(27, (300, BACK_Y1, 1000, BACK_Y2))

s = scene(60, "Second Floor", "second_floor_painting.jpg", about=(
    "The left end of the landing: a large portrait (571..845, 101..326) whose canvas hides "
    "something behind it."))
s.look((571, 101, 845, 326), "An old portrait. The canvas sounds hollow.", 14)
s.back(26, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(39, 44, "Medallion", "medallion.png", 625, 283, 50, 50)

s = scene(62, "Second Floor", "second_floor_door.jpg", about=(
    "The right end of the landing: the blue bedroom's handleless door (400..700, 60..540), "
    "no knob on either leaf, its only handle the one fitted into the socket at 439..519, "
    "85..224."))
s.go((400, 60, 700, 540), 35, FORWARD, "The door has no handle.", 17)
s.back(26, (760, BACK_Y1, 1200, BACK_Y2))

s = scene(64, "Clock", "clock.jpg", about=(
    "Close-up of the grandfather clock (396..815, 109..470): its glass case is locked with "
    "a tiny keyhole."))
s.look((396, 109, 815, 470), "The clock case is locked. A tiny keyhole.", 21)
s.back(26, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(44, 43, "Aligator Clip", "alligator_clip.png", 626, 386, 44, 28)

s = scene(35, "Blue Bedroom", "bedroom2_present.jpg", kind=3, back_in_time=36, about=(
    "A blue bedroom covered in dust and cobwebs; a dressing table with a jewelry box on the "
    "right (880..1120, 260..480). The crystal takes the player to the room in the past."))
dust(s, (200, 50), (750, 40))
s.go((880, 260, 1120, 480), 63, ACTION)
s.back(62, (300, BACK_Y1, 800, BACK_Y2))

s = scene(36, "Bedroom 2 Past", "bedroom2_past.jpg", kind=3, back_in_time=35, about=(
    "The same blue bedroom long ago, tidy and warm: a bed heaped with clothes and toys "
    "(170..380, 360..540), a writing desk (600..800, 300..480), a small trophy on a shelf. "
    "The crystal takes the player back to the present."))
s.hospot(230, 380, 65)
s.go((170, 360, 380, 540), 65, ACTION)
s.go((600, 300, 800, 480), 40, ACTION)
s.qoc(33, 24, "Bedroom Trophy", "trophy_bedroom.png", 925, 200, 50, 64)

s = scene(40, "Bedroom 2 desk past", "bedroom2_desk_past.jpg", about=(
    "Close-up of the writing desk in the past: letters, an inkwell, a pair of tweezers."))
s.look((200, 150, 480, 400), "Letters from a doctor. The handwriting is neat.")
s.back(36, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(41, 26, "Tweezers", "tweezers.png", 613, 391, 46, 22)

s = scene(63, "Bedroom 2 Table", "bedroom2_table.jpg", about=(
    "Close-up of the dressing table: a jewelry box with two empty ruby settings "
    "(526..715, 267..429) and a lid that opens when both rubies are in."))
s.look((526, 267, 715, 429), "A jewelry box with two ruby settings.")
s.back(35, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(8, 9, "Strange Writings", "strange_writings.png", 623, 281, 66, 38)

# ===========================================================================
# Backyard, maze, greenhouse, cliff
# ===========================================================================

s = scene(15, "Backyard", "backyard.jpg", about=(
    "The backyard behind the house: the back door behind the viewer, a path to the "
    "greenhouse on the left, the hedge maze on the right, a garden path up to the cliff "
    "stairs; a stack of clay pots on a high wall bracket (675..860, 268..395)."))
s.look((750, 268, 859, 395), "Clay pots on a high bracket. I can't reach them.", 12)
s.go((40, 150, 300, 540), 18, LEFT)
s.go((960, 150, 1240, 540), 16, RIGHT)
s.go((420, 80, 640, 250), 17, FORWARD)
s.back(7, (300, BACK_Y1, 640, BACK_Y2))
s.qoc(32, -1, "Maze Map Piece", "map_piece_pots.png", 724, 487, 54, 44)

s = scene(16, "Maze Entrance", "maze_entrance.jpg", about=(
    "The entrance of a tall hedge maze (480..800, 140..520); beside it a stone pillar with "
    "an empty crest split in two halves (260..330, 395..485)."))
s.look((260, 395, 330, 485), "A stone crest made of two halves. It isn't whole.", 41)
s.go((480, 140, 800, 520), 48, FORWARD, "The maze is huge. I'd get lost without a map.", 11)
s.back(15, (850, BACK_Y1, 1200, BACK_Y2))
s.qoc(4, 5, "Gearwheel", "gearwheel_maze.png", 351, 440, 46, 44)

s = scene(48, "Maze Center", "maze_center.jpg", about=(
    "The heart of the hedge maze: a dry fountain on the left (307..600, 318..430), a stone "
    "basin in front, a round iron drain cover on the right (900..1060, 521..584), its near half "
    "under the interface bar, just where the picture of it lifted aside opens the shaft."))
s.look((307, 318, 600, 430), "An old stone fountain.")
s.go((860, 470, 1060, 584), 49, ACTION)
s.back(16, (40, 520, 300, BACK_Y2))
s.qoc(37, 36, "Capsule", "capsule.png", 627, 479, 54, 48)

s = scene(49, "Sewer", "sewer.jpg", about=(
    "Close-up of the drain shaft below the cover: a rusted iron grate (481..797, 191..504), "
    "a pipe with an empty valve seat at the top (669, 323)."))
s.look((481, 191, 797, 504), "A rusted grate. I need something to pry it open.", 49)
s.back(48, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(38, 38, "Blue Crystal", "crystal_blue.png", 656, 420, 52, 56)
s.qoc(73, -1, "Doctor's Notes", "pages_sewer.png", 655, 286, 70, 48)

s = scene(18, "Greenhouse Entrance", "greenhouse_entrance.jpg", about=(
    "The greenhouse door overgrown by thick thorny vines (626..1092, 293..594); fireflies "
    "over the garden; a carved stone piece lying in the grass."))
s.anim(0, 120, 60, 60, 60, alpha=0.9, light=1, pause=1500)
s.anim(0, 380, 10, 60, 70, alpha=0.8, light=1, pause=2500)
s.go((640, 150, 1000, 560), 20, FORWARD, "Thick thorny vines cover the greenhouse door.", 13)
s.back(15, (100, BACK_Y1, 600, BACK_Y2))
s.qoc(15, 17, "Blazon Piece", "blazon_left.png", 424, 496, 50, 48)

s = scene(20, "Greenhouse", "greenhouse.jpg", about=(
    "Inside the greenhouse: potting tables cluttered with pots and tools (500..700, "
    "370..520), a strange cracked stone on a pedestal (786..832, 341..380)."))
s.hospot(560, 390, 32)
s.look((786, 341, 832, 380), "A strange stone. Something glints in the crack.", 5)
s.go((500, 370, 700, 520), 32, ACTION)
s.back(18, (150, BACK_Y1, 480, BACK_Y2))
s.qoc(6, 7, "Gearwheel", "gearwheel_green.png", 809, 359, 48, 48)

s = scene(17, "Beach Stairs", "beach_stairs.jpg", about=(
    "Top of the cliff stairs. A fallen tree blocks the stairs (440..640, 250..395); an old "
    "crane on the right (746, 18) with its lever post (1006..1166, 256..545) and its hook "
    "hanging low over the stairs (661..867, 338..429); a brass "
    "spyglass on a tripod (546, 396); the path to the boathouse on the left; a lighthouse "
    "beam far away."))
s.anim2(7, 60, 40, 28, 100, alpha=1.0, light=1, pause=1000)
s.go((440, 250, 640, 395), 24, FORWARD, "A fallen tree blocks the stairs.", 18)
s.go((80, 180, 300, 500), 30, LEFT, "The tree blocks the path to the boathouse.", 19)
s.go((546, 396, 660, 540), 61, ACTION)
s.back(15, (700, BACK_Y1, 1000, BACK_Y2))
s.qoc(19, -1, "Maze Map Piece", "map_piece_stairs.png", 915, 328, 54, 44)

s = scene(61, "Spyglass", "spyglass.jpg", about=(
    "View through the spyglass: a round, dirty lens (439..841, 131..538); when cleaned it "
    "shows a small island far out at sea."))
s.look((439, 131, 841, 538), "The lens is too dirty to see anything.", 16)
s.back(17, (300, BACK_Y1, 1000, BACK_Y2))

s = scene(24, "Beach", "beach.jpg", about=(
    "A narrow sandy beach below the cliff; the stairs behind; rocks toward a cave on the "
    "right; a carved stone piece half buried in the sand."))
s.go((950, 150, 1250, 500), 39, RIGHT)
s.back(17, (400, BACK_Y1, 800, BACK_Y2))
s.qoc(14, 18, "Blazon Piece", "blazon_right.png", 257, 358, 50, 46)

s = scene(39, "Cave Entrance", "cave_entrance.jpg", about=(
    "A rock face at the end of the beach: a sealed stone door (1008..1240, 280..480), a "
    "round lock with carved rings below it (940..1070, 500..584), loose rocks on the sand."))
s.game((940, 500, 1070, 584), 6)
s.look((1008, 280, 1240, 480), "A sealed stone door in the rock.")
s.go((1008, 280, 1240, 480), 79, FORWARD)
s.back(24, (100, BACK_Y1, 500, BACK_Y2))
s.qoc(42, 31, "Rock", "rock.png", 595, 547, 50, 46)

s = scene(30, "Boatshed", "boatshed.jpg", about=(
    "A wooden boathouse: a motorboat moored on the water (640..941, 354..573) with its engine "
    "at the stern (645..750, 400..560); shelves of junk on the left (300..500, 270..440); big "
    "doors open to the sea (760..960, 130..340); a chess queen on a crate; a map piece "
    "pinned to a beam."))
s.hospot(360, 300, 31)
s.go((300, 270, 500, 440), 31, ACTION)
s.go((645, 400, 750, 560), 54, ACTION)
s.look((760, 130, 960, 340), "The boat isn't ready to sail.")
s.go((760, 130, 960, 340), 41, FORWARD)
s.back(17, (40, 480, 300, BACK_Y2))
s.qoc(30, -1, "Maze Map Piece", "map_piece_beam.png", 509, 185, 54, 44)
s.qoc(43, 32, "Chess Piece", "chess_queen.png", 231, 436, 38, 64)

s = scene(54, "Boat Engine", "boat_engine.jpg", about=(
    "Close-up of the boat's engine (440..835, 182..468): a funnel seat, a hose socket, a "
    "wire terminal and a clip post are empty; a fuel cap."))
s.look((440, 182, 835, 468), "An old outboard engine.")
s.back(30, (300, BACK_Y1, 1000, BACK_Y2))

# ===========================================================================
# The cave below the cliff
# ===========================================================================

s = scene(79, "Cave", "cave.jpg", about=(
    "A cave behind the stone door: a rough shelter with crates and junk (850..1030, "
    "180..350), a tunnel leading deeper (520..740, 380..540)."))
s.hospot(900, 220, 78)
s.go((850, 180, 1030, 350), 78, ACTION)
s.go((520, 380, 740, 540), 80, FORWARD)
s.back(39, (60, 500, 400, BACK_Y2))

s = scene(80, "Cave Tunnel 1", "cave_tunnel1.jpg", about=(
    "A tunnel with a broken pump machine (655..825, 450..542); live wires hanging into a pool "
    "of water (167..480, 476..584) that sparks; an empty torch holder on the left wall "
    "(222..286, 351..439); a dark corner; the tunnel continues on the right."))
s.look((222, 351, 286, 439), "An empty torch holder on the wall.", 44)
s.look((150, 200, 420, 340), "It's pitch dark in that corner.", 43)
s.look((655, 450, 825, 542), "A broken pump. Something is missing from it.", 45)
s.look((167, 476, 480, 584), "Live wires in the water! I can't wade through.", 46)
s.go((900, 120, 1180, 420), 81, FORWARD, "I can't get past the electrified water.", 47)
s.back(79, (880, 470, 1200, BACK_Y2))
s.qoc(68, 90, "Chemical", "chemical_yellow.png", 805, 373, 36, 56)

s = scene(81, "Cave Tunnel 2", "cave_tunnel2.jpg", about=(
    "The end of the tunnel: thick iron bars on the left (200..320, 240..440) in front of a "
    "glowing chamber; a wall safe on the right (840..1000, 380..540); a workbench with "
    "drawers (560..760, 330..520)."))
s.look((200, 240, 320, 440), "Thick iron bars. Only acid could eat through them.")
s.go((200, 240, 320, 440), 84, LEFT)
s.game((840, 380, 1000, 540), 12)
s.go((840, 380, 1000, 540), 83, ACTION)
s.go((560, 330, 760, 520), 82, ACTION)
s.back(80, (420, BACK_Y1, 820, BACK_Y2))

s = scene(82, "Sertare", "drawers.jpg", about=(
    "Close-up of the workbench: two empty sockets for lamps above (450..781, 0..251) and a locked "
    "drawer below (365..818, 315..475) that holds two bottles of chemicals."))
s.look((450, 0, 781, 251), "Two lamp sockets above a locked drawer.", 48)
s.back(81, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(69, 92, "Chemical", "chemical_blue.png", 800, 365, 36, 56)
s.qoc(70, 91, "Chemical", "chemical_red.png", 700, 365, 36, 56)

s = scene(83, "Seif", "safe_open.jpg", about=(
    "Close-up of the open wall safe: a green crystal on the upper shelf and a folded recipe "
    "on the lower shelf."))
s.back(81, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(71, 94, "Green Crystal", "crystal_green.png", 804, 215, 48, 56)
s.qoc(72, 93, "Acid Recipe", "acid_recipe.png", 764, 392, 68, 44)

s = scene(84, "Machinery", "machinery.jpg", kind=3, back_in_time=85, about=(
    "The glowing chamber: a great machine with a turning cube in its heart and three crystal "
    "sockets (422..924, 164..541). Once the crystals are in, the crystal of the interface "
    "sends the player back in time."))
s.anim2(11, 560, 250, 59, 60, alpha=1.0, light=1)
s.look((422, 164, 924, 541), "Three crystal sockets in the machine.")
s.back(81, (100, BACK_Y1, 400, BACK_Y2))

s = scene(85, "Machinery Past", "machinery_past.jpg", about=(
    "The same chamber in the past: the machine's trap is broken and three prisoners stand "
    "free, among them the heroine's father."))
s.back(84, (100, BACK_Y1, 400, BACK_Y2))

# ===========================================================================
# The island
# ===========================================================================

s = scene(41, "Island Beach", "island_beach.jpg", about=(
    "The island's landing in the fog: the boat moored at a wooden pontoon with a bucket on "
    "it (420..560, 380..520); driftwood and wreckage on the sand (160..380, 260..460); a "
    "path up into the fog (700..1000, 100..400); the boat home on the right."))
s.hospot(220, 300, 45)
s.go((160, 260, 380, 460), 45, ACTION)
s.go((420, 380, 560, 520), 66, ACTION)
s.go((700, 100, 1000, 400), 51, FORWARD)
s.back(30, (900, 420, 1240, BACK_Y2))

s = scene(66, "Pontoon", "pontoon.jpg", about=(
    "Close-up of the pontoon: a bucket with a fish in it; loose planks (456..823, 113..447)."))
s.look((456, 113, 823, 447), "Loose planks. I could saw some off.", 29)
s.back(41, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(45, 52, "Fish", "fish.png", 635, 288, 70, 46)
s.qoc(46, 53, "Bucket", "bucket.png", 635, 288, 110, 116)

s = scene(51, "Y Cross", "y_cross.jpg", about=(
    "A foggy crossroads with a wooden signpost (560..720, 120..380): a path left to a hut, "
    "a path right toward a chapel and ruins, the path back down to the beach."))
s.look((560, 120, 720, 380), "A signpost. The words are worn away.")
s.go((40, 150, 380, 520), 42, LEFT)
s.go((900, 150, 1240, 520), 69, RIGHT)
s.back(41)
s.qo(74, -1, "Doctor's Notes", "page_signpost.png", 600, 400, 58, 44)

s = scene(42, "Outside Hut", "outside_hut.jpg", about=(
    "A fisherman's hut: the hut door (902..1005, 212..417), a plain plank door with its "
    "knob that looks the same locked and open; a window (600..800, 180..330), a seagull on "
    "a barrel guarding something shiny (474..553, 452..510)."))
s.look((470, 436, 553, 510), "A seagull guards something shiny. It won't move.", 22)
s.go((902, 212, 1005, 417), 43, FORWARD, "The hut door is locked.", 25)
s.go((600, 180, 800, 330), 67, ACTION)
s.back(51, (100, BACK_Y1, 440, BACK_Y2))
s.qoc(47, 55, "Saphire", "sapphire_seagull.png", 532, 475, 32, 32)

s = scene(67, "Hut Window", "hut_window.jpg", about=(
    "Through the hut window (559..836, 216..421): a table inside with the door key on it."))
s.look((559, 216, 836, 421), "The key lies on the table inside. Out of reach.", 23)
s.back(42, (300, BACK_Y1, 1000, BACK_Y2))

s = scene(43, "Inside Hut", "inside_hut.jpg", about=(
    "Inside the hut: heaps of clutter (470..660, 300..460), an empty lamp hook on the ceiling "
    "(940..1009, 37..159), a trapdoor in the floor (672..844, 535..600) exactly where the "
    "picture of it opened lies, so that no part of the shut lid is left beside the opening, "
    "a floor hatch with two ring mounts (976..1172, 428..570), a work table on the left (150..350, 250..450), a "
    "pickaxe by the wall."))
dust(s, (300, 40), (620, 20))
s.hospot(520, 320, 44)
s.look((940, 37, 1009, 159), "A lamp hook. It's too dark in here.", 60)
s.look((645, 535, 844, 603), "A trapdoor in the floor.", 27)
s.go((470, 300, 660, 460), 44, ACTION)
s.go((976, 428, 1172, 570), 68, ACTION, "A floor hatch with mounts for two ring handles.", 32)
s.go((150, 250, 350, 450), 74, ACTION)
s.back(42, (40, 480, 360, BACK_Y2))
s.qoc(48, 63, "Pickaxe", "pickaxe.png", 445, 554, 100, 48)
s.qoc(49, 58, "Saw", "saw.png", 732, 567, 100, 38)
s.qoc(50, 57, "Gas Lamp", "gas_lamp.png", 779, 378, 50, 66)
s.qoc(60, 73, "Blade", "sword_blade.png", 747, 87, 114, 34)
s.qo(77, -1, "Rodorodo's Notes", "page_hut.png", 1040, 370, 56, 48)

s = scene(68, "Hut Chest", "hut_chest.jpg", about=(
    "Under the floor hatch: a box with two keyholes (430..608, 236..368) and a sack of thick "
    "canvas sewn shut (762..862, 280..339)."))
s.look((762, 280, 862, 339), "A sack of thick canvas, sewn shut.", 50)
s.look((430, 236, 608, 368), "A box with two keyholes.", 33)
s.back(43, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(59, 72, "Sword Handle", "sword_handle.png", 539, 299, 58, 30)
s.qoc(62, 75, "Saphire", "sapphire_sack.png", 799, 306, 32, 32)

s = scene(74, "Hut Table", "hut_table.jpg", about=(
    "Close-up of the hut's work table (409..847, 149..564): an empty stick mould, a sulphur "
    "dish, a fuse spool holder; a notebook page at the edge."))
s.look((409, 149, 847, 564), "A work table. Someone made explosives here.")
s.back(43, (860, 520, 1200, BACK_Y2))
s.qoc(64, 78, "Dynamite", "dynamite.png", 627, 376, 54, 40)
s.qo(78, -1, "Rodorodo's Notes", "page_hut_table.png", 900, 300, 58, 44)

s = scene(69, "Y Path", "y_path.jpg", about=(
    "A path between leaning stones: the cemetery gate ahead (300..600, 120..480), a ruined "
    "chapel to the right; a small key glinting on a stone and a sapphire in a crack."))
s.go((300, 120, 600, 480), 52, FORWARD)
s.go((960, 150, 1240, 520), 53, RIGHT)
s.back(51)
s.qoc(55, 71, "Small Key", "small_key_path.png", 634, 209, 32, 24)
s.qoc(58, 59, "Saphire", "sapphire_path.png", 804, 208, 32, 32)

s = scene(52, "Cemetery Entrance", "cemetery_entrance.jpg", about=(
    "An old cemetery gate (497..690, 283..520) between two statues: a stone vase on the left "
    "(183..289, 359..582) and a stone knight missing his sword on the right (695..810, "
    "365..619)."))
s.look((183, 359, 289, 582), "A stone vase on a plinth, made to hold a flower.", 53)
s.look((695, 365, 810, 584), "A stone knight. His hands are made to hold a sword.", 52)
s.go((497, 283, 690, 520), 55, FORWARD, "The cemetery gate is shut tight.", 51)
s.back(69, (300, BACK_Y1, 680, BACK_Y2))

s = scene(53, "Chapel", "chapel.jpg", about=(
    "A ruined chapel: its doorway blocked by rubble and boards (287..402, 396..577); a stone "
    "well full of rainwater on the right (844..1070, 398..575)."))
s.look((844, 398, 1070, 575), "A well full of rainwater.", 30)
s.go((287, 396, 402, 577), 70, FORWARD, "Rubble and boards block the doorway.", 31)
s.back(69, (440, BACK_Y1, 820, BACK_Y2))
s.qo(57, 70, "Water Bucket", "water_bucket.png", 880, 470, 60, 64)

s = scene(70, "Chapel Interior", "chapel_interior.jpg", about=(
    "Inside the chapel by torchlight: a stone altar with a puzzle of stacked rings "
    "(355..520, 376..480), a sliding picture panel on the wall (560..700, 270..420), a heap "
    "of pews and rags (180..340, 420..560), a side table with seeds, matches and a sulphur "
    "jar, a side door on the right to the flower bed."))
torches(s, (120, 90), (1130, 90))
s.hospot(220, 440, 72)
s.game((355, 376, 520, 480), 8)
s.game((560, 270, 700, 420), 9)
s.go((180, 420, 340, 560), 72, ACTION)
s.go((1060, 380, 1250, 560), 71, RIGHT)
s.back(53, (560, BACK_Y1, 900, BACK_Y2))
s.qoc(52, 65, "Seeds", "seeds.png", 938, 379, 40, 34)
s.qoc(53, 64, "Matches", "matches.png", 953, 442, 36, 24)
s.qoc(54, 66, "Sulf", "sulphur_jar.png", 980, 317, 40, 38)
s.qoc(56, 69, "Small Key", "small_key_altar.png", 408, 409, 32, 24)

s = scene(71, "Chapel Flowers", "chapel_flowers.jpg", about=(
    "A walled flower bed beside the chapel: dry soil (449..771, 219..490) waiting to be dug, "
    "sown and watered."))
s.look((449, 219, 771, 490), "Dry soil. Something might be buried here.", 26)
s.back(70, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(51, 61, "Ring Handle", "ring_handle.png", 576, 359, 46, 46)
s.qoc(61, 74, "Rose", "rose.png", 576, 359, 40, 78)

s = scene(55, "River", "river.jpg", about=(
    "A dark river behind the cemetery; the old footbridge has collapsed (589..812, "
    "372..522); ruins on the far bank."))
s.go((589, 250, 812, 522), 56, FORWARD, "The bridge is gone. I can't cross.", 54)
s.back(52, (100, BACK_Y1, 500, BACK_Y2))

s = scene(56, "Catacombs Entrance", "catacombs_entrance.jpg", about=(
    "Ruins with a plain stone door into the catacombs (480..700, 150..430), the same shut "
    "and open, with no seal or mark on it, and a pedestal with three gem sockets in front "
    "of it (537..632, 432..536)."))
s.look((537, 432, 632, 536), "A pedestal with three sockets for gems.")
s.go((480, 150, 700, 430), 57, FORWARD, "A stone door. It won't move.", 55)
s.back(55, (760, BACK_Y1, 1200, BACK_Y2))

s = scene(57, "Catacombs Hall", "catacombs_hall.jpg", about=(
    "A torch-lit hall under the ruins: a wall of rubble on the right (723..900, 200..460) "
    "choking a passage, a doorway on the left to a burial room, a grate in the floor leading to a "
    "flooded sewer (420..620, 440..535)."))
torches(s, (300, 120), (1000, 110))
s.go((723, 200, 900, 460), 59, RIGHT, "Rubble blocks this passage.", 56)
s.go((40, 150, 300, 500), 58, LEFT)
s.go((420, 440, 620, 535), 73, ACTION)
s.back(56, (640, BACK_Y1, 1000, BACK_Y2))

s = scene(58, "Catacombs Room 1", "catacombs_room1.jpg", about=(
    "A burial room: a wall of carved tiles (520..720, 280..440) above a heavy stone coffin "
    "(520..800, 445..570)."))
torches(s, (200, 100), (1050, 100))
s.game((520, 280, 720, 440), 11)
s.look((520, 445, 800, 570), "A heavy stone coffin.")
s.go((520, 445, 800, 570), 76, FORWARD)
s.back(57, (880, 530, 1200, BACK_Y2))
s.qo(75, -1, "Doctor's Notes", "page_catacombs.png", 200, 400, 58, 44)

s = scene(59, "Catacombs Room 2", "catacombs_room2.jpg", about=(
    "Behind the blasted rubble: a stone table with a cross-shaped seat and rune tiles "
    "(420..580, 270..420), a niche full of bones behind an iron fence (580..900, 300..540)."))
s.hospot(680, 360, 75)
s.game((420, 270, 580, 420), 10)
s.go((600, 300, 900, 540), 75, ACTION, "An iron fence blocks the niche.", 57)
s.back(57, (100, BACK_Y1, 400, BACK_Y2))
s.qo(76, -1, "Doctor's Notes", "page_catacombs2.png", 1000, 420, 58, 44)

s = scene(73, "Catacombs Sewer", "catacombs_sewer.jpg", about=(
    "A flooded sewer under the hall: the iron cross under the water (566..639, 294..370); a page "
    "stuck to the wall above the waterline."))
s.look((566, 294, 639, 370), "Cold dark water runs through the old sewer.")
s.back(57, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(63, -1, "Doctor's Notes", "page_sewer_wall.png", 721, 304, 58, 44)

s = scene(76, "Tomb", "tomb.jpg", about=(
    "Inside the opened coffin: a pink crystal in the knight's hands and a diamond ring on "
    "his finger."))
s.look((380, 150, 900, 500), "An old knight. He kept something for a long time.")
s.back(58, (300, BACK_Y1, 1000, BACK_Y2))
s.qoc(65, 81, "Pink Crystal", "crystal_pink.png", 750, 333, 48, 56)
s.qoc(66, 82, "Diamond Ring", "diamond_ring.png", 546, 331, 32, 30)


# ===========================================================================
# Hidden-object scenes
# ===========================================================================
# Each list is (name, width, height) in index order; the entries that the game
# forces on a pass sit at the index it expects, with the reward's name.

HO_SCENES = {
    # scene: (title, background, folder, parent, {index: pass}, objects)
    2: ("Car Trunk", "ho_trunk.jpg", "trunk", 1, {28: 0, 0: 1}, [
        ("Crowbar", 130, 40), ("Road Map", 90, 64), ("Flashlight", 84, 34),
        ("Sunglasses", 70, 30), ("Umbrella", 140, 36), ("Jumper Cables", 100, 70),
        ("Work Gloves", 70, 60), ("Thermos", 36, 96), ("First Aid Kit", 84, 64),
        ("Tennis Ball", 36, 36), ("Sandwich", 70, 44), ("Water Bottle", 32, 90),
        ("Compass", 44, 44), ("Camera", 78, 54), ("Notebook", 64, 80),
        ("Fountain Pen", 74, 16), ("Coin Purse", 54, 44), ("Keychain", 44, 54),
        ("Cassette", 64, 42), ("Harmonica", 80, 24), ("Screwdriver", 100, 24),
        ("Oil Can", 64, 70), ("Woollen Scarf", 110, 44), ("Baseball Cap", 80, 50),
        ("Apple", 40, 42), ("Padlock", 40, 54), ("Binoculars", 80, 56),
        ("Whistle", 50, 24), ("Chisel", 96, 26), ("Tape Measure", 52, 52),
        ("Paperback", 56, 76), ("Spark Plug", 26, 64)]),
    5: ("Gardenshed Workbench", "ho_workbench.jpg", "workbench", 4, {8: 0, 1: 1, 0: 2}, [
        ("Piston", 56, 96), ("Trophy", 54, 78), ("Watering Can", 110, 76),
        ("Flower Pot", 60, 56), ("Garden Gloves", 70, 58), ("Seed Packet", 44, 60),
        ("Hand Rake", 110, 40), ("Paint Brush", 90, 22), ("Hammer", 100, 44),
        ("Twine", 46, 46), ("Nails Box", 56, 40), ("Oil Lamp", 50, 84),
        ("Horseshoe", 52, 52), ("Spanner", 100, 28), ("Sieve", 76, 76),
        ("Birdhouse", 64, 80), ("Pruning Shears", 80, 46), ("Paint Tin", 56, 56),
        ("Bellows", 96, 54), ("Boot", 70, 74), ("Pipe", 70, 30),
        ("Spool of Wire", 52, 46), ("Old Clock", 56, 60), ("Feather Duster", 110, 34),
        ("Sandpaper", 56, 44), ("Plumb Bob", 28, 60), ("Cake Tin", 60, 40),
        ("Chain", 90, 36), ("Lantern", 50, 80), ("Mousetrap", 62, 34)]),
    21: ("Kitchen Pantry", "ho_pantry.jpg", "pantry", 19, {1: 0, 0: 1, 2: 2}, [
        ("Knife", 110, 24), ("Axe", 120, 56), ("Funnel", 54, 64),
        ("Ladle", 100, 34), ("Rolling Pin", 120, 26), ("Whisk", 36, 96),
        ("Teapot", 80, 64), ("Egg", 28, 36), ("Cheese", 70, 50),
        ("Jar of Honey", 46, 60), ("Salt Shaker", 26, 54), ("Pepper Mill", 28, 80),
        ("Garlic", 44, 44), ("Onion", 44, 48), ("Carrot", 90, 26),
        ("Bread Loaf", 100, 50), ("Cooking Pot", 96, 66), ("Frying Pan", 130, 50),
        ("Grater", 44, 80), ("Spoon", 80, 20), ("Fork", 80, 20),
        ("Cup", 50, 46), ("Kettle", 80, 74), ("Sugar Bowl", 56, 46),
        ("Oven Mitt", 56, 80), ("Sausages", 90, 40), ("Mushroom", 40, 44),
        ("Apron", 80, 96), ("Corn Cob", 80, 30), ("Pickle Jar", 48, 66),
        ("Scales", 90, 70), ("Candle", 24, 74)]),
    29: ("Red Bedroom Drawers", "ho_wardrobe.jpg", "wardrobe", 27, {21: 0, 0: 1, 1: 2}, [
        ("Hose", 110, 64), ("Electric Lamp", 54, 84), ("Hat Box", 90, 70),
        ("Perfume Bottle", 34, 60), ("Hand Mirror", 50, 90), ("Hairbrush", 90, 34),
        ("Pearl Necklace", 74, 52), ("Silk Fan", 90, 50), ("Teddy Bear", 64, 76),
        ("Slipper", 84, 40), ("Pocket Watch", 44, 54), ("Lipstick", 18, 50),
        ("Powder Box", 54, 40), ("Brooch", 38, 38), ("Gloves", 80, 50),
        ("Music Box", 70, 56), ("Diary", 56, 70), ("Candlestick", 34, 90),
        ("Ribbon", 80, 30), ("Thimble", 26, 30), ("Hatpin", 90, 16),
        ("Vinyl Disk", 96, 96), ("Photo Frame", 64, 80), ("Earrings", 40, 36),
        ("Comb", 80, 24), ("Doll", 50, 90), ("Scarf", 110, 40),
        ("Letter Bundle", 70, 50), ("Sewing Kit", 64, 46), ("Snuff Box", 44, 32),
        ("Umbrella Handle", 36, 70), ("Vase", 40, 80)]),
    31: ("Boatshed Shelves", "ho_boatshelves.jpg", "boatshelves", 30, {1: 0, 2: 1, 0: 2}, [
        ("Torch", 40, 110), ("Boat Trophy", 56, 80), ("Jerrycan", 84, 96),
        ("Anchor", 80, 90), ("Life Ring", 90, 90), ("Oar", 150, 30),
        ("Rope Coil", 70, 60), ("Lantern", 50, 80), ("Ship in a Bottle", 100, 44),
        ("Fishing Net", 110, 70), ("Buoy", 44, 70), ("Sailor Cap", 74, 44),
        ("Compass", 50, 50), ("Paddle", 130, 34), ("Tin of Wax", 50, 36),
        ("Harpoon", 150, 24), ("Starfish", 50, 50), ("Shell", 46, 40),
        ("Boat Hook", 140, 30), ("Tackle Box", 80, 56), ("Pulley", 50, 70),
        ("Bell", 56, 60), ("Flare Gun", 80, 46), ("Spyglass", 100, 30),
        ("Rubber Boot", 60, 80), ("Crab Trap", 80, 60), ("Sextant", 70, 66),
        ("Knot Board", 80, 60), ("Whistle", 50, 24), ("Oil Can", 60, 64)]),
    32: ("Greenhouse Tables", "ho_pottingtable.jpg", "pottingtable", 20, {0: 0, 6: 1, 1: 2}, [
        ("Greenhouse Trophy", 56, 80), ("Wire", 80, 60), ("Cactus", 44, 70),
        ("Trowel", 100, 30), ("Snail", 40, 30), ("Sprayer", 50, 90),
        ("Faucet", 70, 60), ("Tulip", 30, 90), ("Seedling Tray", 110, 40),
        ("Butterfly", 56, 40), ("Gardening Book", 70, 56), ("Pumpkin", 80, 66),
        ("Ladybird", 30, 26), ("Bird Feeder", 54, 84), ("Plant Label", 20, 60),
        ("Bonsai", 80, 76), ("Fern", 80, 80), ("Lemon", 44, 36),
        ("Tomato", 40, 38), ("Magnifying Glass", 80, 40), ("Rake", 130, 30),
        ("Bag of Soil", 80, 90), ("Gnome", 50, 80), ("Bulb", 36, 44),
        ("Hose Nozzle", 60, 30), ("Orchid", 50, 80), ("Pine Cone", 36, 46),
        ("Frog", 50, 40), ("Thermometer", 24, 90), ("Twine Ball", 46, 46)]),
    44: ("Hut Clutter", "ho_hut.jpg", "hutclutter", 43, {0: 0, 36: 1}, [
        ("Trowel", 100, 30), ("Fishing Float", 24, 60), ("Tin Cup", 46, 44),
        ("Pipe", 70, 30), ("Tobacco Pouch", 50, 40), ("Old Boot", 70, 74),
        ("Candle Stub", 26, 44), ("Rusty Nail", 60, 14), ("Fish Hook", 30, 44),
        ("Compass", 44, 44), ("Harmonica", 80, 24), ("Playing Card", 36, 52),
        ("Dice", 30, 30), ("Bottle", 30, 90), ("Spoon", 70, 20),
        ("Shell", 46, 40), ("Feather", 70, 30), ("Hourglass", 40, 70),
        ("Whetstone", 60, 30), ("Pocket Knife", 70, 24), ("Coin", 30, 30),
        ("Glasses", 70, 30), ("Map Tube", 110, 30), ("Clay Jug", 54, 70),
        ("Net Needle", 70, 20), ("Oilskin Hat", 80, 50), ("Skull", 50, 54),
        ("Bone", 80, 26), ("Chess Knight", 34, 60), ("Lantern", 50, 80),
        ("Bellows", 96, 54), ("Kettle", 80, 74), ("Paint Brush", 90, 22),
        ("Bell", 50, 56), ("Mug", 46, 50), ("Padlock", 40, 54),
        ("Baton", 100, 30), ("Hammer", 90, 40), ("Saucer", 60, 24),
        ("Sock", 50, 70)]),
    45: ("Island Wreck", "ho_wreck.jpg", "wreck", 41, {0: 0, 1: 1}, [
        ("Fishing Rod", 150, 40), ("Magnet", 60, 50), ("Crab", 60, 44),
        ("Starfish", 50, 50), ("Message in a Bottle", 84, 34), ("Ship's Wheel", 90, 90),
        ("Rope", 80, 60), ("Porthole", 70, 70), ("Seaweed", 60, 80),
        ("Anchor", 80, 90), ("Lobster Trap", 90, 60), ("Coconut", 50, 50),
        ("Shell", 46, 40), ("Buoy", 44, 70), ("Sea Urchin", 40, 40),
        ("Treasure Chest", 90, 66), ("Cannonball", 40, 40), ("Parrot Feather", 70, 30),
        ("Old Coin", 30, 30), ("Sailor Boot", 60, 80), ("Bucket Lid", 70, 20),
        ("Broken Oar", 140, 30), ("Compass", 50, 50), ("Pearl", 26, 26),
        ("Lantern", 50, 80), ("Fish Skeleton", 90, 40), ("Driftwood", 130, 40),
        ("Sea Glass", 30, 30)]),
    65: ("Bedroom Long Ago", "ho_bedroom_past.jpg", "bedroom", 36, {0: 0, 12: 1, 13: 2, 1: 3}, [
        ("Lever", 50, 100), ("Electric Lamp", 54, 84), ("Rocking Horse", 100, 80),
        ("Spinning Top", 44, 50), ("Tin Soldier", 24, 70), ("Ball", 44, 44),
        ("Kite", 70, 90), ("Marbles", 50, 30), ("Picture Book", 70, 56),
        ("Jack in the Box", 54, 66), ("Music Box", 70, 56), ("Doll", 50, 90),
        ("Handkerchief", 64, 50), ("Tiny Key", 30, 44), ("Teacup", 50, 36),
        ("Hairbrush", 90, 34), ("Candle", 24, 74), ("Clock", 56, 60),
        ("Slippers", 84, 40), ("Nightcap", 60, 54), ("Quill", 70, 30),
        ("Ink Pot", 36, 40), ("Hand Fan", 90, 50), ("Ribbon", 80, 30),
        ("Bow Tie", 60, 30), ("Spectacles", 70, 30), ("Locket", 36, 44),
        ("Building Blocks", 70, 50), ("Yo-yo", 40, 50), ("Puzzle Piece", 40, 40)]),
    72: ("Chapel Corner", "ho_chapel.jpg", "chapel", 70, {0: 0, 1: 1}, [
        ("Scissors", 80, 40), ("Fuse", 90, 40), ("Prayer Book", 70, 56),
        ("Chalice", 44, 74), ("Rosary", 60, 60), ("Bell", 56, 60),
        ("Candle", 24, 74), ("Incense Burner", 54, 84), ("Key Ring", 50, 50),
        ("Feather Quill", 70, 30), ("Hourglass", 40, 70), ("Skull", 50, 54),
        ("Broken Bottle", 40, 70), ("Rat", 70, 34), ("Bat", 80, 40),
        ("Old Coin", 30, 30), ("Shield", 60, 74), ("Dagger", 90, 24),
        ("Helmet", 70, 60), ("Goblet", 44, 66), ("Lantern", 50, 80),
        ("Scroll", 80, 40), ("Horseshoe", 52, 52), ("Chain", 90, 36),
        ("Bone", 80, 26), ("Spider", 50, 50), ("Censer Chain", 40, 90),
        ("Crown", 70, 50)]),
    75: ("Catacomb Niche", "ho_niche.jpg", "niche", 59, {0: 0}, [
        ("Runes", 80, 54), ("Skull", 50, 54), ("Femur", 100, 26),
        ("Jawbone", 60, 36), ("Urn", 54, 80), ("Clay Lamp", 60, 34),
        ("Coin", 30, 30), ("Amulet", 40, 50), ("Spearhead", 40, 70),
        ("Broken Sword", 120, 26), ("Helmet", 70, 60), ("Ring", 30, 30),
        ("Goblet", 44, 66), ("Scarab", 44, 40), ("Rat", 70, 34),
        ("Candle", 24, 74), ("Chain", 90, 36), ("Key", 60, 24),
        ("Dice", 30, 30), ("Mask", 60, 70), ("Bracelet", 44, 40),
        ("Arrowhead", 30, 40), ("Shield Boss", 56, 56), ("Cobweb", 80, 70),
        ("Statuette", 36, 80), ("Bell", 50, 56), ("Tablet", 70, 80),
        ("Torch Stub", 30, 80)]),
    78: ("Cave Shelter", "ho_cave.jpg", "cave", 79, {0: 0}, [
        ("Metallic Wheel", 80, 80), ("Pickaxe Head", 80, 40), ("Helmet Lamp", 60, 50),
        ("Canteen", 54, 64), ("Blanket", 110, 60), ("Tin Can", 40, 50),
        ("Matchbox", 40, 26), ("Rope", 80, 60), ("Wrench", 100, 28),
        ("Battery", 30, 60), ("Goggles", 70, 34), ("Crystal Shard", 30, 50),
        ("Bat", 80, 40), ("Map", 80, 60), ("Notebook", 60, 76),
        ("Bolt", 30, 50), ("Gear", 50, 50), ("Spring", 30, 60),
        ("Light Bulb", 34, 54), ("Fuse Wire", 60, 40), ("Glove", 60, 60),
        ("Coffee Pot", 60, 70), ("Knife", 90, 24), ("Candle", 24, 74),
        ("Compass", 44, 44), ("Hammer", 90, 40), ("Stool", 70, 70),
        ("Radio", 90, 60), ("Fossil", 50, 44), ("Boots", 80, 70)]),
}

HO_ABOUT = {
    2: "The open trunk of the player's car, crammed with travel clutter.",
    5: "The garden shed's workbench, heaped with tools and junk; belts hang from hooks.",
    21: "The kitchen pantry: shelves of jars, pots and food.",
    29: "The open chest of drawers of the red bedroom, spilling clothes and trinkets.",
    31: "The boathouse shelves full of nautical junk.",
    32: "The greenhouse potting tables full of plants and tools.",
    44: "The fisherman's clutter on the floor and shelves of the hut.",
    45: "Wreckage and driftwood on the island's beach.",
    65: "The blue bedroom long ago: a bed heaped with toys and clothes.",
    72: "A dusty corner of the chapel behind the pews, thick with spider webs.",
    75: "A burial niche in the catacombs full of bones and grave goods.",
    78: "A rough shelter in the cave, full of a hermit's tools and junk.",
}

# Where the "back" way out of a hidden-object scene lies; objects keep clear of it.
# Objects stay inside the middle 1024 columns, the part a 1024x768 screen shows.
VIEW_X1, VIEW_X2 = 128, 1152
HO_BACK = (140, 440, 260, BACK_Y2)

# Animations of hidden-object scenes (scene 2 only): belts hanging from hooks.
HO_ANIMS = {2: [(2, 150, 40, 65, 96, 58), (3, 1100, 30, 76, 152, 60)]}


def _overlap(a, b):
    ax1, ay1, ax2, ay2 = a
    bx1, by1, bx2, by2 = b
    w = min(ax2, bx2) - max(ax1, bx1)
    h = min(ay2, by2) - max(ay1, by1)
    return w * h if w > 0 and h > 0 else 0


def place_hidden(sid, objects, blocked):
    """Scatter objects over the picture with little overlap (deterministic per scene)."""
    rng = random.Random(1000 + sid)
    placed = []
    for name, w, h in objects:
        best, best_cost = None, None
        for _ in range(3000):
            x = rng.randint(VIEW_X1 + 10, VIEW_X2 - 10 - w)
            y = rng.randint(30, 575 - h)
            r = (x, y, x + w, y + h)
            cost = sum(_overlap(r, o) for o in placed) + 50 * sum(_overlap(r, b) for b in blocked)
            if best_cost is None or cost < best_cost:
                best, best_cost = r, cost
                if cost == 0:
                    break
        placed.append(best)
    return placed


for sid, (title, bg, folder, parent, forced, objects) in HO_SCENES.items():
    s = scene(sid, title, bg, kind=2, folder=folder, about=HO_ABOUT[sid])
    blocked = [HO_BACK]
    for aid, x, y, w, h, frames in HO_ANIMS.get(sid, []):
        s.anim(aid, x, y, frames, 70, alpha=1.0, pause=3000)
        blocked.append((x, y, x + w, y + h))
    rects = place_hidden(sid, objects, blocked)
    for (name, w, h), (x1, y1, x2, y2) in zip(objects, rects):
        index = len(s.hidden)
        file = name.lower().replace("'", "").replace("-", "_").replace(" ", "_") + ".png"
        s.hidden.append((name, file, x1, y1, w, h, index in forced))
    s.back(parent, HO_BACK)


# ===========================================================================
# Writing the files
# ===========================================================================

def _num(v):
    return "null" if v is None else str(v)


def _fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def render(s):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Scene %d: %s. %s -->" % (s.sid, escape(s.title), escape(s.about).replace("--", "-")),
           "<Scene>"]

    def entry(tag, fields):
        out.append("  <%s>" % tag)
        for k, v in fields:
            out.append("    <%s>%s</%s>" % (k, escape(str(v)), k))
        out.append("  </%s>" % tag)

    entry("SceneInfo", [("FileName", s.background), ("Type", s.kind), ("Id", s.sid),
                        ("FolderItems", s.folder), ("BackInTime", _num(s.back_in_time))])
    for name, file, x, y, w, h, forced in s.hidden:
        entry("HiddenObject", [("Name", name), ("PosX", x), ("PosY", y), ("FileName", file),
                               ("MustBe", 1 if forced else 0), ("Width", w), ("Height", h)])
    for tag, items in (("SceneAnimation", s.anims), ("SceneAnimation2", s.anims2)):
        for a in items:
            entry(tag, [("AnimID", a["aid"]), ("PosX", a["x"]), ("PosY", a["y"]),
                        ("Frames", a["frames"]), ("FrameTime", a["ft"]), ("Alpha", _fmt(a["alpha"])),
                        ("LightBlend", a["light"]), ("Pause", a["pause"]),
                        ("ScaleX", _fmt(a["sx"])), ("ScaleY", _fmt(a["sy"]))])
    for x, y in s.pois:
        entry("Poi", [("PosX", x), ("PosY", y)])
    for x, y, target in s.hospots:
        entry("Hospot", [("PosX", x), ("PosY", y), ("sceneID", target)])
    for h in s.hotspots:
        entry("Hotspot", [("PosX", h["x"]), ("PosY", h["y"]), ("Width", h["w"]), ("Height", h["h"]),
                          ("Text", h["text"]), ("Sound", 0), ("Type", h["kind"]),
                          ("LogicID", _num(None if h["lid"] == -1 else h["lid"])),
                          ("MoveTo", _num(h["move_to"])), ("MoveToMinigame", _num(h["minigame"])),
                          ("NavIcon", _num(h["icon"]))])
    for q in s.quests:
        entry("QuestObject", [("Name", q["name"]), ("ID", q["id"]),
                              ("InvetoryID", _num(None if q["inv"] == -1 else q["inv"])),
                              ("PosX", q["x"]), ("PosY", q["y"]), ("FileName", q["file"]),
                              ("Width", q["w"]), ("Height", q["h"])])
    out.append("</Scene>")
    return "\n".join(out) + "\n"


def main():
    missing = [n for n in range(86) if n not in SCENES]
    if missing:
        raise SystemExit("scenes not authored: %s" % missing)
    for sid, s in sorted(SCENES.items()):
        with open(os.path.join(HERE, "level%d.xml" % sid), "w", encoding="utf-8") as f:
            f.write(render(s))
    print("wrote %d scene files" % len(SCENES))


if __name__ == "__main__":
    main()
