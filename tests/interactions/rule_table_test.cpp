// Every row of the two rule tables, written again here from the rule book's
// words: prepare what the row needs, hold its object (or nothing), press inside
// its area and compare the whole record with the row; the same press on the
// area's edge (bounds are exclusive) must change nothing but what the rule book
// says a press elsewhere does. Each row runs on the 1280 layout and with the
// 1024-wide screen's offset of 128.
#include "rules_fixture.h"

#include "core/game_wide.h"
#include "progress/game_logic.h"

namespace rulestest {
namespace {

// One rule-table row: the scene to enter, what is on the cursor, the area to press, and three step
// texts. The setup text is applied before the press. The effects text is what a press inside
// should change. The outside text is what a press on the area's left edge should change. A row
// that expects nothing lists "" for its effects, as FrontDoorHammerBeforeTheStone does.
struct Row {
    // rowName uses this unchanged, so it must be letters and digits only and unique within its
    // table, because gtest rejects test names with other characters or duplicates within one
    // instantiation.
    const char* name;   // for the test's name
    // Given to enter() before any setup runs, and printed in the failure message so a failing case
    // can be found without decoding the test name.
    int scene;
    // The same value goes to hold() and to expectAfter, so the expected record is built knowing
    // what the cursor held when the press happened.
    int held;           // inventory object on the cursor, -1 an empty hand
    // Layout coordinates on the 1280 layout, read as x1, x2, y1, y2. The test presses at the
    // middle point, or at x1 with the middle y. For the all-zero case it presses at (300, 300),
    // and combine makes no edge case because there is no edge.
    Box area;           // all zero: anywhere in the scene
    // Semicolon-separated steps given unchanged to prepare() after the scene is entered and before
    // the object goes on the cursor, so they become part of the starting record and not an
    // expected change.
    const char* setup;
    // Read only for the press inside the area. An empty string is how a row says the press changes
    // nothing, as in the rows that check an object used too early.
    const char* effects;
    // Empty by default, so only rows whose edge press does something, such as
    // GreenhouseKnifeSecond or the locked chest dials, spell it out. Rows with an all-zero area
    // never read it.
    const char* outside = "";  // what a press on the area's edge does
};

// Used only in the held column of handRows. The pickup test passes the same -1 to expectAfter
// because it never puts anything on the cursor.
constexpr int hand = -1;

// Clicks with an inventory object on the cursor.
const Row useRows[] = {
    {"FrontDoorStone", 3, 1, {695, 780, 382, 429}, "", "flag 0 = 1; consumed; hs 3 off; hs 36 on; hint 6; sound soundInsertObject"},
    {"FrontDoorHammer", 3, 2, {695, 780, 382, 429}, "flag 0 = 1; hs 36 on",
     "flag 0 = 0; flag 1 = 1; open minigame 0; hs 36 off; hint 7; consumed; puff (603, 190)"},
    {"FrontDoorHammerBeforeTheStone", 3, 2, {695, 780, 382, 429}, "flag 0 = 0", ""},
    {"GateChisel", 0, 0, {380, 457, 425, 485}, "", "flag 2 = 1; qo 7; consumed; hs 0 off; hint 1; sound soundBricks"},
    {"FuseboxFirstCut", 22, 13, {641, 756, 377, 491}, "flag 13 = 0", "flag 13 = 1; sound soundCutWires; kept"},
    {"FuseboxSecondCut", 22, 13, {641, 756, 377, 491}, "flag 13 = 1",
     "flag 14 = 1; sound soundCutWires; consumed; hs 20 off; hint 12; puff (680, 272)"},
    {"ShedFuse", 23, 14, {502, 557, 207, 301}, "flag 15 = 1",
     "consumed; flag 16 = 1; hs 6 off; open minigame 5; sound soundUseFuse; flush"},
    {"ShedFuseWithThePanelShut", 23, 14, {502, 557, 207, 301}, "flag 15 = 0", ""},
    {"ShedVinyl", 23, 23, {249, 446, 404, 502}, "",
     "consumed; flag 29 = 1; qo 20; hs 35 off; hint 69; sound soundInsertObject; flush"},
    {"ShedMedallion", 23, 44, {921, 1025, 367, 450}, "",
     "consumed; qo 40; flag 54 = 1; hs 15 off; hint 33; sound soundInsertObject"},
    {"CorridorRustyKey", 7, 12, {349, 476, 120, 270}, "scene 15 closed",
     "open scene 15; sound soundDoorUnlocked; consumed; hint 24; hs 4 off"},
    {"ChessQueen", 47, 32, {449, 848, 170, 464}, "",
     "consumed; flag 41 = 1; qo 34; hs 42 off; hint 79; sound soundInsertObject"},
    {"DiningSmallKey", 9, 33, {955, 1043, 391, 496}, "",
     "consumed; flag 42 = 1; qo 35; hs 10 off; hint 81; sound soundCabinetOpen"},
    {"LibraryCorkscrew", 38, 34, {493, 563, 278, 320}, "", "consumed; flag 43 = 1; hint 83; sound soundTakeCork"},
    {"LibraryDiamondRing", 77, 82, {450, 790, 165, 497}, "",
     "consumed; flag 92 = 1; qo 67; hs 58 off; sound soundCutGlass"},
    {"LandingNewspaper", 26, 15, {487, 797, 472, 572}, "", "consumed; flag 17 = 1; hint 17"},
    {"LandingGoldKey", 26, 16, {463, 815, 0, 455}, "scene 27 closed",
     "consumed; sound soundDoorUnlocked; open scene 27; hs 7 off; hint 20"},
    {"LandingDoorHandle", 62, 45, {439, 519, 85, 224}, "scene 35 closed",
     "consumed; open scene 35; flag 55 = 1; hs 17 off; hint 35; sound soundInsertObject"},
    {"PortraitKnifeFirst", 60, 11, {571, 845, 101, 326}, "flag 53 = 0; flag 10 = 1",
     "kept; qo 39; flag 53 = 1; sound soundCutPicture; hs 14 off"},
    {"PortraitKnifeSecond", 60, 11, {571, 845, 101, 326}, "flag 53 = 0; flag 10 = 0",
     "kept; qo 39; flag 53 = 1; sound soundCutPicture; consumed; hs 14 off"},
    {"RubyFirstOfTwo", 63, 47, {526, 715, 267, 429}, "flag 58 = 0", "consumed; flag 57 = 1; sound soundInsertRuby"},
    {"RubyCompletesThePair", 63, 47, {526, 715, 267, 429}, "flag 58 = 1",
     "consumed; flag 57 = 1; qo 8; hint 48; sound soundInsertRuby"},
    {"OtherRubyFirstOfTwo", 63, 48, {526, 715, 267, 429}, "flag 57 = 0", "consumed; flag 58 = 1; sound soundInsertRuby"},
    {"OtherRubyCompletesThePair", 63, 48, {526, 715, 267, 429}, "flag 57 = 1",
     "consumed; flag 58 = 1; qo 8; hint 48; sound soundInsertRuby"},
    {"FireplaceBoatTrophy", 12, 20, {367, 916, 137, 307}, "", "flag 30 = 1; consumed; sound soundInsertObject"},
    {"FireplaceGreenhouseTrophy", 12, 21, {367, 916, 137, 307}, "", "flag 31 = 1; consumed; sound soundInsertObject"},
    {"FireplaceOfficeTrophy", 12, 22, {367, 916, 137, 307}, "", "flag 32 = 1; consumed; sound soundInsertObject"},
    {"FireplaceBedroomTrophy", 12, 24, {367, 916, 137, 307}, "", "flag 33 = 1; consumed; sound soundInsertObject"},
    {"FireplaceShedTrophy", 12, 25, {367, 916, 137, 307}, "", "flag 34 = 1; consumed; sound soundInsertObject"},
    {"FireplaceLastTrophyOpensIt", 12, 25, {367, 916, 137, 307}, "flags 30..33 = 1",
     "flag 34 = 1; consumed; sound soundInsertObject; flag 35 = 1; qo 23; hs 24 off; hs 40 off; hint 65; "
     "sound soundOpenFireplace; puff (650, 422)"},
    {"MechanismKitchenGear", 13, 4, {268, 358, 221, 312}, "", "flag 4 = 1; consumed; sound soundInsertObject"},
    {"MechanismMazeGear", 13, 5, {402, 476, 408, 481}, "", "flag 5 = 1; consumed; sound soundInsertObject"},
    {"MechanismDiningGear", 13, 6, {589, 646, 173, 230}, "", "flag 6 = 1; consumed; sound soundInsertObject"},
    {"MechanismGreenhouseGear", 13, 7, {754, 827, 303, 377}, "", "flag 7 = 1; consumed; sound soundInsertObject"},
    {"MechanismLastGearOpensTheOffice", 13, 7, {754, 827, 303, 377}, "flags 4..6 = 1; previous 8; scene 14 closed",
     "flag 7 = 1; consumed; sound soundInsertObject; flag 8 = 1; close scene 13; open scene 14; hs 37 off; "
     "hs 39 off; hint 45; sound soundGears; back"},
    {"BackyardRock", 15, 31, {750, 859, 268, 395}, "",
     "flag 40 = 1; qo 32; hint 75; consumed; hs 12 off; sound soundRock; puff (804, 351)"},
    {"VinesFirstBlow", 18, 10, {635, 1092, 362, 594}, "flag 9 = 3", "flag 9 = 2; sound soundWood; kept"},
    {"VinesLastBlow", 18, 10, {635, 1092, 362, 594}, "flag 9 = 1; scene 20 closed; scene 21 closed",
     "flag 9 = 0; sound soundWood; open scene 20; consumed; hint 25; open scene 21; hs 13 off"},
    {"GreenhouseKnifeFirst", 20, 11, {786, 832, 341, 380}, "flag 10 = 1; flag 53 = 0; hs 5 off",
     "flag 10 = 0; kept; hint 28; sound soundKnifeOnStone; qo 6"},
    {"GreenhouseKnifeSecond", 20, 11, {786, 832, 341, 380}, "flag 10 = 1; flag 53 = 1; hs 5 on",
     "flag 10 = 0; kept; hint 28; sound soundKnifeOnStone; consumed; qo 6; hs 5 off", "hs 5 off"},
    {"GreenhouseKnifeAnywhere", 20, 11, {}, "flag 10 = 0; hs 5 on", "hs 5 off"},
    {"CrestLeftHalf", 16, 17, {270, 315, 400, 480}, "flag 21 = 0", "flag 20 = 1; consumed; sound soundInsertObject"},
    {"CrestRightHalf", 16, 18, {270, 315, 400, 480}, "flag 20 = 0", "flag 21 = 1; consumed; sound soundInsertObject"},
    {"CrestComplete", 16, 18, {270, 315, 400, 480}, "flag 20 = 1; flag 22 = 0",
     "flag 21 = 1; consumed; sound soundInsertObject; flag 22 = 1; qo 4; hs 41 off; puff (344, 438); hint 43"},
    {"CrestCompleteOnlyOnce", 16, 18, {270, 315, 400, 480}, "flag 20 = 1; flag 22 = 1",
     "flag 21 = 1; consumed; sound soundInsertObject"},
    {"SewerCrowbar", 49, 35, {481, 797, 191, 504}, "scene 32 closed",
     "flag 44 = 2; qo 38; qo 73; open scene 32; hint 87; consumed; hs 49 off"},
    {"SewerFaucet", 49, 37, {481, 797, 191, 370}, "flag 44 = 2", "flag 45 = 1; qo 37; hint 91; consumed"},
    {"SewerFaucetOnTheClosedGrate", 49, 37, {481, 797, 191, 370}, "flag 44 = 0", ""},
    {"StairsRope", 17, 3, {661, 867, 338, 429}, "", "flag 56 = 1; consumed; hint 38"},
    {"StairsLever", 17, 49, {1006, 1166, 256, 543}, "", "flag 59 = 1; consumed; hint 39"},
    {"ChestKnob", 28, 19, {547, 725, 79, 253}, "", "flag 27 = 1; consumed; sound soundInsert"},
    {"MirrorTweezers", 33, 26, {649, 731, 293, 327}, "flag 36 = 0",
     "hint 72; flag 36 = 1; maze piece 4 (hint 72) from (700, 315); hs 9 off; sound soundAddNote; consumed"},
    {"PianoFirstKey", 34, 27, {448, 849, 399, 506}, "flag 39 = 0", "consumed; flag 39 = 1; flush; stop"},
    {"PianoSecondKey", 34, 28, {448, 849, 399, 506}, "flag 39 = 1", "consumed; flag 39 = 2; flush; stop"},
    {"PianoThirdKey", 34, 29, {448, 849, 399, 506}, "flag 39 = 2", "consumed; flag 39 = 3; flush; stop"},
    {"PianoLastKey", 34, 30, {448, 849, 399, 506}, "flag 39 = 3",
     "consumed; flag 39 = 4; qo 29; hint 58; sound soundPiano; puff (694, 257); flush; stop"},
    {"ClockTinyKey", 64, 51, {396, 815, 109, 470}, "", "consumed; flag 62 = 1; qo 44; hs 21 off; flush; stop"},
    {"SpyglassHandkerchief", 61, 50, {439, 841, 131, 538}, "",
     "consumed; flag 61 = 1; hs 16 off; hint 95; flag 47 = 1; sound soundWin; objective 7 -> 8; flush; stop"},
    {"EngineFunnel", 54, 40, {440, 835, 182, 468}, "", "flag 48 = 1; consumed; sound soundUseObject"},
    {"EngineHose", 54, 41, {440, 835, 182, 468}, "", "flag 49 = 1; consumed; sound soundUseObject"},
    {"EngineWire", 54, 42, {440, 835, 182, 468}, "", "flag 50 = 1; consumed; sound soundUseObject"},
    {"EngineClip", 54, 43, {440, 835, 182, 468}, "", "flag 51 = 1; consumed; sound soundUseObject"},
    {"EngineJerrycanTooEarly", 54, 39, {440, 835, 182, 468}, "flags 48..51 = 1; flag 50 = 0",
     "message \"I still need some parts before filling it with gas.\"; kept; stop"},
    {"EngineJerrycan", 54, 39, {440, 835, 182, 468}, "flags 48..51 = 1; scene 41 closed",
     "flag 52 = 1; consumed; message \"The boat is ready now.\"; open scene 41; objective 9 -> 10; hint 103; "
     "sound soundWin; flush; stop"},
    {"EngineOtherObjectStaysOnTheCursor", 54, 11, {440, 835, 182, 468}, "", "flush; stop"},
    {"HutSeagullFish", 42, 52, {470, 553, 436, 510}, "flag 64 = 1",
     "consumed; flag 64 = 0; qo 47; hs 22 off; hint 107; puff (536, 462); flush; stop"},
    {"HutDoorKey", 42, 54, {902, 1005, 212, 417}, "scene 43 closed",
     "consumed; open scene 43; hs 25 off; hint 110; sound soundDoorUnlocked; flush; stop"},
    {"HutWindowFishingRod", 67, 56, {559, 836, 216, 421}, "flag 65 = 1",
     "consumed; flag 65 = 0; hs 23 off; hint 109; sound soundUseFishingRod; box 54; flush; stop"},
    {"HutGasLamp", 43, 57, {940, 1009, 37, 159}, "", "consumed; flag 69 = 1; sound soundUseObject; flush; stop"},
    {"HutMatches", 43, 64, {940, 1009, 37, 159}, "flag 69 = 1",
     "kept; flag 78 = 1; qo 60; sound soundUseMatches; hs 60 off; hint 129; flush; stop"},
    {"HutMatchesWithoutTheLamp", 43, 64, {940, 1009, 37, 159}, "flag 69 = 0", ""},
    {"HatchFirstRingHandle", 43, 61, {976, 1172, 428, 570}, "flag 75 = 0", "consumed; flag 74 = 1; flush"},
    {"HatchSecondRingHandle", 43, 62, {976, 1172, 428, 570}, "flag 74 = 0", "consumed; flag 75 = 1; flush"},
    {"HatchComplete", 43, 62, {976, 1172, 428, 570}, "flag 74 = 1; scene 68 closed",
     "consumed; flag 75 = 1; flush; open scene 68; hs 32 off; qo 77; hint 121; puff (1066, 478)"},
    {"ChestScissors", 68, 68, {762, 862, 280, 339}, "",
     "consumed; flag 83 = 1; qo 62; hs 50 off; sound soundCutCloth; flush"},
    {"ChestFirstKey", 68, 69, {430, 608, 236, 368}, "flag 77 = 0", "consumed; flag 76 = 1; sound soundUseKeyChest; flush"},
    {"ChestSecondKey", 68, 71, {430, 608, 236, 368}, "flag 76 = 0", "consumed; flag 77 = 1; sound soundUseKeyChest; flush"},
    {"ChestBothKeys", 68, 71, {430, 608, 236, 368}, "flag 76 = 1",
     "consumed; flag 77 = 1; sound soundUseKeyChest; flush; qo 59; hs 33 off"},
    {"PontoonSaw", 66, 58, {456, 823, 113, 447}, "hs 29 on",
     "consumed; hint 135; box 67; flag 71 = 1; hs 29 off; sound soundUseSaw; flush; stop"},
    {"PontoonSawWithoutPlanks", 66, 58, {456, 823, 113, 447}, "hs 29 off", "flush; stop"},
    {"TableBaton", 74, 77, {409, 847, 149, 564}, "", "consumed; flag 87 = 1; sound soundUseObject"},
    {"TableSulf", 74, 66, {409, 847, 149, 564}, "flag 87 = 1", "consumed; flag 87 = 2; sound soundUseObject"},
    {"TableFuse", 74, 76, {409, 847, 149, 564}, "flag 87 = 2", "consumed; flag 87 = 3; sound soundUseObject; qo 64"},
    {"TableFuseTooEarly", 74, 76, {409, 847, 149, 564}, "flag 87 = 1", ""},
    {"FlowersDig", 71, 60, {449, 771, 219, 490}, "flag 70 = 0",
     "kept; flag 70 = 1; qo 51; hs 26 off; sound soundUseTrowel; flush; stop"},
    {"FlowersBlockedByTheRingHandle", 71, 65, {449, 771, 219, 490}, "flag 70 = 1; qo 51 present", "released; stop"},
    {"FlowersSeeds", 71, 65, {449, 771, 219, 490}, "flag 70 = 1; qo 51 gone", "consumed; flag 70 = 2; flush; stop"},
    {"FlowersCover", 71, 60, {449, 771, 219, 490}, "flag 70 = 2",
     "consumed; flag 70 = 3; sound soundUseTrowel; hint 116; flush; stop"},
    {"FlowersWater", 71, 70, {449, 771, 219, 490}, "flag 70 = 3", "consumed; qo 61; sound soundWin; flush; stop"},
    {"ChapelBucket", 53, 53, {844, 1070, 398, 575}, "", "consumed; qo 57; hs 30 off; hint 118; sound soundBucketWater"},
    {"ChapelPickaxe", 53, 63, {287, 402, 428, 577}, "scene 70 closed",
     "consumed; flag 73 = 1; hs 31 off; open scene 70; hint 113"},
    {"CemeteryRose", 52, 74, {183, 289, 359, 582}, "flag 80 = 0", "consumed; flag 79 = 1; hint 133; sound soundUseObject"},
    {"CemeterySwordHandle", 52, 72, {695, 810, 365, 619}, "flag 81 = 0", "consumed; flag 80 = 1; hint 132; sound soundUseObject"},
    {"CemeteryBlade", 52, 73, {695, 810, 365, 619}, "flag 80 = 0", "consumed; flag 81 = 1; hint 131; sound soundUseObject"},
    {"CemeteryGateOpens", 52, 73, {695, 810, 365, 619}, "flag 79 = 1; flag 80 = 1; scene 55 closed",
     "consumed; flag 81 = 1; hint 131; sound soundUseObject; open scene 55; hs 51 off; hs 52 off; hs 53 off; "
     "sound soundOpenGate"},
    {"RiverBoards", 55, 67, {589, 812, 372, 522}, "scene 56 closed",
     "consumed; flag 82 = 1; open scene 56; hs 54 off; hint 137; sound soundUseBoards"},
    {"PedestalSeagullSapphire", 56, 55, {537, 632, 432, 536}, "", "consumed; flag 84 = 1; sound soundInsertRuby"},
    {"PedestalPathSapphire", 56, 59, {537, 632, 432, 536}, "", "consumed; flag 85 = 1; sound soundInsertRuby"},
    {"PedestalSackSapphire", 56, 75, {537, 632, 432, 536}, "", "consumed; flag 86 = 1; sound soundInsertRuby"},
    {"PedestalComplete", 56, 75, {537, 632, 432, 536}, "flag 84 = 1; flag 85 = 1; scene 57 closed",
     "consumed; flag 86 = 1; sound soundInsertRuby; open scene 57; hs 55 off; hint 138"},
    {"HallDynamite", 57, 78, {723, 851, 341, 449}, "", "consumed; flag 88 = 1"},
    {"HallMatches", 57, 64, {723, 851, 341, 449}, "flag 88 = 1; scene 59 closed",
     "consumed; flag 88 = 2; open scene 59; hs 56 off; explosion; hint 145"},
    {"CatacombSewerMagnet", 73, 80, {566, 639, 294, 370}, "flag 89 = 1", "consumed; flag 89 = 0; box 79; hint 146"},
    {"PumpPiston", 80, 89, {655, 825, 450, 542}, "flag 96 = 0", "consumed; flag 95 = 1; sound soundUseObject"},
    {"PumpWheel", 80, 87, {655, 825, 450, 542}, "flag 95 = 0", "consumed; flag 96 = 1; sound soundUseObject"},
    {"TunnelTorch", 80, 88, {222, 286, 351, 439}, "flag 94 = 0",
     "consumed; flag 97 = 1; qo 68; hint 165; sound soundUseObject; hs 43 off; hs 44 off"},
    {"TunnelTorchWhileTheWaterSparks", 80, 88, {222, 286, 351, 439}, "flag 94 = 1", ""},
    {"PumpComplete", 80, 87, {655, 825, 450, 542}, "flag 95 = 1; flag 94 = 1; hs 43 off; scene 81 closed",
     "consumed; flag 96 = 1; sound soundUseObject; flag 94 = 0; hs 45 off; hs 46 off; hs 47 off; hs 43 on; "
     "open scene 81; hint 157"},
    {"BarsAcid", 81, 95, {219, 304, 265, 413}, "scene 84 closed",
     "consumed; flag 108 = 1; open scene 84; hint 171; sound soundWin"},
    {"DrawersFirstLamp", 82, 85, {450, 781, 0, 251}, "flag 99 = 0", "consumed; flag 98 = 1; sound soundUseObject"},
    {"DrawersSecondLamp", 82, 86, {450, 781, 0, 251}, "flag 98 = 0", "consumed; flag 99 = 1; sound soundUseObject"},
    {"DrawersBothLamps", 82, 86, {450, 781, 0, 251}, "flag 98 = 1",
     "consumed; flag 99 = 1; sound soundUseObject; flag 100 = 1; hs 48 off; hs 49 off; qo 69; qo 70; hint 167; "
     "puff (633, 409)"},
    {"MachineBlueCrystal", 84, 38, {422, 924, 164, 541}, "", "consumed; flag 103 = 1; sound soundInsertRuby"},
    {"MachineGreenCrystal", 84, 94, {422, 924, 164, 541}, "", "consumed; flag 104 = 1; sound soundInsertRuby"},
    {"MachinePinkCrystal", 84, 81, {422, 924, 164, 541}, "", "consumed; flag 105 = 1; sound soundInsertRuby"},
    {"MachineAllCrystals", 84, 81, {422, 924, 164, 541}, "flag 103 = 1; flag 104 = 1",
     "consumed; flag 105 = 1; sound soundInsertRuby; flag 106 = 1; flag 107 = 1; dialogue 28"},
};

// Clicks with an empty hand.
const Row handRows[] = {
    {"RoadPowerBox", 1, hand, {350, 396, 380, 466}, "scene 22 closed; flag 18 = 1",
     "flag 11 = 1; open scene 22; hint 11; sound soundOpenFusebox; flush"},
    {"RoadPowerBoxBeforeTheDarkHall", 1, hand, {350, 396, 380, 466}, "scene 22 closed; flag 18 = 0", ""},
    {"ShedPanel", 23, hand, {427, 587, 152, 375}, "flag 15 = 0; flag 18 = 1",
     "sound soundOpenFusebox; flag 15 = 1; stop"},
    {"ChestKnobRightCode", 28, hand, {547, 725, 79, 253},
     "flag 27 = 1; flag 23 = 3; flag 24 = 5; flag 25 = 7; flag 26 = 9; previous 27",
     "flag 27 = 2; flush; close scene 28; sound soundOpenChest; box 12; hint 22; back; stop"},
    {"ChestKnobWrongCode", 28, hand, {547, 725, 79, 253}, "flag 27 = 1; flag 23 = 3; flag 24 = 5; flag 25 = 7; flag 26 = 8",
     "flag 27 = 2; flush; message \"Wrong code I guess.\"; stop"},
    {"ChestKnobUnlocksTheDials", 28, hand, {547, 725, 79, 253}, "flag 27 = 2", "flag 27 = 1; flush; stop",
     "message \"Cannot change them now. I must turn the knob.\""},
    {"ChestFirstDialWraps", 28, hand, {402, 506, 281, 423}, "flag 27 = 1; flag 23 = 9",
     "flag 23 = 0; sound soundClickDigit; flush"},
    {"ChestSecondDial", 28, hand, {528, 638, 281, 423}, "flag 27 = 1; flag 24 = 4",
     "flag 24 = 5; sound soundClickDigit; flush"},
    {"ChestThirdDial", 28, hand, {660, 770, 281, 423}, "flag 27 = 1; flag 25 = 0",
     "flag 25 = 1; sound soundClickDigit; flush"},
    {"ChestFourthDial", 28, hand, {793, 898, 281, 423}, "flag 27 = 1; flag 26 = 8",
     "flag 26 = 9; sound soundClickDigit; flush"},
    {"ChestDialsLocked", 28, hand, {402, 506, 281, 423}, "flag 27 = 2; flag 23 = 4",
     "message \"Cannot change them now. I must turn the knob.\"",
     "message \"Cannot change them now. I must turn the knob.\""},
    {"ChestWithoutKnob", 28, hand, {}, "flag 27 = 0", "message \"Something is missing here.\""},
    {"PastVase", 10, hand, {345, 380, 132, 212}, "flag 37 = 0", "flag 37 = 1; qo 26; hs 28 off; flush; stop"},
    {"FuseboxFuse", 22, hand, {640, 725, 180, 360}, "flag 12 = 0; flag 14 = 1",
     "flag 12 = 1; sound soundGrab; hint 13; box 14; flush"},
    {"FuseboxFuseBehindLiveWires", 22, hand, {640, 725, 180, 360}, "flag 12 = 0; flag 14 = 0", "flush"},
    {"LandingKeyhole", 26, hand, {464, 494, 182, 216}, "flag 17 = 1", "flag 17 = 2; hint 18; flush; stop"},
    {"LandingNewspaperPulled", 26, hand, {487, 797, 472, 572}, "flag 17 = 2",
     "flag 17 = 3; qo 12; sound soundUseNewspaper; flush; stop"},
    {"StairsCraneLever", 17, hand, {1008, 1164, 379, 545}, "flag 56 = 1; flag 59 = 1; scene 24 closed; scene 39 closed; scene 30 closed",
     "flag 56 = 0; flag 60 = 1; hs 18 off; hs 19 off; open scene 24; open scene 39; open scene 30; hint 40; stop"},
    {"BoatshedNowhereToSail", 30, hand, {640, 941, 354, 573}, "flag 47 = 0",
     "message \"I do not need to sail anywhere for now.\"; stop"},
    {"BoatshedEngineBroken", 30, hand, {753, 941, 354, 573}, "flag 47 = 1; flags 48..51 = 1; flag 49 = 0",
     "message \"I need to fix the engine in order to start it.\"; stop"},
    {"BoatshedEngineFixed", 30, hand, {753, 941, 354, 573}, "flag 47 = 1; flags 48..51 = 1", ""},
    {"EngineFirstVisitAfterTheSpyglass", 54, hand, {}, "flag 47 = 1; flag 93 = 0; scene 65 closed; scene 21 closed; "
     "scene 29 closed; scene 31 closed; scene 32 closed",
     "open scene 65; open scene 21; open scene 29; open scene 31; open scene 32; hint 96; flag 93 = 1"},
    {"HutTrapdoor", 43, hand, {645, 844, 535, 603}, "flag 68 = 0",
     "flag 68 = 1; qo 49; hs 27 off; sound soundOpenTrapDoor; flush; stop"},
};

// One quest-object row: the object is placed in the scene, the press lands on it or on its left
// edge, and effects describes the whole change that taking it makes. Unlike Row there is no held
// object and no outside text. The edge press is always checked against an empty list of changes.
struct Pickup {
    const char* name;
    int scene;
    // Passed to placeQuestObject and assigned to takenQuestObject, and printed when the row fails.
    int questObject;
    // Any other value is the inventory object that placeQuestObject is told the pickup yields. The
    // effects repeat it as "taken gives N"; for example, BlueCrystal gives 38.
    int gives;  // -1: a journal page or map piece
    // Written in the same step language as Row's setup and applied by prepare() before the object
    // is placed.
    const char* setup;
    const char* effects;
};

// Taking quest objects: the object lies at x 600..660, y 300..340.
const Pickup pickups[] = {
    {"PlainStone", 4, 1, 1, "", "taken gives 1; hint 5; flush"},
    {"TornPage", 0, 0, -1, "", "taken; journal page 1; flush"},
    {"LivingRoomPage", 11, 9, -1, "", "taken; journal page 2; hint 15; flush"},
    {"LandingPage", 26, 16, -1, "page 1 taken as 1", "taken; journal page 4; flush"},
    {"SconceMapPiece", 12, 18, -1, "", "taken; maze piece 0 (hint 67); flush"},
    {"StairsMapPiece", 17, 19, -1, "page 6 taken as 1; maze 0", "taken; maze piece 2 (hint 73); flush"},
    {"GramophoneMapPiece", 23, 20, -1, "", "taken; maze piece 3 (hint 70); flush"},
    {"DoctorsNotesInTheLibrary", 37, 22, -1, "",
     "taken; journal page 5; open scene 5; open scene 31; open scene 32; open minigame 3; hint 51; objective 3 -> 4; flush"},
    {"HearthMapPiece", 12, 23, -1, "", "taken; maze piece 1 (hint 66); flush"},
    {"PianoMapPiece", 34, 29, -1, "", "taken; maze piece 5 (hint 59); flush"},
    {"BeamMapPiece", 30, 30, -1, "", "taken; maze piece 6 (hint 77); flush"},
    {"PotsMapPiece", 15, 32, -1, "", "taken; maze piece 7 (hint 76); flush"},
    {"LastMapPieceOpensTheMaze", 15, 32, -1, "page 6 taken as 1; maze 0; maze 1; maze 2; maze 3; maze 4; maze 5; maze 6; maze 8; scene 48 closed",
     "taken; maze piece 7 (hint 76); flush"},
    {"BottleMapPieceWithTheCorkIn", 38, 36, -1, "flag 43 = 0", "message \"I cannot reach that. Must take the cork out!\"; stop"},
    {"BottleMapPiece", 38, 36, -1, "flag 43 = 1", "hint 84; maze piece 8 (hint 84); taken; flush"},
    {"BlueCrystal", 49, 38, 38, "", "objective 5 -> 6; dialogue 23; taken gives 38; hint 88; flush"},
    {"Fish", 66, 45, 52, "qo 46 gone", "qo 46; taken gives 52; hint 106; flush"},
    {"Bucket", 66, 46, 53, "hs 29 off; flag 63 = 1", "hs 29 on; flag 63 = 0; taken gives 53; hint 117; flush"},
    {"SewerWallNotes", 73, 63, -1, "scene 44 closed; scene 72 closed",
     "taken; hint 139; open scene 44; open scene 72; journal page 7; flush"},
    {"PinkCrystal", 76, 65, 81, "", "objective 14 -> 15; taken gives 81; hint 150; flush"},
    {"SeaHorse", 77, 67, 84, "", "objective 15 -> 16; taken gives 84; hint 152; flush"},
    {"GreenCrystal", 83, 71, 94, "", "taken gives 94; hint 159; journal page 15; flush"},
    {"AcidRecipe", 83, 72, 93, "", "objective 17 -> 18; dialogue overlay; taken gives 93; hint 160; flush"},
    {"SewerNotesTwoPages", 49, 73, -1, "page 1 taken as 1", "taken; hint 89; journal pages 8 and 9; flush"},
    {"SignpostNotes", 51, 74, -1, "", "taken; journal page 10; flush"},
    {"CatacombNotes", 58, 75, -1, "", "taken; journal page 11; flush"},
    {"SecondCatacombNotes", 59, 76, -1, "", "taken; journal page 12; flush"},
    {"HutNotes", 43, 77, -1, "", "taken; journal page 13; flush"},
    {"HutTableNotes", 74, 78, -1, "", "taken; journal page 14; flush"},
};

// The second half of each test parameter, pairing a screen offset with one of the two press
// points. combine and combinePickups produce the pairings of offset 0 or 128 with inside true or
// false.
struct Where {
    // Assigned to screenOffsetX before the scene is entered and subtracted from the layout x at
    // the press, so both screens aim at the same layout point. For example, x 737 is pressed as
    // 609 at offset 128.
    int offset;   // screenOffsetX
    // False means x1 itself. Because bounds are exclusive, that point lies just outside the area
    // while keeping the same y as the inside press.
    bool inside;  // inside the area, or on its left edge
};

// ---- the object and empty-hand rows

class TableRow : public RulesTest, public testing::WithParamInterface<std::tuple<const Row*, Where>> {};

// Runs one Row: enter, prepare, hold, snapshot, press, then compare the whole new record with the
// before record changed by the row's text. Everything done before snapshot() belongs to the
// starting state, so the setup steps and the held object never show up as effects of the press.
// Only the press and what it triggers can make a difference.
TEST_P(TableRow, PressChangesExactlyWhatTheRowSays) {
    const auto& [row, where] = GetParam();
    // Set first so that enter, prepare and the press all run with the offset this case names.
    screenOffsetX = where.offset;
    enter(row->scene);
    prepare(row->setup);
    hold(row->held);
    const Box& a = row->area;

    // Taken after the setup and the held object are in place, so it records exactly the state the
    // row describes before the press.
    Snapshot before = snapshot();
    // The press leaves the mouse button down, so the expected record starts with that entry
    // changed. Otherwise every case, even one whose row expects nothing, would report the button
    // as a difference.
    before["button"] = "down";  // the press itself
    // For FrontDoorStone, area 695..780, the inside press uses x = (695 + 780) / 2 = 737 by
    // integer division, and the edge press uses x = 695. Rows with an all-zero area press at x
    // 300.
    const int x = a.anywhere() ? 300 : where.inside ? (a.x1 + a.x2) / 2 : a.x1;
    // The middle y is used in both cases, so the edge press differs from the inside press only in
    // x. For FrontDoorStone, (382 + 429) / 2 = 405.
    const int y = a.anywhere() ? 300 : (a.y1 + a.y2) / 2;
    // Only x is shifted by the offset. At offset 128 the FrontDoorStone press goes to (609, 405),
    // while the failure message still reports the layout point (737, 405).
    pressAt(x - screenOffsetX, y);
    // Inside cases are checked against effects and edge cases against outside. The held object is
    // passed along, and the last two arguments are zero here, whereas the pickup test passes its
    // press point.
    const Snapshot expected = expectAfter(before, where.inside ? row->effects : row->outside, row->held, 0, 0);
    // Holds every entry where the expected and actual records disagree, so an empty result means
    // the press changed exactly what the row lists and nothing else.
    const auto wrong = differences(expected, snapshot());
    // Non-fatal, and it names the scene, the layout press point and each differing entry.
    EXPECT_TRUE(wrong.empty()) << "scene " << row->scene << ", press at (" << x << ", " << y << ")" << listed(wrong);
}

// Expands count rows starting at first into test parameters. Each row gets four cases (offsets 0
// and 128, each inside and on the edge), and a row with an all-zero area gets two because it has
// no edge. The pointers refer to namespace-scope const arrays, which have static storage, so they
// stay valid for the whole test run.
std::vector<std::tuple<const Row*, Where>> combine(const Row* first, size_t count) {
    std::vector<std::tuple<const Row*, Where>> out;
    // Cases are produced row by row, offset 0 before 128, and inside before edge. The filter keeps
    // the edge case only for rows with a real area.
    for (size_t i = 0; i < count; ++i)
        for (int offset : {0, 128})
            for (bool inside : {true, false})
                if (inside || !first[i].area.anywhere()) out.emplace_back(first + i, Where{offset, inside});
    return out;
}

// Builds the case name from the row name, the press point and the offset, for example
// FrontDoorStone_Inside_Offset0 or FrontDoorStone_OnTheEdge_Offset128. These suffixes are what
// keep a row's cases apart.
std::string rowName(const testing::TestParamInfo<std::tuple<const Row*, Where>>& info) {
    const auto& [row, where] = info.param;
    return std::string(row->name) + (where.inside ? "_Inside" : "_OnTheEdge") + "_Offset" + std::to_string(where.offset);
}

// Both tables share one test body. The UseTable and HandTable prefixes keep their cases in
// separate groups, and combine runs once, when the instantiation is registered, before any test
// starts.
INSTANTIATE_TEST_SUITE_P(UseTable, TableRow, testing::ValuesIn(combine(useRows, std::size(useRows))), rowName);
// handRows has 23 rows, two of them with an all-zero area (ChestWithoutKnob and
// EngineFirstVisitAfterTheSpyglass). That gives 21 × 4 + 2 × 2 = 88 cases.
INSTANTIATE_TEST_SUITE_P(HandTable, TableRow, testing::ValuesIn(combine(handRows, std::size(handRows))), rowName);

// ---- the quest objects

class PickupRow : public RulesTest, public testing::WithParamInterface<std::tuple<const Pickup*, Where>> {};

// Follows the table test's pattern for a quest object. The object is placed with its top-left at
// (600, 300), and the press lands at its middle (630, 320) or on its left edge at x 600. Only the
// inside press is allowed to change anything. The edge press is expected to leave the record as it
// was, apart from the button.
TEST_P(PickupRow, TakingChangesExactlyWhatTheRowSays) {
    const auto& [row, where] = GetParam();
    // Set before enter so the scene, the placement and the press all use the same offset.
    screenOffsetX = where.offset;
    enter(row->scene);
    prepare(row->setup);
    // Placed after prepare and before the snapshot, so the object's presence is part of the
    // starting record and only taking it counts as a change.
    placeQuestObject(row->questObject, row->gives, 600, 300);
    // Set before the snapshot and to the same value for the inside and edge cases, so this
    // assignment is never itself a difference.
    takenQuestObject = row->questObject;

    Snapshot before = snapshot();
    before["button"] = "down";  // the press itself
    // 630 is the middle of x 600..660 and 320 the middle of y 300..340. The edge press keeps y 320
    // and uses x 600, which the exclusive bounds leave outside the object.
    const int x = where.inside ? 630 : 600, y = 320;
    // Shifted like the table test, so at offset 128 the inside press goes to (502, 320).
    pressAt(x - screenOffsetX, y);
    // Nothing is on the cursor here, hence -1. The press point is passed in screen terms, (630 -
    // offset, 320), in both cases, even when the actual press went to the edge.
    const Snapshot expected =
        expectAfter(before, where.inside ? row->effects : "", -1, 630 - screenOffsetX, 320);
    const auto wrong = differences(expected, snapshot());
    // Names only the quest object; the offset and press point are already in the test's name.
    EXPECT_TRUE(wrong.empty()) << "quest object " << row->questObject << listed(wrong);
}

// Every pickup row gets all four cases because a quest object always has an edge. The 29 rows give
// 116 cases, in the same order combine uses.
std::vector<std::tuple<const Pickup*, Where>> combinePickups() {
    std::vector<std::tuple<const Pickup*, Where>> out;
    for (const Pickup& row : pickups)
        for (int offset : {0, 128})
            for (bool inside : {true, false}) out.emplace_back(&row, Where{offset, inside});
    return out;
}

// Uses the same naming scheme as rowName, so pickup names must also be unique letters-and-digits
// strings.
std::string pickupName(const testing::TestParamInfo<std::tuple<const Pickup*, Where>>& info) {
    const auto& [row, where] = info.param;
    return std::string(row->name) + (where.inside ? "_Inside" : "_OnTheEdge") + "_Offset" + std::to_string(where.offset);
}

// Registered once at program start. ValuesIn copies the returned vector, and the stored pointers
// still refer to the static pickups array.
INSTANTIATE_TEST_SUITE_P(QuestObjects, PickupRow, testing::ValuesIn(combinePickups()), pickupName);

}  // namespace
}  // namespace rulestest
