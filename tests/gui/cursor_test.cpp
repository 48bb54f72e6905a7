// The cursor over the scene: a way, a remark, a quest object, and where each of
// the seven navigation cursors is drawn.
#include <functional>

#include "core/game_wide.h"
#include "gui_fixture.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

// One row of the choice table: its test name, a setup that adds hotspots, quest objects or state,
// and the flagNav expected with the mouse at (500, 300).
struct CursorCase {
    const char* name;
    std::function<void(GuiTest&, TScene&)> setUp;
    int flagNav;
};

// Makes addHotspot public so the table's lambdas, which get only a GuiTest&, can call it after a
// static_cast.
class CursorChoiceTest : public GuiTest, public testing::WithParamInterface<CursorCase> {
public:
    using GuiTest::addHotspot;
};

// Places a 100 by 100 quest object at (450, 250), so it covers the mouse at (500, 300).
void addQuestObject(TScene& scene, int id) {
    TQuestObject object;
    object.Id = id;
    object.PosX = 450;
    object.PosY = 250;
    object.imgWidth = object.imgHeight = 100;
    scene.qo.push_back(object);
}

// The state the cases rely on: scene 7 open and 8 closed, minigame 2 open and 3 closed, logic
// hotspot 4 inactive and 5 active, object 10 alive and 11 taken.
TEST_P(CursorChoiceTest, ChoosesTheCursorUnderTheMouse) {
    gameLogic->logicScene[7].sceneOpen = 1;
    gameLogic->logicScene[8].sceneOpen = 0;
    gameLogic->logicMinigame[2].sceneOpen = 1;
    gameLogic->logicMinigame[3].sceneOpen = 0;
    gameLogic->logicHotspot[4].isActive = 0;
    gameLogic->logicHotspot[5].isActive = 1;
    gameLogic->logicObject[10].isAlive = 1;
    gameLogic->logicObject[11].isAlive = 0;
    GetParam().setUp(*this, scene);
    hover(500, 300);
    EXPECT_EQ(gui.flagNav, GetParam().flagNav);
}

// Hotspots all cover the mouse at (500, 300).
INSTANTIATE_TEST_SUITE_P(
    Scene, CursorChoiceTest,
    testing::Values(
        CursorCase{"WayToOpenScene", [](GuiTest& t, TScene&) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 7, -1, 1);
                   }, 1},
        CursorCase{"WayToClosedSceneWithRemark", [](GuiTest& t, TScene&) {
                       // Scene 8 is closed, so the way's own cursor 1 is not shown. The remark
                       // gives observe (6) instead; without a remark, as in the next case, no
                       // cursor shows (-1).
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 8, -1, 1, "Locked.");
                   }, 6},
        CursorCase{"WayToClosedSceneSilent", [](GuiTest& t, TScene&) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 8, -1, 1);
                   }, -1},
        CursorCase{"OpenMinigameEndsTheScan", [](GuiTest& t, TScene&) {
                       auto& c = static_cast<CursorChoiceTest&>(t);
                       // The open minigame is listed first, and its cursor 4 stays even though a
                       // remark hotspot follows. Compare LaterHotspotOverrides, where the later
                       // remark wins.
                       c.addHotspot(400, 200, 200, 200, 3, -1, 2, 4);
                       c.addHotspot(400, 200, 200, 200, 1, -1, -1, 0, "A remark.");
                   }, 4},
        CursorCase{"ClosedMinigameWithRemark", [](GuiTest& t, TScene&) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 3, -1, 3, 4, "Stuck.");
                   }, 6},
        CursorCase{"RemarkWithoutLogic", [](GuiTest& t, TScene&) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 1, -1, -1, 0, "Dust.");
                   }, 6},
        CursorCase{"RemarkSilenced", [](GuiTest& t, TScene&) {
                       // The last argument names logic hotspot 4, which is set inactive above, so
                       // the remark is silenced. The next case names hotspot 5, which is active,
                       // and gets 6.
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 1, -1, -1, 0, "Dust.", 4);
                   }, -1},
        CursorCase{"RemarkActive", [](GuiTest& t, TScene&) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 1, -1, -1, 0, "Dust.", 5);
                   }, 6},
        CursorCase{"LaterHotspotOverrides", [](GuiTest& t, TScene&) {
                       auto& c = static_cast<CursorChoiceTest&>(t);
                       c.addHotspot(400, 200, 200, 200, 2, 7, -1, 0);
                       c.addHotspot(400, 200, 200, 200, 1, -1, -1, 0, "Dust.");
                   }, 6},
        CursorCase{"HotspotNotUnderTheMouse", [](GuiTest& t, TScene&) {
                       // This hotspot begins exactly at the mouse's point. The expected -1 shows
                       // that the corner point counts as outside.
                       static_cast<CursorChoiceTest&>(t).addHotspot(500, 300, 100, 100, 2, 7, -1, 1);
                   }, -1},
        CursorCase{"QuestObjectOverAWay", [](GuiTest& t, TScene& s) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 7, -1, 0);
                       // Object 10 is alive, so grab (5) wins over the way. In the next case
                       // object 11 is taken and the way's cursor 2 shows.
                       addQuestObject(s, 10);
                   }, 5},
        CursorCase{"QuestObjectAlreadyTaken", [](GuiTest& t, TScene& s) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 7, -1, 2);
                       addQuestObject(s, 11);
                   }, 2},
        CursorCase{"ObjectInHand", [](GuiTest& t, TScene& s) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 7, -1, 1);
                       // Holding an object clears the cursor choice even over an open way.
                       objectInHand = 3;
                   }, -1},
        CursorCase{"OverlayOpen", [](GuiTest& t, TScene& s) {
                       static_cast<CursorChoiceTest&>(t).addHotspot(400, 200, 200, 200, 2, 7, -1, 1);
                       guiMode = 2;
                   }, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the drawing table: a flagNav value, its cursor picture, and the picture's top-left
// offset from the mouse.
struct NavPicture {
    int flagNav;
    const char* picture;
    int dx, dy;
};

class NavCursorDrawTest : public GuiTest, public testing::WithParamInterface<NavPicture> {};

// For example, flagNav 1 draws navright.png at (500 - 66, 300 - 37) = (434, 263), with alpha
// blending.
TEST_P(NavCursorDrawTest, DrawnAroundTheMouse) {
    backend->setMouse(500, 300);
    gui.flagNav = GetParam().flagNav;
    drawFrame();
    const auto call = picture(GetParam().picture);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->x, 500 + GetParam().dx);
    EXPECT_EQ(call->y, 300 + GetParam().dy);
    EXPECT_EQ(call->state.blend, platform::Blend::Alpha);
}

INSTANTIATE_TEST_SUITE_P(Cursors, NavCursorDrawTest,
                         testing::Values(NavPicture{0, "navup.png", -36, -52}, NavPicture{1, "navright.png", -66, -37},
                                         NavPicture{2, "navdown.png", -36, -37}, NavPicture{3, "navleft.png", -66, -52},
                                         NavPicture{4, "navaction.png", -24, -22},
                                         NavPicture{5, "navgrab.png", -26, -32},
                                         NavPicture{6, "navobserve.png", -32, -32}));

// With object 1 in hand, its inventory picture is drawn instead of the cursor, 38 pixels left of
// and above the mouse: (462, 262).
TEST_F(GuiTest, NoNavigationCursorWithAnObjectInHand) {
    backend->setMouse(500, 300);
    gui.flagNav = 0;
    objectInHand = 1;
    drawFrame();
    EXPECT_FALSE(picture("navup.png"));
    const auto held = picture(inventoryPictureName(1));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->x, 462);
    EXPECT_EQ(held->y, 262);
}

// The second check draws by hand with guiMode 0 and draw's second argument 1, the case the test
// name calls a minigame.
TEST_F(GuiTest, NoNavigationCursorOverAnOverlayOrAMinigame) {
    gui.flagNav = 6;
    guiMode = 1;
    drawFrame();
    EXPECT_FALSE(picture("navobserve.png"));
    guiMode = 0;
    backend->cls();
    gui.draw(0, 1);
    backend->flip();
    EXPECT_FALSE(picture("navobserve.png"));
}

}  // namespace
}  // namespace guitest
