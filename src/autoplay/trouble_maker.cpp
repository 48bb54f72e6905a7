#include "autoplay/trouble_maker.h"

#include "autoplay/common_moves.h"
#include "core/game_wide.h"
#include "game/game.h"
#include "gui/gui.h"
#include "platform/platform.h"
#include "platform/recording_session.h"
#include "progress/game_logic.h"
#include "progress/hint_advice.h"

namespace {

constexpr int lastRound = 160;        // no detours after this: the game is played out plainly
constexpr int fewestDecisions = 20;   // the player's decisions between two detours
constexpr int mostDecisions = 70;
constexpr int triggerLifetime = 400;  // decisions an armed detour waits for its moment
constexpr int mostFrames = 600000;    // a process that has not finished by then is stuck
constexpr size_t remembered = 10;
constexpr uint64_t detourStream = 0x5DEECE66Dull;

// What the player has picked up: objects in the bar, journal pages, and quest
// objects no longer lying about (1 each, in that order).
std::vector<int> haves() {
    std::vector<int> had;
    for (const TInventoryObject& object : gameLogic->InvetoryObject) had.push_back(object.taken == 1);
    for (const TLogicJournalPage& page : gameLogic->logicJournal) had.push_back(page.taken == 1);
    for (const TLogicObjects& object : gameLogic->logicObject) had.push_back(object.isAlive != 1);
    return had;
}

bool pickedSomethingUp(const std::vector<int>& before) {
    const std::vector<int> now = haves();
    for (size_t i = 0; i < now.size() && i < before.size(); ++i)
        if (now[i] == 1 && before[i] == 0) return true;
    return false;
}

bool inPlay() { return gameState == 2 && gameLogic && gameApp && gameApp->myGui && gameApp->myScene; }

// Nothing open, nothing moving, nothing in hand: a detour may begin.
bool calm() {
    return inPlay() && fadeState == 0 && guiMode == 0 && objectInHand == -1 && gameApp->myGui->isHintSpoofPlaying != 1;
}

struct Weighted {
    Detour::Kind kind;
    int weight;
    bool waits = false;  // armed now, started at its moment
};

std::vector<Weighted> detoursFor(int placeType) {
    using K = Detour::Kind;
    switch (placeType) {
    case 1:
        return {{K::PressEmpty, 20}, {K::PressObject, 8}, {K::LeaveHalfDone, 20}, {K::Journal, 4},
                {K::Map, 3},         {K::InGameMenu, 3},  {K::AskAndSayNo, 3},    {K::LeaveNow, 2}};
    case 2:
        return {{K::PressEmpty, 20}, {K::LeaveHalfDone, 20}, {K::Journal, 4},  {K::InGameMenu, 3},
                {K::AskAndSayNo, 3}, {K::HintCrystal, 4},    {K::LeaveNow, 2}};
    default:
        return {{K::PressEmpty, 12},  {K::PressObject, 12},     {K::UseEarly, 12},   {K::Wander, 10},
                {K::TravelByMap, 5},  {K::TimeCrystal, placeType == 3 ? 6 : 0}, {K::EnterPlace, 10},
                {K::Journal, 4},      {K::Map, 3},              {K::InGameMenu, 3},  {K::AskAndSayNo, 3},
                {K::HintCrystal, 3},  {K::LeaveNow, 2},         {K::LeaveNow, 2, true}, {K::LeaveInFade, 2, true}};
    }
}

}  // namespace

TroubleMaker::TroubleMaker(int seed, int firstRound, bool skips, bool mayQuit)
    : player_("Trouble"), seed_(seed), skips_(skips), mayQuit_(mayQuit), round_(firstRound),
      dice_(static_cast<uint64_t>(seed), firstRound) {
    player_.stayQuiet();
    // The rounds that quit the program come from a stream of their own, so that
    // every process of the run agrees on them.
    RoundDice quits(static_cast<uint64_t>(seed), -1);
    const int count = quits.below(3);
    for (int i = 0; i < count; ++i) quitRounds_.insert(quits.between(2, lastRound - 1));
    startRound();
}

void TroubleMaker::startRound() {
    dice_ = RoundDice(static_cast<uint64_t>(seed_), round_);
    decisionsLeft_ = dice_.between(fewestDecisions, mostDecisions);
}

bool TroubleMaker::beforeFrame() {
    if (finished_ || !failure_.empty()) return false;
    if (platform::frameNumber() > mostFrames) {
        fail("the game has not ended after " + std::to_string(mostFrames) + " frames");
        return false;
    }
    if (hands_.tick()) return true;
    if (detour_) {
        if (!detourOver_) {
            detourOver_ = !detour_->step(hands_);
            if (detour_->quitAsked()) restartRound_ = round_;
            // Its last presses go out before the player looks at the game again.
            if (!detourOver_ || hands_.busy()) return true;
        }
        endDetour();
    }
    if (triggerFires()) return true;
    if (handLeftFull_ && player_.atRest() && inPlay() && guiMode == 0 && fadeState == 0) {
        // An object a detour took out of the bar (with an object, or a press on a
        // slot) may still be on the cursor once an overlay it opened is closed: the
        // player would carry it into its next press.
        handLeftFull_ = false;
        if (objectInHand != -1 && gameLogic->currentSceneType != 2) {
            hands_.click(moves::screenX(moves::boardX), moves::boardY, 4);
            return true;
        }
    }
    if (player_.atRest() && calm()) {
        if (--decisionsLeft_ < 0 && round_ < lastRound && chooseDetour()) return true;
        countDecision();
    }
    if (!player_.beforeFrame()) {
        if (player_.finished()) {
            finished_ = true;
            platform::print("Troublemaker seed " + std::to_string(seed_) + " reached the outro at round " +
                            std::to_string(round_) + " after " + std::to_string(detours_) + " detours in this process" +
                            (skips_ ? ", " + std::to_string(puzzlesSkipped_) + " puzzles skipped." : "."));
        } else {
            // The automatic player's own account, with its tries, for the log.
            platform::print("Troublemaker: the automatic player says: " + player_.failure());
            fail(player_.failureReason());
        }
        return false;
    }
    return true;
}

bool TroubleMaker::chooseDetour() {
    const int type = gameLogic->currentSceneType;
    // The main menu, then out of the program; without a folder that outlives the
    // process only the first half.
    if (quitRounds_.count(round_)) {
        startDetour(mayQuit_ ? Detour::Kind::Quit : Detour::Kind::LeaveNow, round_);
        nextRound();
        return true;
    }
    const std::vector<Weighted> table = detoursFor(type);
    int total = 0;
    for (const Weighted& w : table) total += w.weight;
    int roll = dice_.below(total);
    const Weighted* chosen = &table.front();
    for (const Weighted& w : table) {
        if (roll < w.weight) {
            chosen = &w;
            break;
        }
        roll -= w.weight;
    }
    if (!chosen->waits) {
        startDetour(chosen->kind, round_);
        nextRound();
        return true;
    }
    rememberPlay();
    trigger_ = Trigger{};
    trigger_.round = round_;
    trigger_.lifetime = triggerLifetime;
    if (chosen->kind == Detour::Kind::LeaveInFade) {
        trigger_.when = Trigger::When::InFade;
        remember("round " + std::to_string(round_) + ": waiting for a fade to leave in");
    } else {
        trigger_.when = Trigger::When::AfterPickup;
        trigger_.had = haves();
        remember("round " + std::to_string(round_) + ": waiting for a pickup to leave after");
    }
    nextRound();
    return false;  // the player plays on until the moment comes
}

void TroubleMaker::nextRound() {
    ++round_;
    startRound();
}

void TroubleMaker::startDetour(Detour::Kind kind, int round, const std::string& why) {
    rememberPlay();
    // Its own stream, from the round it belongs to, so that how long it goes on
    // leaves the round's choices as they are.
    detour_.emplace(kind, RoundDice(static_cast<uint64_t>(seed_) ^ detourStream, round), player_.world(), skips_);
    startedInside_ = inPlay() && (gameLogic->currentSceneType == 1 || gameLogic->currentSceneType == 2);
    if (!why.empty()) remember(why);
}

void TroubleMaker::endDetour() {
    // One that found nothing to do here (no way into a puzzle, nothing in the bar) is not worth a line.
    if (detour_->didSomething()) {
        remember(detour_->said());
        ++detours_;
    }
    if (detour_->skipped()) ++puzzlesSkipped_;
    handLeftFull_ = true;
    if (detour_->kind() == Detour::Kind::EnterPlace && detour_->entered() >= 0) {
        trigger_ = Trigger{};
        trigger_.when = Trigger::When::InsidePlace;
        trigger_.round = round_ - 1;
        trigger_.place = detour_->entered();
        trigger_.placeType = detour_->enteredPuzzle() ? 1 : 2;
        trigger_.decisions = dice_.between(0, 12);
        trigger_.lifetime = triggerLifetime;
    }
    // Taken out of a puzzle or search before it was done: the player's way back in
    // is the try that led there, which must not count as spent.
    const bool inside = inPlay() && (gameLogic->currentSceneType == 1 || gameLogic->currentSceneType == 2);
    if (startedInside_ && !inside) player_.tryAgain();
    detour_.reset();
    detourOver_ = false;
    // The player's last move was made before the detour: what it meant to do is gone.
    player_.interrupt();
}

bool TroubleMaker::triggerFires() {
    if (!inPlay() || !player_.interruptible()) return false;
    // A puzzle that may be played, once a visit: skip it or not.
    if (skips_ && gameLogic->currentSceneType == 1 && fadeState == 0) {
        const int puzzle = gameLogic->currentSceneID;
        if (puzzle != judgedPuzzle_ && gameLogic->logicMinigame[static_cast<size_t>(puzzle)].sceneMayBePlayed == 1 &&
            calm() && player_.atRest()) {
            judgedPuzzle_ = puzzle;
            if (dice_.chance(60)) {
                startDetour(Detour::Kind::Skip, round_);
                return true;
            }
        }
    } else if (gameLogic->currentSceneType != 1) {
        judgedPuzzle_ = -1;
    }
    bool now = false;
    Detour::Kind kind = Detour::Kind::LeaveNow;
    std::string why;
    switch (trigger_.when) {
    case Trigger::When::None: return false;
    case Trigger::When::AfterPickup:
        now = pickedSomethingUp(trigger_.had);
        why = "just after a pickup";
        break;
    case Trigger::When::InFade:
        now = fadeState != 0;
        kind = Detour::Kind::LeaveInFade;
        break;
    case Trigger::When::InsidePlace:
        now = gameLogic->currentSceneID == trigger_.place && gameLogic->currentSceneType == trigger_.placeType &&
              trigger_.decisions <= 0 && calm() && player_.atRest();
        kind = Detour::Kind::LeaveHalfDone;
        break;
    }
    if (!now) return false;
    const int round = trigger_.round;
    trigger_ = Trigger{};
    player_.interrupt();
    startDetour(kind, round, why);
    return true;
}

void TroubleMaker::countDecision() {
    if (trigger_.when == Trigger::When::None) return;
    if (trigger_.when == Trigger::When::InsidePlace && gameLogic->currentSceneID == trigger_.place &&
        gameLogic->currentSceneType == trigger_.placeType)
        --trigger_.decisions;
    if (--trigger_.lifetime <= 0) {
        remember("the waiting detour never found its moment");
        trigger_ = Trigger{};
    }
}

void TroubleMaker::remember(const std::string& what) {
    platform::print("Troublemaker: " + what);
    lastDone_.push_back(what);
    while (lastDone_.size() > remembered) lastDone_.pop_front();
}

// The automatic player's steps since the last thing remembered, in one line.
void TroubleMaker::rememberPlay() {
    if (!gameLogic) return;
    const int step = firstPendingHintStep(*gameLogic);
    const int scene = gameLogic->currentSceneID;
    if (step == stepSeen_ && scene == sceneSeen_) return;
    if (stepSeen_ != -2)
        remember("played on from step " + std::to_string(stepSeen_) + " to " + std::to_string(step) + ", now " +
                 whereWeAre());
    stepSeen_ = step;
    sceneSeen_ = scene;
}

std::string TroubleMaker::whereWeAre() const {
    if (!inPlay()) return "gameState " + std::to_string(gameState) + " menuState " + std::to_string(menuState);
    const int id = gameLogic->currentSceneID;
    switch (gameLogic->currentSceneType) {
    case 1: return "in puzzle " + std::to_string(id);
    case 2: return "in the search of scene " + std::to_string(id) + " (" + player_.world().sceneName(id) + ")";
    default: return "in scene " + std::to_string(id) + " (" + player_.world().sceneName(id) + ")";
    }
}

void TroubleMaker::fail(const std::string& why) {
    rememberPlay();
    const int step = gameLogic ? firstPendingHintStep(*gameLogic) : -1;
    failure_ = "Troublemaker seed " + std::to_string(seed_) + " cannot go on at walkthrough step " + std::to_string(step) +
               ", " + whereWeAre() + ", round " + std::to_string(round_) + ": " + why + ". The last things done:";
    int n = 0;
    for (const std::string& what : lastDone_) failure_ += " " + std::to_string(++n) + ") " + what + ";";
    platform::print(failure_);
}
