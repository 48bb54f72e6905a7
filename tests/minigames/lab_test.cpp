// The laboratory bench (minigame 13): the Acid Recipe and three Chemicals are
// brought first; then the primaries are mixed two at a time into green, magenta
// and orange, which poured in that order make the acid.
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_lab.h"
#include "minigames/minigame_table.h"

namespace {

// Objects: 90 the yellow Chemical, 91 the red one, 92 the blue one, 93 the Acid Recipe.
constexpr int yellowChemical = 90, redChemical = 91, blueChemical = 92, recipe = 93, acid = 95;

// Screen coordinates passed to game.click as they are, with no screenOffsetX taken off.
struct Point {
    int x, y;
};
// Points inside one glass each (the back three overlap at their edges), the jar and the acid.
constexpr Point red{620, 200}, blue{700, 300}, yellow{770, 200}, green{680, 450}, magenta{760, 450},
    orange{840, 450};
// Poured glasses go into the jar; the acid bottle is pressed to take the finished acid.
constexpr Point jar{625, 340}, acidBottle{730, 330};

class Lab : public MinigameTest {
protected:
    TMiniGameLab& lab() { return dynamic_cast<TMiniGameLab&>(puzzle(13)); }
    void enterLab() { enter(13, 50); }
    void press(Point p) { game.click(p.x, p.y); }
    // Holds the object and presses the bench. A taken object leaves both the hand and the bar,
    // which the two checks confirm.
    void bring(int object) {
        hold(object);
        game.click(640, 250);
        EXPECT_EQ(objectInHand, -1);
        EXPECT_EQ(gameLogic->InvetoryObject[static_cast<size_t>(object)].taken, 0) << "object " << object;
    }
    // The yellow Chemical comes last, and the bench becomes playable at the fourth object, as the
    // three-of-four test shows.
    void bringAll() {
        for (int object : {recipe, redChemical, blueChemical, yellowChemical}) bring(object);
        ASSERT_EQ(lab().isPlayable, 1);
    }
    // Two glasses into the jar; the second starts the reaction.
    void pour(Point glass) {
        // The glass press sets paharSelectat, and the jar press pours that selection into the next
        // free jar status, statusBorcan1 then statusBorcan2; the glass itself stays full.
        press(glass);
        press(jar);
    }
    // 110 frames outlast the reaction: 80 frames after the second pour it is still running, as
    // MixingRules checks.
    void waitOutTheReaction() {
        game.frames(110);
        ASSERT_EQ(lab().isMakingReaction, 0);
    }
    void mix(Point a, Point b) {
        pour(a);
        pour(b);
        ASSERT_EQ(lab().isMakingReaction, 1);
        waitOutTheReaction();
    }
    // Glass order by index is 0 red, 1 blue, 2 yellow, 3 green, 4 magenta, 5 orange, as the fill
    // patterns in the tests show.
    std::array<int, 6> filled() {
        std::array<int, 6> f{};
        for (size_t i = 0; i < 6; ++i) f[i] = lab().pahar[i].isFill;
        return f;
    }
    // After the three mixtures statusBorcan3 is 5. Each correct pour of green, magenta and orange
    // moves it on by one to 8, and then the reaction sets the acid flag.
    void makeTheAcid() {
        mix(blue, yellow);
        mix(red, blue);
        mix(red, yellow);
        ASSERT_EQ(lab().cele3Facute, 1);
        pour(green);
        pour(magenta);
        pour(orange);
        ASSERT_EQ(lab().statusBorcan3, 8);
        waitOutTheReaction();
        ASSERT_EQ(gameLogic->labChemicalAcidFacut, 1);
    }
    // Leaves for the main menu through the in-game menu's question, which saves,
    // and continues the saved game.
    void saveAndContinue() {
        game.backend->pressKey(platform::KEY_ESCAPE);
        game.frames(1);
        game.backend->releaseKey(platform::KEY_ESCAPE);
        // guiMode 6 is the in-game menu and 9 its main-menu question; gameState 1 is the main
        // menu, and 2 the running game after continue.
        ASSERT_EQ(guiMode, 6);
        game.click(640, 450);  // main menu
        ASSERT_EQ(guiMode, 9);
        game.click(545, 450);  // yes
        ASSERT_EQ(gameState, 1);
        game.frames(5);
        game.menuPress(300, 400);  // play: continue
        ASSERT_EQ(gameState, 2);
        guiMode = 0;
        game.settleFade();
        ASSERT_EQ(gameLogic->currentSceneID, 50) << "resumed in the laboratory scene";
    }
};

TEST_F(Lab, FourObjectsThenThreeMixturesThenTheAcid) {
    // -1 is the table's value for no placed object.
    EXPECT_EQ(minigameRow(13)->placedObject, -1) << "the bench takes its objects itself";
    enterLab();
    ASSERT_EQ(lab().isPlayable, 0);
    press(red);
    EXPECT_EQ(gameApp->myGui->textToDisplay, "I should find the missing item first.");
    bringAll();
    EXPECT_EQ(gameLogic->logicMinigame[13].sceneMayBePlayed, 1);
    EXPECT_EQ(gameLogic->labChemicalHintUsed, 1);
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 0, 0, 0}));

    mix(blue, yellow);
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 1, 0, 0})) << "blue and yellow give green";
    mix(red, blue);
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 1, 1, 0})) << "red and blue give magenta";
    EXPECT_EQ(lab().cele3Facute, 0);
    mix(yellow, red);
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 1, 1, 1})) << "yellow and red give orange";
    EXPECT_EQ(lab().cele3Facute, 1);
    EXPECT_EQ(lab().statusBorcan3, 5);

    pour(green);
    EXPECT_EQ(lab().statusBorcan3, 6);
    pour(magenta);
    EXPECT_EQ(lab().statusBorcan3, 7);
    pour(orange);
    EXPECT_EQ(lab().statusBorcan3, 8);
    EXPECT_EQ(gameLogic->labChemicalAcidFacut, 0) << "the acid reacts for a second first";
    waitOutTheReaction();
    EXPECT_EQ(gameLogic->labChemicalAcidFacut, 1);
    EXPECT_EQ(lab().isFinished, 0) << "made, not yet taken";

    press(acidBottle);
    EXPECT_EQ(lab().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[13].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicHint[170].status, 1);
    EXPECT_EQ(gameLogic->InvetoryObject[acid].taken, 1) << "the Acid goes into the bar";
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 50);
}

TEST_F(Lab, ThreeOfFourObjectsKeepTheBenchClosedAcrossLeavingAndSaving) {
    enterLab();
    hold(15);  // an object the bench does not take goes back to the bar
    game.click(640, 250);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[15].taken, 1);

    bring(recipe);
    bring(redChemical);
    bring(blueChemical);
    // Three of the four objects fill only their own glasses, red and blue here; the recipe has no
    // glass.
    EXPECT_EQ(lab().isPlayable, 0);
    EXPECT_EQ(gameLogic->logicMinigame[13].sceneMayBePlayed, 0);
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 0, 0, 0, 0}));
    pour(red);
    // The string "null" is how a jar status reads when empty.
    EXPECT_EQ(lab().statusBorcan1, "null") << "nothing is poured before the bench is ready";

    // Both leaving and a save round trip must keep the bench unplayable with only three objects.
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 50);
    enterLab();
    EXPECT_EQ(lab().isPlayable, 0);

    saveAndContinue();
    enterLab();
    EXPECT_EQ(lab().isPlayable, 0);
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 0, 0, 0, 0})) << "what was brought is in the save";
    EXPECT_EQ(gameLogic->InvetoryObject[recipe].taken, 0);

    bring(yellowChemical);
    EXPECT_EQ(lab().isPlayable, 1) << "the last object makes the bench playable at once";
    EXPECT_EQ(gameLogic->logicMinigame[13].sceneMayBePlayed, 1);
    pour(yellow);
    EXPECT_EQ(lab().statusBorcan1, "yellow");
}

TEST_F(Lab, MixingRules) {
    enterLab();
    bringAll();
    press(jar);
    EXPECT_EQ(lab().statusBorcan1, "null") << "the jar without a glass in hand";

    pour(red);
    EXPECT_EQ(lab().statusBorcan1, "red");
    EXPECT_EQ(lab().paharSelectat, -1);
    EXPECT_EQ(lab().pahar[0].isFill, 1) << "the glass keeps its liquid";
    // Two pours fill the jar and start the reaction, even when the same colour goes in twice.
    pour(red);
    EXPECT_EQ(lab().statusBorcan2, "red");
    ASSERT_EQ(lab().isMakingReaction, 1);

    // While the jar reacts, nothing is taken or poured.
    pour(blue);
    EXPECT_EQ(lab().paharSelectat, -1);
    EXPECT_EQ(lab().statusBorcan2, "red");
    // 80 frames is under the 110 that waitOutTheReaction uses, so the reaction must still be
    // running here.
    game.frames(80);
    EXPECT_EQ(lab().isMakingReaction, 1) << "still within its second";
    waitOutTheReaction();
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 0, 0, 0})) << "red with red makes nothing";
    EXPECT_EQ(lab().statusBorcan1, "null");
    EXPECT_EQ(lab().statusBorcan2, "null");

    // The mixed glasses cannot be poured before all three are made.
    mix(blue, yellow);
    // Green is full now, but with cele3Facute still 0 the glass cannot be selected and the jar
    // stays empty.
    pour(green);
    EXPECT_EQ(lab().statusBorcan1, "null");
}

TEST_F(Lab, AWrongGlassSendsTheAcidBackToGreen) {
    enterLab();
    bringAll();
    mix(blue, yellow);
    mix(red, blue);
    mix(red, yellow);
    ASSERT_EQ(lab().statusBorcan3, 5);

    // statusBorcan3 advances only on the expected colour. A wrong glass at 5 changes nothing, and
    // a wrong one at 6 or 7 drops it back to 5, as the next two sequences trace.
    pour(magenta);
    EXPECT_EQ(lab().statusBorcan3, 5) << "waiting for green";
    pour(green);
    pour(orange);
    EXPECT_EQ(lab().statusBorcan3, 5);
    pour(green);
    pour(magenta);
    pour(magenta);
    EXPECT_EQ(lab().statusBorcan3, 5);
    // With the three mixtures made, the primaries no longer get selected or start a reaction.
    pour(red);
    EXPECT_EQ(lab().paharSelectat, -1) << "the primaries are not poured any more";
    EXPECT_EQ(lab().isMakingReaction, 0);
    pour(green);
    pour(magenta);
    pour(orange);
    EXPECT_EQ(lab().statusBorcan3, 8);
}

TEST_F(Lab, ResetEmptiesTheJarButKeepsWhatWasBroughtAndTheAcid) {
    enterLab();
    bringAll();
    mix(blue, yellow);
    // Leaves red in the jar and blue selected, a half-finished state for leaving and reset to act
    // on.
    pour(red);
    press(blue);
    ASSERT_EQ(lab().paharSelectat, 1);

    leave();
    enterLab();
    EXPECT_EQ(lab().statusBorcan1, "red") << "leaving keeps the bench as it was";
    EXPECT_EQ(lab().paharSelectat, 1);

    pressHelp();
    EXPECT_EQ(lab().showHelp, 1);
    press(jar);
    EXPECT_EQ(lab().showHelp, 0);
    EXPECT_EQ(lab().statusBorcan2, "null") << "the press only closed the help";

    // Reset empties the jar and the selection and refills nothing: the three primaries stay full
    // and green, already mixed, is gone.
    pressReset();
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(lab().statusBorcan1, "null");
    EXPECT_EQ(lab().paharSelectat, -1);

    makeTheAcid();
    leave();
    enterLab();
    // Once the acid is made, reset leaves all six glasses full and only clears cele3Facute; the
    // acid can still be taken.
    pressReset();
    EXPECT_EQ(filled(), (std::array<int, 6>{1, 1, 1, 1, 1, 1})) << "a made acid keeps every glass full";
    EXPECT_EQ(lab().cele3Facute, 0);
    EXPECT_EQ(gameLogic->labChemicalAcidFacut, 1);
    press(acidBottle);
    EXPECT_EQ(lab().isFinished, 1);
}

// Counts loads whose url holds "minigame" or "navdown": 27 in all, one for each picture the
// message lists, and each of them must load.
TEST_F(Lab, EveryPictureIsInThePack) {
    platform::recordLoads(true);
    enterLab();
    int loads = 0;
    for (const platform::LoadRecord& load : platform::loadRecords()) {
        if (load.url.find("minigame") == std::string::npos && load.url.find("navdown") == std::string::npos) continue;
        ++loads;
        EXPECT_TRUE(load.ok) << load.url;
    }
    platform::recordLoads(false);
    EXPECT_EQ(loads, 1 + 1 + 10 + 6 + 6 + 1 + 2) << "background, recipe, jar, glasses, icons, acid, back cursor, help";
}

// The orange glass answers presses far below its picture, down to y 746.
TEST_F(Lab, TheOrangeGlassReachesTheBottomOfTheScreen) {
    enterLab();
    bringAll();
    mix(blue, yellow);
    mix(red, blue);
    mix(red, yellow);
    // With all three mixtures made, y 700 still selects glass 5. The next press, below where the
    // green glass ends, leaves that selection as it is.
    game.click(840, 700);
    EXPECT_EQ(lab().paharSelectat, 5);
    game.click(680, 560);
    EXPECT_EQ(lab().paharSelectat, 5) << "the green glass ends at y 520";
}

}  // namespace
