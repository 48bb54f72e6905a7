/*
 * Holds the tables of pictures drawn over a scene's background once the game's progress reaches
 * set states, and the helpers that read them. Each row names a scene number, a condition and its
 * pictures, and optionally an effect. The draw code tests every row of the current scene each
 * frame, while the loader asks overlayPicturesOf for the scene's distinct files, and that order
 * fixes the slot each picture is loaded into. A picture's position is either written out or read
 * from two numbers ending its file name; both tables are built on first use, and a name without a
 * readable position then throws std::logic_error.
 */
#include "scenes/scene_overlays.h"

#include <cctype>
#include <stdexcept>

#include "scenes/scene_progress.h"

namespace sceneoverlays {

namespace {

Condition always() { return {}; }

// The -1 fills the quest-object member, which holds reads only for QuestObjectAlive.
Condition flag(int number, int value) { return {Condition::Kind::FlagsEqual, {number}, value, -1}; }

// Holds only when every listed flag equals value.
Condition flags(std::initializer_list<int> numbers, int value) {
    return {Condition::Kind::FlagsEqual, numbers, value, -1};
}

Condition flagsNotZero(std::initializer_list<int> numbers) {
    return {Condition::Kind::FlagsNotZero, numbers, 0, -1};
}

Condition questObjectAlive(int object) { return {Condition::Kind::QuestObjectAlive, {}, 0, object}; }

// A picture drawn where its name says.
OverlayPicture pic(const char* file) {
    // Takes x and y from the name, so bricks_376_430.png is drawn at 376, 430. The check runs
    // while the table is built, so a bad name fails on the first use of the table.
    OverlayPicture picture{file};
    if (!positionFromName(picture.file, picture.x, picture.y))
        throw std::logic_error(std::string("overlay picture without a position in its name: ") + file);
    return picture;
}

// For names without a trailing position, such as houseEntranceOpen.jpg; the name is not parsed.
OverlayPicture pic(const char* file, int x, int y) { return {file, x, y}; }

// One cell of a strip drawn where its name says.
OverlayPicture cell(const char* file, int frame) {
    OverlayPicture picture = pic(file);
    // The cell is fixed. The file is cut into cells at load time only when strips lists it, as it
    // does for switch_581_117.png.
    picture.frame = frame;
    return picture;
}

// The cell of a strip chosen by a flag's value.
OverlayPicture cellOfFlag(const char* file, int frameFlag, int x, int y) {
    OverlayPicture picture{file, x, y};
    // frame is left as built, because frameToShow reads the flag instead whenever frameFlag is 0
    // or more.
    picture.frameFlag = frameFlag;
    return picture;
}

// These rows are drawn over the background before the hidden objects and animations; within one
// scene, a later row is drawn over an earlier one.
std::vector<OverlayRow> makeAdditionalRows() {
    // Rows for one flag with different values each pick one state: in scene 18, flag 9 at 1, 2 or
    // 3 shows one, two or three vines. In scene 28 the four cells of numbers.jpg follow flags 23
    // to 26. A row with no pictures, as in scene 57, exists only to draw its effect, and its
    // condition makes it run in every frame of that scene.
    return {
        {0, flag(2, 0), {pic("bricks_376_430.png")}},
        {0, flag(3, 1), {pic("gateopen_837_73.png")}},
        {1, flag(11, 1), {pic("open_box_353_388.jpg")}},
        {3, flag(0, 1), {pic("fragment_1_697x382.png")}},
        {3, flag(1, 1), {pic("fragment_2_703x392.png")}},
        {3, flag(19, 1), {pic("houseEntranceOpen.jpg", 586, 169)}},
        {6, flag(18, 0), {pic("main_hall2_night.jpg", 0, 0)}},
        {6, flag(18, 1), {pic("main_hall2_night.jpg", 0, 0)}},
        {9, flag(42, 1), {pic("diningLocker_917_315.png")}},
        {10, flag(37, 0), {pic("vaza1_346_133.png")}},
        {10, flag(37, 1), {pic("vaza2_391_133.png")}},
        {12, flag(30, 1), {pic("tr_boatshed_600_63.png")}},
        {12, flag(31, 1), {pic("tr_greenhouse_702_122.png")}},
        {12, flag(32, 1), {pic("tr_office_476_79.png")}},
        {12, flag(33, 1), {pic("tr_bedroom2_800_82.png")}},
        {12, flag(34, 1), {pic("tr_373_126.png")}},
        {12, flag(35, 1), {pic("fireplace_open_444_377.png")}},
        {13, flag(4, 1), {pic("a_268_221.png")}},
        {13, flag(5, 1), {pic("b_402_408.png")}},
        {13, flag(6, 1), {pic("c_589_173.png")}},
        {13, flag(7, 1), {pic("d_754_303.png")}},
        {14, flag(28, 1), {pic("secretdoor.jpg", 509, 307)}},
        {15, flag(40, 1), {pic("giveciBackyard.png", 675, 270)}},
        {16, flag(20, 1), {pic("haf1_275_408.png")}},
        {16, flag(21, 1), {pic("half2_285_406.png")}},
        {16, flag(22, 0), {pic("shield_341_403.png")}},
        {18, flag(9, 3), {pic("vines1_626x293.png"), pic("vines2_637x506.png"), pic("vines3_647x435.png")}},
        {18, flag(9, 2), {pic("vines1_626x293.png"), pic("vines2_637x506.png")}},
        {18, flag(9, 1), {pic("vines1_626x293.png")}},
        {19, flag(38, 1), {pic("kitchenLift_928_244.png")}},
        {20, flag(10, 1), {pic("stone_786_341.png")}},
        {22, flag(12, 0), {pic("fuse_set_622_172.png")}},
        {22, flag(13, 0), {pic("bluecut_667_332.png")}},
        {22, flag(14, 0), {pic("red_cut_634_332.png")}},
        {23, flag(15, 1), {pic("panel_open_416_119.jpg")}},
        {23, flag(16, 1), {pic("fusein_500_214.jpg")}},
        {23, flag(29, 1), {pic("disc_288_437.jpg")}},
        {23, flag(54, 1), {pic("open_door_886_398.jpg")}},
        {26, flag(17, 1), {pic("newspaper_a_484_471.jpg")}},
        {26, flag(17, 2), {pic("keyhole_475_187.jpg"), pic("newspaper_a_484_471.jpg")}},
        {26, flag(17, 3), {pic("newspaper_b_484_470.jpg"), pic("keyhole_475_187.jpg")}},
        {28, always(),
         {cellOfFlag("numbers.jpg", 23, 389, 280), cellOfFlag("numbers.jpg", 24, 517, 280),
          cellOfFlag("numbers.jpg", 25, 655, 280), cellOfFlag("numbers.jpg", 26, 781, 280),
          pic("lock_266_69.png")}},
        {28, flag(27, 1), {cell("switch_581_117.png", 0)}},
        {28, flag(27, 2), {cell("switch_581_117.png", 1)}},
        {33, flag(36, 0), {pic("gardenshed_mirrormap_647_296.png")}},
        {34, flag(39, 0), {pic("clapa1_452_406.png"), pic("clapa2_550_408.png"), pic("clapa4_679_409.png")}},
        {34, flag(39, 1), {pic("clapa2_476_408.png"), pic("clapa2_550_408.png"), pic("clapa4_679_409.png")}},
        {34, flag(39, 2), {pic("clapa2_550_408.png"), pic("clapa4_679_409.png")}},
        {34, flag(39, 3), {pic("clapa4_679_409.png")}},
        {34, flag(39, 4), {pic("trapa_590_136.png")}},
        {38, flag(43, 1), {pic("corkscrew_467_280.png")}},
        {39, flag(109, 1), {pic("cave_entranceOpen_1008_280.png")}},
        {41, flag(63, 1), {pic("galeata_ponton_434_415.png")}},
        {42, flag(64, 1), {pic("seagul_474_452.png")}},
        {43, flag(68, 1), {pic("trapa_beci_672_490.png")}},
        {43, flag(69, 1), {pic("lamp_964_40.png")}},
        {43, flag(74, 1), {pic("inel_1002_484.png")}},
        {43, flag(75, 1), {pic("inel_2_1104_485.png")}},
        {43, flag(78, 1), {pic("lamplight.png", 0, 0)}},
        {47, flag(41, 1), {pic("chessboard_546_257.png"), pic("chessQueen_634_143.png")}},
        {48, flag(44, 2), {pic("capac_827_521.png")}},
        {48, flag(45, 1), {pic("apa_307_318.jpg")}},
        {49, flag(44, 2), {pic("canal_deschis_411_120.png")}},
        {49, flag(45, 1), {pic("faucet_maze_619_276.png")}},
        {52, flag(79, 1), {pic("rose_196_397.png")}},
        {52, flag(80, 1), {pic("manerSabie_721_439.png")}},
        {52, flag(81, 1), {pic("lamaSabie_737_466.png")}},
        {52, flagsNotZero({79, 80, 81}), {pic("openGate_497_283.png")}},
        {53, flag(73, 1), {pic("opening_309_396.png")}},
        {54, flag(49, 1), {pic("hose_616_263.png")}},
        {54, flag(50, 1), {pic("wire_623_182.png")}},
        {54, flag(51, 1), {pic("crocodil_724_186.png")}},
        {54, flag(48, 1), {pic("funnel_423_196.png")}},
        {55, flag(82, 1), {pic("planksRiver_620_353.png")}},
        {56, flag(84, 1), {pic("s1_569_442.png")}},
        {56, flag(85, 1), {pic("s2_547_485.png")}},
        {56, flag(86, 1), {pic("s3_591_487.png")}},
        {57, flag(88, 1), {pic("dinamita_hol_779_374.jpg")}},
        {57, flag(88, 2), {pic("afterExplosion.jpg", 0, 0)}},
        {57, always(), {}, OverlayEffect::Explosion},
        {58, flag(91, 1), {pic("capac_sicriu_547_434.jpg")}},
        {59, flag(90, 1), {pic("fence_580_311.jpg")}},
        {60, flag(53, 1), {pic("closeupPicture_508_100.png")}},
        {61, flag(61, 1), {pic("spyglassClean.jpg", 0, 0)}},
        {62, flag(55, 0), {pic("handle_453_139.png")}},
        {63, flag(57, 1), {pic("ruby_left_541_331.png")}},
        {63, flag(58, 1), {pic("ruby_right_666_339.png")}},
        {63, flags({57, 58}, 1), {pic("capac_cutie_538_129.png")}},
        {64, flag(62, 1), {pic("open_clock_360_53.png")}},
        {66, questObjectAlive(45), {pic("galeata_closeup_497_157.png")}},
        {66, flag(71, 1), {pic("scanduri_taiate_475_140.png")}},
        {67, flag(65, 1), {pic("window_key_691_311.png")}},
        {68, flags({76, 77}, 1), {pic("cutie_sabie_423_181.png")}},
        {68, flag(76, 1), {pic("key_left_485_320.png")}},
        {68, flag(77, 1), {pic("key_right_583_299.png")}},
        {68, flag(83, 1), {pic("taietura_cufar_767_287.png")}},
        {70, flag(72, 1), {pic("open_altar_355_376.png")}},
        {71, flag(70, 1), {pic("hole_480_253.png")}},
        {71, flag(70, 2), {pic("hole_480_253.png"), pic("seeds_554_339.png")}},
        {71, flag(70, 3), {pic("hole_480_253.png"), pic("seeds_554_339.png"), pic("hole2_517_308.png")}},
        {72, always(), {pic("spiderWebs.png", 0, 0)}},
        {73, flag(89, 1), {pic("cruce_fier_537_276.png")}},
        {74, flag(87, 1), {pic("dynamite_563_372.png")}},
        {74, flag(87, 2), {pic("sulf_410_154.png"), pic("dynamite_563_372.png")}},
        {74, flag(87, 3), {pic("sulf_410_154.png"), pic("fitil_620_234.png")}},
        {77, flag(92, 1), {pic("cut_glass_471_337.png")}},
        {80, flag(95, 1), {pic("piston_655_465.png")}},
        {80, flag(96, 1), {pic("roata_712_404.png")}},
        {80, flag(97, 1), {pic("torta_250_364.png"), pic("bolovan_766_322.png")}},
        // The water also carries the electric sparks, drawn right after it.
        {80, flag(94, 1), {pic("water_167_476.png")}, OverlayEffect::Sparks},
        {81, flag(108, 1), {pic("gratii_227_253.jpg")}},
        {82, flag(98, 1), {pic("lamp_left_481_95.png")}},
        {82, flag(99, 1), {pic("lamp_right_650_85.png")}},
        {82, flag(100, 1), {pic("sertar_365_315.png")}},
    };
}

// These rows are drawn after the scene animations and before the quest objects and markers.
std::vector<OverlayRow> makeAdditionalLastRows() {
    return {
        {17, always(), {pic("crane_746_18.png")}},
        {17, flag(60, 0), {pic("tree_447_270.png")}},
        {17, always(), {pic("spyglass_546_396.png")}},
        {17, flag(56, 1), {pic("rope_696_17.png")}},
        {17, flag(59, 1), {pic("lever_crane_1041_350.png")}},
        {17, flag(60, 1), {pic("tree_up_439_20.png"), pic("maneta2_1039_351.jpg")}},
        {84, flag(103, 1), {pic("cristale_masinarie.png", 433, 182)}},
        {84, flag(104, 1), {pic("cristale_masinarie_03.png", 837, 179)}},
        {84, flag(105, 1), {pic("cristale_masinarie_13.png", 821, 413)}},
    };
}

// Lists the overlay files that load as strips, with cell width, cell height and cell count; any
// file not listed loads as one picture.
const OverlayStrip strips[] = {
    {"numbers.jpg", 130, 145, 10},        // the digits 0 to 9 of the chest lock
    {"switch_581_117.png", 112, 112, 2},  // the chest switch, two positions
};

// Reads the digits that end at `end` (exclusive) going left; -1 when none.
int numberEndingAt(const std::string& text, size_t end, size_t& start) {
    // Scans left from end over the digits. In bricks_376_430.png, with end at the dot, it reads
    // 430 and leaves start at the 4.
    start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
    // No digits, or more than five, give -1, so stoi never sees an empty or overlong run.
    if (start == end || end - start > 5) return -1;
    return std::stoi(text.substr(start, end - start));
}

}  // namespace

// FlagsEqual and FlagsNotZero need every listed flag to pass, so flags({57, 58}, 1) holds only
// when both flags are 1; an empty list holds.
bool Condition::holds() const {
    switch (kind) {
        case Kind::Always:
            return true;
        case Kind::FlagsEqual:
            for (int f : flags)
                if (sceneprogress::logicFlag(f) != value) return false;
            return true;
        case Kind::FlagsNotZero:
            for (int f : flags)
                if (sceneprogress::logicFlag(f) == 0) return false;
            return true;
        case Kind::QuestObjectAlive:
            return sceneprogress::questObjectAlive(questObject);
    }
    // Reached only for a kind outside the listed ones.
    return false;
}

// When frameFlag is set, the flag's current value is the cell, so flag 23 at 7 shows cell 7 of
// numbers.jpg.
int OverlayPicture::frameToShow() const { return frameFlag >= 0 ? sceneprogress::logicFlag(frameFlag) : frame; }

const std::vector<OverlayRow>& additionalRows() {
    // A function-local static is built once, on the first call; if building it throws, the next
    // call tries again.
    static const std::vector<OverlayRow> rows = makeAdditionalRows();
    return rows;
}

const std::vector<OverlayRow>& additionalLastRows() {
    static const std::vector<OverlayRow> rows = makeAdditionalLastRows();
    return rows;
}

// The pointer aims into the static strips array and stays valid; null means the file loads as a
// single picture.
const OverlayStrip* overlayStrip(const std::string& file) {
    for (const OverlayStrip& strip : strips)
        if (file == strip.file) return &strip;
    return nullptr;
}

// Collects the files of both tables, additional rows first and in row order, keeping the first
// copy of each name. Scene 34 gives five files: clapa1_452_406.png, clapa2_550_408.png,
// clapa4_679_409.png, clapa2_476_408.png and trapa_590_136.png.
std::vector<std::string> overlayPicturesOf(int scene) {
    std::vector<std::string> files;
    for (const auto* rows : {&additionalRows(), &additionalLastRows()})
        for (const OverlayRow& row : *rows) {
            if (row.scene != scene) continue;
            for (const OverlayPicture& picture : row.pictures) {
                bool known = false;
                for (const std::string& file : files) known = known || file == picture.file;
                if (!known) files.push_back(picture.file);
            }
        }
    return files;
}

// The y digits end at the extension's dot and must follow '_' or 'x', while the x digits must
// follow '_'. So fragment_1_697x382.png gives 697, 382 and inel_2_1104_485.png gives 1104, 485,
// but houseEntranceOpen.jpg has no digits and gives false.
bool positionFromName(const std::string& file, int& x, int& y) {
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos) return false;
    size_t yStart = 0, xStart = 0;
    const int yValue = numberEndingAt(file, dot, yStart);
    // yStart is tested against 0 before yStart - 1 is read, so a name that begins with its digits
    // never indexes before the string.
    if (yValue < 0 || yStart == 0 || (file[yStart - 1] != '_' && file[yStart - 1] != 'x')) return false;
    const int xValue = numberEndingAt(file, yStart - 1, xStart);
    if (xValue < 0 || xStart == 0 || file[xStart - 1] != '_') return false;
    // x and y are written only on success.
    x = xValue;
    y = yValue;
    return true;
}

}  // namespace sceneoverlays
