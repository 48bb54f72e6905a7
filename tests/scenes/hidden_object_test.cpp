// The hidden-object search: the twelve asked for, pixel-exact clicks, the fade
// of found objects, the list the interface shows, and the end of the search.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scene_test_support.h"
#include "scenes/scene.h"

namespace {

using scenetest::headless;

// One HiddenObject entry of the scene file: its name, its position in the scene and its picture
// under graphics/items/study.
struct Placed {
    std::string name;
    int x, y;
    std::string file;
};

class HiddenObjects : public testing::Test {
protected:
    // Each test starts from cleared globals, a new game, the clock at 1000 and mouse button 1 up.
    void SetUp() override {
        resetGameWide();
        gameLogic = std::make_shared<TGameLogic>();
        gameLogic->createNewGame();
        headless().setTime(1000);
        headless().setMouseButton(1, false);
        data_.picture("graphics/levels/study.jpg", 32, 24);
        // solid.png is opaque all over. soft.png has a half-transparent left edge and an opaque
        // inside, as PixelAlphaUnderTheMouse reads: x 402 gives alpha 128 and x 420 gives 255 on
        // the object at 400.
        data_.picture("graphics/items/study/solid.png", scenetest::solidPicture(40, 40));
        data_.picture("graphics/items/study/soft.png", scenetest::solidPicture(40, 40, 255, 5, 128));
        data_.picture("graphics/items/study/small.png", scenetest::solidPicture(10, 6));
        // Records the sounds the scene plays so the click cases can compare them.
        sounds_.attach(scene_);
    }
    void TearDown() override { resetGameWide(); }

    // Parses and loads a hidden-object scene with these objects (no choice made).
    void load(const std::vector<Placed>& objects) {
        // Writes one HiddenObject element per object into level 21, then packs the data. Tests
        // must still call loadScene or finishLoadingTheScene themselves.
        std::string entries;
        for (const Placed& o : objects)
            entries += "<HiddenObject><Name>" + o.name + "</Name><PosX>" + std::to_string(o.x) + "</PosX><PosY>" +
                       std::to_string(o.y) + "</PosY><FileName>" + o.file + "</FileName></HiddenObject>\n";
        data_.level(21, scenetest::sceneFile(21, 2, entries, "study.jpg", "study"));
        data_.zip();
        scene_.nextScene(21);
    }
    // Objects are 10 wide and placed 50 apart, so they never overlap. For example, fillers(3) puts
    // them at x 0, 50 and 100, all at y 600.
    static std::vector<Placed> fillers(int count, int firstX = 0) {
        std::vector<Placed> objects;
        for (int i = 0; i < count; ++i)
            objects.push_back({"Filler " + std::to_string(i), firstX + 50 * i, 600, "small.png"});
        return objects;
    }
    // Moves the mouse, presses button 1 and resolves the press with the 1×1 probe. Returns the
    // index of the object that took it, or -1.
    int press(int x, int y) {
        headless().setMouse(x, y);
        headless().setMouseButton(1, true);
        return scene_.resolveHiddenObjectClick(probe_);
    }
    // Only visible entries of the global list count, in the order the list holds them.
    std::vector<std::string> listedNames() const {
        std::vector<std::string> names;
        for (const TGuiObject& entry : hiddenObjectList)
            if (entry.isVisible) names.push_back(entry.name);
        return names;
    }

    scenetest::SceneDataFolder data_;
    TScene scene_;
    scenetest::SoundLog sounds_;
    // The collision mask at the cursor: one opaque pixel at its top-left.
    platform::ImagePtr probe_ = scenetest::sharedPicture(scenetest::solidPicture(1, 1), "cursor.bmp");
};

TEST_F(HiddenObjects, TheTwelveIncludeTheForcedOnesAndAreListedInSceneOrder) {
    // The choice is random, so it is repeated over 15 visits. Objects 5 and 17 are forced and must
    // be among the twelve every time.
    for (int visit = 0; visit < 15; ++visit) {
        load(fillers(20));
        scene_.ho[17].objectMustBeFound = 1;
        scene_.ho[5].objectMustBeFound = 1;
        scene_.finishLoadingTheScene();
        const auto listed = std::count_if(scene_.ho.begin(), scene_.ho.end(), [](const THiddenObject& o) { return o.isHO == 1; });
        EXPECT_EQ(listed, 12);
        EXPECT_EQ(scene_.ho[5].isHO, 1);
        EXPECT_EQ(scene_.ho[17].isHO, 1);

        // The update fills the global list. Because the expected names are built in ho order, the
        // list must follow scene order, not the order of the choice.
        scene_.updateScene(1000);
        std::vector<std::string> expected;
        for (size_t i = 0; i < scene_.ho.size(); ++i)
            if (scene_.ho[i].isHO) expected.push_back("Filler " + std::to_string(i));
        EXPECT_EQ(listedNames(), expected);
    }
}

// With 12 of 20 chosen there are 125,970 possible choices, so ten identical draws would be very
// unlikely from a random choice.
TEST_F(HiddenObjects, TheChoiceIsRandomBeyondTheForcedOnes) {
    std::set<std::vector<int>> choices;
    for (int visit = 0; visit < 10; ++visit) {
        load(fillers(20));
        scene_.chooseHO();
        std::vector<int> chosen;
        for (const THiddenObject& o : scene_.ho) chosen.push_back(o.isHO);
        choices.insert(chosen);
    }
    EXPECT_GT(choices.size(), 1u);
}

TEST_F(HiddenObjects, ListEntriesCarryNamePositionAndPictureSize) {
    std::vector<Placed> objects = fillers(12);
    // Object 3 becomes a 40×40 picture. The list entry takes its width and height from the
    // picture, while filler 0 keeps the 10×6 size of small.png.
    objects[3] = {"Quill", 300, 200, "solid.png"};
    load(objects);
    scene_.finishLoadingTheScene();
    scene_.updateScene(1000);
    const TGuiObject& quill = hiddenObjectList[3];
    EXPECT_EQ(quill.name, "Quill");
    EXPECT_EQ(quill.posX, 300);
    EXPECT_EQ(quill.posY, 200);
    EXPECT_EQ(quill.width, 40);
    EXPECT_EQ(quill.height, 40);
    EXPECT_EQ(hiddenObjectList[0].width, 10);
    EXPECT_EQ(hiddenObjectList[0].height, 6);
}

TEST_F(HiddenObjects, FewerThanTwelveObjectsAreAllListed) {
    platform::captureConsole(true);
    load(fillers(8));
    scene_.finishLoadingTheScene();
    EXPECT_TRUE(std::all_of(scene_.ho.begin(), scene_.ho.end(), [](const THiddenObject& o) { return o.isHO == 1; }));
    const auto& lines = platform::capturedConsole();
    // With only 8 objects, all 8 are listed and a console line says so.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hidden-object scene 21 has only 8 objects; all of them are listed."),
              lines.end());
    platform::captureConsole(false);
    scene_.updateScene(1000);
    EXPECT_EQ(listedNames().size(), 8u);
}

TEST_F(HiddenObjects, MoreThanTwelveForcedListsTheFirstTwelve) {
    platform::captureConsole(true);
    load(fillers(16));
    for (THiddenObject& o : scene_.ho) o.objectMustBeFound = 1;
    scene_.chooseHO();
    const auto& lines = platform::capturedConsole();
    // Sixteen forced objects against a list of twelve: one "the list is full" line for each of the
    // 16 - 12 = 4 left out.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("the list is full") != std::string::npos; }),
              4);
    platform::captureConsole(false);
    for (size_t i = 0; i < scene_.ho.size(); ++i) EXPECT_EQ(scene_.ho[i].isHO, i < 12 ? 1 : 0) << i;
}

// Objects for the click cases, tried from the last to the first:
//   0 listed, opaque, under the soft edge of 1;   1 listed, soft edge;
//   2 listed, soft edge, alone;                   3 listed, under 4;
//   4 not asked for, opaque, drawn over 3.
const std::vector<Placed> clickLayout = {
    {"Inkwell", 100, 100, "solid.png"}, {"Feather", 120, 100, "soft.png"}, {"Coin", 400, 100, "soft.png"},
    {"Stamp", 600, 100, "solid.png"},   {"Cover", 610, 100, "solid.png"},
};

struct ClickCase {
    const char* name;
    int offset;  // screenOffsetX
    int x, y;    // mouse, in screen coordinates
    int taken;   // object that takes the press, -1 none
    std::vector<SceneSound> sounds;
    int fading;  // object that starts fading, -1 none
};

// Combines the click fixture with the case table below.
class HiddenObjectClick : public HiddenObjects, public testing::WithParamInterface<ClickCase> {};

TEST_P(HiddenObjectClick, ResolvesThePressLikeThePlayerSeesIt) {
    const ClickCase& c = GetParam();
    load(clickLayout);
    // loadScene makes no choice, so objects 0 to 3 are marked as listed by hand and the listed set
    // is the same in every case.
    scene_.loadScene();
    for (int i : {0, 1, 2, 3}) scene_.ho[static_cast<size_t>(i)].isHO = 1;
    // The mouse x plus this offset gives the scene x. With offset 128, a mouse at 292 reaches the
    // coin at 420, while a mouse at 420 reaches 548, where nothing is.
    screenOffsetX = c.offset;

    EXPECT_EQ(press(c.x, c.y), c.taken);
    EXPECT_EQ(sounds_.played, c.sounds);
    for (size_t i = 0; i < scene_.ho.size(); ++i) {
        EXPECT_EQ(scene_.ho[i].isFade, static_cast<int>(i) == c.fading ? 1 : 0) << "object " << i;
        EXPECT_EQ(scene_.ho[i].isVisible, 1);
    }
    // Button 1 reads as up after the call in every case, including misses.
    EXPECT_FALSE(platform::mouseDown(1)) << "the press is used up, hit or not";
}

// Worked cases: at x 121, y 120 the press lands on the Feather's soft edge and passes to the
// Inkwell beneath, which is opaque there. At 140 it is past the Inkwell's 100–139, so the Feather
// takes it. At 615 the Cover, which is not asked for, takes the press with the Wrong sound and
// nothing fades.
INSTANTIATE_TEST_SUITE_P(
    Presses, HiddenObjectClick,
    testing::Values(ClickCase{"OpaquePixelFindsIt", 0, 420, 120, 2, {SceneSound::ObjectClicked}, 2},
                    ClickCase{"SoftEdgeAloneDoesNothing", 0, 402, 120, -1, {}, -1},
                    ClickCase{"SoftEdgeLetsTheObjectBeneathBeFound", 0, 121, 120, 0, {SceneSound::ObjectClicked}, 0},
                    ClickCase{"ObjectNotAskedForOnTopTakesThePress", 0, 615, 110, 4, {SceneSound::Wrong}, -1},
                    ClickCase{"ListedObjectBesideTheCover", 0, 605, 110, 3, {SceneSound::ObjectClicked}, 3},
                    ClickCase{"EmptySpotDoesNothing", 0, 900, 500, -1, {}, -1},
                    ClickCase{"PastTheInkwellsEdgeTheFeatherTakesIt", 0, 100 + 40, 120, 1, {SceneSound::ObjectClicked}, 1},
                    ClickCase{"ScreenOffsetMovesTheObjects", 128, 420 - 128, 120, 2, {SceneSound::ObjectClicked}, 2},
                    ClickCase{"ScreenOffsetNotAppliedTwice", 128, 420, 120, -1, {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The first press starts the coin's fade. The second press on the same coin still returns it, but
// plays Wrong and does not restart the fade.
TEST_F(HiddenObjects, AFadingObjectClickedAgainIsWrong) {
    load(clickLayout);
    scene_.loadScene();
    scene_.ho[2].isHO = 1;
    EXPECT_EQ(press(420, 120), 2);
    scene_.updateScene(1016);
    const float fade = scene_.ho[2].fadeValue;
    EXPECT_EQ(press(420, 120), 2);
    EXPECT_EQ(sounds_.played, (std::vector<SceneSound>{SceneSound::ObjectClicked, SceneSound::Wrong}));
    EXPECT_FLOAT_EQ(scene_.ho[2].fadeValue, fade) << "the second press changes nothing";
}

// A listed object that is no longer visible is skipped, so the press finds nothing and plays no
// sound.
TEST_F(HiddenObjects, AGoneObjectNoLongerTakesPresses) {
    load(clickLayout);
    scene_.loadScene();
    scene_.ho[0].isHO = 1;
    scene_.ho[0].isVisible = 0;
    EXPECT_EQ(press(110, 110), -1);
    EXPECT_TRUE(sounds_.played.empty());
}

// Without a probe only the object's pixel under the mouse counts: the opaque inside at 420 is a
// hit, while the soft edge at 402 is not.
TEST_F(HiddenObjects, WithoutAProbeThePixelAloneDecides) {
    load(clickLayout);
    scene_.loadScene();
    scene_.ho[2].isHO = 1;
    headless().setMouse(420, 120);
    EXPECT_EQ(scene_.resolveHiddenObjectClick(nullptr), 2);
    headless().setMouse(402, 120);
    EXPECT_EQ(scene_.resolveHiddenObjectClick(nullptr), -1);
}

// clickOnObject gives the alpha of the object's pixel under the mouse, and 0 outside the picture
// or for an index with no object, such as 99. getObjectAlpha takes the top byte of the pixel: 0xFF
// gives 255 and 0x80 gives 128.
TEST_F(HiddenObjects, PixelAlphaUnderTheMouse) {
    load(clickLayout);
    scene_.loadScene();
    headless().setMouse(402, 120);
    EXPECT_EQ(scene_.clickOnObject(2), 128);
    headless().setMouse(420, 120);
    EXPECT_EQ(scene_.clickOnObject(2), 255);
    headless().setMouse(399, 120);
    EXPECT_EQ(scene_.clickOnObject(2), 0);
    EXPECT_EQ(scene_.clickOnObject(99), 0);
    EXPECT_EQ(TScene::getObjectAlpha(0xFF123456u), 255);
    EXPECT_EQ(TScene::getObjectAlpha(0x80FFFFFFu), 128);
}

// Each update lowers the alpha by 0.05, so after frame 10 the coin draws at 0.5. The Feather also
// uses soft.png and is drawn first, which is why the coin is the second draw. After the 20th
// update the coin is neither drawn nor visible.
TEST_F(HiddenObjects, AFoundObjectFadesOverTwentyFramesAndDrawsWithItsFade) {
    load(clickLayout);
    scene_.loadScene();
    scene_.ho[2].isHO = 1;
    press(420, 120);
    for (int frame = 1; frame <= 20; ++frame) {
        ASSERT_EQ(scene_.ho[2].isVisible, 1) << frame;
        scene_.updateScene(1000.0f + 16.0f * frame);
        platform::cls();
        scene_.drawScene(1000.0f + 16.0f * frame);
        const auto coin = scenetest::drawsOf(headless().currentFrame(), "study/soft.png");
        if (frame < 20) {
            ASSERT_EQ(coin.size(), 2u);  // the feather and the coin
            EXPECT_NEAR(coin[1].state.alpha, 1.0f - 0.05f * frame, 1e-4f);
        }
    }
    EXPECT_EQ(scene_.ho[2].isVisible, 0);
    EXPECT_EQ(scene_.ho[2].isFade, 0);
}

TEST_F(HiddenObjects, TheSceneCompletesOnlyAfterTheLastFadeEnds) {
    std::vector<Placed> objects = fillers(12);
    // Twelve opaque objects 60 apart on y 300 plus a spare at y 500 make thirteen, so one of them
    // is left out of the list at random.
    for (int i = 0; i < 12; ++i) objects[static_cast<size_t>(i)] = {"Thing " + std::to_string(i), 60 * i, 300, "solid.png"};
    objects.push_back({"Spare", 0, 500, "solid.png"});
    load(objects);
    scene_.finishLoadingTheScene();
    float t = 1000;
    scene_.updateScene(t);
    EXPECT_EQ(scene_.checkIfHoSceneIsFinished(), 0);

    std::vector<int> listed;
    for (int i = 0; i < 13; ++i)
        if (scene_.ho[static_cast<size_t>(i)].isHO) listed.push_back(i);
    ASSERT_EQ(listed.size(), 12u);
    for (size_t n = 0; n < listed.size(); ++n) {
        const THiddenObject& o = scene_.ho[static_cast<size_t>(listed[n])];
        // The press lands 20 pixels into the 40×40 opaque picture, well inside it.
        ASSERT_EQ(press(o.objectPosX + 20, o.objectPosY + 20), listed[n]);
        if (n + 1 < listed.size()) {
            // Twenty 16 ms updates end each fade before the next press. After the found object
            // with index n (counting from 0), 11 - n entries remain.
            for (int f = 0; f < 20; ++f) scene_.updateScene(t += 16);
            EXPECT_EQ(listedNames().size(), 11 - n) << "the entries after it move up";
        }
    }
    // The last object is found: the list still shows it while it fades.
    for (int f = 1; f < 20; ++f) {
        // During the last fade the scene is not finished, and the fading object is still listed.
        scene_.updateScene(t += 16);
        ASSERT_EQ(scene_.checkIfHoSceneIsFinished(), 0) << f;
        ASSERT_EQ(listedNames().size(), 1u);
    }
    // The 20th update ends the last fade, and only then is the scene complete and the list empty.
    scene_.updateScene(t += 16);
    EXPECT_EQ(scene_.checkIfHoSceneIsFinished(), 1);
    EXPECT_TRUE(listedNames().empty());
    for (const THiddenObject& o : scene_.ho)
        if (!o.isHO) {
            EXPECT_EQ(o.isVisible, 1) << "objects not asked for stay for the whole visit";
        }
}

}  // namespace
