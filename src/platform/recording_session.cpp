/*
 * Keeps one process-wide session that is live, recording or replaying, and routes the platform's
 * clock, seed and input events through it. While recording, input events, seeds and the starting
 * clock go out as recording lines. Moves are held back so only a frame's last move is written, and
 * the file is flushed at each presented frame. A replay parses the whole file first; each
 * presented frame then feeds its lines into the input state, while clock() reads the frame clock
 * and seed() hands out recorded seeds in order. Leaving either mode sets liveOffset so the live
 * clock carries on from the frame clock's time.
 */
#include "platform/recording_session.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/recording.h"

namespace platform {

namespace {

enum class Mode { Live, Recording, Replay };

// The frame clock: a known time at a known frame, then 1000/60 ms per frame.
struct FrameClock {
    int64_t baseMs = 0;
    int baseFrame = 0;
    // Multiplying before dividing keeps the truncation from adding up frame by frame: with base
    // 5000 at frame 0, frame 1 gives 5016, frame 3 gives 5050 and frame 120 gives 7000.
    int64_t at(int frame) const { return baseMs + (static_cast<int64_t>(frame) - baseFrame) * 1000 / 60; }
};

struct Session {
    Mode mode = Mode::Live;
    int frame = 0;
    FrameClock clock;
    int64_t liveOffset = 0;  // added to the backend's clock after a replay

    // Recording.
    std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &std::fclose};
    std::optional<InputEvent> pendingMove;  // moves within one frame: the last counts
    InputEvent lastMove{InputEvent::Kind::Move, -1, -1};  // where the pointer stands in the file

    // Replay.
    std::vector<RecordedLine> lines;
    // Index of the first line not yet fed to the input state.
    size_t next = 0;
    // A cursor of its own, moved only by seed() and unrelated to frames.
    size_t nextSeed = 0;
    // Frame of the last End line, else the frame of the last line.
    int endFrame = 0;
};

// reset() replaces it whole.
Session current;

void write(const RecordedLine& line) {
    if (!current.file) return;
    const std::string text = formatRecordedLine(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), current.file.get());
}

// Stamped with the frame not yet presented, and written before any other line of that frame so a
// press follows the move that brought the pointer there.
void writePendingMove() {
    if (!current.pendingMove) return;
    RecordedLine line;
    line.frame = current.frame;
    line.input = *current.pendingMove;
    current.lastMove = line.input;
    current.pendingMove.reset();
    write(line);
}

// Feeds the replay's lines up to and including `frame`.
void feedUpTo(int frame, InputState& input) {
    // Lines are in non-decreasing frame order (the parser rejects frames going back), so the loop
    // stops at the first later line. Seed and End lines are passed over here.
    while (current.next < current.lines.size() && current.lines[current.next].frame <= frame) {
        const RecordedLine& line = current.lines[current.next++];
        if (line.verb == RecordedLine::Verb::Input) input.apply(line.input);
        // A clock line rebases the frame clock from that frame on.
        if (line.verb == RecordedLine::Verb::Clock) current.clock = {line.value, line.frame};
    }
}

}  // namespace

InputState& inputState();  // platform.cpp
int64_t backendMillisecs();  // platform.cpp

// Any running recording is closed first with its end line. The frame clock is anchored to the
// backend's time at the current frame, and that time is written as a clock line so a replay starts
// from it.
bool startRecording(const std::string& path, std::string& error) {
    stopRecording();
    current.file.reset(std::fopen(path.c_str(), "wb"));
    if (!current.file) {
        error = "cannot write the recording " + path;
        return false;
    }
    current.mode = Mode::Recording;
    current.clock = {backendMillisecs(), current.frame};
    const std::string header = "# Hollowmere recording: frame N <event>, one a line (see the README)\n";
    std::fwrite(header.data(), 1, header.size(), current.file.get());
    RecordedLine start;
    start.frame = current.frame;
    start.verb = RecordedLine::Verb::Clock;
    start.value = current.clock.baseMs;
    write(start);
    return true;
}

// The held move is written before the end line so it is not lost. The offset makes the live clock
// continue from the frame clock: with the frame clock at 7000 and the backend at 6900, later live
// reads add 100.
void stopRecording() {
    if (current.mode != Mode::Recording) return;
    writePendingMove();
    RecordedLine end;
    end.frame = current.frame;
    end.verb = RecordedLine::Verb::End;
    write(end);
    current.file.reset();
    current.mode = Mode::Live;
    current.liveOffset = current.clock.at(current.frame) - backendMillisecs();
}

// The file is read and parsed before any recording is stopped, so a bad file leaves the session as
// it was. The clock starts at 0 until a clock line sets it. An empty file ends at the current
// frame, so replayOver() is true at once. Lines stamped at or before the current frame are fed now
// rather than at the next present.
bool startReplay(const std::string& path, std::string& error) {
    std::string text;
    if (!readWholeFile(path, text)) {
        error = "cannot read the recording " + path;
        return false;
    }
    std::vector<RecordedLine> lines;
    if (!parseRecording(text, path, lines, error)) return false;
    stopRecording();
    current.mode = Mode::Replay;
    current.lines = std::move(lines);
    current.next = 0;
    current.nextSeed = 0;
    current.clock = {0, current.frame};
    current.endFrame = current.lines.empty() ? current.frame : current.lines.back().frame;
    for (const RecordedLine& line : current.lines)
        if (line.verb == RecordedLine::Verb::End) current.endFrame = line.frame;
    feedUpTo(current.frame, inputState());
    return true;
}

bool replaying() { return current.mode == Mode::Replay; }
bool replayOver() { return current.mode == Mode::Replay && current.frame >= current.endFrame; }

void endReplay() {
    if (current.mode != Mode::Replay) return;
    current.liveOffset = current.clock.at(current.frame) - backendMillisecs();
    current.mode = Mode::Live;
    current.lines.clear();
}

int frameNumber() { return current.frame; }

namespace session {

void reset() {
    current.file.reset();
    current = Session{};
}

// The held move is written with the old frame number before the frame advances. In a replay, the
// new frame's lines are fed after it.
void framePresented(int frame, InputState& input) {
    if (current.mode == Mode::Recording) {
        writePendingMove();
        std::fflush(current.file.get());
    }
    current.frame = frame;
    if (current.mode == Mode::Replay) feedUpTo(frame, input);
}

// Recording and replay ignore the backend's clock entirely.
int64_t clock(int64_t backendMs) {
    if (current.mode == Mode::Live) return backendMs + current.liveOffset;
    return current.clock.at(current.frame);
}

// In a replay each call takes the next seed line in file order, whatever its frame.
uint64_t seed(uint64_t asked) {
    if (current.mode == Mode::Replay) {
        // The recorded seeds serve the asks in order; a file without one keeps the asked seed.
        while (current.nextSeed < current.lines.size()) {
            const RecordedLine& line = current.lines[current.nextSeed++];
            if (line.verb == RecordedLine::Verb::Seed) return static_cast<uint64_t>(line.value);
        }
        return asked;
    }
    if (current.mode == Mode::Recording) {
        RecordedLine line;
        line.frame = current.frame;
        line.verb = RecordedLine::Verb::Seed;
        line.value = static_cast<int64_t>(asked);
        writePendingMove();
        write(line);
    }
    return asked;
}

// Returns false only in a replay. A move equal to the held or last written place is dropped, and a
// new one replaces the held move. Any other event writes the held move first.
bool acceptLive(const InputEvent& event) {
    if (current.mode == Mode::Replay) return false;
    if (current.mode == Mode::Recording) {
        if (event.kind == InputEvent::Kind::Move) {
            // A button event repeats the pointer's place: nothing new to write.
            const InputEvent& known = current.pendingMove ? *current.pendingMove : current.lastMove;
            if (!(event == known)) current.pendingMove = event;
        } else {
            writePendingMove();
            RecordedLine line;
            line.frame = current.frame;
            line.input = event;
            write(line);
        }
    }
    return true;
}

}  // namespace session

}  // namespace platform
