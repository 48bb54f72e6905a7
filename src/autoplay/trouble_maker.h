#pragma once
// The troublemaker (--autoplay=troublemaker): the automatic player with a detour
// between its steps now and then, as people play: wrong presses and objects,
// walks elsewhere, puzzles and searches left half done, the journal, the map and
// the menus, the main menu at awkward moments and, given a player-data folder
// that outlives the process, quitting the program to be started again. It acts
// only through presses and keys, like the player it drives. The seed chooses
// everything. It must still reach the outro; when it cannot it stops with one
// line naming the seed, the step, the place and the last ten things it did.
//
// The run is cut into rounds: some decisions of the automatic player, then one
// detour. Round K draws only from RoundDice(seed, K), so a program started again
// with --from-round K on the same folder makes the choices a run that never quit
// would make from there.

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "autoplay/detour.h"
#include "autoplay/input_script.h"
#include "autoplay/round_dice.h"

class TroubleMaker {
public:
    TroubleMaker(int seed, int firstRound, bool skips, bool mayQuit);

    bool prepare(std::string& error) { return player_.prepare(error); }

    // Called before every frame. False once the run is over: the outro, a
    // failure (see failure()), or the program asked to quit (restartRound()).
    bool beforeFrame();

    bool finished() const { return finished_; }
    const std::string& failure() const { return failure_; }
    // Once it has quit the program: the round the next process starts from; else -1.
    int restartRound() const { return restartRound_; }

private:
    // A detour that waits for its moment.
    struct Trigger {
        enum class When { None, AfterPickup, InFade, InsidePlace } when = When::None;
        int round = 0;                    // the round that armed it
        int place = -1, placeType = -1;  // InsidePlace: the puzzle (1) or search (2) entered
        int decisions = 0;                // InsidePlace: the player's decisions there first
        int lifetime = 0;                 // the player's decisions before it is dropped
        std::vector<int> had;             // AfterPickup: what the player had when it was armed
    };

    void startRound();
    void nextRound();
    void startDetour(Detour::Kind kind, int round, const std::string& why = "");
    void endDetour();
    bool chooseDetour();
    bool triggerFires();
    void countDecision();
    void fail(const std::string& why);
    void remember(const std::string& what);
    void rememberPlay();
    std::string whereWeAre() const;

    AutoPlayer player_;
    InputScript hands_;
    std::optional<Detour> detour_;
    bool detourOver_ = false;  // its last presses may still be going out
    bool handLeftFull_ = false;  // a detour has ended: is an object left on the cursor?
    bool startedInside_ = false;  // the detour began in a puzzle or search
    int seed_;
    bool skips_;
    bool mayQuit_;
    int round_;
    RoundDice dice_;
    int decisionsLeft_ = 0;
    std::set<int> quitRounds_;
    Trigger trigger_;
    int judgedPuzzle_ = -1;  // the puzzle whose skip was decided on this visit

    std::deque<std::string> lastDone_;
    int stepSeen_ = -2, sceneSeen_ = -2, decisionsSeen_ = 0;
    int detours_ = 0;
    int puzzlesSkipped_ = 0;
    bool finished_ = false;
    std::string failure_;
    int restartRound_ = -1;
};
