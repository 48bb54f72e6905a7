#pragma once
// The in-game interface: everything drawn over a scene or a minigame during play
// (HUD, inventory bar, cursors, click spark, remark label, message and tutorial
// boxes, and the map, journal, dialogue and in-game menu overlays), and the
// routing of mouse presses in scenes. One TGui lives from one game start to the
// next; nothing of it is saved.

#include <array>
#include <string>
#include <vector>

#include "core/gui_types.h"
#include "platform/image.h"
#include "platform/platform.h"
#include "platform/text_mark.h"
#include "scenes/frame_containers.h"
#include "scenes/particle_trail.h"

class TScene;
class TGameSounds;

// What the remark label says where the game itself speaks (the scenes' own
// remarks come from their files).
namespace remark {
inline const std::string cannotGoThere = N_("I cannot go there yet.");
inline const std::string missingItemFirst = N_("I should find the missing item first.");
inline const std::string tooDark = N_("I can't see a thing. Must find a way to turn the lights on.");
}  // namespace remark

// The box that says a save failed, and the line at the top that says so on arrival.
namespace saveFailed {
inline const std::string title = N_("The game could not be saved:");
inline const std::string advice = N_("Your progress is still here. Make room, then leave again.");
inline const std::string ok = N_("OK");
inline const std::string notice = N_("The game could not be saved: %s.");
}  // namespace saveFailed

// The places of the map: their names and where the map shows them.
struct MapPlace {
    const char* name;
    int x, y;
    int sceneId;
};
const std::array<MapPlace, 7>& mapPlaces();

// One location of the map: a hit rectangle and the scene it leads to.
class TMapIcon {
public:
    std::string Name;
    TRect Rect;
    platform::ImagePtr Image;  // never set: thumbnails come from imageMapIcon
    int SceneID = 0;

    void Create(const std::string& name, int x, int y, int width, int height, int sceneId) {
        Name = name;
        Rect.Create(x, y, width, height);
        SceneID = sceneId;
    }
};

// One smoke puff around the destination hint picture.
class TSpoofHintAnimation {
public:
    int posX = 0;
    int posY = 0;
    int rotation = 0;  // degrees
};

class TGui {
public:
    static constexpr int numberOfInventoryPictures = 96;
    static constexpr int numberOfSlots = 6;
    static constexpr int slotSize = 74;
    static constexpr int numberOfTutorials = 8;
    static constexpr int numberOfMapIcons = 7;
    static constexpr int numberOfHintPuffs = 18;

    platform::ImagePtr imageCursor;
    platform::ImagePtr imageNav0, imageNav1, imageNav2, imageNav3;
    platform::ImagePtr imageNavAction, imageNavGrab, imageNavObserve;
    platform::ImagePtr imageCursorSpark;
    int cursorSparkAnimationPosX = 0, cursorSparkAnimationPosY = 0;
    int animCursorSparkFrameMax = 0, animCursorSparkCurrentFrame = 0;
    float animCursorSparkFrameTime = 0, animCursorSparkTotalTimeElapsed = 0;
    platform::ImagePtr cursorImage;  // collision mask of the hidden-object click test
    TAnimation guiAnimationHint;
    float animHintFrameTime = 0, animHintLastCheck = 0;
    TAnimation guiAnimationJournal1;
    TParticleAnimation guiParticle;
    platform::ImagePtr particle1;
    int isSpoofPlaying = 0;
    TAnimation guiAnimationSpoof;
    int spoofPosX = 0, spoofPosY = 0, spoofFrame = 0;
    float animSpoofLastChecked = 0, animSpoofFrameTime = 0;
    int isHintSpoofPlaying = 0;
    std::array<TSpoofHintAnimation, numberOfHintPuffs> spoofHint;
    platform::ImagePtr imageHintSmoke, imageHintScene;
    platform::ImagePtr imageMenuAndHint;
    platform::ImagePtr imageInventoryBoard, imageInventorySlots;
    std::array<platform::ImagePtr, numberOfInventoryPictures> imageInventoryObject;
    platform::ImagePtr imageBusola;
    platform::ImagePtr imageJournal;
    platform::ImagePtr imageButtonSkip, imageButtonTime;
    platform::ImagePtr imageMinigameButtons;
    platform::ImagePtr imageMinigameBack;  // the puzzle's way back, over the board where a press leaves
    platform::ImagePtr imageMinigameReset, imageMinigameHint;
    platform::ImagePtr imageLeftArrow, imageRightArrow, imageLeftArrowMouseOver, imageRightArrowMouseOver;
    platform::ImagePtr imageBlueCrystalSpin, imageYellowCrystalSpin, imageMagentaCrystalSpin;
    platform::ImagePtr imageMenuAnimation, imageHintAnimation, imageSkipAnimation, imageTimeAnimation;
    platform::ImagePtr imageTooltip;
    platform::ImagePtr imageJournalBig;
    std::array<platform::ImagePtr, 16> imageJournalPage;
    std::array<platform::ImagePtr, 9> imageJournalPageMaze;
    std::array<platform::ImagePtr, 4> imageJournalCharacter;
    platform::ImagePtr imageMap1UI, imageMap2UI, imageMapIcon, imageMapClose;
    platform::ImagePtr imageMsgItemFound;
    platform::ImagePtr blackLabel;
    std::string textToDisplay;
    int blackLabelTimer = 0;
    int blackLabelActive = 0;
    float blackLabelSeconds = 0;
    platform::ImagePtr imageDialog;
    std::array<platform::ImagePtr, 4> imageDialogChar;
    platform::ImagePtr imageMenuInGame, imageMouseOverResume, imageMouseOverMainMenu, imageMouseOverYes,
        imageMouseOverNo, imageMenuInGameExit, imageMenuInGameExitHo, imageMenuBulina;
    int isTutorial = 0;  // never read
    int numberOfTutorial = 0, currentTutorial = 0;
    std::array<platform::ImagePtr, numberOfTutorials> imageTutorialBox;
    TRect rectButtonMap, rectButtonJournal, rectButtonMenu, rectButtonHint, rectCrystal, rectJournalClose,
        rectLeftArrow, rectRightArrow;
    std::array<TVector2, numberOfSlots> posSlot;
    int inventoryStart = 0;
    std::string invetoryLabel;
    std::array<TMapIcon, numberOfMapIcons> mapIcon;
    int flagMouseOverScene = -1;
    std::string flagUIAnimationName;
    int flagJournalAnimationPlayed = 0;
    int flagCursorAnimation = 0;
    int flagPlayHintAnimation = 0;
    int flagNewEntryInJournalAnimation = 0, newJournalAnimationFrame = 0;
    int flagForceAnimation = 0;
    int hintAnimationPosX = 0, hintAnimationPosY = 0, hintAnimationFrame = 0;
    int flagNav = -1;
    int flagMsgType = -1;
    int flagButtonOkPressed = -1;
    int objectFoundIconId = -1;
    int overlayAfterBox = 0;  // the guiMode the object-found box's OK opens (2 or 7), 0 play
    int isSkipButtonPressed = 0;
    int animBusolaFrameMax = 0, animBusolaCurrentFrame = 0;
    float animBusolaFrameTime = 0, animBusolaTotalTimeElapsed = 0;
    int animJournalFrameMax = 0, animJournalCurrentFrame = 0;
    float animJournalFrameTime = 0, animJournalTotalTimeElapsed = 0;
    int animButtonMenuFrameMax = 0, animButtonMenuCurrentFrame = 0;
    float animButtonMenuFrameTime = 0, animButtonMenuTotalTimeElapsed = 0;
    int animButtonHintFrameMax = 0, animButtonHintCurrentFrame = 0;
    float animButtonHintFrameTime = 0, animButtonHintTotalTimeElapsed = 0;
    int animButtonSkipFrameMax = 0, animButtonSkipCurrentFrame = 0;
    float animButtonSkipFrameTime = 0, animButtonSkipTotalTimeElapsed = 0;
    int animBlueCrystalSpinFrameMax = 0, animBlueCrystalSpinCurrentFrame = 0;
    float animBlueCrystalSpinFrameTime = 0, animBlueCrystalSpinTotalTimeElapsed = 0;
    int animYellowCrystalSpinFrameMax = 0, animYellowCrystalSpinCurrentFrame = 0;
    float animYellowCrystalSpinFrameTime = 0, animYellowCrystalSpinTotalTimeElapsed = 0;
    int animMagentaCrystalSpinFrameMax = 0, animMagentaCrystalSpinCurrentFrame = 0;
    float animMagentaCrystalSpinFrameTime = 0, animMagentaCrystalSpinTotalTimeElapsed = 0;
    platform::ImagePtr animBlueCrystalFill;
    int animBlueCrystalFillCurrentFrame = 0;
    float animBlueCrystalFillTotalTimeElapsed = 0;
    platform::ImagePtr animYellowCrystalFill;
    int animYellowCrystalFillCurrentFrame = 0;
    float animYellowCrystalFillTotalTimeElapsed = 0;

    virtual ~TGui() = default;

    // ---- lifecycle (gui.cpp, gui_graphics.cpp)
    virtual void init();
    virtual void loadGraphics();

    // ---- input (gui_input.cpp); minigames have their own routine
    virtual void checkInput(TScene& scene);
    virtual void checkInputMinigame();
    // Escape opens the in-game menu (not during a fade); true when it did.
    bool escapeOpensMenu();

    // ---- every frame (gui_update.cpp, gui_draw.cpp)
    virtual void update(float time, int mouseX, int mouseY);
    virtual void draw(int mode, int sceneType);

    // ---- message boxes and labels (gui.cpp, gui_message_box.cpp)
    virtual void showMsgBox(int id);
    virtual void hideMsgBox();
    // Opens the journal (2) or the dialogue box (7); while an object-found box is
    // up, once its OK is pressed.
    void openOverlay(int mode);
    virtual void drawGui_base(int mode, int sceneType);
    virtual void drawGui_objectsName();
    virtual void drawGui_cursor(int mode, int sceneType);
    virtual void resetCrystal(int which);
    virtual void emptyTheBlueCrystal();
    virtual void showTutorial(int index);
    virtual void showMessage(const std::string& text);
    virtual void showJournalNew();
    virtual void createSpoof(int x, int y);
    virtual void createHintSpoof(int sceneId);

    // ---- pieces of the routines above
    // Ranks the taken inventory objects 0, 1, 2, ... in table order.
    void numberInventorySlots();
    // The inventory slot (0..5) whose box strictly contains the point, -1 none.
    int slotAt(int mx, int my) const;
    void refreshInventoryLabel(int mx, int my);
    // A press in play on the bar; true when it ends input for this frame.
    bool pressInventory(int mx, int my);
    void drawInventoryBar();
    // The slots holding an object, left to right, and the arrows while they
    // would show more: things a gamepad's pointer may settle on.
    void addInventoryTargets(std::vector<platform::PointerTarget>& out);
    // The lit arrow under the mouse, drawn with the other hover pictures over the HUD frame.
    void drawArrowHighlight(int sceneType);

    void chooseCursor(const TScene& scene, int mx, int my);
    void pressInPlay(TScene& scene, int mx, int my);
    // The map, journal and menu buttons; true when one took the press.
    bool pressHudButtons(int mx, int my);
    // The help and reset panel beside a puzzle (gui_minigame.cpp).
    void drawMinigameButtons();
    void travelThroughHotspots(TScene& scene, int mx, int my);

    void pressMessageBox(const TScene& scene, int mx, int my);
    void drawMessageBox();
    void drawBlackLabel();
    void stepHoverAnimations(float time);

    // ---- what a press acts on now, for a gamepad's pointer (gui_targets.cpp):
    // the overlay's buttons, or in play the marked places of `scene` (none in a
    // puzzle), the interface's buttons and the bar.
    std::vector<platform::PointerTarget> pointerTargets(const TScene* scene, int sceneType);

    // ---- crystals and hints (gui_crystals.cpp)
    void pressCrystalInAdventure(TScene& scene, int mx, int my);
    void pressCrystalInTimeScene(TScene& scene, int mx, int my);
    void pressCrystalInHiddenObjectScene(TScene& scene, int mx, int my);
    // The puzzle's crystal press; true when it ends the interface's handling.
    bool pressCrystalInMinigame(int mx, int my);
    void updateCrystals(float time);
    void drawCrystalArea(int sceneType);
    void drawHintEffects();
    void drawHintFlash();

    // ---- journal (gui_journal.cpp)
    void openJournal();
    void pressJournal(int mx, int my);
    void updateJournalSignal(float time);
    void drawJournalSignal();
    void drawJournal();

    // ---- map (gui_map.cpp)
    // Whether map icon `index` is on the map that opens now (home or island).
    static bool onCurrentMap(int index);
    void updateMapHover(int mouseX, int mouseY);
    // A press on a location of the current map (travel or refusal); true when it acted.
    bool pressMapIcon(int mx, int my);
    bool pressMapClose(int mx, int my);
    void pressMap(int mx, int my);
    void drawMap();

    // ---- in-game menu and the questions before leaving (gui_ingame_menu.cpp)
    // Opens the question that fits the scene on screen.
    void askToLeave();
    void pressInGameMenu(int mx, int my);
    void pressQuitQuestion(int mx, int my);
    // Saves for the way to the main menu; false (the box of guiMode 10 shown) on failure.
    bool saveBeforeLeaving();
    void drawInGameMenu(int mode);

    // ---- a save that failed (gui_save_failure.cpp)
    // Leaving failed: the box of guiMode 10 says why; the player stays in the game.
    void tellSaveFailed(const std::string& why);
    void pressSaveFailure(int mx, int my);
    void drawSaveFailure();
    // A save on arrival failed: a line at the top says so for a few seconds.
    void noteSaveFailure(const std::string& why);
    void drawSaveNotice();
    std::string saveFailure;
    std::string saveNotice;
    int saveNoticeUntil = 0;
    int saveFailuresShown = 0;
};

// The navigation cursor a point of an adventure scene shows: 0..4 the way icons,
// 5 the hand over something to take, 6 the eye over something to look at, -1 none.
int navigationCursorAt(const TScene& scene, int mx, int my);
// The places of the scene that the cursor marks (ways, things to look at or
// take), as things a gamepad's pointer may settle on. Hidden objects are never
// among them: nothing marks those.
void addMarkedThings(const TScene& scene, std::vector<platform::PointerTarget>& out);
// Whether (x, y) lies strictly inside the layout rectangle, shifted by screenOffsetX.
bool insideStrict(const TRect& rect, int x, int y);
// The same with every edge included.
bool insideInclusive(const TRect& rect, int x, int y);
// Plays one of the game's effects at the effects volume; silent without sounds.
void playEffect(platform::SoundPtr TGameSounds::*which);
