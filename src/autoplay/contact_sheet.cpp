#include "autoplay/contact_sheet.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/contact_sheet_places.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "game/app.h"
#include "game/command_line.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/menu.h"
#include "platform/files.h"
#include "platform/input_state.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace {

// Frames between the end of the fade and the picture: what a scene starts on
// its first frames (a remark, the journal's mark) has begun to show.
constexpr int settleFrames = 20;
// Dialogues and the opening's boxes take a press each; a place needing more
// than this keeps a box that no press closes.
constexpr int mostPresses = 100;
// The pointer waits outside the window, so that no cursor covers a picture.
constexpr int parkedX = -200, parkedY = -200;

class SheetDriver {
public:
    SheetDriver(std::string folder, std::vector<ContactSheetPlace> places)
        : folder_(std::move(folder)), places_(std::move(places)) {}

    bool beforeFrame();
    void beforePresent();
    bool finished() const { return finished_; }
    // The list of the pictures saved, for the index: written once they are all there.
    bool writeList() const;
    size_t picturesSaved() const { return saved_.size(); }
    // Why the sheet stopped early; empty when it did not.
    const std::string& problem() const { return problem_; }

private:
    // Enter: the fade to the next place starts. Arriving: the fade is over. Closing:
    // the box the place opened with is pressed away. Settling: then the place is
    // saved. Outro: the place's dialogue ended the story.
    enum class Phase { Enter, Arriving, Closing, Settling, Outro };
    struct Picture {
        std::string file, kind, name;
        int number = 0;
    };

    bool step();
    bool atOutro();
    bool pressAway();
    void enter(const ContactSheetPlace& place);
    // Asks for the picture of the current place ("" as it stays, or "opening", "outro").
    void shoot(const std::string& moment);
    bool fail(const std::string& why);

    std::string folder_;
    std::vector<ContactSheetPlace> places_;
    size_t next_ = 0;
    Phase phase_ = Phase::Enter;
    int settle_ = 0;
    int presses_ = 0;
    bool releaseDue_ = false;
    bool restarted_ = false;  // the outro was left for a new game
    std::optional<TGameLogic> newGame_;
    std::optional<Picture> pending_;
    std::vector<Picture> saved_;
    std::string problem_;
    bool finished_ = false;
};

std::string kindOf(const ContactSheetPlace& place) {
    if (place.kind == ContactSheetPlace::Kind::Puzzle) return "puzzle";
    return place.sceneType == 2 ? "search" : place.sceneType == 3 ? "time" : "adventure";
}

bool SheetDriver::beforeFrame() {
    if (!problem_.empty()) return false;
    if (pending_) return true;  // the picture asked for is saved before this frame is shown
    if (releaseDue_) {
        platform::feedInput({platform::InputEvent::Kind::Release, 1, 0});
        releaseDue_ = false;
        settle_ = 3;
        return true;
    }
    switch (gameState) {
    case 0: return true;  // the logos cannot be skipped
    case 1:
        // What the difficulty box's start answers: a new game on normal.
        gameLogic->dificulty = 0;
        gameApp->myMenu->menuResponse = 1;
        return true;
    case 3:
        gameApp->leaveIntro();
        return true;
    case 2:
        if (!newGame_) {
            newGame_ = *gameLogic;
            platform::feedInput({platform::InputEvent::Kind::Move, parkedX, parkedY});
        }
        if (fadeState != 0) return true;
        break;
    case 4: break;
    default: return fail("the game left play (game state " + std::to_string(gameState) + ")");
    }
    if (settle_ > 0) {
        --settle_;
        return true;
    }
    return gameState == 4 ? atOutro() : step();
}

bool SheetDriver::step() {
    switch (phase_) {
    case Phase::Enter:
        // A game started again after the outro opens with the boxes saved at scene 0.
        if (guiMode != 0 && restarted_) return pressAway();
        if (next_ == places_.size()) {
            finished_ = true;
            return false;
        }
        enter(places_[next_]);
        restarted_ = false;
        settle_ = settleFrames;
        phase_ = Phase::Arriving;
        return true;
    case Phase::Arriving:
        if (guiMode != 0) {
            shoot("opening");
            phase_ = Phase::Closing;
        } else {
            shoot("");
            ++next_;
            phase_ = Phase::Enter;
        }
        return true;
    case Phase::Closing:
        if (guiMode != 0) return pressAway();
        settle_ = settleFrames;
        phase_ = Phase::Settling;
        return true;
    case Phase::Settling:
        shoot("");
        ++next_;
        phase_ = Phase::Enter;
        return true;
    case Phase::Outro: return true;
    }
    return true;
}

bool SheetDriver::atOutro() {
    switch (phase_) {
    case Phase::Outro:
        shoot("outro");
        ++next_;
        phase_ = Phase::Enter;
        return true;
    case Phase::Enter:
        // The outro is saved: a press leads to the main menu, where a new game starts again.
        restarted_ = true;
        return pressAway();
    default:
        // The place's dialogue was the story's last: the outro is what the player sees next.
        phase_ = Phase::Outro;
        settle_ = settleFrames;
        return true;
    }
}

bool SheetDriver::pressAway() {
    if (++presses_ > mostPresses) {
        const std::string where = next_ < places_.size() ? places_[next_].fileStem : "the last place";
        return fail("after " + where + " overlay " + std::to_string(guiMode) + " is still open after " +
                    std::to_string(mostPresses) + " presses");
    }
    // Boxes, dialogues and the outro all take a press anywhere.
    platform::feedInput({platform::InputEvent::Kind::Press, 1, 0});
    releaseDue_ = true;
    return true;
}

void SheetDriver::enter(const ContactSheetPlace& place) {
    // Each place shows the progress of a new game, whatever the places before did;
    // only where the player is stays, as the fade leaves from there.
    const int sceneId = gameLogic->currentSceneID, sceneType = gameLogic->currentSceneType;
    *gameLogic = *newGame_;
    gameLogic->currentSceneID = sceneId;
    gameLogic->currentSceneType = sceneType;
    gameLogic->previousScene = place.enteredFrom >= 0 ? place.enteredFrom : sceneId;
    objectInHand = -1;
    // As a press on a way does: the remark shown goes, the fade starts.
    gameApp->myGui->blackLabelActive = 0;
    gameApp->myScene->blackLabelActive = 0;
    fadeTargetId = place.number;
    fadeTargetKind = place.kind == ContactSheetPlace::Kind::Puzzle ? 1 : 0;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
}

void SheetDriver::shoot(const std::string& moment) {
    const ContactSheetPlace& place = places_[next_];
    Picture picture;
    picture.file = place.fileStem + (moment.empty() ? "" : "-" + moment) + ".png";
    picture.kind = kindOf(place) + (moment.empty() ? "" : " " + moment);
    picture.name = place.name;
    picture.number = place.number;
    pending_ = picture;
    presses_ = 0;
}

void SheetDriver::beforePresent() {
    if (!pending_) return;
    std::string problem;
    if (platform::saveScreenshot(folder_ + "/" + pending_->file, problem)) saved_.push_back(*pending_);
    else problem_ = problem;
    pending_.reset();
}

bool SheetDriver::writeList() const {
    std::string text = "# file\tkind\tnumber\tname\n";
    for (const Picture& p : saved_)
        text += p.file + "\t" + p.kind + "\t" + std::to_string(p.number) + "\t" + p.name + "\n";
    return platform::writeWholeFile(folder_ + "/contact-sheet.txt", text);
}

bool SheetDriver::fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
    return false;
}

}  // namespace

int runContactSheet(const CommandLine& options) {
    std::vector<ContactSheetPlace> places;
    std::string error;
    if (!listContactSheetPlaces(places, error)) {
        platform::print("Contact sheet: " + error);
        return 1;
    }
    if (!platform::createDirectory(options.contactSheetFolder)) {
        platform::print("Contact sheet: cannot make the folder " + options.contactSheetFolder);
        return 1;
    }
    // A window shows the whole 1280-wide layout; a full screen might show its middle only.
    CommandLine windowed = options;
    windowed.fullscreen = 0;
    SheetDriver driver(options.contactSheetFolder, std::move(places));
    const int status = runGame(
        windowed, [&driver] { return driver.beforeFrame(); }, [&driver] { driver.beforePresent(); });
    if (status != 0) return status;
    if (!driver.finished()) {
        platform::print("Contact sheet: stopped after " + std::to_string(driver.picturesSaved()) + " pictures" +
                        (driver.problem().empty() ? std::string() : ": " + driver.problem()));
        return 1;
    }
    if (!driver.writeList()) {
        platform::print("Contact sheet: cannot write " + options.contactSheetFolder + "/contact-sheet.txt");
        return 1;
    }
    platform::print("Contact sheet: " + std::to_string(driver.picturesSaved()) + " pictures in " +
                    options.contactSheetFolder);
    return 0;
}
