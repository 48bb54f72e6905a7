#pragma once
// The automatic player that sees only the screen (--autoplay=player): it asks
// the hint crystal, presses where the puff shows (with an empty hand, then each
// object of the bar), goes where the hint's picture shows by the ways it has found
// with the cursor and by the map, takes what the hand cursor shows, searches the
// listed objects and solves the puzzles from their pieces. It learns the world as
// a person does: an exit is known once taken. Everything it decides from comes
// from `screen_view.h`; only its report and its failure line read the walkthrough,
// to say which step it was at.

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/input_script.h"
#include "autoplay/screen_view.h"

class ScreenPlayer {
public:
    explicit ScreenPlayer(std::string profileName = "Player");

    // Called before every frame. False once the run is over: the outro is
    // reached, or the player is stuck (see failure()).
    bool beforeFrame();

    bool finished() const { return finished_; }
    const std::string& failure() const { return failure_; }

private:
    // A place of a scene that the cursor marks: a way, a thing to take, a thing to look at.
    struct Region {
        int x = 0, y = 0;  // a point well inside it (layout coordinates)
        screen::Cursor cursor = screen::Cursor::None;
    };
    // A way taken: pressing (x, y) in `from` (or its time crystal) led to `to`.
    struct Link {
        int from = -1, x = 0, y = 0, to = -1;
        bool toAdventure = true;  // not a puzzle or a search, which lead back
        int epoch = 0;            // when it was taken
    };
    // What the hint asked for last.
    struct Goal {
        enum class Kind { None, Puff, Go, Here } kind = Kind::None;
        int scene = -1;
        int x = 0, y = 0;
        bool noHintHere = false;  // Here: the crystal would only send back
        int repeats = 0;          // times the hint showed it again with nothing done between
    };
    // A press whose outcome is looked at once the screen has settled.
    struct Pending {
        enum class Kind { None, Crystal, Way, Try, Map } kind = Kind::None;
        int scene = -1;
        int x = 0, y = 0;
        int object = -1;  // -1 an empty hand
        bool atHintSpot = false;
        bool hunting = false;
        std::vector<int> before;  // what showed progress before the press
        int stepsDoneBefore = 0;  // for the report only
    };
    struct Try {
        int x = 0, y = 0, object = -1;
        bool atHintSpot = false;
        bool hunting = false;  // pressing where nothing is marked
    };

    void decide();
    void inPlay();
    void judgePending();
    void inAdventure();
    void followHint(Goal::Kind kind, int scene, int x = 0, int y = 0);
    void inSearch();
    void inPuzzle();

    // What shows progress: the bar, the journal's pages, and the marks of the scene on screen.
    std::vector<int> progressSeen() const;
    void noteProgress();
    std::vector<Region> scanScene() const;
    bool takeSomethingHere();
    bool pressHintCrystal();
    bool workTheTries();
    static void addTries(std::vector<Try>& tries, const std::vector<std::pair<int, int>>& points,
                         bool atHintSpot = false, bool hunting = false);
    std::vector<Try> triesAt(int x, int y, int radius, bool atHintSpot) const;
    std::vector<Try> triesEverywhereHere() const;
    std::vector<std::pair<int, const Link*>> reachable() const;
    void travelTowards(int target);
    bool exploreAWay();
    bool tryWhatIsLeft();
    bool untriedHere(int scene) const;
    void travelByMap(const screen::MapPlace& place);
    bool press(Pending::Kind kind, int x, int y, int object = -1, bool atHintSpot = false, bool hunting = false);
    std::vector<Try> pixelHunt(int x, int y) const;
    void turnTilesFromMemory(const screen::RuneTilesShown& tiles);
    bool dialsOfTheChest();
    bool knowsTheChestCode() const;
    void fail(const std::string& why);
    // Keeps the last things tried for the failure line.
    void note(const std::string& what);
    std::string hintText() const;

    std::string profileName_;
    InputScript hands_;
    bool finished_ = false;
    std::string failure_;

    // What the player has learned.
    std::map<int, std::vector<Region>> regions_;  // by scene, as last seen
    std::map<int, int> facesSeen_;                // rune tiles: slot, face once turned up
    std::map<int, int> lookedAt_;                 // by scene: the epoch it was last seen in
    std::vector<Link> links_;
    std::vector<int> seenProgress_;
    int epoch_ = 0;  // grows with every sign of progress; what failed may work after
    std::set<std::tuple<int, int, int, int>> tried_;  // scene, x, y, object in this epoch
    std::set<std::tuple<int, int, int>> deadWays_;    // scene, x, y: led nowhere in this epoch
    std::set<int> refusedMapPlaces_;                  // in this epoch

    Goal goal_;
    std::vector<Try> tries_;
    size_t nextTry_ = 0;
    int triesScene_ = -1;
    int triesEpoch_ = -1;
    Pending pending_;
    int usingObject_ = -1;  // an object being taken out of the bar for a try
    Try using_;
    int lastPuffScene_ = -1;  // where the last puff was over a way,
    int ledFromPuffTo_ = -1;  // and where that way led
    int triesRepeats_ = -1;
    bool hunting_ = false;
    int hunts_ = 0;
    int hintsUsed_ = 0;
    int crystalRefusals_ = 0;
    int forgottenAt_ = -1;  // the epoch whose failures are remembered
    int stepsAtTheSpot_ = 0;
    int lastProgressFrame_ = 0;
    std::vector<std::string> lastDone_;  // the last things tried, for the failure line
};
