// The frame around the tables: when the rules are consulted at all, a wrong
// object going back to the bar, a press held over several frames, sets that
// complete once, the maze map, and which quest object a press takes.
#include "rules_fixture.h"

#include "core/game_wide.h"
#include "interactions/interactions.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace rulestest {
namespace {

int takenCount() {
    int count = 0;
    for (const TInventoryObject& object : gameLogic->InvetoryObject) count += object.taken;
    return count;
}

// Every area of the object table, by scene, from the rule book.
struct Place {
    int scene;
    int x, y;  // a point inside the area
};
const Place places[] = {
    {3, 737, 405},  {0, 418, 455},  {22, 698, 434}, {23, 529, 254}, {23, 347, 453}, {23, 973, 408},
    {7, 412, 195},  {47, 648, 317}, {9, 999, 443},  {38, 528, 299},  {77, 620, 331}, {26, 642, 522},
    {26, 639, 227}, {62, 479, 154}, {60, 708, 213}, {63, 620, 348},  {12, 641, 222}, {13, 313, 266},
    {13, 439, 444}, {13, 617, 201}, {13, 790, 340}, {15, 804, 331},  {18, 863, 478}, {20, 809, 360},
    {16, 292, 440}, {49, 639, 347}, {17, 764, 383}, {17, 1086, 400}, {28, 636, 166}, {33, 690, 310},
    {34, 648, 452}, {64, 605, 289}, {61, 640, 334}, {54, 637, 325},  {42, 511, 473}, {42, 953, 314},
    {67, 697, 318}, {43, 974, 98},  {43, 1074, 499}, {68, 812, 309}, {68, 519, 302}, {66, 639, 280},
    {74, 628, 356}, {71, 610, 354}, {53, 957, 486}, {53, 344, 502},  {52, 236, 470}, {52, 752, 492},
    {55, 700, 447}, {56, 584, 484}, {57, 787, 395}, {73, 602, 332},  {80, 740, 496}, {80, 254, 395},
    {81, 261, 339}, {82, 615, 125}, {84, 673, 352},
};

// The Chemical (90) has no use on any scene: wherever it is pressed it goes back
// to the bar without a sound or a word; only the engine keeps whatever is held.
TEST_F(RulesTest, AnObjectWithoutUseGoesBackToTheBarSilently) {
    for (const Place& place : places) {
        SCOPED_TRACE("scene " + std::to_string(place.scene));
        SetUp();
        enter(place.scene);
        hold(90);
        Snapshot before = snapshot();
        before["button"] = "down";
        pressAt(place.x, place.y);
        const bool engine = place.scene == 54;
        const Snapshot expected = expectAfter(before, engine ? "flush; stop" : "", 90, 0, 0);
        const auto wrong = differences(expected, snapshot());
        EXPECT_TRUE(wrong.empty()) << listed(wrong);
        EXPECT_EQ(gameLogic->InvetoryObject[90].taken, 1);
        TearDown();
    }
}

TEST_F(RulesTest, AnObjectIsNeverLostOrDoubledByAPressHeldOverFrames) {
    struct Case {
        int scene, object, x, y;
        const char* setup;
        int handAfter;   // what is on the cursor after the held press
        int takenAfter;  // and whether the object is still the player's
    };
    // A use that keeps the object, one that consumes it, a refusal that keeps it on
    // the cursor, a release without a flush, a refusal with a remark, a wrong place.
    const Case cases[] = {
        {22, 13, 698, 434, "flag 13 = 0", -1, 1},
        {0, 0, 418, 455, "", -1, 0},
        {66, 58, 639, 280, "hs 29 off", 58, 1},
        {71, 65, 610, 354, "flag 70 = 1; qo 51 present", -1, 1},
        {54, 39, 637, 325, "flags 48..51 = 0", -1, 1},
        {5, 1, 640, 300, "", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + ", object " + std::to_string(c.object));
        SetUp();
        enter(c.scene);
        prepare(c.setup);
        hold(c.object);
        const int before = takenCount();
        backend->setMouse(c.x, c.y);
        backend->setMouseButton(1, true);
        for (int frame = 0; frame < 5; ++frame) interactions::checkClickInScene(gui, scene);
        EXPECT_EQ(objectInHand, c.handAfter);
        EXPECT_EQ(gameLogic->InvetoryObject[c.object].taken, c.takenAfter);
        EXPECT_EQ(takenCount(), before - 1 + c.takenAfter);
        TearDown();
    }
    // The first cut of the wires does not become the second while the button is held.
    SetUp();
    enter(22);
    prepare("flag 13 = 0");
    hold(13);
    backend->setMouse(698, 434);
    backend->setMouseButton(1, true);
    for (int frame = 0; frame < 5; ++frame) interactions::checkClickInScene(gui, scene);
    EXPECT_EQ(gameLogic->logicFlag[13], 1);
    EXPECT_EQ(gameLogic->logicFlag[14], 0);
}

TEST_F(RulesTest, TheFlowerBedReleasesTheObjectWithoutUsingThePress) {
    // The rule book: the object is released and the press is left alive, so the
    // ring handle lying in the soil is taken while the button stays down.
    enter(71);
    prepare("flag 70 = 1");
    placeQuestObject(51, 61, 580, 330);
    hold(65);
    pressAt(610, 354);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[65].taken, 1) << "the seeds are back in the bar";
    EXPECT_TRUE(platform::mouseDown(1));
    interactions::checkClickInScene(gui, scene);
    EXPECT_EQ(gameLogic->logicObject[51].isAlive, 0);
    EXPECT_EQ(gameLogic->InvetoryObject[61].taken, 1);
}

TEST_F(RulesTest, TheFireplaceOpensOnceOnTheFifthTrophy) {
    enter(12);
    const int trophies[] = {20, 21, 22, 24, 25};
    for (int trophy : trophies) {
        hold(trophy);
        backend->setMouseButton(1, false);
        // Each press held for three frames: the first puts the trophy in.
        for (int frame = 0; frame < 3; ++frame) pressAt(641, 222);
    }
    auto count = [](const std::vector<std::string>& list, const std::string& item) {
        return std::count(list.begin(), list.end(), item);
    };
    EXPECT_EQ(gameLogic->logicFlag[35], 1);
    EXPECT_EQ(count(sounds->played, "soundOpenFireplace"), 1);
    EXPECT_EQ(count(gui.calls, "puff 650,422"), 1);

    // A later object in the scene only goes back to the bar; the map piece revealed
    // in the hearth, once taken, does not come back.
    gameLogic->logicObject[23].isAlive = 0;
    hold(90);
    backend->setMouseButton(1, false);
    pressAt(641, 222);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->logicObject[23].isAlive, 0);
    EXPECT_EQ(count(sounds->played, "soundOpenFireplace"), 1);
}

TEST_F(RulesTest, TheAxeNeedsThreeBlows) {
    enter(18);
    prepare("flag 9 = 3; scene 20 closed; scene 21 closed");
    for (int blow = 1; blow <= 3; ++blow) {
        hold(10);
        backend->setMouseButton(1, false);
        pressAt(863, 478);
        EXPECT_EQ(gameLogic->logicFlag[9], 3 - blow);
        EXPECT_EQ(gameLogic->logicScene[20].sceneOpen, blow == 3 ? 1 : 0) << "blow " << blow;
        EXPECT_EQ(gameLogic->InvetoryObject[10].taken, blow == 3 ? 0 : 1) << "blow " << blow;
    }
}

TEST_F(RulesTest, TheKnifeLeavesOnItsSecondUseWhicheverComesFirst) {
    for (bool portraitFirst : {true, false}) {
        SetUp();
        prepare("flag 10 = 1; flag 53 = 0");
        const int first = portraitFirst ? 60 : 20, second = portraitFirst ? 20 : 60;
        for (int use : {first, second}) {
            enter(use);
            hold(11);
            backend->setMouseButton(1, false);
            pressAt(use == 60 ? 708 : 809, use == 60 ? 213 : 360);
            EXPECT_EQ(gameLogic->InvetoryObject[11].taken, use == second ? 0 : 1) << "scene " << use;
        }
        TearDown();
    }
}

TEST_F(RulesTest, TheChestDialsTurnAndTheKnobOpensWithTheRightCode) {
    enter(28);
    prepare("previous 27");
    pressAt(300, 500);
    EXPECT_EQ(gui.calls.back(), "message Something is missing here.");
    // A press on the interface bar (taking the knob out of it) is no press on the chest.
    const size_t said = gui.calls.size();
    pressAt(640, 700);
    EXPECT_EQ(gui.calls.size(), said);
    hold(19);
    backend->setMouseButton(1, false);
    pressAt(636, 166);
    ASSERT_EQ(gameLogic->logicFlag[27], 1);

    const int dials[] = {454, 583, 715, 845};
    const int code[] = {3, 5, 7, 9};
    for (int d = 0; d < 4; ++d)
        for (int turn = 0; turn < code[d] + 10; ++turn) {  // once round the wheel, then to the digit
            backend->setMouseButton(1, false);
            pressAt(dials[d], 352);
        }
    for (int d = 0; d < 4; ++d) EXPECT_EQ(gameLogic->logicFlag[23 + d], code[d]);
    backend->setMouseButton(1, false);
    pressAt(636, 166);
    EXPECT_EQ(gameLogic->InvetoryObject[12].taken, 1) << "the Rusty Key";
    EXPECT_EQ(gameLogic->logicScene[28].sceneOpen, 0);
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 27);
}

TEST_F(RulesTest, ClicksOutsideAdventureScenesAndOverlaysNeverReachTheRules) {
    struct Case {
        const char* why;
        int sceneType, fade, mode;
    };
    const Case cases[] = {{"hidden-object scene", 2, 0, 0}, {"fading out", 0, 1, 0}, {"journal open", 0, 0, 2},
                          {"message box", 0, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        enter(0);
        scene.sceneType = c.sceneType;
        fadeState = c.fade;
        guiMode = c.mode;
        hold(0);
        const Snapshot before = snapshot();
        pressAt(418, 455);
        Snapshot after = snapshot();
        after["button"] = before.at("button");
        EXPECT_TRUE(differences(before, after).empty()) << listed(differences(before, after));
        TearDown();
    }
}

TEST_F(RulesTest, TheFadeInDoesNotStopTheRules) {
    enter(0);
    fadeState = 2;
    hold(0);
    pressAt(418, 455);
    EXPECT_EQ(gameLogic->logicFlag[2], 1);
}

TEST_F(RulesTest, OfTwoQuestObjectsUnderTheMouseTheFirstInTheFileIsTaken) {
    enter(66);
    placeQuestObject(45, 52, 600, 300);
    placeQuestObject(46, 53, 590, 290);
    pressAt(630, 320);
    EXPECT_EQ(gameLogic->logicObject[45].isAlive, 0);
    EXPECT_EQ(gameLogic->InvetoryObject[52].taken, 1);
    EXPECT_EQ(gameLogic->InvetoryObject[53].taken, 0);
    EXPECT_EQ(gameLogic->logicObject[46].isAlive, 1) << "the bucket appears when the fish is taken";
}

TEST_F(RulesTest, AQuestObjectNotYetPresentCannotBeTaken) {
    enter(0);
    placeQuestObject(7, 8, 390, 440);
    gameLogic->logicObject[7].isAlive = 0;
    pressAt(418, 455);
    EXPECT_EQ(gameLogic->InvetoryObject[8].taken, 0);
    EXPECT_TRUE(platform::mouseDown(1)) << "the press is left to the interface";
}

TEST_F(RulesTest, TakingAnObjectPrintsItsNumber) {
    enter(4);
    placeQuestObject(1, 1, 600, 300);
    placeQuestObject(0, -1, 700, 300);
    pressAt(630, 320);
    guiMode = 0;  // the found box closed
    backend->setMouseButton(1, false);
    pressAt(730, 320);
    const auto& lines = platform::capturedConsole();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ai luat obiectul 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "nu am ce poza sa arat!"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ai luat obiectul 0"), lines.end());
}

TEST_F(RulesTest, TheMazeMapFiresWheneverAllNinePiecesAreIn) {
    for (int i = 0; i < 8; ++i) gameLogic->journalMazeItem[i] = 1;
    interactions::checkMazeMaps();
    EXPECT_EQ(gameLogic->logicFlag[46], 0) << "eight pieces are not the map";
    gameLogic->journalMazeItem[8] = 1;
    gameLogic->logicScene[48].sceneOpen = 0;
    interactions::checkMazeMaps();
    EXPECT_EQ(gameLogic->logicFlag[46], 1);
    EXPECT_EQ(gameLogic->logicScene[48].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicHotspot[11].isActive, 0);
    EXPECT_EQ(gameLogic->logicObjective[4].isActive, 0);
    EXPECT_EQ(gameLogic->logicObjective[5].isActive, 1);
    EXPECT_EQ(guiMode, 7);
    EXPECT_EQ(story->currentDialogID, 20);
    // It keeps no memory: called again, it fires again.
    guiMode = 0;
    story->currentDialogID = -1;
    interactions::checkMazeMaps();
    EXPECT_EQ(story->currentDialogID, 20);
}

TEST_F(RulesTest, MazePiecesInAnyOrderMakeOnePage) {
    // The first piece found makes the map page with the next page number; the
    // last one, whichever it is, opens the maze centre.
    const int pieces[][3] = {{32, 7, 15}, {18, 0, 12}, {23, 1, 12}, {19, 2, 17}, {20, 3, 23},
                             {29, 5, 34}, {30, 6, 30}, {36, 8, 38}};
    prepare("flag 43 = 1; page 1 taken as 1; page 2 taken as 2");
    for (const auto& piece : pieces) {
        scene.qo.clear();
        enter(piece[2]);
        placeQuestObject(piece[0], -1, 600, 300);
        backend->setMouseButton(1, false);
        guiMode = 0;
        pressAt(630, 320);
        EXPECT_EQ(gameLogic->journalMazeItem[piece[1]], 1);
    }
    EXPECT_EQ(gameLogic->logicJournal[6].taken, 1);
    EXPECT_EQ(gameLogic->logicJournal[6].pageNumber, 3);
    EXPECT_EQ(gameLogic->logicFlag[46], 0) << "the mirror's piece is still missing";

    enter(33);
    hold(26);
    guiMode = 0;
    backend->setMouseButton(1, false);
    pressAt(690, 310);
    EXPECT_EQ(gameLogic->logicFlag[46], 1);
    EXPECT_EQ(story->currentDialogID, 20);
    EXPECT_EQ(gameLogic->logicJournal[6].pageNumber, 3) << "the page keeps its number";
}

}  // namespace
}  // namespace rulestest
