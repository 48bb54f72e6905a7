// Entering a scene: the hidden object each visit of a hidden-object scene must
// list, and what entering each adventure scene does to the progress, both written
// out from the game's design and compared field by field with the whole record.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/record_diff.h"
#include "scenes/scene.h"

namespace {

using progress_test::differences;

// Each test gets a fresh story and a new game, an initialised GUI and a scene with 40
// hidden-object slots; finishSceneCalled starts at 1 so the tests can see prepareScene reset it to
// 0.
class ScenePreparation : public testing::Test {
protected:
    void SetUp() override {
        resetGameWide();
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
        settings = std::make_shared<TSettings>();
        gameSounds = std::make_shared<TGameSounds>();
        story = std::make_shared<TStory>();
        story->createNewStory();
        gameLogic = std::make_shared<TGameLogic>();
        gameLogic->createNewGame();
        game.myGui = std::make_shared<TGui>();
        game.myGui->init();
        game.myScene = std::make_shared<TScene>();
        // Forty slots cover the highest forced index in the table, 36 for scene 44's second visit.
        game.myScene->ho.resize(40);
        game.finishSceneCalled = 1;
    }
    void TearDown() override { resetGameWide(); }

    // Returns the indices of slots whose objectMustBeFound equals exactly 1; any other value does
    // not count as marked.
    std::set<int> markedObjects() const {
        std::set<int> marked;
        for (size_t i = 0; i < game.myScene->ho.size(); ++i)
            if (game.myScene->ho[i].objectMustBeFound == 1) marked.insert(static_cast<int>(i));
        return marked;
    }

    TGame game;
};

// Scene -> the object each visit (0, 1, 2, 3) must list; -1 none.
const std::map<int, std::vector<int>> forcedByVisit = {
    {2, {28, 0, -1, -1}},  {5, {8, 1, 0, -1}},   {21, {1, 0, 2, -1}},  {29, {21, 0, 1, -1}},
    {31, {1, 2, 0, -1}},   {32, {0, 6, 1, -1}},  {44, {0, 36, -1, -1}}, {45, {0, 1, -1, -1}},
    {65, {0, 12, 13, 1}},  {72, {0, 1, -1, -1}}, {75, {0, -1, -1, -1}}, {78, {0, -1, -1, -1}},
};

// Covers scenes 0 to 85 and visits 0 to 5; scenes missing from the table, visits 4 and 5, and -1
// entries all expect nothing marked. For example, scene 65 on visit 3 expects {1}, and scene 75 on
// visit 1 expects {}.
TEST_F(ScenePreparation, EachVisitOfAHiddenObjectSceneForcesItsObject) {
    for (int scene = 0; scene < 86; ++scene) {
        for (int visit = 0; visit < 6; ++visit) {
            // Marks are cleared before every call so that a mark from the previous visit cannot
            // satisfy this one.
            for (THiddenObject& object : game.myScene->ho) object.objectMustBeFound = 0;
            std::set<int> expected;
            const auto row = forcedByVisit.find(scene);
            // The visit < 4 check keeps the lookup inside each row, which has four entries.
            if (row != forcedByVisit.end() && visit < 4 && row->second[visit] != -1)
                expected.insert(row->second[visit]);
            game.prepareScene(scene, visit);
            EXPECT_EQ(markedObjects(), expected) << "scene " << scene << ", visit " << visit;
            EXPECT_EQ(game.finishSceneCalled, 0);
            // Setting the flag back to 1 makes the next call's reset to 0 visible again.
            game.finishSceneCalled = 1;
        }
    }
}

// With only 20 slots, object 28 from scene 2's first visit has no slot, and the test expects no
// slot at all to be marked.
TEST_F(ScenePreparation, AForcedObjectTheSceneDoesNotHaveMarksNothing) {
    game.myScene->ho.resize(20);  // scene 2's first visit names object 28
    game.prepareScene(2, 0);
    EXPECT_TRUE(markedObjects().empty());
}

// What entering an adventure scene does, given the progress before.
struct EntryCase {
    const char* name;
    int scene;
    std::function<void(TGameLogic&)> before;
    std::function<void(TGameLogic&)> changes;  // applied to a copy, as the text says
    int dialogue = -1;                         // dialogue opened, -1 none
    // When true, the GUI's new-entry-in-journal animation flag is expected to be 1, and 0
    // otherwise.
    bool journalSignal = false;
    // Expected GUI text; a non-empty message also expects blackLabelActive to be 1.
    const char* message = "";
    // The expected currentTutorial, which also means guiMode 4 unless a dialogue opens.
    int tutorial = -1;
};

// Used where a case needs no setup, or where entering the scene should change nothing.
void nothing(TGameLogic&) {}
// Deactivates every objective and then activates objective n, so exactly one is active before
// entry.
std::function<void(TGameLogic&)> objectiveActive(int n) {
    return [n](TGameLogic& g) {
        for (TLogicObjective& o : g.logicObjective) o.isActive = 0;
        g.logicObjective[n].isActive = 1;
    };
}
// Touches only the two objectives named, so it can describe the change on a record that already
// has one of them active.
void moveObjective(TGameLogic& g, int from, int to) {
    g.logicObjective[from].isActive = 0;
    g.logicObjective[to].isActive = 1;
}
std::function<void(TGameLogic&)> objectiveMoves(int from, int to) {
    return [from, to](TGameLogic& g) { moveObjective(g, from, to); };
}

const char* const darkness = "I can't see a thing. Must find a way to turn the lights on.";

// In each case, before shapes the live progress, and changes applied to a copy of that progress
// gives the whole record expected after entry.
const EntryCase entryCases[] = {
    {"DarkHouseFirstEntry", 6,
     [](TGameLogic& g) {
         g.logicFlag[18] = 0;
         g.logicHotspot[6].isActive = 0;
         g.logicHotspot[8].isActive = 1;
         g.logicHotspot[34].isActive = 1;
         for (TLogicJournalPage& p : g.logicJournal) p.taken = 0;
         g.logicJournal[0].taken = 1;
         g.logicJournal[5].taken = 1;
         // Objective 0 is the only active one, and the changes expect it to move to 1.
         objectiveActive(0)(g);
     },
     [](TGameLogic& g) {
         g.logicFlag[18] = 1;
         g.logicHotspot[6].isActive = 1;
         g.logicHotspot[8].isActive = 0;
         g.logicHotspot[34].isActive = 0;
         g.logicHint[9].status = 1;
         g.logicJournal[3].taken = 1;
         g.logicJournal[3].pageNumber = 2;  // two pages were taken before
         moveObjective(g, 0, 1);
     },
     -1, true, darkness},
    {"DarkHouseAgainBeforeTheLights", 6, [](TGameLogic& g) { g.logicFlag[18] = 1; objectiveActive(1)(g); }, nothing},
    {"DarkHouseLitWithTheLightsObjective", 6,
     [](TGameLogic& g) { g.logicFlag[18] = 2; objectiveActive(1)(g); }, objectiveMoves(1, 2), 6, true},
    {"DarkHouseLitLater", 6, [](TGameLogic& g) { g.logicFlag[18] = 2; objectiveActive(2)(g); }, nothing},
    {"DiningRoomFirstTimeTutorial", 9, [](TGameLogic& g) { g.tutorialTimeShow = 0; },
     [](TGameLogic& g) { g.tutorialTimeShow = 1; }, -1, false, "", 7},
    {"DiningRoomBackInThePresent", 9,
     [](TGameLogic& g) { g.tutorialTimeShow = 1; g.logicFlag[66] = 1; },
     [](TGameLogic& g) { g.logicFlag[66] = 2; }, 16},
    {"DiningRoomTutorialThenDialogue", 9,
     [](TGameLogic& g) { g.tutorialTimeShow = 0; g.logicFlag[66] = 1; },
     [](TGameLogic& g) { g.tutorialTimeShow = 1; g.logicFlag[66] = 2; }, 16, false, "", 7},
    {"DiningRoomLater", 9, [](TGameLogic& g) { g.tutorialTimeShow = 1; g.logicFlag[66] = 2; }, nothing},
    {"PastRoomFirstTime", 10, [](TGameLogic& g) { g.logicFlag[66] = 0; },
     [](TGameLogic& g) { g.logicFlag[66] = 1; }, 12},
    {"PastRoomAgain", 10, [](TGameLogic& g) { g.logicFlag[66] = 1; }, nothing},
    {"Scene13WithObjective2", 13, objectiveActive(2),
     [](TGameLogic& g) { moveObjective(g, 2, 3); g.logicHint[27].status = 1; }, -1, true},
    {"Scene13Otherwise", 13, objectiveActive(3), nothing},
    {"OfficeFirstTime", 14, [](TGameLogic& g) { g.logicFlag[67] = 0; },
     [](TGameLogic& g) { g.logicFlag[67] = 1; }, 18},
    {"OfficeAgain", 14, [](TGameLogic& g) { g.logicFlag[67] = 1; }, nothing},
    {"BackOnTheMainland", 30, [](TGameLogic& g) { g.mapLocation = 1; },
     [](TGameLogic& g) { g.mapLocation = 0; }},
    {"IslandArrival", 41, [](TGameLogic& g) { g.mapLocation = 0; objectiveActive(10)(g); },
     [](TGameLogic& g) {
         g.mapLocation = 1;
         moveObjective(g, 10, 11);
         g.logicHint[104].status = 1;
         // Setting the music progress to 2 only selects the next track once the current one and
         // its silence are over.
         g.musicProgress = 2;
     },
     26, true},
    {"IslandLater", 41, [](TGameLogic& g) { g.mapLocation = 0; objectiveActive(11)(g); },
     [](TGameLogic& g) { g.mapLocation = 1; }},
    {"Scene49FirstTime", 49, [](TGameLogic& g) { g.logicFlag[44] = 0; g.logicScene[2].sceneOpen = 0; },
     [](TGameLogic& g) { g.logicFlag[44] = 1; g.logicScene[2].sceneOpen = 1; g.logicHint[85].status = 1; }},
    {"Scene49Later", 49, [](TGameLogic& g) { g.logicFlag[44] = 2; g.logicScene[2].sceneOpen = 0; }, nothing},
    {"Scene52", 52, objectiveActive(11), objectiveMoves(11, 12), -1, true},
    {"Scene52Otherwise", 52, objectiveActive(10), nothing},
    {"Scene54", 54, objectiveActive(8), objectiveMoves(8, 9), -1, true},
    {"Scene54Otherwise", 54, objectiveActive(9), nothing},
    {"Scene55", 55, objectiveActive(12), objectiveMoves(12, 13), -1, true},
    {"Scene57", 57, objectiveActive(13), objectiveMoves(13, 14), -1, true},
    {"Scene73OpensScene45", 73, [](TGameLogic& g) { g.logicScene[45].sceneOpen = 0; g.logicScene[45].sceneVisited = 1; },
     [](TGameLogic& g) { g.logicScene[45].sceneOpen = 1; }},
    {"Scene73Before45WasVisited", 73,
     [](TGameLogic& g) { g.logicScene[45].sceneOpen = 0; g.logicScene[45].sceneVisited = 0; }, nothing},
    {"Scene73After45WasVisitedTwice", 73,
     [](TGameLogic& g) { g.logicScene[45].sceneOpen = 0; g.logicScene[45].sceneVisited = 2; }, nothing},
    {"Scene80FirstTime", 80,
     [](TGameLogic& g) { g.logicFlag[101] = 0; g.logicScene[5].sceneOpen = 0; g.logicScene[31].sceneOpen = 0; },
     [](TGameLogic& g) {
         g.logicFlag[101] = 1;
         g.logicScene[5].sceneOpen = 1;
         g.logicScene[31].sceneOpen = 1;
         // Only the first entry, with flag 101 at 0, opens scenes 5 and 31 and sets hint 155;
         // Scene80Later shows flag 1 leaves them closed.
         g.logicHint[155].status = 1;
     }},
    {"Scene80Later", 80,
     [](TGameLogic& g) { g.logicFlag[101] = 1; g.logicScene[5].sceneOpen = 0; g.logicScene[31].sceneOpen = 0; },
     nothing},
    {"Scene82FirstTime", 82,
     [](TGameLogic& g) { g.logicFlag[102] = 0; g.logicScene[29].sceneOpen = 0; g.logicScene[65].sceneOpen = 0; },
     [](TGameLogic& g) {
         g.logicFlag[102] = 1;
         g.logicScene[29].sceneOpen = 1;
         g.logicScene[65].sceneOpen = 1;
         // The same first-entry rule for scene 82: flag 102 at 0 opens scenes 29 and 65 and sets
         // hint 161.
         g.logicHint[161].status = 1;
     }},
    {"Scene82Later", 82,
     [](TGameLogic& g) { g.logicFlag[102] = 1; g.logicScene[29].sceneOpen = 0; g.logicScene[65].sceneOpen = 0; },
     nothing},
    {"Scene84", 84, objectiveActive(18), objectiveMoves(18, 19), -1, true},
    {"Scene84Otherwise", 84, objectiveActive(17), nothing},
    {"FinalConversation", 85, nothing, nothing, 30},
    {"FinalConversationAgain", 85, [](TGameLogic&) { story->currentDialogID = 31; }, nothing, 30},
};

// GoogleTest uses this to print a failing case by its name instead of by its bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

// Inherits the fixture's SetUp, so each parameter runs on a fresh game and story.
class SceneEntry : public ScenePreparation, public testing::WithParamInterface<EntryCase> {};

TEST_P(SceneEntry, ChangesWhatTheDesignSaysAndNothingElse) {
    const EntryCase& c = GetParam();
    // Applying before to the live record and then copying it makes the expected record differ from
    // the start only by changes.
    c.before(*gameLogic);
    const int dialogueBefore = story->currentDialogID;
    TGameLogic expected = *gameLogic;
    c.changes(expected);

    game.prepareScene(c.scene, 0);

    // An empty list of differing fields means the whole record matches.
    EXPECT_EQ(differences(expected, *gameLogic), std::vector<std::string>{});
    EXPECT_EQ(story->currentDialogID, c.dialogue == -1 ? dialogueBefore : c.dialogue);
    // A dialogue wins over a tutorial: DiningRoomTutorialThenDialogue expects guiMode 7, yet still
    // expects currentTutorial 7 from the check below.
    EXPECT_EQ(guiMode, c.dialogue != -1 ? 7 : c.tutorial != -1 ? 4 : 0);
    EXPECT_EQ(game.myGui->flagNewEntryInJournalAnimation, c.journalSignal ? 1 : 0);
    EXPECT_EQ(game.myGui->textToDisplay, c.message);
    EXPECT_EQ(game.myGui->blackLabelActive, *c.message ? 1 : 0);
    if (c.tutorial != -1) EXPECT_EQ(game.myGui->currentTutorial, c.tutorial);
    EXPECT_EQ(game.finishSceneCalled, 0);
}

// GoogleTest test names must be unique and contain only letters, digits and underscores, so each
// case name must keep to that.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneEntry, testing::ValuesIn(entryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenePreparation, EveryOtherSceneIsEnteredWithoutEffect) {
    const std::set<int> withEffect = {6, 9, 10, 13, 14, 30, 41, 49, 52, 54, 55, 57, 73, 80, 82, 84, 85};
    // A progress in which every effect above would fire.
    gameLogic->tutorialTimeShow = 0;
    gameLogic->mapLocation = 1;
    gameLogic->logicScene[45].sceneVisited = 1;
    for (TLogicObjective& o : gameLogic->logicObjective) o.isActive = 1;
    for (int scene = 0; scene < 86; ++scene) {
        if (withEffect.count(scene)) continue;
        // A new snapshot is taken for each scene, so a change made in one scene cannot be blamed
        // on the next.
        const TGameLogic before = *gameLogic;
        game.prepareScene(scene, 0);
        EXPECT_EQ(differences(before, *gameLogic), std::vector<std::string>{}) << "scene " << scene;
        EXPECT_EQ(guiMode, 0) << "scene " << scene;
        EXPECT_EQ(game.myGui->flagNewEntryInJournalAnimation, 0) << "scene " << scene;
    }
}

}  // namespace
