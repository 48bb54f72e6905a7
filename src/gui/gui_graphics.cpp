// Every picture of the interface, loaded once per game start, with the HUD hit
// rectangles and the map locations.
#include <array>
#include <string_view>

#include "gui/gui.h"
#include "gui/gui_pictures.h"
#include "platform/platform.h"
#include "platform/text_mark.h"

namespace {

using platform::ImagePtr;

// The inventory pictures by object id. Several objects share a picture.
constexpr std::array<std::string_view, TGui::numberOfInventoryPictures> inventoryFiles{
    "chiesel.png", "stone.png", "hammer.png", "rope.png", "gearwheel1.png", "gearwheel2.png",
    "gearwheel3.png", "gearwheel4.png", "metalring.png", "symbols.png", "axe.png", "knife.png",
    "rustyKey.png", "plier.png", "fuse.png", "newspaper.png", "goldKey.png", "stoneleft.png",
    "stoneright.png", "knob.png", "trophyboat.png", "trophygreenhouse.png", "trophyoffice.png", "vinylDisk.png",
    "trophybedroom.png", "trophygardenshed.png", "tweezers.png", "key1.png", "key2.png", "key3.png",
    "key4.png", "rock.png", "queen.png", "smallKey.png", "corkScrew.png", "crowbar.png",
    "capsule.png", "faucet.png", "crystalBlue.png", "jerrycan.png", "funnel.png", "hose.png",
    "wire.png", "aligatorClip.png", "medallionHammer.png", "handle.png", "metalicPiece.png", "rubyRight.png",
    "rubyLeft.png", "craneLever.png", "handkerchief.png", "tinyKey.png", "fish.png", "bucket.png",
    "hutKey.png", "saphire1.png", "fishingRod.png", "gasLamp.png", "saw.png", "saphire1.png",
    "trowel.png", "ringHandle.png", "ringHandle.png", "pickaxe.png", "matches.png", "seeds.png",
    "sulf.png", "boards.png", "scissors.png", "chestKey.png", "waterBucket.png", "chestKey.png",
    "swordHandle.png", "blade.png", "rose.png", "saphire1.png", "fitil.png", "dynamite.png",
    "dynamite2.png", "cross.png", "magnet.png", "crystalPink.png", "diamondRing.png", "runes.png",
    "seahorse.png", "electricLamp.png", "electricLamp.png", "metallicWheel.png", "torch.png", "piston.png",
    "yellow.png", "red.png", "blue.png", "acid.png", "crystalGreen.png", "acidPotion.png"};

// The last sixteen are named with a capital letter; the archive lookup ignores case.
constexpr int firstCapitalisedInventoryPicture = 80;

constexpr std::array<std::string_view, TGui::numberOfTutorials> tutorialFiles{
    "menu_53_593.png", "journal_24_483.png", "map_95_477.png", "inventory_486_485.png",
    "items.png",       "hint_420_459.png",   "skip_524_459.png", "time_524_459.png"};

// Resolves the name through guiPicture and loads it with the given flags; every single-frame GUI
// picture below goes through here or through seldomShown.
ImagePtr picture(const std::string& name, int flags) { return platform::loadImage(guiPicture(name), flags); }

// Shown only on the player's request or at a click (the journal, the map, the
// in-game menu, an object taken): it holds no colours in memory until drawn.
ImagePtr seldomShown(const std::string& name, int flags) {
    // The guard is a local, so it lives only until this function returns and covers exactly the
    // one load made by picture().
    platform::LoadingSeldomShown later;
    return picture(name, flags);
}

// Loads `count` cells of cellW by cellH, starting at frame 0, always with the default flags.
ImagePtr strip(const std::string& name, int cellW, int cellH, int count) {
    return platform::loadAnimImage(guiPicture(name), cellW, cellH, 0, count, defaultImageFlags);
}

// id indexes the table directly, so it must lie in 0..numberOfInventoryPictures-1; the loop in
// loadGraphics passes exactly that range.
std::string inventoryUrl(int id) {
    const std::string file(inventoryFiles[static_cast<size_t>(id)]);
    // Ids from 80 on bypass guiPicture and get a full archive address built here. For example, id
    // 80 ("magnet.png") becomes "zip::Graphics.zip//Graphics/gui/inventory/magnet.png", while id
    // 79 ("cross.png") goes through guiPicture("inventory/cross.png").
    if (id >= firstCapitalisedInventoryPicture) return "zip::Graphics.zip//Graphics/gui/inventory/" + file;
    return guiPicture("inventory/" + file);
}

}  // namespace

// A function-local static, built on the first call and returned by reference. Entry i is paired
// with mapIcon[i] at the end of loadGraphics, so the order of entries fixes which icon carries
// which name, position and scene id.
const std::array<MapPlace, 7>& mapPlaces() {
    static const std::array<MapPlace, 7> places{{
        {N_("Ruins"), 705, 143, 56},
        {N_("Y Cross"), 663, 350, 51},
        {N_("Island Beach"), 643, 455, 41},
        {N_("Boatshed"), 490, 123, 30},
        {N_("House"), 714, 482, 3},
        {N_("Backyard"), 644, 375, 15},
        {N_("Gate"), 593, 560, 0},
    }};
    return places;
}

// Fills every picture member and hit rectangle that the draw and press routines of the other GUI
// files read, so it must run before any of them.
void TGui::loadGraphics() {
    const int D = defaultImageFlags, P = plainImageFlags;

    imageCursor = picture("cursor.png", D);
    imageNav0 = picture("navup.png", D);
    imageNav1 = picture("navright.png", D);
    imageNav2 = picture("navdown.png", D);
    imageNav3 = picture("navleft.png", D);
    imageNavAction = picture("navaction.png", D);
    imageNavGrab = picture("navgrab.png", D);
    imageNavObserve = picture("navobserve.png", D);
    imageCursorSpark = strip("cursorspark.png", 64, 64, 14);
    // This is a separate image from imageCursor. It is the one handed to the scene's hidden-object
    // click test in pressInPlay.
    cursorImage = platform::loadImage("zip::graphics.zip//graphics/cursor.bmp", D);

    {
        // The braces limit the guard to this one animation. The journal glow loaded next stays
        // outside it.
        platform::LoadingSeldomShown later;  // at a click on the crystal
        guiAnimationHint.Load("fxHint.png", 128, 128, 31);
    }
    guiAnimationJournal1.Load("fxJournal.png", 128, 128, 44);  // may glow as a scene is entered
    {
        platform::LoadingSeldomShown later;  // at a click: a hint, or a puff of the scene's rules
        guiAnimationSpoof.Load("spoof.png", 128, 128, 14);
    }
    // particle1 is the image drawn once per live particle of the journal trail in
    // drawJournalSignal.
    particle1 = picture("p_smoke.png", D);
    platform::midHandleImage(particle1);
    imageHintSmoke = picture("smoke.png", D);
    platform::midHandleImage(imageHintSmoke);

    imageMenuAndHint = picture("hud_109_585.png", D);
    imageInventoryBoard = picture("inventoryBoard235_606.png", D);
    // Inventory pictures and slots use the plain flags, the HUD frames the default ones.
    imageInventorySlots = picture("slots_362x673.png", P);
    {
        // A single guard spans all the inventory loads in the loop.
        platform::LoadingSeldomShown later;
        // The array index equals the object id; drawInventoryBar picks a picture by object.id and
        // skips ids outside this range.
        for (int id = 0; id < numberOfInventoryPictures; ++id)
            imageInventoryObject[static_cast<size_t>(id)] = platform::loadImage(inventoryUrl(id), P);
    }
    imageBusola = strip("busola.png", 93, 99, 54);
    imageJournal = strip("journal.png", 123, 122, 10);
    imageButtonSkip = picture("skip_1057_735.png", D);
    imageButtonTime = picture("time_1057_735.png", D);
    imageMinigameButtons = picture("minigame.png", D);
    imageMinigameBack = picture("puzzle_back_485_594.png", D);
    imageMinigameReset = picture("reset_over_61_103.png", D);
    imageMinigameHint = picture("hint_over_61_42.png", D);
    imageLeftArrow = picture("leftArrow.png", P);
    imageRightArrow = picture("rightArrow.png", P);
    imageLeftArrowMouseOver = picture("leftArrowMouseOver.png", P);
    imageRightArrowMouseOver = picture("rightArrowMouseOver.png", P);
    imageBlueCrystalSpin = strip("bluespin.png", 49, 77, 16);
    imageYellowCrystalSpin = strip("yellowspin.png", 49, 77, 16);
    imageMagentaCrystalSpin = strip("magentaspin.png", 49, 77, 16);
    animBlueCrystalFill = strip("bluefill.png", 49, 77, 6);
    animYellowCrystalFill = strip("yellowfill.png", 49, 77, 6);
    imageMenuAnimation = strip("menuanimation.png", 83, 22, 30);
    imageHintAnimation = strip("hintanimation.png", 62, 22, 30);
    imageSkipAnimation = strip("skipanimation.png", 62, 22, 30);
    imageTimeAnimation = strip("timeanimation.png", 62, 22, 30);
    imageTooltip = picture("tooltip_inventory.png", D);

    imageJournalBig = seldomShown("jurnal.png", P);
    // Index i holds page i+1, and the first six pages are JPEG. For example, i=5 loads
    // "journal/page6.jpg" and i=6 loads "journal/page7.png". drawJournal pairs imageJournalPage[i]
    // with logicJournal[i].
    for (int i = 0; i < 16; ++i) {
        const std::string extension = i < 6 ? ".jpg" : ".png";
        imageJournalPage[static_cast<size_t>(i)] = seldomShown("journal/page" + std::to_string(i + 1) + extension, P);
    }
    // Piece k (file maze k+1) is drawn at mazePieces[k] when journalMazeItem[k] is 1.
    for (int i = 0; i < 9; ++i)
        imageJournalPageMaze[static_cast<size_t>(i)] = seldomShown("journal/maze" + std::to_string(i + 1) + ".png", P);
    // Character files are numbered from 0, unlike the pages, and are chosen by a journal page's
    // character field.
    for (int i = 0; i < 4; ++i)
        imageJournalCharacter[static_cast<size_t>(i)] = seldomShown("journal/" + std::to_string(i) + ".png", P);

    imageMap1UI = seldomShown("map_1.png", D);
    imageMap2UI = seldomShown("map_2.png", D);
    {
        platform::LoadingSeldomShown later;
        // Seven cells of 124 by 124 in a strip, loaded inside its own guard. Calling strip() here
        // would give the same flags but would leave the load outside the guard.
        imageMapIcon = platform::loadAnimImage(guiPicture("thumbs_map_1_03.png"), 124, 124, 0, 7, D);
    }
    imageMapClose = seldomShown("closeMap.png", D);

    imageMsgItemFound = seldomShown("object_found_dialog_471_226.png", P);
    blackLabel = picture("blacklabel.png", D);
    imageDialog = picture("storyBox.png", D);
    // The four dialog character pictures are loaded eagerly, not as seldom shown.
    for (int k = 0; k < 4; ++k) imageDialogChar[static_cast<size_t>(k)] = picture("char" + std::to_string(k) + ".png", D);

    imageMenuInGame = seldomShown("ingamemenu.png", P);
    imageMouseOverResume = seldomShown("resume_579_208.png", P);
    imageMouseOverMainMenu = seldomShown("mainmenu_579_429.png", P);
    imageMouseOverYes = seldomShown("yes_482_437.png", P);
    imageMouseOverNo = seldomShown("no_675_437.png", P);
    imageMenuInGameExit = seldomShown("quit_418_218.png", P);
    imageMenuInGameExitHo = seldomShown("quit_minigame_418_218.png", P);
    imageMenuBulina = seldomShown("bulina.png", P);

    // Reset on every load, so a new game starts again from the first tutorial.
    numberOfTutorial = numberOfTutorials;
    currentTutorial = 0;
    // tutorialFiles has numberOfTutorials entries by its type, so this loop fills the whole
    // imageTutorialBox array.
    for (size_t i = 0; i < tutorialFiles.size(); ++i)
        imageTutorialBox[i] = picture("tutorial/" + std::string(tutorialFiles[i]), P);

    // These rectangles are in layout coordinates. Hit tests such as addInventoryTargets subtract
    // screenOffsetX from X, and the arrow rectangles match where drawInventoryBar draws the arrows
    // (292/931, 679).
    rectButtonMap.Create(210, 619, 74, 87);
    rectButtonJournal.Create(129, 631, 66, 92);
    rectButtonMenu.Create(146, 732, 128, 31);
    rectButtonHint.Create(1032, 732, 99, 31);
    rectCrystal.Create(1036, 643, 85, 81);
    rectJournalClose.Create(1061, 87, 55, 62);
    rectLeftArrow.Create(292, 679, 61, 79);
    rectRightArrow.Create(931, 679, 61, 79);

    // Bounded by both sizes, so a mismatch leaves extra places or icons untouched rather than
    // overrunning. Each icon gets a 33 by 33 area at its place's position.
    for (size_t i = 0; i < mapPlaces().size() && i < mapIcon.size(); ++i) {
        const MapPlace& place = mapPlaces()[i];
        mapIcon[i].Create(place.name, place.x, place.y, 33, 33, place.sceneId);
    }
}
