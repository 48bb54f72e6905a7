// The HUD: the remark label and its three seconds, the hover label with the
// button animations, the click spark, and what each mode draws.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "menus/story.h"
#include "platform/platform.h"

namespace guitest {
namespace {

using HudTest = GuiTest;

TEST_F(HudTest, RemarkShowsForThreeSeconds) {
    // The label timer starts from the backend clock at showMessage, here 10000, so the label is
    // still up at 12000 and gone by 13000.
    backend->setTime(10000);
    gui.showMessage("Nothing here.");
    drawFrame();
    const auto label = picture("blacklabel.png");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x, 140);
    EXPECT_EQ(label->y, 100);
    const auto line = text("Nothing here.");
    ASSERT_TRUE(line);
    // 640 is half of the 1280-pixel width opened in SetUp, so the line is centred on the screen.
    EXPECT_EQ(line->x, 640 - platform::textWidth("Nothing here.") / 2);
    EXPECT_EQ(line->y, 105);

    for (float t : {10999.f, 11000.f, 12000.f}) {
        gui.update(t, 0, 0);
        EXPECT_EQ(gui.blackLabelActive, 1) << t;
    }
    gui.update(13000, 0, 0);
    EXPECT_EQ(gui.blackLabelActive, 0);
    drawFrame();
    EXPECT_FALSE(picture("blacklabel.png"));
}

TEST_F(HudTest, NewRemarkRestartsTheSeconds) {
    backend->setTime(0);
    gui.showMessage("first");
    gui.update(1000, 0, 0);
    gui.update(2000, 0, 0);
    // The second message starts at 2500, so it is still shown at 4500 and gone by 5500, three
    // seconds later.
    backend->setTime(2500);
    gui.showMessage("second");
    EXPECT_EQ(gui.textToDisplay, "second");
    gui.update(3500, 0, 0);
    gui.update(4500, 0, 0);
    EXPECT_EQ(gui.blackLabelActive, 1);
    gui.update(5500, 0, 0);
    EXPECT_EQ(gui.blackLabelActive, 0);
}

TEST_F(HudTest, SparkPlaysThirteenFramesThenEnds) {
    // The first update sets the GUI clock before the press starts the spark.
    backend->setTime(1000);
    gui.update(1000, 0, 0);
    press(500, 300);
    ASSERT_EQ(gui.flagCursorAnimation, 1);
    std::vector<int> shown;
    float t = 1000;
    // The t < 2000 bound stops a spark that never ends from hanging the test.
    while (gui.flagCursorAnimation == 1 && t < 2000) {
        drawFrame();
        const auto spark = picture("cursorspark.png");
        ASSERT_TRUE(spark);
        // The spark is drawn 32 pixels left of the press (half its 64-pixel cell) and 10 pixels
        // above it: 500 - 32 = 468 and 300 - 10 = 290.
        EXPECT_EQ(spark->x, 468);
        EXPECT_EQ(spark->y, 290);
        EXPECT_EQ(spark->state.blend, platform::Blend::Light);
        shown.push_back(spark->frame);
        t += 16;
        gui.update(t, 0, 0);
    }
    // Only 13 of the strip's 14 cells are shown before the flag clears.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    drawFrame();
    EXPECT_FALSE(picture("cursorspark.png"));
}

// After two 16 ms updates the spark is on frame 2. A press at (700, 400) moves it to (668, 390)
// with the same offset, and the frame count carries on.
TEST_F(HudTest, SecondPressMovesTheSparkWithoutRestartingIt) {
    gui.update(0, 0, 0);
    press(500, 300);
    gui.update(16, 0, 0);
    gui.update(32, 0, 0);
    press(700, 400);
    EXPECT_EQ(gui.animCursorSparkCurrentFrame, 2);
    EXPECT_EQ(gui.cursorSparkAnimationPosX, 668);
    EXPECT_EQ(gui.cursorSparkAnimationPosY, 390);
}

struct HoverCase {
    int x, y;
    const char* label;
};

class HoverLabelTest : public GuiTest, public testing::WithParamInterface<HoverCase> {};

TEST_P(HoverLabelTest, NamesTheElementUnderTheMouse) {
    // The second and third arguments of update are the mouse position used for hover detection.
    gui.update(0, GetParam().x, GetParam().y);
    EXPECT_EQ(gui.flagUIAnimationName, GetParam().label);
}

// Corners count: these rectangles include their edges.
INSTANTIATE_TEST_SUITE_P(Hud, HoverLabelTest,
                         testing::Values(HoverCase{210, 619, "busola"}, HoverCase{284, 706, "busola"},
                                         HoverCase{209, 650, "null"}, HoverCase{146, 763, "buttonmenu"},
                                         HoverCase{129, 631, "buttonjournal"}, HoverCase{1121, 724, "spincrystal"},
                                         HoverCase{292, 758, "leftarrow"}, HoverCase{992, 679, "rightarrow"},
                                         HoverCase{1080, 745, "null"}, HoverCase{640, 300, "null"}));

TEST_F(HudTest, CompassTurnsWhileHoveredAndResetsWhenLeft) {
    float t = 0;
    // The compass advances one frame per 61 ms update while hovered.
    for (int step = 0; step < 53; ++step) {
        t += 61;
        gui.update(t, 240, 660);
    }
    EXPECT_EQ(gui.animBusolaCurrentFrame, 0) << "frames 0 to 52 loop";
    t += 61;
    gui.update(t, 240, 660);
    EXPECT_EQ(gui.animBusolaCurrentFrame, 1);
    drawFrame();
    const auto compass = picture("busola.png");
    ASSERT_TRUE(compass);
    EXPECT_EQ(compass->frame, 1);
    // The compass picture is drawn at (203, 616), the top-left of its 93x99 cell.
    EXPECT_EQ(compass->x, 203);
    EXPECT_EQ(compass->y, 616);

    // Moving the mouse off the compass resets it to frame 0 on the very next update.
    gui.update(t + 61, 640, 300);
    EXPECT_EQ(gui.animBusolaCurrentFrame, 0);
}

TEST_F(HudTest, JournalButtonPlaysOnceAndHolds) {
    float t = 0;
    // Twenty 41 ms updates are more than the ten journal frames need. The animation stops on frame
    // 9 instead of looping.
    for (int step = 0; step < 20; ++step) {
        t += 41;
        gui.update(t, 160, 680);
    }
    EXPECT_EQ(gui.animJournalCurrentFrame, 9);
    EXPECT_EQ(gui.flagJournalAnimationPlayed, 1);
}

TEST_F(HudTest, ForcedJournalAnimationPlaysWithTheMouseElsewhere) {
    gui.flagUIAnimationName = "buttonjournal";
    gui.flagForceAnimation = 1;
    float t = 0;
    // With the force flag, nine steps reach the last frame even though the mouse is elsewhere, and
    // the flag is then cleared.
    for (int step = 0; step < 9; ++step) {
        t += 41;
        gui.update(t, 640, 300);
    }
    EXPECT_EQ(gui.animJournalCurrentFrame, 9);
    EXPECT_EQ(gui.flagForceAnimation, 0);
    gui.update(t + 41, 640, 300);
    EXPECT_EQ(gui.flagUIAnimationName, "null");
    EXPECT_EQ(gui.animJournalCurrentFrame, 0);
}

TEST_F(HudTest, MenuLabelGlowsWhileHovered) {
    // A single update at 21 ms already moves the menu glow to frame 1.
    gui.update(21, 200, 745);
    drawFrame();
    const auto glow = picture("menuanimation.png");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->x, 169);
    EXPECT_EQ(glow->y, 735);
    EXPECT_EQ(glow->frame, 1);
}

// The glow of the label under the crystal: the hint label in adventure and
// hidden-object scenes, the skip label in minigames, none over a time scene's label.
struct HintGlowCase {
    const char* name;
    int sceneType;
    const char* picture;  // nullptr: no glow
};

class HintGlowTest : public GuiTest, public testing::WithParamInterface<HintGlowCase> {};

TEST_P(HintGlowTest, GlowFollowsTheSceneType) {
    const HintGlowCase& c = GetParam();
    // Only the scene type changes between cases, and the hover name is set directly without any
    // input.
    scene.sceneType = c.sceneType;
    gui.flagUIAnimationName = "buttonhint";
    drawFrame();
    for (const char* glow : {"hintanimation.png", "skipanimation.png", "timeanimation.png"}) {
        const bool expected = c.picture != nullptr && std::string(c.picture) == glow;
        const auto call = picture(glow);
        EXPECT_EQ(call.has_value(), expected) << glow;
        if (call && expected) {
            // Both the hint and the skip glows sit at (1055, 733).
            EXPECT_EQ(call->x, 1055);
            EXPECT_EQ(call->y, 733);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, HintGlowTest,
                         testing::Values(HintGlowCase{"Adventure", 0, "hintanimation.png"},
                                         HintGlowCase{"HiddenObject", 2, "hintanimation.png"},
                                         HintGlowCase{"Minigame", 1, "skipanimation.png"},
                                         HintGlowCase{"TimeScene", 3, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hover pictures lie over the whole HUD frame: a lit arrow comes after the frame,
// the compass and the journal button, not with the bar under them.
TEST_F(HudTest, LitArrowIsDrawnOverTheHudFrame) {
    // Returns the draw-order index of the first picture whose path ends with the name, or -1 if
    // none is drawn.
    const auto position = [&](const std::string& name) {
        const auto& frame = backend->lastFrame();
        for (size_t i = 0; i < frame.size(); ++i)
            if (frame[i].kind == platform::DrawCall::Kind::Image && frame[i].name.ends_with(name))
                return static_cast<int>(i);
        return -1;
    };
    const std::tuple<int, int, const char*> arrows[] = {{320, 700, "leftArrowMouseOver.png"},
                                                        {960, 700, "rightArrowMouseOver.png"}};
    for (const auto& [x, y, lit] : arrows) {
        SCOPED_TRACE(lit);
        gui.update(0, x, y);
        drawFrame();
        const int litAt = position(lit);
        ASSERT_NE(litAt, -1);
        for (const char* under : {"hud_109_585.png", "busola.png", "journal.png", "slots_362x673.png"})
            EXPECT_GT(litAt, position(under)) << under;
    }
}

TEST_F(HudTest, HudFrameInPlay) {
    drawFrame();
    // These are the resting positions in play with screenOffsetX at zero, and they match the
    // coordinates embedded in the file names.
    const std::tuple<const char*, int, int> parts[] = {{"inventoryBoard235_606.png", 235, 606},
                                                       {"slots_362x673.png", 362, 673},
                                                       {"hud_109_585.png", 109, 585},
                                                       {"journal.png", 127, 622},
                                                       {"leftArrow.png", 292, 679},
                                                       {"rightArrow.png", 931, 679}};
    for (const auto& [name, x, y] : parts) {
        const auto call = picture(name);
        ASSERT_TRUE(call) << name;
        EXPECT_EQ(call->x, x) << name;
        EXPECT_EQ(call->y, y) << name;
    }
}

TEST_F(HudTest, DialogueHidesTheHud) {
    // Showing dialogue 0 switches the draw from the HUD to the story box with character 0 and the
    // dialogue's first line.
    story->showDialog(0);
    drawFrame();
    EXPECT_FALSE(picture("inventoryBoard235_606.png"));
    EXPECT_FALSE(picture("hud_109_585.png"));
    EXPECT_TRUE(picture("storyBox.png"));
    EXPECT_TRUE(picture("char0.png"));
    EXPECT_TRUE(text(story->text[0]));
}

TEST_F(HudTest, NarrowScreenShiftsTheHudButNotTheSpark) {
    // A global offset of 128 moves HUD pictures left by that much. The spark keeps following the
    // raw mouse position at 468.
    screenOffsetX = 128;
    gui.update(0, 0, 0);
    press(500, 300);
    drawFrame();
    const auto board = picture("inventoryBoard235_606.png");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->x, 235 - 128);
    const auto spark = picture("cursorspark.png");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->x, 468);
}

TEST_F(HudTest, PicturesKeepTheirHandlesAndMasks) {
    ASSERT_TRUE(gui.particle1 && gui.imageHintSmoke && gui.cursorImage && gui.imageInventorySlots);
    // Particles and smoke are handled at their centre, while the cursor's handle stays at its
    // top-left corner.
    EXPECT_EQ(gui.particle1->handleX, gui.particle1->width / 2);
    EXPECT_EQ(gui.imageHintSmoke->handleY, gui.imageHintSmoke->height / 2);
    EXPECT_EQ(gui.imageCursor->handleX, 0);
    EXPECT_TRUE(gui.cursorImage->flags & platform::MASKEDIMAGE);
    EXPECT_FALSE(gui.imageInventorySlots->flags & platform::MASKEDIMAGE);
    ASSERT_TRUE(gui.imageBusola);
    // The 54 frames come from the busola strip written into the test archive.
    EXPECT_EQ(gui.imageBusola->frames, 54);
    EXPECT_TRUE(gui.guiAnimationHint.isLoaded());
}

}  // namespace
}  // namespace guitest
