// Inventory objects used on the scenes: one row per use, scene by scene, tried in
// this order. Areas are literal layout coordinates (x from..to, y from..to) that
// the scene files and the walkthrough share.
#include "interactions/rule_types.h"

namespace interactions {

namespace {

using S = TGameSounds;
using H = Holding;

// Builds a rule for a list of inventory objects that all share one set of conditions and effects.
// Example: the piano row on scene 34 lists the four keys, objects 27 to 30. Each key adds one to
// flag 39, and the reward branch fires when flag 39 equals 4.
UseRule use(int scene, std::initializer_list<int> objects, Area where, Conditions conditions, Effects effects) {
    return UseRule{scene, H::Object, objects, where, std::move(conditions), std::move(effects)};
}
// One-object form: it wraps the object in a one-element list and forwards to the list form above.
UseRule use(int scene, int object, Area where, Conditions conditions, Effects effects) {
    return use(scene, {object}, where, std::move(conditions), std::move(effects));
}
// Builds a rule with Holding::AnyObject and no object list. On scene 54 it has no conditions and
// only flushes and stops. On scene 71 it keeps the object and stops while flag 70 is 1 and quest
// 51 is present.
UseRule anyObject(int scene, Area where, Conditions conditions, Effects effects) {
    return UseRule{scene, H::AnyObject, {}, where, std::move(conditions), std::move(effects)};
}
// Builds a rule with Holding::SetComplete and no objects. In each case, its conditions read the
// flags that the scene's single-object rows set. Example: gears 4 to 7 on scene 13 set flags 4 to
// 7, and allFlags(4, 7, 1) then sets flag 8 and opens scene 14. The maze crest also requires
// flag(22, 0) and sets flag 22 itself, so that rule can match only once.
UseRule setComplete(int scene, Area where, Conditions conditions, Effects effects) {
    return UseRule{scene, H::SetComplete, {}, where, std::move(conditions), std::move(effects)};
}
// Builds a rule with Holding::HeldAtPress for one object. The table's only such row, on scene 20
// for object 11, is guarded by hotspotOn(5) and turns hotspot 5 off.
UseRule whileHeld(int scene, int object, Area where, Conditions conditions, Effects effects) {
    return UseRule{scene, H::HeldAtPress, {object}, where, std::move(conditions), std::move(effects)};
}

// Most of these named places are shared by several rows of one scene. Each is area(x from, x to, y
// from, y to). Front door: object 1 sets flag 0 to 1 and swaps hotspot 3 for 36. Object 2 needs
// flag 0 at 1, puts it back to 0 and sets flag 1 before opening minigame 0.
const Area doorFrame = area(695, 780, 382, 429);
// The pliers (object 13) have two rows that split on flag 13. At 0 they are kept and the flag
// becomes 1. At 1 they set flag 14 and are consumed.
const Area fuseboxWires = area(641, 756, 377, 491);
// This is one wide band, x 367 to 916, shared by all five fireplace trophies. The trophies'
// completion row uses anywhere() instead.
const Area niches = area(367, 916, 137, 307);
const Area crest = area(270, 315, 400, 480);
// Shared by the four engine parts, both fuel rows for object 39, and the conditionless anyObject
// row of scene 54.
const Area engine = area(440, 835, 182, 468);
// Objects 61 and 62 set flags 74 and 75. The completion row on this same place needs both flags
// and opens scene 68.
const Area hatch = area(976, 1172, 428, 570);
// Objects 69 and 71 set flags 76 and 77. The completion row on this same place needs both flags.
const Area keyBox = area(430, 608, 236, 368);
// The saw's two rows differ only in whether hotspot 29 is on or off. When it is on, the saw is
// consumed and flag 71 is set. When it is off, the row only flushes and stops.
const Area planks = area(456, 823, 113, 447);
const Area hutTable = area(409, 847, 149, 564);
// Five chapel-flower rows share this place and step flag 70 from 0 to 3. First comes the trowel,
// which is kept. Next, object 65 is accepted once quest 51 is gone. Then the trowel again, now
// consumed. Last comes object 70, at flag 70 equal to 3.
const Area soil = area(449, 771, 219, 490);
// The sword handle and blade (objects 72 and 73) set flags 80 and 81. Together with the rose's
// flag 79, they let the scene 52 completion open scene 55.
const Area knight = area(695, 810, 365, 619);
// The three sapphires, objects 55, 59 and 75, set flags 84 to 86. The completion row on this place
// opens scene 57.
const Area pedestal = area(537, 632, 432, 536);
// Object 78 sets flag 88 to 1. Object 64 is accepted here only after that; it raises the flag to 2
// and opens scene 59.
const Area rubble = area(723, 851, 341, 449);
// Objects 89 and 87 set flags 95 and 96. When both are 1, the completion sets flag 94 to 0, which
// the torch row (object 88) requires.
const Area pump = area(655, 825, 450, 542);
// This place starts at the layout's top edge, y 0. Lamps 85 and 86 both go here and set flags 98
// and 99.
const Area lampSockets = area(450, 781, 0, 251);
// Crystals 38, 94 and 81 set flags 103 to 105. The completion on this place sets flags 106 and 107
// and starts dialogue 28.
const Area crystalSockets = area(422, 924, 164, 541);
const Area cabinetKeyhole = area(955, 1043, 391, 496);
// Object 35 sets flag 44 to 2 here. The second sewer row, for object 37, needs that value and
// covers only the upper part, y 191 to 370.
const Area grate = area(481, 797, 191, 504);

// The knife, object 11, is shared by scenes 60 and 20. Scene 60 sets flag 53 and consumes the
// knife only if flag 10 is 0. Scene 20 sets flag 10 to 0 and consumes the knife only if flag 53 is
// 1. So whichever scene is used second removes the knife, in either order.
std::vector<UseRule> build() {
    // On scene 18, each axe use while flag 9 is above 0 lowers it by one. The flag(9, 0) branch
    // opens scenes 20 and 21 and consumes the axe. The two rubies on scene 63 each set their own
    // flag and then test both, so the one placed second gives quest 8. On the hut table, flag 87
    // goes 0, 1, 2, 3 through objects 77, 66 and 76. Each row after the first is gated on the
    // value the previous row set.
    return {
        // 3 Front Door
        use(3, 1, doorFrame, {}, {setFlag(0, 1), consumed(), hsOff(3), hsOn(36), hint(6), sound(&S::soundInsertObject)}),
        use(3, 2, doorFrame, {flag(0, 1)},
            {setFlag(0, 0), setFlag(1, 1), openMinigame(0), hsOff(36), hint(7), consumed(), puff(603, 190)}),
        // 0 Front Gate
        use(0, 0, area(380, 457, 425, 485), {},
            {setFlag(2, 1), qo(7), consumed(), hsOff(0), hint(1), sound(&S::soundBricks)}),
        // 22 Road Fusebox: the first cut leaves the pliers in the bar
        use(22, 13, fuseboxWires, {flag(13, 0)}, {kept(), setFlag(13, 1), sound(&S::soundCutWires)}),
        use(22, 13, fuseboxWires, {flag(13, 1)},
            {setFlag(14, 1), sound(&S::soundCutWires), consumed(), hsOff(20), hint(12), puff(680, 272)}),
        // 23 Gardenshed Extension
        use(23, 14, area(502, 557, 207, 301), {flag(15, 1)},
            {consumed(), setFlag(16, 1), hsOff(6), openMinigame(5), sound(&S::soundUseFuse), flush()}),
        use(23, 23, area(249, 446, 404, 502), {},
            {consumed(), setFlag(29, 1), qo(20), hsOff(35), hint(69), sound(&S::soundInsertObject), flush()}),
        use(23, 44, area(921, 1025, 367, 450), {},
            {consumed(), qo(40), setFlag(54, 1), hsOff(15), hint(33), sound(&S::soundInsertObject)}),
        // 7 Right Corridor
        use(7, 12, area(349, 476, 120, 270), {},
            {openScene(15), sound(&S::soundDoorUnlocked), consumed(), hint(24), hsOff(4)}),
        // 47 Chessboard
        use(47, 32, area(449, 848, 170, 464), {},
            {consumed(), setFlag(41, 1), qo(34), hsOff(42), hint(79), sound(&S::soundInsertObject)}),
        // 9 Dinning Room Present
        use(9, 33, cabinetKeyhole, {},
            {consumed(), setFlag(42, 1), qo(35), hsOff(10), hint(81), sound(&S::soundCabinetOpen)}),
        // 38 and 77 Library
        use(38, 34, area(493, 563, 278, 320), {}, {consumed(), setFlag(43, 1), hint(83), sound(&S::soundTakeCork)}),
        use(77, 82, area(450, 790, 165, 497), {},
            {consumed(), setFlag(92, 1), qo(67), hsOff(58), sound(&S::soundCutGlass)}),
        // 26 Second Floor
        use(26, 15, area(487, 797, 472, 572), {}, {consumed(), setFlag(17, 1), hint(17)}),
        use(26, 16, area(463, 815, 0, 455), {},
            {consumed(), sound(&S::soundDoorUnlocked), openScene(27), hsOff(7), hint(20)}),
        // 62 Second Floor
        use(62, 45, area(439, 519, 85, 224), {},
            {consumed(), openScene(35), setFlag(55, 1), hsOff(17), hint(35), sound(&S::soundInsertObject)}),
        // 60 Second Floor: the knife leaves when the stone of the greenhouse is done too
        use(60, 11, area(571, 845, 101, 326), {flag(53, 0)},
            {kept(), qo(39), setFlag(53, 1), sound(&S::soundCutPicture), when({flag(10, 0)}, {consumed()}),
             hsOff(14)}),
        // 63 Bedroom 2 Table
        use(63, 47, area(526, 715, 267, 429), {},
            {consumed(), setFlag(57, 1), when({flag(57, 1), flag(58, 1)}, {qo(8), hint(48)}),
             sound(&S::soundInsertRuby)}),
        use(63, 48, area(526, 715, 267, 429), {},
            {consumed(), setFlag(58, 1), when({flag(57, 1), flag(58, 1)}, {qo(8), hint(48)}),
             sound(&S::soundInsertRuby)}),
        // 12 Fireplace: five trophies
        use(12, 20, niches, {}, {setFlag(30, 1), consumed(), sound(&S::soundInsertObject)}),
        use(12, 21, niches, {}, {setFlag(31, 1), consumed(), sound(&S::soundInsertObject)}),
        use(12, 22, niches, {}, {setFlag(32, 1), consumed(), sound(&S::soundInsertObject)}),
        use(12, 24, niches, {}, {setFlag(33, 1), consumed(), sound(&S::soundInsertObject)}),
        use(12, 25, niches, {}, {setFlag(34, 1), consumed(), sound(&S::soundInsertObject)}),
        setComplete(12, anywhere(), {allFlags(30, 34, 1)},
                    {setFlag(35, 1), qo(23), hsOff(24), hsOff(40), hint(65), sound(&S::soundOpenFireplace),
                     puff(650, 422)}),
        // 13 Office Door Mechanism: four gearwheels
        use(13, 4, area(268, 358, 221, 312), {}, {setFlag(4, 1), consumed(), sound(&S::soundInsertObject)}),
        use(13, 5, area(402, 476, 408, 481), {}, {setFlag(5, 1), consumed(), sound(&S::soundInsertObject)}),
        use(13, 6, area(589, 646, 173, 230), {}, {setFlag(6, 1), consumed(), sound(&S::soundInsertObject)}),
        use(13, 7, area(754, 827, 303, 377), {}, {setFlag(7, 1), consumed(), sound(&S::soundInsertObject)}),
        setComplete(13, anywhere(), {allFlags(4, 7, 1)},
                    {setFlag(8, 1), closeScene(13), openScene(14), hsOff(37), hsOff(39), hint(45),
                     sound(&S::soundGears), back()}),
        // 15 Backyard
        use(15, 31, area(750, 859, 268, 395), {},
            {setFlag(40, 1), qo(32), hint(75), consumed(), hsOff(12), sound(&S::soundRock), puff(804, 351)}),
        // 18 Greenhouse Entrance: three blows of the axe (flag 9 starts at 3)
        use(18, 10, area(635, 1092, 362, 594), {},
            {kept(), when({flagAbove(9, 0)}, {addToFlag(9, -1), sound(&S::soundWood)}),
             when({flag(9, 0)}, {openScene(20), consumed(), hint(25), openScene(21), hsOff(13)})}),
        // 20 Greenhouse
        use(20, 11, area(786, 832, 341, 380), {flag(10, 1)},
            {setFlag(10, 0), kept(), hint(28), sound(&S::soundKnifeOnStone), when({flag(53, 1)}, {consumed()}),
             qo(6)}),
        whileHeld(20, 11, anywhere(), {hotspotOn(5)}, {hsOff(5)}),
        // 16 Maze Entrance: the two halves of the crest
        use(16, 17, crest, {}, {setFlag(20, 1), consumed(), sound(&S::soundInsertObject)}),
        use(16, 18, crest, {}, {setFlag(21, 1), consumed(), sound(&S::soundInsertObject)}),
        setComplete(16, anywhere(), {flag(20, 1), flag(21, 1), flag(22, 0)},
                    {setFlag(22, 1), qo(4), hsOff(41), puff(344, 438), hint(43)}),
        // 49 Sewer
        use(49, 35, grate, {},
            {setFlag(44, 2), qo(38), qo(73), openScene(32), hint(87), consumed(), hsOff(49)}),
        use(49, 37, area(481, 797, 191, 370), {flag(44, 2)}, {setFlag(45, 1), qo(37), hint(91), consumed()}),
        // 17 Beach Stairs
        use(17, 3, area(661, 867, 338, 429), {}, {setFlag(56, 1), consumed(), hint(38)}),
        use(17, 49, area(1006, 1166, 256, 543), {}, {setFlag(59, 1), consumed(), hint(39)}),
        // 28 Outside Chest
        use(28, 19, area(547, 725, 79, 253), {}, {setFlag(27, 1), consumed(), sound(&S::soundInsert)}),
        // 33 Gardensheed Mirror
        use(33, 26, area(649, 731, 293, 327), {flag(36, 0)},
            {hint(72), setFlag(36, 1), mazePieceFrom(4, 72, 700, 315), hsOff(9), sound(&S::soundAddNote),
             consumed()}),
        // 34 Piano: four keys
        use(34, {27, 28, 29, 30}, area(448, 849, 399, 506), {},
            {consumed(), addToFlag(39, 1),
             when({flag(39, 4)}, {qo(29), hint(58), sound(&S::soundPiano), puff(694, 257)}), flush(), stop()}),
        // 64 Clock
        use(64, 51, area(396, 815, 109, 470), {}, {consumed(), setFlag(62, 1), qo(44), hsOff(21), flush(), stop()}),
        // 61 Spyglass
        use(61, 50, area(439, 841, 131, 538), {},
            {consumed(), setFlag(61, 1), hsOff(16), hint(95), setFlag(47, 1), sound(&S::soundWin), objective(7, 8),
             flush(), stop()}),
        // 54 Boat Engine: four parts, then the fuel
        use(54, 40, engine, {}, {setFlag(48, 1), consumed(), sound(&S::soundUseObject)}),
        use(54, 41, engine, {}, {setFlag(49, 1), consumed(), sound(&S::soundUseObject)}),
        use(54, 42, engine, {}, {setFlag(50, 1), consumed(), sound(&S::soundUseObject)}),
        use(54, 43, engine, {}, {setFlag(51, 1), consumed(), sound(&S::soundUseObject)}),
        use(54, 39, engine, {anyFlag(48, 51, 0)},
            {message(N_("I still need some parts before filling it with gas.")), kept(), stop()}),
        use(54, 39, engine, {allFlags(48, 51, 1)},
            {setFlag(52, 1), consumed(), message(N_("The boat is ready now.")), openScene(41), objective(9, 10),
             hint(103), sound(&S::soundWin), flush(), stop()}),
        anyObject(54, engine, {}, {flush(), stop()}),
        // 42 Outside Hut
        use(42, 52, area(470, 553, 436, 510), {},
            {consumed(), setFlag(64, 0), qo(47), hsOff(22), hint(107), puff(536, 462), flush(), stop()}),
        use(42, 54, area(902, 1005, 212, 417), {},
            {consumed(), openScene(43), hsOff(25), hint(110), sound(&S::soundDoorUnlocked), flush(), stop()}),
        // 67 Hut Window: the rod fishes out the key
        use(67, 56, area(559, 836, 216, 421), {},
            {consumed(), setFlag(65, 0), hsOff(23), hint(109), sound(&S::soundUseFishingRod), box(54), flush(),
             stop()}),
        // 43 Inside Hut
        use(43, 57, area(940, 1009, 37, 159), {}, {consumed(), setFlag(69, 1), sound(&S::soundUseObject), flush(), stop()}),
        use(43, 64, area(940, 1009, 37, 159), {flag(69, 1)},
            {kept(), setFlag(78, 1), qo(60), sound(&S::soundUseMatches), hsOff(60), hint(129), flush(), stop()}),
        use(43, 61, hatch, {}, {consumed(), setFlag(74, 1), flush()}),
        use(43, 62, hatch, {}, {consumed(), setFlag(75, 1), flush()}),
        setComplete(43, hatch, {flag(74, 1), flag(75, 1)}, {openScene(68), hsOff(32), qo(77), hint(121), puff(1066, 478)}),
        // 68 Hut Chest
        use(68, 68, area(762, 862, 280, 339), {},
            {consumed(), setFlag(83, 1), qo(62), hsOff(50), sound(&S::soundCutCloth), flush()}),
        use(68, 69, keyBox, {}, {consumed(), setFlag(76, 1), sound(&S::soundUseKeyChest), flush()}),
        use(68, 71, keyBox, {}, {consumed(), setFlag(77, 1), sound(&S::soundUseKeyChest), flush()}),
        setComplete(68, keyBox, {flag(76, 1), flag(77, 1)}, {qo(59), hsOff(33)}),
        // 66 Pontoon: the saw only bites while the planks are there
        use(66, 58, planks, {hotspotOn(29)},
            {consumed(), hint(135), box(67), setFlag(71, 1), hsOff(29), sound(&S::soundUseSaw), flush(), stop()}),
        use(66, 58, planks, {hotspotOff(29)}, {flush(), stop()}),
        // 74 Hut Table: baton, sulphur, fuse
        use(74, 77, hutTable, {}, {consumed(), setFlag(87, 1), sound(&S::soundUseObject)}),
        use(74, 66, hutTable, {flag(87, 1)}, {consumed(), setFlag(87, 2), sound(&S::soundUseObject)}),
        use(74, 76, hutTable, {flag(87, 2)}, {consumed(), setFlag(87, 3), sound(&S::soundUseObject), qo(64)}),
        // 71 Chapel Flowers: dig, sow, cover, water
        use(71, 60, soil, {flag(70, 0)},
            {kept(), setFlag(70, 1), qo(51), hsOff(26), sound(&S::soundUseTrowel), flush(), stop()}),
        anyObject(71, soil, {flag(70, 1), questPresent(51)}, {kept(), stop()}),
        use(71, 65, soil, {flag(70, 1), questGone(51)}, {consumed(), setFlag(70, 2), flush(), stop()}),
        use(71, 60, soil, {flag(70, 2)},
            {consumed(), setFlag(70, 3), sound(&S::soundUseTrowel), hint(116), flush(), stop()}),
        use(71, 70, soil, {flag(70, 3)}, {consumed(), qo(61), sound(&S::soundWin), flush(), stop()}),
        // 53 Chapel
        use(53, 53, area(844, 1070, 398, 575), {}, {consumed(), qo(57), hsOff(30), hint(118), sound(&S::soundBucketWater)}),
        use(53, 63, area(287, 402, 428, 577), {}, {consumed(), setFlag(73, 1), hsOff(31), openScene(70), hint(113)}),
        // 52 Cemetery Entrance: rose, sword handle and blade
        use(52, 74, area(183, 289, 359, 582), {}, {consumed(), setFlag(79, 1), hint(133), sound(&S::soundUseObject)}),
        use(52, 72, knight, {}, {consumed(), setFlag(80, 1), hint(132), sound(&S::soundUseObject)}),
        use(52, 73, knight, {}, {consumed(), setFlag(81, 1), hint(131), sound(&S::soundUseObject)}),
        setComplete(52, anywhere(), {flag(79, 1), flag(80, 1), flag(81, 1)},
                    {openScene(55), hsOff(51), hsOff(52), hsOff(53), sound(&S::soundOpenGate)}),
        // 55 River
        use(55, 67, area(589, 812, 372, 522), {},
            {consumed(), setFlag(82, 1), openScene(56), hsOff(54), hint(137), sound(&S::soundUseBoards)}),
        // 56 Catacombs Entrance: three sapphires
        use(56, 55, pedestal, {}, {consumed(), setFlag(84, 1), sound(&S::soundInsertRuby)}),
        use(56, 59, pedestal, {}, {consumed(), setFlag(85, 1), sound(&S::soundInsertRuby)}),
        use(56, 75, pedestal, {}, {consumed(), setFlag(86, 1), sound(&S::soundInsertRuby)}),
        setComplete(56, pedestal, {flag(84, 1), flag(85, 1), flag(86, 1)}, {openScene(57), hsOff(55), hint(138)}),
        // 57 Catacombs Hall
        use(57, 78, rubble, {}, {consumed(), setFlag(88, 1)}),
        use(57, 64, rubble, {flag(88, 1)}, {consumed(), setFlag(88, 2), openScene(59), hsOff(56), explosion(), hint(145)}),
        // 73 Catacombs Sewer
        use(73, 80, area(566, 639, 294, 370), {}, {consumed(), setFlag(89, 0), box(79), hint(146)}),
        // 80 Cave Tunnel 1: piston and wheel in the pump, the torch in its holder
        use(80, 89, pump, {}, {consumed(), setFlag(95, 1), sound(&S::soundUseObject)}),
        use(80, 87, pump, {}, {consumed(), setFlag(96, 1), sound(&S::soundUseObject)}),
        use(80, 88, area(222, 286, 351, 439), {flag(94, 0)},
            {consumed(), setFlag(97, 1), qo(68), hint(165), sound(&S::soundUseObject), hsOff(43), hsOff(44)}),
        setComplete(80, anywhere(), {flag(95, 1), flag(96, 1)},
                    {setFlag(94, 0), hsOff(45), hsOff(46), hsOff(47), hsOn(43), openScene(81), hint(157)}),
        // 81 Cave Tunnel 2
        use(81, 95, area(219, 304, 265, 413), {}, {consumed(), setFlag(108, 1), openScene(84), hint(171), sound(&S::soundWin)}),
        // 82 Sertare: two lamps
        use(82, 85, lampSockets, {}, {consumed(), setFlag(98, 1), sound(&S::soundUseObject)}),
        use(82, 86, lampSockets, {}, {consumed(), setFlag(99, 1), sound(&S::soundUseObject)}),
        setComplete(82, anywhere(), {flag(98, 1), flag(99, 1)},
                    {setFlag(100, 1), hsOff(48), hsOff(49), qo(69), qo(70), hint(167), puff(633, 409)}),
        // 84 Machinery: three crystals
        use(84, 38, crystalSockets, {}, {consumed(), setFlag(103, 1), sound(&S::soundInsertRuby)}),
        use(84, 94, crystalSockets, {}, {consumed(), setFlag(104, 1), sound(&S::soundInsertRuby)}),
        use(84, 81, crystalSockets, {}, {consumed(), setFlag(105, 1), sound(&S::soundInsertRuby)}),
        setComplete(84, crystalSockets, {flag(103, 1), flag(104, 1), flag(105, 1)},
                    {setFlag(106, 1), setFlag(107, 1), dialogue(28)}),
    };
}

}  // namespace

// The table is built on the first call and kept for the rest of the program. C++ runs that first
// initialization once, even when threads call at the same time. Every later call returns the same
// vector.
const std::vector<UseRule>& useRules() {
    static const std::vector<UseRule> rules = build();
    return rules;
}

}  // namespace interactions
