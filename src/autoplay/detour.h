#pragma once
// One of the troublemaker's detours between the automatic player's steps: what
// people do besides playing on. Each looks at the game between its presses and
// keys (fed like a window's, as the player's own are) and ends after a few of
// them, wherever the game then is; the automatic player goes on from there.

#include <string>
#include <vector>

#include "autoplay/input_script.h"
#include "autoplay/round_dice.h"

class WorldRoutes;

class Detour {
public:
    enum class Kind {
        PressEmpty,     // presses with an empty hand at random spots and marked places
        PressObject,    // an object of the bar pressed somewhere it is not wanted
        UseEarly,       // an object pressed where a rule of this scene takes one, whenever
        Wander,         // to a random open scene by the shortest way
        TravelByMap,    // to a random place of the map, open or not
        TimeCrystal,    // a time scene's crystal
        EnterPlace,     // into a puzzle or a search of this scene
        LeaveHalfDone,  // out of a puzzle or a search before it is done
        Journal,        // open, leaf through, close
        Map,            // open, close
        InGameMenu,     // open, resume
        AskAndSayNo,    // ask to leave for the main menu, answer no
        HintCrystal,
        LeaveNow,       // to the main menu, looking about there, and back into the game
        LeaveInFade,    // the same, asked for during a fade and on until it works
        Quit,           // to the main menu and out of the program
        Skip,           // the full skip crystal of a puzzle
    };

    Detour(Kind kind, RoundDice dice, const WorldRoutes& world, bool skips);

    // Runs when the hands are free: queues the next presses and keys. False once
    // the detour is over.
    bool step(InputScript& hands);

    Kind kind() const { return kind_; }
    // What it did, in a few words.
    std::string said() const;
    bool didSomething() const { return !done_.empty(); }
    // It pressed Yes on the main menu's question to quit.
    bool quitAsked() const { return quitAsked_; }
    // A puzzle or search it pressed the way into, -1 none.
    int entered() const { return entered_; }
    bool enteredPuzzle() const { return enteredPuzzle_; }
    // It pressed the skip crystal while it was full.
    bool skipped() const { return skipped_; }

private:
    bool pressEmpty(InputScript& hands);
    bool pressObject(InputScript& hands);
    bool wander(InputScript& hands);
    bool travelByMap(InputScript& hands);
    bool enterPlace(InputScript& hands);
    bool leaveHalfDone(InputScript& hands);
    bool overlay(InputScript& hands);
    bool askAndSayNo(InputScript& hands);
    bool pressCrystal(InputScript& hands);
    bool leave(InputScript& hands);
    bool inMainMenu(InputScript& hands);
    // Puts back an object left on the cursor; true when a press was made.
    bool emptyHand(InputScript& hands);
    void press(InputScript& hands, int x, int y, int settle = 6);
    void note(const std::string& what);

    Kind kind_;
    RoundDice dice_;
    const WorldRoutes& world_;
    bool skips_;
    int stage_ = 0;
    int count_ = 0;    // presses, moves or frames left in this stage
    int target_ = -1;  // a scene, an object, a map place
    int x_ = 0, y_ = 0;  // where to press it
    int steps_ = 0;
    int opens_ = 0;  // tries to open the in-game menu
    bool handEmptied_ = false;
    bool saidNo_ = false;
    bool quitAsked_ = false;
    int entered_ = -1;
    bool enteredPuzzle_ = false;
    bool skipped_ = false;
    std::vector<int> extras_;  // main-menu screens to look at before going on
    std::vector<std::string> done_;
};

const char* detourName(Detour::Kind kind);
