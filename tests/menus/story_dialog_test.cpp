// Dialogues: the table, one line per press, the portraits, the box as drawn, and
// the final conversation leading to the outro.
#include "story_fixture.h"

namespace storytest {
namespace {

// Prefix of every picture url: a member path inside graphics.zip.
const std::string gui = "zip::graphics.zip//graphics/gui/";

// Loads the line font, the box and the four portraits once per test, so each frame draws the box
// as the game would.
class DialogTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // TearDown in StoryTest sets the image font back to null after each test.
        platform::setImageFont(platform::loadImageFont("zip::graphics.zip//graphics/Melbourne_reg.otf", 24, 1));
        box = platform::loadImage(gui + "storyBox.png");
        for (int k = 0; k < 4; ++k) portraits[k] = platform::loadImage(gui + "char" + std::to_string(k) + ".png");
    }

    // One frame of play while the box is open, as the interface routes it: a
    // press goes to the dialogue, then the box is drawn.
    std::vector<platform::DrawCall> frame(int offset = 0) {
        // guiMode 7 means the box is open; a held left button goes to dialogPressed before
        // drawing, and the tests expect the button to read as released afterward, so one press
        // moves one line.
        if (guiMode == 7 && platform::mouseDown(1)) story.dialogPressed();
        return drawn([&] {
            if (guiMode == 7) story.drawDialog(offset, box, portraits);
        });
    }

    // Handed to drawDialog on every frame; portraits are indexed by the number in their file name.
    platform::ImagePtr box;
    std::array<platform::ImagePtr, 4> portraits;
};

TEST_F(DialogTest, NewStoryHasNoDialogueRunning) {
    // The stray value set first shows that createNewStory clears currentDialogChar as well as
    // setting the dialogue id to -1.
    TStory fresh;
    fresh.currentDialogChar[50] = 3;
    fresh.createNewStory();
    EXPECT_EQ(fresh.currentDialogID, -1);
    EXPECT_EQ(fresh.currentDialogChar[50], 0);
    // Each index is the slot just after a dialogue in the AllDialogues table (0 with three lines
    // ends at 3, 30 with four ends at 34); 35 and 99 lie past the last one.
    for (int empty : {3, 5, 9, 11, 15, 17, 19, 22, 25, 27, 29, 34, 35, 99})
        EXPECT_TRUE(fresh.text[empty].empty()) << empty;
    EXPECT_EQ(fresh.text[0], "I'm finally here; it looks exactly like my father's picture.");
    EXPECT_EQ(fresh.text[33], "favorite intruder. I'm grateful for getting me out of the trap.");
}

// A dialogue's first line and the portrait expected for each line; the vector's size is the number
// of lines.
struct DialogueCase {
    int start;
    std::vector<int> portraits;  // one per line
};

class DialogueLengthTest : public DialogTest, public testing::WithParamInterface<DialogueCase> {};

// showDialog opens on the first line, so no press comes before it; each later line takes one press
// and one frame, and one press past the last closes the box, e.g. start 30 with four lines leaves
// currentDialogID at 34.
TEST_P(DialogueLengthTest, EachPressShowsTheNextLineAndTheLastPressCloses) {
    const DialogueCase c = GetParam();
    story.showDialog(c.start);
    EXPECT_EQ(guiMode, 7);
    const int lines = static_cast<int>(c.portraits.size());
    for (int i = 0; i < lines; ++i) {
        if (i > 0) press();
        const auto calls = frame();
        ASSERT_EQ(guiMode, 7) << "closed after " << i << " presses";
        ASSERT_EQ(story.currentDialogID, c.start + i);
        EXPECT_FALSE(story.text[c.start + i].empty());
        const std::string portrait = gui + "char" + std::to_string(c.portraits[i]) + ".png";
        EXPECT_TRUE(find(calls, portrait)) << "line " << c.start + i << " wants " << portrait;
        EXPECT_TRUE(find(calls, story.text[c.start + i])) << "line " << c.start + i;
        EXPECT_FALSE(platform::mouseDown(1)) << "the press is used up";
    }
    press();
    frame();
    EXPECT_EQ(guiMode, 0);
    EXPECT_EQ(story.currentDialogID, c.start + lines);
    EXPECT_FALSE(platform::mouseDown(1));
}

INSTANTIATE_TEST_SUITE_P(
    AllDialogues, DialogueLengthTest,
    testing::Values(DialogueCase{0, {0, 0, 0}}, DialogueCase{4, {0}}, DialogueCase{6, {0, 0, 0}},
                    DialogueCase{10, {0}}, DialogueCase{12, {0, 0, 0}}, DialogueCase{16, {0}},
                    DialogueCase{18, {0}}, DialogueCase{20, {0, 0}}, DialogueCase{23, {0, 0}},
                    DialogueCase{26, {0}}, DialogueCase{28, {0}}, DialogueCase{30, {1, 3, 2, 2}}),
    [](const testing::TestParamInfo<DialogueCase>& info) {
        // Names each case by its first line, e.g. FromLine30, which keeps every name unique.
        return "FromLine" + std::to_string(info.param.start);
    });

struct BoxCase {
    int offset;
};

class DialogBoxTest : public DialogTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(DialogBoxTest, DarkensTheScreenThenDrawsPortraitBoxAndLine) {
    const int offset = GetParam().offset;
    story.showDialog(30);
    const auto calls = frame(offset);
    // Exactly four calls, in this order: darkening, portrait, box picture, line.
    ASSERT_EQ(calls.size(), 4u);

    const platform::DrawCall& dim = calls[0];
    EXPECT_EQ(dim.kind, platform::DrawCall::Kind::Rect);
    EXPECT_EQ(dim.x, 0);
    EXPECT_EQ(dim.y, 0);
    EXPECT_EQ(dim.w, 1280);
    EXPECT_EQ(dim.h, 768);
    // A black rectangle at half alpha over the whole 1280 by 768 screen.
    EXPECT_EQ(dim.state.r + dim.state.g + dim.state.b, 0);
    EXPECT_EQ(dim.state.alpha, 0.5f);
    EXPECT_EQ(dim.state.blend, platform::Blend::Alpha);

    const platform::DrawCall& portrait = calls[1];
    EXPECT_EQ(portrait.name, gui + "char1.png");
    EXPECT_EQ(portrait.x, 130 - offset);
    EXPECT_EQ(portrait.y, 380);
    EXPECT_EQ(portrait.state.alpha, 1.0f);
    EXPECT_EQ(portrait.state.r + portrait.state.g + portrait.state.b, 3 * 255);

    const platform::DrawCall& picture = calls[2];
    EXPECT_EQ(picture.name, gui + "storyBox.png");
    EXPECT_EQ(picture.x, 380 - offset);
    EXPECT_EQ(picture.y, 500);

    const platform::DrawCall& line = calls[3];
    EXPECT_EQ(line.kind, platform::DrawCall::Kind::Text);
    EXPECT_EQ(line.name, "Finally, I knew you will succeed, my daughter, I never lost hope.");
    EXPECT_EQ(line.x, 400 - offset);
    EXPECT_EQ(line.y, 570);
    EXPECT_EQ(line.state.r + line.state.g + line.state.b, 0);

    // After drawing, the colour and alpha are back to opaque white, so later drawing is not
    // tinted.
    const platform::DrawState after = platform::drawState();
    EXPECT_EQ(after.r + after.g + after.b, 3 * 255);
    EXPECT_EQ(after.alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, DialogBoxTest, testing::Values(BoxCase{0}, BoxCase{128}));

TEST_F(DialogTest, FinalConversationEndsOnTheOutroLine) {
    story.showDialog(30);
    for (int i = 0; i < 3; ++i) {
        press();
        frame();
        ASSERT_EQ(guiMode, 7);
        ASSERT_NE(story.currentDialogID, TStory::lastDialogID);
    }
    press();
    frame();
    EXPECT_EQ(guiMode, 0);
    EXPECT_EQ(story.currentDialogID, TStory::lastDialogID);

    // What the game does on seeing that line: load the outro and show it.
    story.initOutro();
    ASSERT_TRUE(story.imageOutro);
    EXPECT_EQ(story.imageOutro->url, gui + "outro.jpg");
    // The outro is a single opaque picture at -offset on both screen sizes.
    for (int offset : {0, 128}) {
        const auto calls = drawn([&] { story.renderOutro(offset); });
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, gui + "outro.jpg");
        EXPECT_EQ(calls[0].x, -offset);
        EXPECT_EQ(calls[0].y, 0);
        EXPECT_EQ(calls[0].state.alpha, 1.0f);
    }
}

TEST_F(DialogTest, ANewStoryForgetsTheEndOfTheLastGame) {
    // 33 is the final conversation's last line, so one press ends on lastDialogID, which
    // createNewStory then sets back to -1 as in a fresh story.
    story.showDialog(33);
    press();
    frame();
    ASSERT_EQ(story.currentDialogID, TStory::lastDialogID);
    story.createNewStory();
    EXPECT_EQ(story.currentDialogID, -1);
}

TEST_F(DialogTest, LinesOutsideTheTableNeitherDrawNorRunOn) {
    // Only the darkening is drawn for a line that does not exist, and a press closes the box.
    for (int id : {-1, 100, 150}) {
        // -1, 100 and 150 have no line in the text table.
        story.showDialog(id);
        const auto calls = frame();
        ASSERT_EQ(calls.size(), 1u) << id;
        EXPECT_EQ(calls[0].kind, platform::DrawCall::Kind::Rect);
        press();
        frame();
        EXPECT_EQ(guiMode, id == -1 ? 7 : 0) << id;  // -1 moves on to line 0, which has text
    }
}

}  // namespace
}  // namespace storytest
