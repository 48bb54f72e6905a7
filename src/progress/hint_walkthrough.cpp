// The walkthrough: one row per step, in the order of play. The comment names the
// object the step is about and the event that marks the step done.

#include "progress/hint_walkthrough.h"

#include "progress/game_logic.h"
#include "progress/table_access.h"

// step, place name, object (-1 none), scene, position in the scene
const std::array<HintStepRow, 172> hintWalkthrough = {{
    {  0, "Car",                       0,  1,  929, 489},  // "Chisel"; pass 0 of scene 2 completed
    {  1, "Front Gate",               -1,  0,  415, 460},  // object 0 used in scene 0
    {  2, "Front Gate",                8,  0,  415, 460},  // "Metal Ring"; object 8 taken
    {  3, "Front Gate",               -1,  0,  792, 394},  // minigame 2 solved
    {  4, "Gardenshed",                2,  4,  537, 403},  // "Hammer"; pass 0 of scene 5 completed
    {  5, "Gardenshed",                1,  4,  883, 206},  // "Stone"; object 1 taken
    {  6, "Front Door",               -1,  3,  735, 405},  // object 1 used in scene 3
    {  7, "Front Door",               -1,  3,  735, 405},  // object 2 used in scene 3
    {  8, "Front Door",               -1,  3,  604, 191},  // minigame 0 solved
    {  9, "Front Door",               -1,  3,  604, 210},  // first entry into scene 6
    { 10, "Gardenshed Extension",     13, 23,  654, 459},  // "Pliers"; object 13 taken
    { 11, "Road",                     -1,  1,  374, 419},  // action in scene 1
    { 12, "Road Fusebox",             -1, 22,  701, 410},  // object 13 used in scene 22
    { 13, "Road Fusebox",             14, 22,  701, 380},  // "Fuse"; object 14 taken
    { 14, "Gardenshed Extension",     -1, 23,  528, 256},  // minigame 5 solved
    { 15, "Living Room",              -1, 11,  909, 520},  // quest object 9 picked up
    { 16, "Front Gate",               15,  0, 1126, 598},  // "Old Newspaper"; object 15 taken
    { 17, "Second Floor",             -1, 26,  575, 517},  // object 15 used in scene 26
    { 18, "Second Floor",             -1, 26,  479, 192},  // action in scene 26
    { 19, "Second Floor",             16, 26,  577, 537},  // "Gold Key"; object 16 taken
    { 20, "Second Floor",             -1, 26,  627, 229},  // object 16 used in scene 26
    { 21, "Red Bedroom",              19, 27, 1007, 242},  // "Knob"; object 19 taken
    { 22, "Outside Chest",            -1, 28,  653, 300},  // action in scene 28
    { 23, "Kitchen",                  10, 19,  376, 379},  // "Axe"; pass 0 of scene 21 completed
    { 24, "Right Corridor",           -1,  7,  413, 203},  // object 12 used in scene 7
    { 25, "Greenhouse Entrance",      -1, 18,  725, 496},  // object 10 used in scene 18
    { 26, "Kitchen",                  11, 19,  376, 379},  // "Knife"; pass 1 of scene 21 completed
    { 27, "Left Corridor",            -1,  8,  519, 268},  // entry into scene 13 while objective 2 is active
    { 28, "Greenhouse",               -1, 20,  809, 359},  // object 11 used in scene 20
    { 29, "Greenhouse",                7, 20,  809, 359},  // "Gearwheel Green"; object 7 taken
    { 30, "Second Floor",             44, 60,  625, 283},  // "Medallion"; object 44 taken
    { 31, "Kitchen",                   4, 19,  614,  52},  // "Gearwheel Kitchen"; object 4 taken
    { 32, "Dinning Room",              6,  9,  408, 257},  // "Gearwheel Dining"; object 6 taken
    { 33, "Gardenshed Extension",     -1, 23,  974, 417},  // object 44 used in scene 23
    { 34, "Gardenshed Extension",     45, 23,  968, 493},  // "Door Handle"; object 45 taken
    { 35, "Second Floor",             -1, 62,  477, 192},  // object 45 used in scene 62
    { 36, "Blue Bedroom",             49, 36,  275, 412},  // "Lever"; pass 0 of scene 65 completed
    { 37, "Front Door",                3,  3,  767, 245},  // "Rope"; object 3 taken
    { 38, "Beach Stairs",             -1, 17,  785, 389},  // object 3 used in scene 17
    { 39, "Beach Stairs",             -1, 17, 1051, 431},  // object 49 used in scene 17
    { 40, "Beach Stairs",             -1, 17, 1051, 431},  // action in scene 17
    { 41, "Beach",                    18, 24,  257, 358},  // "Blazon Piece"; object 18 taken
    { 42, "Greenhouse Entrance",      17, 18,  424, 496},  // "Blazon Piece"; object 17 taken
    { 43, "Maze Entrance",            -1, 16,  292, 441},  // action in scene 16
    { 44, "Maze Entrance",             5, 16,  351, 440},  // "Gearwheel Maze"; object 5 taken
    { 45, "Office Door Mechanism",    -1, 13,  640, 300},  // action in scene 13
    { 46, "Lab Table",                48, 50,  838, 446},  // "Ruby"; object 48 taken
    { 47, "Dinning Room Past",        47, 10,  680, 108},  // "Ruby"; object 47 taken
    { 48, "Bedroom 2 Table",          -1, 63,  623, 380},  // object 47 used in scene 63
    { 49, "Bedroom 2 Table",           9, 63,  623, 281},  // "Strange Writings"; object 9 taken
    { 50, "Office",                   -1, 14,  568, 369},  // minigame 1 solved
    { 51, "Library",                  -1, 37,  489, 514},  // quest object 22 picked up
    { 52, "Library Desk",             29, 46,  712, 470},  // "Piano Key"; object 29 taken
    { 53, "Library Desk",             46, 46,  722, 230},  // "Metalic Piece"; object 46 taken
    { 54, "Kitchen",                  -1, 19, 1068, 348},  // minigame 3 solved
    { 55, "Kitchen",                  30, 19,  971, 331},  // "Piano Key"; object 30 taken
    { 56, "Gardensheed Extension",    27, 23,  998, 112},  // "Piano Key"; object 27 taken
    { 57, "Dinning Room Past",        28, 10,  368, 183},  // "Piano Key"; object 28 taken
    { 58, "Piano",                    -1, 34,  612, 444},  // action in scene 34
    { 59, "Piano",                    -1, 34,  695, 234},  // quest object 29 picked up
    { 60, "Office",                   22, 14,  999, 378},  // "Office Trophy"; object 22 taken
    { 61, "Gardensheed",              25,  4,  537, 403},  // "Gardensheed Trophy"; pass 1 of scene 5 completed
    { 62, "Bedroom 2 Past",           24, 36,  925, 200},  // "Bedroom Trophy"; object 24 taken
    { 63, "Greenhouse",               21, 20,  607, 441},  // "Greenhouse Trophy"; pass 0 of scene 32 completed
    { 64, "Boathsed",                 20, 30,  398, 348},  // "Boat Trophy"; pass 0 of scene 31 completed
    { 65, "Fireplace",                -1, 12,  632, 195},  // action in scene 12
    { 66, "Fireplace",                -1, 12,  635, 426},  // quest object 23 picked up
    { 67, "Fireplace",                -1, 12, 1061, 142},  // quest object 18 picked up
    { 68, "Bedroom 1",                23, 27,  768, 567},  // "Vinyl Disk"; pass 0 of scene 29 completed
    { 69, "Gardensheed Extension",    -1, 23,  352, 442},  // object 23 used in scene 23
    { 70, "Gardensheed Extension",    -1, 23,  456, 467},  // quest object 20 picked up
    { 71, "Bedroom 2 desk past",      26, 40,  613, 391},  // "Tweezers"; object 26 taken
    { 72, "Gardensheed Mirror",       -1, 33,  624, 310},  // object 26 used in scene 33
    { 73, "Beach Stairs",             -1, 17,  915, 328},  // quest object 19 picked up
    { 74, "Cave Entrance",            31, 39,  595, 547},  // "Rock"; object 31 taken
    { 75, "Backyard",                 -1, 15,  800, 350},  // object 31 used in scene 15
    { 76, "Backyard",                 -1, 15,  724, 487},  // quest object 32 picked up
    { 77, "Boatshed",                 -1, 30,  509, 185},  // quest object 30 picked up
    { 78, "Boatshed",                 32, 30,  231, 436},  // "Chess Piece"; object 32 taken
    { 79, "Chessboard",               -1, 47,  657, 203},  // object 32 used in scene 47
    { 80, "Chessboard",               33, 47,  627, 310},  // "Small Key"; object 33 taken
    { 81, "Dinning Room Present",     -1,  9,  997, 445},  // object 33 used in scene 9
    { 82, "Dinning Room Present",     34,  9,  973, 491},  // "Corkscrew"; object 34 taken
    { 83, "Library",                  -1, 38,  517, 298},  // object 34 used in scene 38
    { 84, "Library",                  -1, 38,  605, 313},  // quest object 36 picked up
    { 85, "Center Maze",              -1, 48,  960, 552},  // first entry into scene 49
    { 86, "Car",                      35,  1,  929, 489},  // "Crowbar"; pass 1 of scene 2 completed
    { 87, "Sewer",                    -1, 49,  640, 350},  // object 35 used in scene 49
    { 88, "Sewer",                    38, 49,  656, 420},  // "Blue Crystal"; object 38 taken
    { 89, "Sewer",                    -1, 49,  655, 286},  // quest object 73 picked up
    { 90, "Greenhouse",               37, 20,  581, 422},  // "Faucet"; pass 1 of scene 32 completed
    { 91, "Sewer",                    -1, 49,  631, 322},  // object 37 used in scene 49
    { 92, "Maze Center",              36, 48,  627, 479},  // "Capsule"; object 36 taken
    { 93, "Lab Table",                -1, 50,  285, 461},  // minigame 7 solved
    { 94, "Bedroom 2",                50, 36,  285, 461},  // "Handkerchief"; pass 1 of scene 65 completed
    { 95, "Spyglass",                 -1, 61,  636, 336},  // object 50 used in scene 61
    { 96, "Boatshed",                 -1, 30,  687, 467},  // action in scene 54
    { 97, "Boatshed",                 39, 30,  411, 355},  // "Jerrycan"; pass 1 of scene 31 completed
    { 98, "Greenhouse",               42, 20,  577, 419},  // "Wire"; pass 2 of scene 32 completed
    { 99, "Kitchen",                  40, 19,  352, 365},  // "Funnel"; pass 2 of scene 21 completed
    {100, "Bedroom 2 Past",           51, 36,  279, 473},  // "Tiny Key"; pass 2 of scene 65 completed
    {101, "Clock",                    43, 64,  626, 386},  // "Aligator Clip"; object 43 taken
    {102, "Bedroom 1",                41, 27,  770, 558},  // "Hose"; pass 1 of scene 29 completed
    {103, "Boat Engine",              -1, 54,  654, 328},  // object 39 used in scene 54
    {104, "Boatshed",                 -1, 30,  859, 223},  // entry into scene 41 while objective 10 is active
    {105, "Boat",                     56, 41,  268, 356},  // "Fishing Rod"; pass 0 of scene 45 completed
    {106, "Pontoon",                  52, 66,  635, 288},  // "Fish"; object 52 taken
    {107, "Outside Hut",              -1, 42,  532, 475},  // object 52 used in scene 42
    {108, "Outside Hut",              55, 42,  532, 475},  // "Saphire"; object 55 taken
    {109, "Hut Window",               54, 67,  690, 333},  // "Hut Key"; object 56 used in scene 67
    {110, "Outside Hut",              -1, 42,  939, 323},  // object 54 used in scene 42
    {111, "Inside Hut",               63, 43,  445, 554},  // "Pickaxe"; object 63 taken
    {112, "Inside Hut",               60, 43,  568, 381},  // "Trowel"; pass 0 of scene 44 completed
    {113, "Chapel",                   -1, 53,  334, 478},  // object 63 used in scene 53
    {114, "Chapel Interior",          65, 70,  938, 379},  // "Seeds"; object 65 taken
    {115, "Chapel Flowers",           61, 71,  576, 359},  // "Ring Handle"; object 61 taken
    {116, "Chapel Flowers",           -1, 71,  576, 359},  // object 60 used in scene 71
    {117, "Pontoon",                  53, 66,  635, 288},  // "Bucket"; object 53 taken
    {118, "Chapel",                   -1, 53,  960, 515},  // object 53 used in scene 53
    {119, "Chapel Flowers",           74, 71,  576, 359},  // "Rose"; object 74 taken
    {120, "Chapel Interior",          -1, 70,  627, 342},  // minigame 9 solved
    {121, "Inside Hut",               -1, 43, 1063, 489},  // action in scene 43
    {122, "Chapel Interior",          68, 70,  276, 477},  // "Scissors"; pass 0 of scene 72 completed
    {123, "Chapel Interior",          69, 70,  408, 409},  // "Small Key"; object 69 taken
    {124, "Y Path",                   71, 69,  634, 209},  // "Small Key"; object 71 taken
    {125, "Hut Chest",                72, 68,  539, 299},  // "Sword Handle"; object 72 taken
    {126, "Hut Chest",                75, 68,  799, 306},  // "Saphire"; object 75 taken
    {127, "Inside Hut",               57, 43,  779, 378},  // "Gas Lamp"; object 57 taken
    {128, "Chapel Interior",          64, 70,  953, 442},  // "Matches"; object 64 taken
    {129, "Inside Hut",               -1, 43,  974,  93},  // action in scene 43
    {130, "Inside Hut",               73, 43,  747,  87},  // "Blade"; object 73 taken
    {131, "Cemetery Entrance",        -1, 52,  743, 519},  // object 73 used in scene 52
    {132, "Cemetery Entrance",        -1, 52,  743, 459},  // object 72 used in scene 52
    {133, "Cemetery Entrance",        -1, 52,  221, 446},  // object 74 used in scene 52
    {134, "Inside Hut",               58, 43,  732, 567},  // "Saw"; object 58 taken
    {135, "Pontoon",                  67, 66,  635, 288},  // "Boards"; object 58 used in scene 66
    {136, "Y Path",                   59, 69,  804, 208},  // "Saphire"; object 59 taken
    {137, "River",                    -1, 55,  636, 433},  // object 67 used in scene 55
    {138, "Catacombs Entrance",       -1, 56,  583, 488},  // action in scene 56
    {139, "Catacombs Sewer",          -1, 73,  721, 304},  // quest object 63 picked up
    {140, "Chapel Interior",          66, 70,  980, 317},  // "Sulf"; object 66 taken
    {141, "Chapel Interior",          76, 70,  269, 484},  // "Fuse"; pass 1 of scene 72 completed
    {142, "Inside Hut",               77, 43,  568, 381},  // "Baton"; pass 1 of scene 44 completed
    {143, "Boat",                     80, 41,  263, 360},  // "Magnet"; pass 1 of scene 45 completed
    {144, "Hut Table",                78, 74,  627, 376},  // "Dynamite"; object 78 taken
    {145, "Catacombs Hall",           -1, 57,  799, 414},  // action in scene 57
    {146, "Catacombs Sewer",          79, 73,  568, 315},  // "Cross"; object 80 used in scene 73
    {147, "Catacombs Room 2",         -1, 59,  507, 345},  // minigame 10 solved
    {148, "Catacombs Room 2",         83, 59,  699, 398},  // "Runes"; pass 0 of scene 75 completed
    {149, "Catacombs Room 1",         -1, 58,  616, 364},  // minigame 11 solved
    {150, "Tomb",                     81, 76,  750, 333},  // "Pink Crystal"; object 81 taken
    {151, "Tomb",                     82, 76,  546, 331},  // "Diamond Ring"; object 82 taken
    {152, "Library",                  84, 77,  541, 397},  // "Sea Horse"; object 84 taken
    {153, "Cave Entrance",            -1, 39, 1006, 570},  // minigame 6 solved
    {154, "Cave",                     87, 79,  936, 262},  // "Metallic Wheel"; pass 0 of scene 78 completed
    {155, "Cave",                     -1, 79,  627, 491},  // first entry into scene 80
    {156, "Gardenshed",               89,  4,  504, 472},  // "Piston"; pass 2 of scene 5 completed
    {157, "Cave Tunnel 1",            -1, 80,  744, 477},  // action in scene 80
    {158, "Cave Tunnel 2",            -1, 81,  918, 463},  // minigame 12 solved
    {159, "Seif",                     94, 83,  804, 215},  // "Green Crystal"; object 94 taken
    {160, "Seif",                     93, 83,  764, 392},  // "Acid Recipe"; object 93 taken
    {161, "Sertare",                  -1, 82,  643, 428},  // first entry into scene 82
    {162, "Bedroom 1",                85, 27,  767, 561},  // "Electric Lamp"; pass 2 of scene 29 completed
    {163, "Bedroom 2",                86, 36,  250, 468},  // "Electric Lamp"; pass 3 of scene 65 completed
    {164, "Boatshed",                 88, 30,  418, 363},  // "Torch"; pass 2 of scene 31 completed
    {165, "Cave Tunnel 1",            -1, 80,  259, 384},  // object 88 used in scene 80
    {166, "Cave Tunnel 1",            90, 80,  805, 373},  // "Chemical"; object 90 taken
    {167, "Sertare",                  -1, 82,  645, 173},  // action in scene 82
    {168, "Sertare",                  92, 82,  800, 365},  // "Chemical"; object 92 taken
    {169, "Sertare",                  91, 82,  700, 365},  // "Chemical"; object 91 taken
    {170, "Laboratory",               -1, 50,  645, 333},  // minigame 13 solved
    {171, "Cave Tunnel 2",            -1, 81,  262, 355},  // object 95 used in scene 81
}};

// Objects whose pick-up completes a step. Rewards of hidden-object scenes and
// objects whose step completes through another event are not here.
const std::array<HintObjectStep, 60> hintStepOfTakenObject = {{
    {1, 5},    {3, 37},   {4, 31},   {5, 44},   {6, 32},   {7, 29},
    {8, 2},    {9, 49},   {13, 10},  {14, 13},  {15, 16},  {16, 19},
    {17, 42},  {18, 41},  {19, 21},  {22, 60},  {24, 62},  {26, 71},
    {27, 56},  {28, 57},  {29, 52},  {30, 55},  {31, 74},  {32, 78},
    {33, 80},  {34, 82},  {36, 92},  {38, 88},  {43, 101}, {44, 30},
    {45, 34},  {46, 53},  {47, 47},  {48, 46},  {52, 106}, {53, 117},
    {55, 108}, {57, 127}, {58, 134}, {59, 136}, {61, 115}, {63, 111},
    {64, 128}, {65, 114}, {66, 140}, {69, 123}, {71, 124}, {72, 125},
    {73, 130}, {74, 119}, {75, 126}, {78, 144}, {81, 150}, {82, 151},
    {84, 152}, {90, 166}, {91, 169}, {92, 168}, {93, 160}, {94, 159},
}};

void TGameLogic::newHintSystem() {
    hintSystemId = 0;
    numberOfLogicHints = static_cast<int>(hintWalkthrough.size());
    logicHint.assign(hintWalkthrough.size(), THintSystem());
    for (const HintStepRow& row : hintWalkthrough) {
        THintSystem& step = logicHint[row.step];
        step.status = 0;
        step.objectId = row.objectId;
        step.sceneLocationId = row.sceneLocationId;
        step.sceneLocationName = row.sceneLocationName;
        step.screenPosX = row.screenPosX;
        step.screenPosY = row.screenPosY;
    }
}

void TGameLogic::updateTheHintSystem(int objectId) {
    for (const HintObjectStep& pair : hintStepOfTakenObject) {
        if (pair.objectId == objectId) {
            markHintDone(pair.step);
            return;
        }
    }
}

void TGameLogic::repairAfterLoad() {
    // The magnet step always points at the boat, whatever the file held.
    constexpr int magnetStep = 143;
    if (THintSystem* step = rowAt(logicHint, numberOfLogicHints, magnetStep))
        step->sceneLocationId = hintWalkthrough[magnetStep].sceneLocationId;
}
