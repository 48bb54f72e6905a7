#pragma once
// The automatic player: from the main menu it names a profile, starts a new game
// and plays it to the outro. It reads the game's state to decide (the hint's
// current walkthrough step, where listed objects lie, a puzzle's pieces) but acts
// only through mouse presses and keys, fed between frames like a window's input,
// so the run can be recorded and replayed. When it cannot go on it stops with a
// message naming the step, the scene and what it tried.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/input_script.h"
#include "autoplay/world_routes.h"

class AutoPlayer {
public:
    explicit AutoPlayer(std::string profileName = "Autoplay");

    // Reads the scene files for the ways between scenes.
    bool prepare(std::string& error);

    // Called before every frame. False once the run is over: the outro is
    // reached, or the player is stuck (see failure()).
    bool beforeFrame();

    bool finished() const { return finished_; }
    const std::string& failure() const { return failure_; }
    // Only why it stopped, without the step and the tries.
    const std::string& failureReason() const { return failureReason_; }
    // Times the game was left for the main menu (saving) and continued.
    int savesContinued() const { return savesContinued_; }

    // For a player that does other things between these steps (the troublemaker).
    // At rest: nothing queued and nothing of its own under way, so the next
    // frame it decides afresh.
    bool atRest() const { return !hands_.busy() && saving_ == Saving::No && !usingObject_; }
    // Its presses may be dropped now: no button is held down and it is not
    // leaving for the main menu.
    bool interruptible() const { return !hands_.midPress() && saving_ == Saving::No; }
    // Drops what is queued and forgets what its last move was meant to do, since
    // someone else has moved the game on in between.
    void interrupt();
    // Someone took it out of the puzzle or search its last try at the place led
    // into: that try is made again, as it did its part.
    void tryAgain() {
        if (nextAttempt_ > 0) --nextAttempt_;
    }
    // The failure line is left to the caller.
    void stayQuiet() { quiet_ = true; }
    const WorldRoutes& world() const { return world_; }

private:
    struct Attempt {
        int object = -1;  // -1: an empty hand
        int x = 0, y = 0;
        std::string what;
    };
    // Where to go and what the step is about: the walkthrough's first pending
    // step, then the last moves after it.
    struct Goal {
        int step = -1;
        int scene = -1;
        int x = 0, y = 0;
        int objectId = -1;
    };
    enum class Saving { No, MenuAsked, LeaveAsked, AtMainMenu, Continuing };

    void decide();
    void inMainMenu();
    void inPlay();
    void searchHiddenObjects();
    void solvePuzzle();
    void followHint();
    void travelTowards(int target);
    Goal currentGoal() const;
    void tryAtPlace(const Goal& goal);
    // Takes a quest object lying in this scene, as a player takes what he sees;
    // true when a press was made.
    bool takeWhatLiesHere();
    // A scene where a quest object lies that a way leads to, -1 none.
    int sceneWithSomethingToTake() const;
    bool scenePuzzlePress(int& px, int& py) const;
    void saveAndContinueWhen(bool occasion);
    void fail(const std::string& why);
    // Everything that shows the game moving on, and the same without what only
    // the interface shows (overlays, the hand, the fade).
    std::vector<int> progressSnapshot() const;
    std::vector<int> worldSnapshot() const;
    // What decides which ways are open: the step, open scenes, hotspots, flags.
    std::vector<int> openWays() const;
    std::string whereWeAre() const;

    std::string profileName_;
    InputScript hands_;
    WorldRoutes world_;
    bool finished_ = false;
    bool quiet_ = false;
    std::string failure_;
    std::string failureReason_;

    // Noticing that nothing moves any more.
    std::vector<int> lastSnapshot_;
    int lastChangeFrame_ = 0;

    // The tries at the current step's place.
    int attemptsStep_ = -1;
    std::vector<Attempt> attempts_;
    size_t nextAttempt_ = 0;
    size_t sweepFrom_ = 0;  // where the whole-scene sweep begins in attempts_
    std::vector<int> attemptsSnapshot_;
    std::vector<std::string> tried_;
    int triesAtStep_ = 0;
    Attempt using_;  // an object being taken out of the bar for a use
    bool usingObject_ = false;
    bool attemptQueued_ = false;  // the presses queued last are a try at the place

    // Ways that did not work from where they were tried, forgotten on progress.
    std::set<std::pair<int, int>> blocked_;
    std::vector<int> blockedWays_;
    int travelFrom_ = -1, travelTo_ = -1;

    // Quest objects that would not be taken, forgotten on progress.
    std::set<int> refused_;
    std::vector<int> refusedWorld_;
    int takingId_ = -1;
    int gatherScene_ = -1;

    Saving saving_ = Saving::No;
    int savesContinued_ = 0;
    std::string savedFrom_;  // the puzzle or search left for the main menu, "" a scene
    int objectsFoundHere_ = 0;
    int puzzlePresses_ = 0;
};
