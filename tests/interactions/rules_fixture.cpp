/*
 * Provides the fixture that runs one press through the click rules and checks what it changed.
 * SetUp builds a fresh progress record, story and headless backend, and puts in an interface and a
 * sound table that record each request. prepare and hold then set the state from rule-book text,
 * and pressAt runs one frame of interactions::checkClickInScene. snapshot flattens everything a
 * rule may touch into name/value strings. expectAfter applies the rule-book effect text to a
 * before-snapshot to build the expected one. differences lists the keys whose values disagree.
 */
#include "rules_fixture.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "core/game_wide.h"
#include "core/settings.h"
#include "interactions/interactions.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace rulestest {

namespace {

// The effects the rule book names, by their field names.
const std::vector<std::pair<std::string, platform::SoundPtr TGameSounds::*>>& namedSounds() {
    using S = TGameSounds;
    // Built once on first use. The RecordingSounds constructor walks this list to rename each
    // sound's path to its field name, so the played list reads "soundGrab" rather than a file path
    // and matches the "sound X" effects of expectAfter. Effects missing from this list keep their
    // file path.
    static const std::vector<std::pair<std::string, platform::SoundPtr TGameSounds::*>> list{
        {"soundInsertObject", &S::soundInsertObject}, {"soundBricks", &S::soundBricks},
        {"soundCutWires", &S::soundCutWires},         {"soundUseFuse", &S::soundUseFuse},
        {"soundDoorUnlocked", &S::soundDoorUnlocked}, {"soundCabinetOpen", &S::soundCabinetOpen},
        {"soundTakeCork", &S::soundTakeCork},         {"soundCutGlass", &S::soundCutGlass},
        {"soundCutPicture", &S::soundCutPicture},     {"soundInsertRuby", &S::soundInsertRuby},
        {"soundOpenFireplace", &S::soundOpenFireplace}, {"soundGears", &S::soundGears},
        {"soundRock", &S::soundRock},                 {"soundWood", &S::soundWood},
        {"soundKnifeOnStone", &S::soundKnifeOnStone}, {"soundInsert", &S::soundInsert},
        {"soundAddNote", &S::soundAddNote},           {"soundPiano", &S::soundPiano},
        {"soundWin", &S::soundWin},                   {"soundUseObject", &S::soundUseObject},
        {"soundUseFishingRod", &S::soundUseFishingRod}, {"soundUseMatches", &S::soundUseMatches},
        {"soundCutCloth", &S::soundCutCloth},         {"soundUseKeyChest", &S::soundUseKeyChest},
        {"soundUseSaw", &S::soundUseSaw},             {"soundUseTrowel", &S::soundUseTrowel},
        {"soundBucketWater", &S::soundBucketWater},   {"soundOpenGate", &S::soundOpenGate},
        {"soundUseBoards", &S::soundUseBoards},       {"soundOpenFusebox", &S::soundOpenFusebox},
        {"soundOpenChest", &S::soundOpenChest},       {"soundClickDigit", &S::soundClickDigit},
        {"soundGrab", &S::soundGrab},                 {"soundUseNewspaper", &S::soundUseNewspaper},
        {"soundOpenTrapDoor", &S::soundOpenTrapDoor}, {"soundExplosion", &S::soundExplosion},
        {"soundClick", &S::soundClick},               {"soundSteps", &S::soundSteps},
    };
    return list;
}

// Only spaces and tabs are stripped, from both ends. An all-blank string gives "", and "  flag 1 =
// 2 " gives "flag 1 = 2".
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits on semicolons outside double quotes, so `message "a; b"` stays one clause with its quotes
// kept for messageRe. An empty piece between two semicolons is still pushed, and prepare or
// expectAfter then reports it as not understood. Only a blank tail after the last semicolon is
// dropped.
std::vector<std::string> clauses(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            out.push_back(trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!trim(current).empty()) out.push_back(trim(current));
    return out;
}

// Uses the same " | " separator as append, so an expected list built item by item compares equal
// to the recorded vector joined here.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : " | ") + item;
    return out;
}

void put(Snapshot& s, const std::string& key, int value) { s[key] = std::to_string(value); }
// A missing key reads as "" through operator[], so the first item goes in bare. For example, ""
// then "box 3" then "soundGrab" gives "box 3 | soundGrab".
void append(Snapshot& s, const std::string& key, const std::string& item) {
    s[key] = s[key].empty() ? item : s[key] + " | " + item;
}

// Pages: "taken/number".
int pageTaken(const Snapshot& s, int page) { return std::stoi(s.at("page " + std::to_string(page))); }
// Counts taken pages from page 0 upward and stops at the first index with no key, so the count
// covers exactly the pages the snapshot listed.
int takenPages(const Snapshot& s) {
    int count = 0;
    for (int page = 0; s.count("page " + std::to_string(page)); ++page)
        if (pageTaken(s, page) == 1) ++count;
    return count;
}
void setPage(Snapshot& s, int page, int pageNumber) {
    s["page " + std::to_string(page)] = "1/" + std::to_string(pageNumber);
}

}  // namespace

// Each override records the request and then forwards it to TGui, so the interface state (modes,
// boxes) still changes as in play. The calls vector keeps the order of the requests.
void RecordingGui::showMsgBox(int id) {
    calls.push_back("box " + std::to_string(id));
    TGui::showMsgBox(id);
}
void RecordingGui::showMessage(const std::string& text) {
    calls.push_back("message " + text);
    TGui::showMessage(text);
}
void RecordingGui::showJournalNew() {
    calls.push_back("journal signal");
    TGui::showJournalNew();
}
void RecordingGui::createSpoof(int x, int y) {
    calls.push_back("puff " + std::to_string(x) + "," + std::to_string(y));
    TGui::createSpoof(x, y);
}

// The first loop gives every effect a new Sound carrying its file path. The second loop
// dereferences those same pointers to rename the listed ones, so it depends on running after the
// first.
RecordingSounds::RecordingSounds() {
    for (const TGameSounds::Effect& effect : TGameSounds::effects) {
        auto sound = std::make_shared<platform::Sound>();
        sound->path = effect.file;
        this->*effect.field = sound;
    }
    for (const auto& [name, field] : namedSounds()) (this->*field)->path = name;
}

// Only the path is recorded; nothing is played and the volume is ignored. A null pointer is
// recorded as "(none)".
void RecordingSounds::playSoundOnChannel(const SoundPtr& sound, int) {
    played.push_back(sound ? sound->path : "(none)");
}

// Each line starts with a newline and an indent, so the block begins below the failure text. An
// empty vector gives "".
std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

// resetGameWide runs first so that no global survives from another test. The backend is installed
// before graphics are opened on it, and the clock starts at 5000. gameSounds is pointed at the
// recording table, so sounds the rules play land in sounds->played.
void RulesTest::SetUp() {
    resetGameWide();
    backend = std::make_shared<platform::HeadlessBackend>();
    backend->setTime(5000);
    platform::installBackend(backend);
    backend->openGraphics(1280, 768, 0, 60);
    settings = std::make_shared<TSettings>();
    settings->audioVolumeEffects = 10;
    gameLogic = std::make_shared<TGameLogic>();
    gameLogic->createNewGame();
    sounds = std::make_shared<RecordingSounds>();
    gameSounds = sounds;
    story = std::make_shared<TStory>();
    story->createNewStory();
    scene = TScene();
    gui.calls.clear();
    gui.init();
    guiMode = 0;
    objectInHand = -1;
    fadeState = 0;
    platform::captureConsole(true, false);
}

// Console capture stops before the globals are reset, so the next test starts from the same clean
// state SetUp expects.
void RulesTest::TearDown() {
    platform::captureConsole(false);
    resetGameWide();
}

void RulesTest::enter(int id) {
    // Scenes 9, 10, 35, 36 and 84 get type 3 and every other id gets type 0. The id and type are
    // written to both the scene and the progress record so the two agree.
    const bool timeScene = id == 9 || id == 10 || id == 35 || id == 36 || id == 84;
    scene.sceneID = id;
    scene.sceneType = timeScene ? 3 : 0;
    gameLogic->currentSceneID = id;
    gameLogic->currentSceneType = scene.sceneType;
}

// Each clause must match one pattern in full (regex_match, not search). An unmatched clause adds a
// non-fatal failure, and the remaining clauses are still applied. Indices are not checked against
// the array sizes.
void RulesTest::prepare(const std::string& setup) {
    static const std::regex flagRe(R"(flag (\d+) = (-?\d+))");
    static const std::regex flagsRe(R"(flags (\d+)\.\.(\d+) = (-?\d+))");
    static const std::regex hsRe(R"(hs (\d+) (on|off))");
    static const std::regex sceneRe(R"(scene (\d+) (open|closed))");
    static const std::regex qoRe(R"(qo (\d+) (present|gone))");
    static const std::regex previousRe(R"(previous (\d+))");
    static const std::regex pageRe(R"(page (\d+) taken as (\d+))");
    static const std::regex mazeRe(R"(maze (\d+))");
    std::smatch m;
    for (const std::string& clause : clauses(setup)) {
        if (std::regex_match(clause, m, flagRe)) {
            gameLogic->logicFlag[std::stoi(m[1])] = std::stoi(m[2]);
        } else if (std::regex_match(clause, m, flagsRe)) {
            // Inclusive range: "flags 48..51 = 1" sets flags 48, 49, 50 and 51. When the first
            // bound is above the second, nothing is set.
            for (int n = std::stoi(m[1]); n <= std::stoi(m[2]); ++n) gameLogic->logicFlag[n] = std::stoi(m[3]);
        } else if (std::regex_match(clause, m, hsRe)) {
            gameLogic->logicHotspot[std::stoi(m[1])].isActive = m[2] == "on" ? 1 : 0;
        } else if (std::regex_match(clause, m, sceneRe)) {
            gameLogic->logicScene[std::stoi(m[1])].sceneOpen = m[2] == "open" ? 1 : 0;
        } else if (std::regex_match(clause, m, qoRe)) {
            gameLogic->logicObject[std::stoi(m[1])].isAlive = m[2] == "present" ? 1 : 0;
        } else if (std::regex_match(clause, m, previousRe)) {
            gameLogic->previousScene = std::stoi(m[1]);
        } else if (std::regex_match(clause, m, pageRe)) {
            // Sets both fields, so the snapshot shows this page as "1/<number>".
            gameLogic->logicJournal[std::stoi(m[1])].taken = 1;
            gameLogic->logicJournal[std::stoi(m[1])].pageNumber = std::stoi(m[2]);
        } else if (std::regex_match(clause, m, mazeRe)) {
            gameLogic->journalMazeItem[std::stoi(m[1])] = 1;
        } else {
            ADD_FAILURE() << "setup not understood: " << clause;
        }
    }
}

// A negative object leaves the hand unchanged. The object is marked taken because an object on the
// cursor comes from the bar.
void RulesTest::hold(int object) {
    if (object < 0) return;
    gameLogic->InvetoryObject[object].taken = 1;
    objectInHand = object;
}

// The rectangle is fixed at 60x40 from (x, y). numberOfQO is kept equal to the vector size, and
// the progress record marks the object alive so the rules see it.
void RulesTest::placeQuestObject(int id, int gives, int x, int y) {
    TQuestObject object;
    object.Id = id;
    object.InvetoryID = gives;
    object.PosX = x;
    object.PosY = y;
    object.imgWidth = 60;
    object.imgHeight = 40;
    scene.qo.push_back(object);
    scene.numberOfQO = static_cast<int>(scene.qo.size());
    gameLogic->logicObject[id].isAlive = 1;
}

// The button stays down after the call. The snapshot's "button" therefore shows whether the rules
// released it, which the "flush" effect and the held-object case of expectAfter expect.
void RulesTest::pressAt(int x, int y) {
    backend->setMouse(x, y);
    backend->setMouseButton(1, true);
    interactions::checkClickInScene(gui, scene);
}

// Writes one key per index up to each count in the progress record: pages as "taken/number", the
// journal as "current/collected", and the fade as "state/target/kind/colour". Calls and sounds are
// joined in the order they were recorded.
Snapshot RulesTest::snapshot() const {
    const TGameLogic& g = *gameLogic;
    Snapshot s;
    for (int i = 0; i < g.numberOfLogicFlags; ++i) put(s, "flag " + std::to_string(i), g.logicFlag[i]);
    for (int i = 0; i < g.numberOfLogicScenes; ++i) put(s, "scene " + std::to_string(i), g.logicScene[i].sceneOpen);
    for (int i = 0; i < g.numberOfLogicMinigames; ++i)
        put(s, "minigame " + std::to_string(i), g.logicMinigame[i].sceneOpen);
    for (int i = 0; i < g.numberOfLogicObjects; ++i) put(s, "qo " + std::to_string(i), g.logicObject[i].isAlive);
    for (int i = 0; i < g.numberOfLogicHotspots; ++i) put(s, "hs " + std::to_string(i), g.logicHotspot[i].isActive);
    for (int i = 0; i < g.numberOfInventoryObjects; ++i) put(s, "taken " + std::to_string(i), g.InvetoryObject[i].taken);
    for (int i = 0; i < g.numberOfLogicHints; ++i) put(s, "hint " + std::to_string(i), g.logicHint[i].status);
    for (int i = 0; i < g.numberOfObjectives; ++i) put(s, "objective " + std::to_string(i), g.logicObjective[i].isActive);
    for (int i = 0; i < g.numberOfLogicPages; ++i)
        s["page " + std::to_string(i)] =
            std::to_string(g.logicJournal[i].taken) + "/" + std::to_string(g.logicJournal[i].pageNumber);
    for (size_t i = 0; i < g.journalMazeItem.size(); ++i) put(s, "maze " + std::to_string(i), g.journalMazeItem[i]);
    s["journal"] = std::to_string(g.journalPageCurrent) + "/" + std::to_string(g.journalPageCollected);
    put(s, "guiMode", guiMode);
    put(s, "after box", gui.overlayAfterBox);
    put(s, "dialogue", story->currentDialogID);
    put(s, "hand", objectInHand);
    s["button"] = platform::mouseDown(1) ? "down" : "up";
    s["fade"] = std::to_string(fadeState) + "/" + std::to_string(fadeTargetId) + "/" + std::to_string(fadeTargetKind) +
                "/" + std::to_string(fadeColor);
    put(s, "explosion", scene.isExplosion);
    // The trail start is truncated to whole pixels, or "none" when no particle is active.
    s["trail"] = gui.guiParticle.isActive ? std::to_string(static_cast<int>(gui.guiParticle.startX)) + "," +
                                                 std::to_string(static_cast<int>(gui.guiParticle.startY))
                                           : "none";
    s["calls"] = joined(gui.calls);
    s["sounds"] = joined(sounds->played);
    return s;
}

// Works on a copy of the before-snapshot and applies the clauses in order. The order of box,
// dialogue and journal clauses therefore decides guiMode and "after box". An unknown clause adds a
// non-fatal failure.
Snapshot RulesTest::expectAfter(Snapshot s, const std::string& effects, int held, int centreX, int centreY) const {
    static const std::regex flagRe(R"(flag (\d+) = (-?\d+))");
    static const std::regex qoRe(R"(qo (\d+))");
    static const std::regex hsRe(R"(hs (\d+) (on|off))");
    static const std::regex hintRe(R"(hint (\d+))");
    static const std::regex sceneRe(R"((open|close) scene (\d+))");
    static const std::regex minigameRe(R"(open minigame (\d+))");
    static const std::regex objectiveRe(R"(objective (\d+) -> (\d+))");
    static const std::regex soundRe(R"(sound (\w+))");
    static const std::regex puffRe(R"(puff \((\d+), (\d+)\))");
    static const std::regex boxRe(R"(box (\d+))");
    static const std::regex messageRe(R"re(message "(.*)")re");
    static const std::regex dialogueRe(R"(dialogue (\d+))");
    static const std::regex mazeRe(R"(maze piece (\d+) \(hint (\d+)\)(?: from \((\d+), (\d+)\))?)");
    static const std::regex pageRe(R"(journal page (\d+))");
    static const std::regex pagesRe(R"(journal pages (\d+) and (\d+))");
    static const std::regex takenRe(R"(taken(?: gives (\d+))?)");
    const std::string trailAtCentre = std::to_string(centreX) + "," + std::to_string(centreY);
    // Counts pages whose value starts with "1/" and keeps the highest page number. For example,
    // "1/0", "0/0" and "1/3" give journal "3/2".
    auto recountJournal = [&s] {
        int current = 0, collected = 0;
        for (int page = 0; s.count("page " + std::to_string(page)); ++page) {
            const std::string& value = s["page " + std::to_string(page)];
            if (value.rfind("1/", 0) != 0) continue;
            ++collected;
            current = std::max(current, std::stoi(value.substr(2)));
        }
        s["journal"] = std::to_string(current) + "/" + std::to_string(collected);
    };
    // A dialogue or the journal opened before the box waits behind it; one
    // opened while the box is up waits for its OK.
    auto give = [&s](int object) {
        append(s, "calls", "box " + std::to_string(object));
        put(s, "taken " + std::to_string(object), 1);
        // For example, guiMode "7" becomes after box "7" with guiMode "4". Any other mode is
        // simply replaced by the box.
        if (s["guiMode"] == "2" || s["guiMode"] == "7") s["after box"] = s["guiMode"];
        put(s, "guiMode", 4);
    };
    // While a box is up (mode 4), the new mode waits in "after box"; otherwise it becomes guiMode
    // at once.
    auto open = [&s](int mode) {
        if (s["guiMode"] == "4") put(s, "after box", mode);
        else put(s, "guiMode", mode);
    };
    // Set by a "stop" clause, which keeps the final return of a held object from being applied.
    bool stopped = false;
    std::smatch m;
    for (const std::string& clause : clauses(effects)) {
        // The held object leaves both the bar (taken 0) and the cursor.
        if (clause == "consumed") {
            put(s, "taken " + std::to_string(held), 0);
            put(s, "hand", -1);
        } else if (clause == "kept" || clause == "released") {
            put(s, "hand", -1);
        } else if (clause == "flush") {
            s["button"] = "up";
        } else if (clause == "stop") {
            stopped = true;
        } else if (clause == "back") {
            // Reads previousScene from the live progress record, so a "previous n" setup must have
            // set it. Kind and colour are expected as 0.
            s["fade"] = "1/" + std::to_string(gameLogic->previousScene) + "/0/0";
        } else if (clause == "explosion") {
            put(s, "explosion", 1);
        } else if (clause == "dialogue overlay") {
            open(7);
        } else if (std::regex_match(clause, m, flagRe)) {
            s["flag " + m[1].str()] = m[2];
        } else if (std::regex_match(clause, m, qoRe)) {
            s["qo " + m[1].str()] = "1";
        } else if (std::regex_match(clause, m, hsRe)) {
            s["hs " + m[1].str()] = m[2] == "on" ? "1" : "0";
        } else if (std::regex_match(clause, m, hintRe)) {
            s["hint " + m[1].str()] = "1";
        } else if (std::regex_match(clause, m, sceneRe)) {
            s["scene " + m[2].str()] = m[1] == "open" ? "1" : "0";
        } else if (std::regex_match(clause, m, minigameRe)) {
            s["minigame " + m[1].str()] = "1";
        } else if (std::regex_match(clause, m, objectiveRe)) {
            // The old objective goes off and the new one on. Each change also adds a journal
            // signal call and soundAddNote at this point in the sequence.
            s["objective " + m[1].str()] = "0";
            s["objective " + m[2].str()] = "1";
            append(s, "calls", "journal signal");
            append(s, "sounds", "soundAddNote");
        } else if (std::regex_match(clause, m, soundRe)) {
            append(s, "sounds", m[1]);
        } else if (std::regex_match(clause, m, puffRe)) {
            // The x value is given in scene coordinates and the expected call subtracts
            // screenOffsetX; y is unchanged. With an offset of 100, "puff (700, 300)" expects
            // "puff 600,300".
            append(s, "calls", "puff " + std::to_string(std::stoi(m[1]) - screenOffsetX) + "," + m[2].str());
        } else if (std::regex_match(clause, m, boxRe)) {
            give(std::stoi(m[1]));
        } else if (std::regex_match(clause, m, messageRe)) {
            append(s, "calls", "message " + m[1].str());
        } else if (std::regex_match(clause, m, dialogueRe)) {
            open(7);
            s["dialogue"] = m[1];
        } else if (std::regex_match(clause, m, mazeRe)) {
            s["hint " + m[2].str()] = "1";
            // The pages are counted before this piece is marked. If page 6 is not yet taken, it is
            // numbered with the current count, for example "1/2" when two pages are taken.
            // pageTaken throws when the snapshot has no page 6.
            const int pages = takenPages(s);
            s["maze " + m[1].str()] = "1";
            if (pageTaken(s, 6) != 1) setPage(s, 6, pages);
            bool allNine = true;
            // Needs maze keys 0 to 8 all at "1". Any key missing from the snapshot is created here
            // as "".
            for (int i = 0; i < 9; ++i) allNine = allNine && s["maze " + std::to_string(i)] == "1";
            if (allNine) {  // the maze centre opens with its dialogue
                s["flag 46"] = "1";
                s["scene 48"] = "1";
                s["hs 11"] = "0";
                s["objective 4"] = "0";
                s["objective 5"] = "1";
                put(s, "guiMode", 7);
                s["dialogue"] = "20";
            }
            // The "from (x, y)" form shifts x by screenOffsetX like a puff; without it, the trail
            // starts at the given centre.
            s["trail"] = m[3].matched ? std::to_string(std::stoi(m[3]) - screenOffsetX) + "," + m[4].str() : trailAtCentre;
            append(s, "sounds", "soundAddNote");
        } else if (std::regex_match(clause, m, pagesRe) || std::regex_match(clause, m, pageRe)) {
            // The first page is numbered with the count of already-taken pages and the second with
            // that count plus one. With 3 taken, "journal pages 4 and 5" gives page 4 "1/3" and
            // page 5 "1/4".
            const int pages = takenPages(s);
            setPage(s, std::stoi(m[1]), pages);
            // A single-page match has only one group (m.size() is 2), so the guard keeps m[2] from
            // being read.
            if (m.size() > 2 && m[2].matched) setPage(s, std::stoi(m[2]), pages + 1);
            s["trail"] = trailAtCentre;
            append(s, "sounds", "soundAddNote");
            recountJournal();
            // Opens the journal (mode 2), or queues it behind an open box.
            open(2);
        } else if (std::regex_match(clause, m, takenRe)) {
            // The quest object of the case leaves the scene; "gives n" puts n into the bar.
            s["qo " + std::to_string(takenQuestObject)] = "0";
            // The box for the given object is added before soundGrab, in the order the rule makes
            // the two requests.
            if (m[1].matched) give(std::stoi(m[1]));
            append(s, "sounds", "soundGrab");
        } else {
            ADD_FAILURE() << "effect not understood: " << clause;
        }
    }
    // With an object in hand, a press that no row stopped returns it to the bar.
    if (held != -1 && !stopped) {
        put(s, "hand", -1);
        // A "stop" clause leaves the hand and button as the earlier clauses set them.
        s["button"] = "up";
    }
    return s;
}

// Only the keys of expected are checked, so keys present only in actual are ignored. A key absent
// from actual is reported as "(missing)".
std::vector<std::string> RulesTest::differences(const Snapshot& expected, const Snapshot& actual) {
    std::vector<std::string> out;
    for (const auto& [key, value] : expected) {
        const auto found = actual.find(key);
        const std::string got = found == actual.end() ? "(missing)" : found->second;
        if (got != value) out.push_back(key + ": expected [" + value + "], got [" + got + "]");
    }
    return out;
}

}  // namespace rulestest
