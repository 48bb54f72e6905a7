// Recordings: the text format, and a run recorded on one backend played back to
// the same input, clock and random numbers frame for frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/recording.h"
#include "platform/recording_session.h"
#include "support/temp_folder.h"

namespace {

using platform::InputEvent;
using platform::RecordedLine;
using Kind = InputEvent::Kind;

// Each kind of input, a negative coordinate, a character above 127 and the seed, clock and end
// verbs must survive formatting and parsing unchanged; keys and buttons are written by name, so
// Escape appears as "escape" and button 1 as "left".
TEST(RecordingFormat, EveryLineReadsBackAsWritten) {
    // An input line leaves `verb` and `value` at their defaults.
    auto input = [](int frame, InputEvent e) {
        RecordedLine line;
        line.frame = frame;
        line.input = e;
        return line;
    };
    auto other = [](int frame, RecordedLine::Verb verb, int64_t value) {
        RecordedLine line;
        line.frame = frame;
        line.verb = verb;
        line.value = value;
        return line;
    };
    const std::vector<RecordedLine> lines = {
        other(0, RecordedLine::Verb::Seed, 987654321), other(0, RecordedLine::Verb::Clock, 1000),
        input(3, {Kind::Move, 640, -20}), input(3, {Kind::Press, 1}), input(4, {Kind::Release, 1}),
        input(4, {Kind::Press, 2}), input(5, {Kind::KeyDown, 27}), input(5, {Kind::KeyUp, 'a'}),
        input(6, {Kind::Char, 0xE9}), input(7, {Kind::Close}), input(8, {Kind::Focus, 0}),
        input(8, {Kind::Focus, 1}), other(9, RecordedLine::Verb::End, 0)};
    std::string text;
    for (const auto& line : lines) text += platform::formatRecordedLine(line) + "\n";
    EXPECT_NE(text.find("frame 5 keydown escape"), std::string::npos) << text;
    EXPECT_NE(text.find("frame 3 press left"), std::string::npos) << text;

    std::vector<RecordedLine> read;
    std::string error;
    ASSERT_TRUE(platform::parseRecording(text, "r.rec", read, error)) << error;
    ASSERT_EQ(read.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(read[i].frame, lines[i].frame) << i;
        EXPECT_EQ(read[i].verb, lines[i].verb) << i;
        EXPECT_EQ(read[i].input, lines[i].input) << i;
        EXPECT_EQ(read[i].value, lines[i].value) << i;
        // Every formatted record is one text line, so record i is read back as line i + 1.
        EXPECT_EQ(read[i].lineNumber, static_cast<int>(i) + 1) << i;
    }
}

TEST(RecordingFormat, ATesterWritesOneByHand) {
    const std::string text =
        "# to the first way\r\n"
        "\n"
        "frame 120   move 640 400   # the middle\n"
        "frame 121 press left\n"
        "frame 121 keydown 13\n"
        "frame 122 release 1\n";
    std::vector<RecordedLine> read;
    std::string error;
    ASSERT_TRUE(platform::parseRecording(text, "hand.rec", read, error)) << error;
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].input, (InputEvent{Kind::Move, 640, 400}));
    EXPECT_EQ(read[0].lineNumber, 3);
    EXPECT_EQ(read[2].input, (InputEvent{Kind::KeyDown, platform::KEY_ENTER}));
    EXPECT_EQ(read[3].input, (InputEvent{Kind::Release, 1}));
}

// Messages are matched as substrings, so some cases check only the line prefix; frames must not go
// backwards, numbers too large for their field are refused, and the thirteen-character string
// keeps an embedded NUL byte that still yields a line-1 error.
TEST(RecordingFormat, DamageIsReportedWithItsLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"frame 1 move 10 20\nframe 2 mo", "damaged.rec line 2: unknown event \"mo\""},
        {"frame 1 move 10", "line 1: \"move\" takes x and y"},
        {"frame 1 move 10 twenty", "line 1: the position of \"move\" must be two whole numbers"},
        {"frame 1 move 10 99999999999", "line 1: the position of \"move\""},
        {"frame 5 close\nframe 4 close", "line 2: frame 4 comes after frame 5"},
        {"frame -1 close", "line 1: \"-1\" is not a frame number"},
        {"frame 99999999999999999999 close", "is not a frame number"},
        {"move 10 20", "line 1: expected \"frame N <event>\""},
        {"frame 3", "line 1: expected \"frame N <event>\""},
        {"frame 3 press thumb", "line 1: unknown button \"thumb\""},
        {"frame 3 press 4", "line 1: unknown button \"4\""},
        {"frame 3 keydown f1", "line 1: unknown key \"f1\""},
        {"frame 3 char 0", "line 1: a character code is a number from 1 to 255"},
        {"frame 3 char 300", "line 1: a character code"},
        {"frame 3 focus maybe", "line 1: \"focus\" takes on or off"},
        {"frame 3 clock -5", "line 1: \"clock\" takes a whole number of at least 0"},
        {"frame 3 close now", "line 1: \"close\" takes nothing"},
        {std::string("frame 3 cl\0se", 13), "line 1: "},
    };
    for (const auto& c : cases) {
        std::vector<RecordedLine> read;
        std::string error;
        EXPECT_FALSE(platform::parseRecording(c.text, "damaged.rec", read, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

// What the game can see of the input and the machine in one frame.
struct Seen {
    int x, y;
    bool left, right, escape;
    bool escapeHit, closed;
    int ch;
    uintptr_t active;
    int64_t clock;
    int dice;
    bool operator==(const Seen&) const = default;
};

// The same queries run in the same order every frame, so recording and replay draw `rand` the same
// number of times; pressing left beyond x 600 flushes the mouse, which frame 7's press at x 700
// triggers.
Seen look() {
    Seen s{};
    s.x = platform::mouseX();
    s.y = platform::mouseY();
    s.left = platform::mouseDown(1);
    s.right = platform::mouseDown(2);
    s.escape = platform::keyDown(platform::KEY_ESCAPE);
    s.escapeHit = platform::keyHit(platform::KEY_ESCAPE);
    s.closed = platform::appTerminate();
    s.ch = platform::getChar();
    s.active = platform::activeWindow();
    s.clock = platform::millisecs();
    s.dice = platform::rand(1, 1000000);
    if (s.left && s.x > 600) platform::flushMouse();  // a handler that acts flushes the press
    return s;
}

class RecordingSession : public testing::Test {
protected:
    // Called again before the replay, so the replay starts on a fresh backend whose clock again
    // reads 5000.
    void install() {
        backend = std::make_shared<platform::HeadlessBackend>();
        backend->setTime(5000);
        platform::installBackend(backend);
        ASSERT_TRUE(platform::openGraphics(1280, 768, 0, 60));
    }
    // Puts a fresh backend back so that no later test runs on this test's backend.
    void TearDown() override { platform::installBackend(std::make_shared<platform::HeadlessBackend>()); }

    // Plays frames, running `act` before each, and returns what each frame saw.
    std::vector<Seen> play(int frames, const std::function<void(int)>& act) {
        std::vector<Seen> seen;
        // The seed comes from the clock, so a replay only draws the same dice if it reproduces the
        // recorded clock.
        platform::seedRnd(static_cast<uint64_t>(platform::millisecs()));
        for (int f = 0; f < frames; ++f) {
            act(f);
            seen.push_back(look());
            // Uneven real steps of 40 and 7 ms; the replay must still report the recorded clock
            // values.
            backend->advanceTime(f % 3 == 0 ? 40 : 7);  // a clock that a replay must not follow
            platform::flip();
        }
        return seen;
    }

    TempFolder folder;
    std::shared_ptr<platform::HeadlessBackend> backend;
};

// Forty frames of scripted mouse, key, character, focus and close input are recorded, then
// replayed while conflicting live input arrives, and every frame must see the same things.
TEST_F(RecordingSession, AReplaySeesWhatTheRecordedRunSaw) {
    install();
    std::string error;
    const std::string file = folder / "run.rec";
    ASSERT_TRUE(platform::startRecording(file, error)) << error;
    const auto recorded = play(40, [&](int f) {
        switch (f) {
        case 2: backend->setMouse(100, 200); backend->setMouse(300, 250); break;
        case 3: backend->setMouseButton(1, true); break;
        case 5: backend->setMouseButton(1, false); break;
        case 7: backend->setMouse(700, 400); backend->setMouseButton(1, true); break;  // flushed
        case 9: backend->setMouseButton(1, false); backend->setMouseButton(2, true); backend->setMouseButton(2, false); break;
        case 11: backend->pressKey(platform::KEY_ESCAPE); break;
        case 14: backend->releaseKey(platform::KEY_ESCAPE); backend->typeChar('h'); backend->typeChar(0xE9); break;
        case 20: backend->setActive(false); break;
        case 25: backend->setActive(true); backend->requestClose(); break;
        default: break;
        }
    });
    platform::stopRecording();
    EXPECT_EQ(recorded[8].left, false) << "the flushed press stays up";
    EXPECT_EQ(recorded[9].right, true) << "a press and release within one frame is seen once";
    // The focus lost in frame 20 shows as a zero window handle by frame 21.
    EXPECT_EQ(recorded[21].active, 0u);

    install();
    ASSERT_TRUE(platform::startReplay(file, error)) << error;
    const auto replayed = play(40, [&](int f) {
        // Both the live move and the close request must be ignored, or the frames would differ.
        if (f == 4) backend->setMouse(5, 5);  // live input does not reach a replay
        if (f == 6) backend->requestClose();
    });
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t f = 0; f < recorded.size(); ++f) EXPECT_TRUE(replayed[f] == recorded[f]) << "frame " << f;
    EXPECT_TRUE(platform::replayOver());
}

// During a replay the clock advances 1000/60 ms per flip from the file's first clock line: 30
// flips take 1000 to 1500, the clock line at frame 60 jumps it to 90000, and the 70th flip reaches
// the end line.
TEST_F(RecordingSession, TheClockIsTheFrameClockAndCarriesOnAfterTheReplay) {
    TempFolder data;
    data.write("r.rec", "frame 0 clock 1000\nframe 60 clock 90000\nframe 70 end\n");
    install();
    std::string error;
    ASSERT_TRUE(platform::startReplay(data / "r.rec", error)) << error;
    EXPECT_EQ(platform::millisecs(), 1000);
    for (int f = 0; f < 30; ++f) platform::flip();
    EXPECT_EQ(platform::millisecs(), 1500) << "1000/60 ms a frame";
    for (int f = 30; f < 60; ++f) platform::flip();
    EXPECT_EQ(platform::millisecs(), 90000) << "the file sets the clock";
    for (int f = 60; f < 69; ++f) platform::flip();
    EXPECT_FALSE(platform::replayOver());
    platform::flip();
    EXPECT_TRUE(platform::replayOver());
    const int64_t atEnd = platform::millisecs();
    platform::endReplay();
    // After the replay the real clock continues from the replayed value, so only the later 25 ms
    // are added.
    EXPECT_EQ(platform::millisecs(), atEnd) << "no jump when the real clock takes over";
    backend->advanceTime(25);
    EXPECT_EQ(platform::millisecs(), atEnd + 25);
    backend->setMouse(9, 9);
    EXPECT_EQ(platform::mouseX(), 9) << "live input again";
}

// A missing file and one cut off mid-word fail to start, naming the file and line; a failed start
// leaves no replay running, and recording into a missing folder fails too.
TEST_F(RecordingSession, UnreadableFilesAreReportedNotFollowed) {
    install();
    std::string error;
    EXPECT_FALSE(platform::startReplay(folder / "missing.rec", error));
    EXPECT_NE(error.find("missing.rec"), std::string::npos) << error;
    folder.write("cut.rec", "frame 0 seed 4\nframe 10 press le");
    EXPECT_FALSE(platform::startReplay(folder / "cut.rec", error));
    EXPECT_NE(error.find("cut.rec line 2: unknown button \"le\""), std::string::npos) << error;
    EXPECT_FALSE(platform::replaying());
    EXPECT_FALSE(platform::startRecording(folder / "no/such/folder/r.rec", error));
}

}  // namespace
