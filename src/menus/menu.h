#pragma once
// Everything before a game runs: two logo screens, the main menu with five
// picture buttons and a cycling portrait, and seven windows over its
// background (profiles, difficulty, options, credits, quit question, name entry,
// delete question). menuState says which one shows.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/text_mark.h"

class TButton {
public:
    int id = 0;
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
};

class TMenuProfile {
public:
    std::string name;
    int isUsed = 0;
    int isSelected = 0;
};

class TMenu {
public:
    platform::ImagePtr imageLogoPublisher;
    platform::ImagePtr imageLogoTalvo;
    platform::ImagePtr imageLoadingScreen;
    platform::ImagePtr imageGameLogo;
    int logoStatus = 0;
    int logoTime = 0;
    float timerLogoLastCheck = 0;
    platform::ImagePtr imageMenuBackground;
    std::array<platform::ImagePtr, 30> imageMenuButton;
    std::array<platform::ImagePtr, 30> imageMenuButtonOver;
    std::array<platform::ImagePtr, 30> imageMenuButtonPressed;
    std::array<platform::ImagePtr, 7> imageMenuWindow;
    platform::ImagePtr imageMenuCheckbox;
    platform::ImagePtr imageMenuCheckboxOver;
    platform::ImagePtr imageMenuCheckboxSelect;
    platform::ImagePtr imageMenuSlider;
    platform::ImagePtr imageMenuSliderOver;
    platform::ImagePtr imageMenuSelectNormal;
    platform::ImagePtr imageMenuSelectHard;
    std::array<platform::ImagePtr, 4> imageBio;
    int currentBioId = 0;
    float bioStayOnScreenLastCheck = 0;
    float bioFadeValue = 1;
    int bioFadeDirection = -1;  // -1 showing, 0 fading out, 1 fading in
    float bioFadeLastCheck = 0;
    std::array<TButton, 30> button;
    std::array<TMenuProfile, 5> menuProfile;
    int numberOfProfiles = 0;
    int profileSelected = -1;
    int mouseOverButton = -1;
    int buttonPressed = -1;
    int checkpoint = -1;          // difficulty picked: -1 none, 0 normal, 1 hard
    int timerButtonPressed = -1;  // millisecond time of the last press, -1 none
    std::string tempPlayerName;
    float cursorAlpha = 1;
    int cursorAnim = 0;           // 1 caret brightening, 0 fading
    int menuResponse = -1;        // 1 start a new game, 2 continue the saved game
    int noProfile = -1;
    platform::FontPtr fontProfilesList;
    platform::FontPtr fontNewProfile;

    // Why the current profile's save cannot be continued, and what happens now:
    // on the difficulty screen (a damaged save kept aside) or the main screen
    // (a save that must be left as it is).
    std::string saveProblem, saveProblemNext;
    // Said under the name entry when the typed name was refused (one of
    // nameMessage), until the player types again; empty otherwise.
    std::string nameProblem;

    virtual ~TMenu() = default;
    virtual void initAllButtons();
    virtual void writeProfile(const std::string& name);
    virtual void loadProfiles();
    virtual void refreshMenuProfiles();
    virtual void clearProfileSelected();
    virtual void deleteProfile(int row);
    virtual void init();
    // Every picture and font of the menu at once.
    virtual void loadGraphics();
    // Start-up's way: the first logo now, the rest queued in the same order for
    // loadNextGraphic (one piece a call; false when nothing is left) or
    // finishLoadingGraphics (all that is left).
    void loadFirstLogo();
    bool loadNextGraphic();
    void finishLoadingGraphics();
    virtual void checkInputLogo();
    virtual void checkInput();
    virtual void update(float time);
    virtual void draw();
    virtual void updateLogo(float time);
    // The pictures the menu cannot be shown or used without (its background and
    // its five buttons) that could not be read, joined with ", "; empty when
    // all were. Meaningful once the logos have ended.
    std::string unreadableMenuPictures() const;
    virtual void drawLogo();

    // What a press acts on in the window shown, for a gamepad's pointer
    // (menu_targets.cpp); each window's way back has that role.
    std::vector<platform::PointerTarget> pointerTargets() const;

    // The new-profile screen's Enter and OK: makes the name, without the spaces
    // around it, the current profile and appends it to the profile file. An
    // empty name, one another profile already has (the two would share one
    // save file) and one no save file can have are refused: false then, and
    // nameProblem says why.
    bool createProfile(const std::string& typed);

private:
    // The queued pictures in load order: where each goes and its file.
    struct QueuedPicture {
        platform::ImagePtr* slot;
        std::string url;
        bool seldomShown;  // shown at a click only: holds no colours until then
    };
    std::vector<QueuedPicture> queuedPictures();
    std::vector<QueuedPicture> queuedGraphics;
    bool graphicsQueued = false;  // the pictures left in the queue, then the fonts
    size_t nextQueuedGraphic = 0;

    void act(int id);
    void actMain(int id);
    void toggleFullScreen();
    void updatePortrait(float time);
    void updateCaret();
    void checkNameKeys();
    // A letter or a space typed into the name, within the name's limits.
    void addToName(char c);
    // A press on the on-screen letters; true when it hit one.
    bool pressLetterKey(int x, int y);
    void drawLetterKeys();
    void hover(int first, int last);
    void drawMain();
    void drawProfiles();
    void drawDifficulty();
    void drawSaveProblem(int y);
    void drawOptions();
    void drawQuestion(int yes, int no);
    void drawNameEntry();
    void drawButton(int id, int picture, bool withPressed = true);
};

// What the name entry says of a name it refuses.
namespace nameMessage {
inline const std::string empty = N_("Please type a name.");
inline const std::string taken = N_("A profile has that name already.");
inline const std::string unsaveable = N_("No game can be saved under that name.");
}  // namespace nameMessage

// What the main menu says, in two lines, of a saved game it cannot play.
namespace saveMessage {
inline const std::string newer = N_("This saved game comes from a newer version of Hollowmere.");
inline const std::string newerNext = N_("It is left as it is: play it there, or choose another profile.");
inline const std::string unreadable = N_("The saved game cannot be read.");
inline const std::string stuckNext =
    N_("It could not be moved aside: move it out of the game's folder, or choose another profile.");
inline const std::string keptNext = N_("It was kept aside; a new game can start.");
}  // namespace saveMessage

// The volume bars of the options screen: the knob runs from the bar's left end
// to its right end in ten steps, 0 to 10.
namespace volumebar {
constexpr int left = 514, right = 741, knobWidth = 24;
constexpr float step = static_cast<float>(right - knobWidth - left) / 10.0f;
}  // namespace volumebar

// Screen and button numbers.
namespace menuscreen {
constexpr int main = 0, profiles = 1, difficulty = 2, options = 3, credits = 4, quit = 5, newProfile = 6,
              deleteProfile = 7;
}
