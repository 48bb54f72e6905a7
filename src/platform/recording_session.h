#pragma once
// Recording a run and playing one back. While either is on, the game's clock is
// the frame clock (the recorded start plus 1000/60 ms per presented frame, unless
// the file sets it) and the random generator takes the recorded seed, so a replay
// repeats the run frame for frame on either backend.

#include <cstdint>
#include <string>

#include "platform/input_state.h"

namespace platform {

// Starts writing every input event, the seed and the clock to `path`. False with
// `error` set when the file cannot be written.
bool startRecording(const std::string& path, std::string& error);
// Writes the end line and closes the file; nothing when not recording.
void stopRecording();

// Reads a recording and feeds it from now on; live input is ignored. False with
// `error` naming the file, the line and the fault.
bool startReplay(const std::string& path, std::string& error);
bool replaying();
// The replay has fed its last frame.
bool replayOver();
// Hands the game back to live input and the real clock, which carries on from
// the replay's time.
void endReplay();

// Frames presented since the backend was installed.
int frameNumber();

// For the platform layer itself: the hooks of flip, the clock, the seed and the
// events a backend delivers.
namespace session {
void reset();
void framePresented(int frame, InputState& input);
// The clock the game reads, given the backend's own.
int64_t clock(int64_t backendMs);
uint64_t seed(uint64_t asked);
// Whether a live event from the backend reaches the game.
bool acceptLive(const InputEvent& event);
}  // namespace session

}  // namespace platform
