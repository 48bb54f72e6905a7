// The intro: what it loads, how clicks walk through its lines and pictures, where
// it draws in both screen sizes, and the cross-fade of its backgrounds.
#include <algorithm>

#include "story_fixture.h"

namespace storytest {
namespace {

const std::string gui = "zip::graphics.zip//graphics/gui/";

class IntroTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        story.initIntro();
    }

    // One frame of the intro as the frame loop runs it: input, then drawing.
    std::vector<platform::DrawCall> frame(int offset = 0) {
        story.inputIntro();
        return drawn([&] { story.renderIntro(offset, 0); });
    }

    const platform::DrawCall* drawnText(const std::vector<platform::DrawCall>& calls) {
        for (const platform::DrawCall& call : calls)
            if (call.kind == platform::DrawCall::Kind::Text) return &call;
        return nullptr;
    }
};

TEST_F(IntroTest, LoadsItsPicturesAndFontFromTheArchive) {
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(story.frame[i]) << i;
        EXPECT_EQ(story.frame[i]->url, gui + "intro" + std::to_string(i) + ".png");
    }
    ASSERT_TRUE(story.storyBoard && story.imageStoryBk1 && story.imageStoryBk2);
    EXPECT_EQ(story.storyBoard->url, gui + "storyBox.png");
    EXPECT_EQ(story.imageStoryBk1->url, gui + "storyBk1.jpg");
    EXPECT_EQ(story.imageStoryBk2->url, gui + "storyBk2.jpg");
    ASSERT_TRUE(story.fontIntro);
    EXPECT_EQ(story.fontIntro->url, "zip::graphics.zip//graphics/Melbourne_reg.otf");
    EXPECT_EQ(story.fontIntro->size, 32);
    EXPECT_EQ(story.fontIntro->style & platform::FONT_BOLD, platform::FONT_BOLD);
    EXPECT_EQ(platform::currentImageFont(), story.fontIntro);
}

// Like the interface's pictures, the story's let pure black through.
TEST_F(IntroTest, StoryPicturesLetPureBlackThrough) {
    story.initOutro();
    std::vector<platform::ImagePtr> pictures(story.frame.begin(), story.frame.end());
    pictures.insert(pictures.end(), {story.imageStoryBk1, story.imageStoryBk2, story.storyBoard, story.imageOutro});
    for (const platform::ImagePtr& picture : pictures) {
        ASSERT_TRUE(picture);
        EXPECT_EQ(platform::readPixel(picture, 0, 0, picture->height - 1).a, 0) << picture->url;
        EXPECT_EQ(platform::readPixel(picture, 0, 1, 0).a, 255) << picture->url << ": grey stays opaque";
        EXPECT_TRUE(picture->flags & platform::FILTEREDIMAGE) << picture->url;
    }
}

TEST_F(IntroTest, EveryNewGameStartsTheIntroAfresh) {
    for (int i = 0; i < 9; ++i) {
        press();
        frame();
    }
    story.initIntro();
    EXPECT_EQ(story.textStoryToShow, 0);
    EXPECT_EQ(story.currentFrame, 0);
    EXPECT_EQ(story.alphaImage1, 0);
}

TEST_F(IntroTest, SeventhLineKeepsItsTypographicApostrophe) {
    EXPECT_EQ(story.textStory[7], "father\xE2\x80\x99s belongings and I found his journal.");
    for (int line = 0; line < 17; ++line) {
        if (line == 7) continue;
        EXPECT_EQ(story.textStory[line].find("\xE2\x80\x99"), std::string::npos) << line;
    }
}

// The picture shown with each line, and a few lines' texts.
TEST_F(IntroTest, ClicksWalkThroughTheLinesAndChangeThePictures) {
    const int pictureOfLine[17] = {0, 1, 1, 2, 2, 3, 4, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    for (int line = 0; line < 17; ++line) {
        if (line > 0) press();
        const auto calls = frame();
        ASSERT_EQ(story.textStoryToShow, line);
        EXPECT_EQ(story.currentFrame, pictureOfLine[line]) << "line " << line;
        EXPECT_TRUE(find(calls, gui + "intro" + std::to_string(pictureOfLine[line]) + ".png"))
            << "line " << line;
        const platform::DrawCall* text = drawnText(calls);
        ASSERT_TRUE(text) << "line " << line;
        EXPECT_EQ(text->name, story.textStory[line]);
    }
    EXPECT_EQ(story.textStory[0], "My name is Rozari Vuru and I am a thief.");
    EXPECT_EQ(story.textStory[16], "I last saw him, so I took the crystal and I went home.");
    EXPECT_TRUE(story.textStory[17].empty());

    press();
    frame();
    EXPECT_EQ(story.textStoryToShow, 17);
    EXPECT_EQ(story.currentFrame, 6);
}

TEST_F(IntroTest, OnePressShowsOneLineHoweverLongItIsHeld) {
    press();
    story.inputIntro();
    story.inputIntro();  // the same press, seen again in the same frame
    frame();             // and in the next
    EXPECT_EQ(story.textStoryToShow, 1);
    frame();
    EXPECT_EQ(story.textStoryToShow, 1);
}

struct LayoutCase {
    int offset;
    int centreX;
    int textX;
};

class IntroLayoutTest : public IntroTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(IntroLayoutTest, PictureAndBoxAreCentredAndTheTextStartsAtItsEdge) {
    const LayoutCase c = GetParam();
    for (int i = 0; i < 3; ++i) {
        press();
        frame(c.offset);
    }
    ASSERT_EQ(story.currentFrame, 2);
    const auto calls = frame(c.offset);

    // Both backgrounds cover the screen from its left edge whatever its size.
    for (const char* name : {"storyBk1.jpg", "storyBk2.jpg"}) {
        const platform::DrawCall* bk = find(calls, gui + name);
        ASSERT_TRUE(bk) << name;
        EXPECT_EQ(bk->x, 0) << name;
        EXPECT_EQ(bk->y, 0) << name;
    }
    const platform::DrawCall* picture = find(calls, gui + "intro2.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->x, c.centreX - introWidth(2) / 2);  // 405 wide: half is 202
    EXPECT_EQ(picture->y, 50);
    EXPECT_EQ(picture->state.alpha, 1.0f);

    const platform::DrawCall* box = find(calls, gui + "storyBox.png");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x, c.centreX - boxWidth / 2);
    EXPECT_EQ(box->y, 500);

    const platform::DrawCall* text = drawnText(calls);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->x, c.textX);
    EXPECT_EQ(text->y, 560);
    EXPECT_EQ(text->state.r + text->state.g + text->state.b, 0) << "the text is black";

    const platform::DrawState after = platform::drawState();
    EXPECT_EQ(after.r + after.g + after.b, 3 * 255) << "colour back to white";
    EXPECT_EQ(after.alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, IntroLayoutTest,
                         testing::Values(LayoutCase{0, 640, 318}, LayoutCase{128, 512, 190}));

// The alpha the second background is drawn with, frame after frame.
TEST_F(IntroTest, SecondBackgroundFadesInAndOutForEver) {
    std::vector<float> alphas;
    for (int i = 0; i < 1700; ++i) {
        const auto calls = frame();
        const platform::DrawCall* bk2 = find(calls, gui + "storyBk2.jpg");
        ASSERT_TRUE(bk2);
        alphas.push_back(bk2->state.alpha);
        // Whatever lies above the second background is drawn opaque.
        EXPECT_EQ(find(calls, gui + "storyBox.png")->state.alpha, 1.0f);
    }
    // The first frame only turns the direction upward, then each frame adds a step.
    EXPECT_EQ(alphas[0], 0.0f);
    EXPECT_NEAR(alphas[1], 0.0025f, 1e-6);
    EXPECT_NEAR(alphas[2], 0.005f, 1e-6);

    // A sweep takes about 400 frames (6.7 s at 60 Hz), and the fade turns at both ends.
    const auto top = std::max_element(alphas.begin(), alphas.begin() + 600);
    EXPECT_GE(*top, 1.0f - 1e-4);
    EXPECT_LE(*top, 1.0f + 0.0025f);
    EXPECT_NEAR(top - alphas.begin(), 400, 2);
    const auto bottom = std::min_element(alphas.begin() + 600, alphas.begin() + 1000);
    EXPECT_LE(*bottom, 1e-4);
    EXPECT_GE(*bottom, -0.0025f);
    EXPECT_NEAR(bottom - alphas.begin(), 801, 3);
    const auto again = std::max_element(alphas.begin() + 1000, alphas.begin() + 1400);
    EXPECT_NEAR(again - alphas.begin(), 1202, 10) << "rising again, as before";
    for (size_t i = 1; i < alphas.size(); ++i)
        EXPECT_LE(std::abs(alphas[i] - alphas[i - 1]), 0.0025f + 1e-6) << "frame " << i;
}

TEST_F(IntroTest, MissingPicturesLeaveTheIntroRunning) {
    // Nothing drawn for a missing picture; the line is still shown and clicks still count.
    story.frame.fill(nullptr);
    story.storyBoard.reset();
    press();
    const auto calls = frame();
    EXPECT_EQ(story.textStoryToShow, 1);
    ASSERT_TRUE(drawnText(calls));
    EXPECT_EQ(drawnText(calls)->name, story.textStory[1]);
}

}  // namespace
}  // namespace storytest
