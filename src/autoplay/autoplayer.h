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
    // Times the game was left for the main menu (saving) and continued.
    int savesContinued() const { return savesContinued_; }

private:
    struct Attempt {
        int object = -1;  // -1: an empty hand
        int x = 0, y = 0;
        std::string what;
    };
    enum class Saving { No, MenuAsked, LeaveAsked, AtMainMenu, Continuing };

    void decide();
    void inMainMenu();
    void inPlay();
    void closeOverlay();
    void searchHiddenObjects();
    void solvePuzzle();
    void followHint();
    void travelTowards(int target);
    void tryAtPlace(int step);
    // Presses towards holding `object`; true once it is in hand.
    bool takeInHand(int object);
    void saveAndContinueWhen(bool occasion);
    void fail(const std::string& why);
    std::vector<int> progressSnapshot() const;
    // What decides which ways are open: the step, open scenes, hotspots, flags.
    std::vector<int> openWays() const;
    std::string whereWeAre() const;

    std::string profileName_;
    InputScript hands_;
    WorldRoutes world_;
    bool finished_ = false;
    std::string failure_;

    // Noticing that nothing moves any more.
    std::vector<int> lastSnapshot_;
    int lastChangeFrame_ = 0;

    // The tries at the current step's place.
    int attemptsStep_ = -1;
    std::vector<Attempt> attempts_;
    size_t nextAttempt_ = 0;
    std::vector<int> attemptsSnapshot_;
    std::vector<std::string> tried_;
    int triesAtStep_ = 0;
    Attempt using_;  // an object being taken out of the bar for a use
    bool usingObject_ = false;

    // Ways that did not work from where they were tried, forgotten on progress.
    std::set<std::pair<int, int>> blocked_;
    std::vector<int> blockedWays_;
    int travelFrom_ = -1, travelTo_ = -1;

    Saving saving_ = Saving::No;
    int savesContinued_ = 0;
    int savedScene_ = -1;
    int objectsFoundHere_ = 0;
    int puzzlePresses_ = 0;
};
