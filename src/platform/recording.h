#pragma once
// The text form of a recording: one line per thing that happened, stamped with
// the frame that first saw it. Lines read "frame N <event>"; '#' starts a comment.
//
//   frame 0 seed 1234          the random generator's seed
//   frame 0 clock 5000         the game's clock at that frame, in ms (then 1000/60 a frame)
//   frame 120 move 640 400     the pointer, in layout coordinates
//   frame 121 press left       a button goes down (left, right, middle)
//   frame 125 release left
//   frame 130 keydown escape   a key (escape, space, backspace, enter, or a code)
//   frame 131 keyup escape
//   frame 140 char 97          a typed character, as its Latin-1 code
//   frame 150 close            the window's close button
//   frame 160 focus off        the window stops (off) or starts (on) being active
//   frame 900 end              the recording stops after this many frames

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_state.h"

namespace platform {

struct RecordedLine {
    enum class Verb { Input, Clock, Seed, End };
    int frame = 0;
    Verb verb = Verb::Input;
    InputEvent input;   // Verb::Input
    int64_t value = 0;  // Verb::Clock (ms) and Verb::Seed
    int lineNumber = 0;  // where it stood in the file (0 when made in memory)
};

// Reads recording text; on the first fault returns false with `error` set to
// "<name> line N: <what is wrong>". Frames must not go backwards.
bool parseRecording(std::string_view text, const std::string& name, std::vector<RecordedLine>& out,
                    std::string& error);
// The line as the file holds it, without the newline.
std::string formatRecordedLine(const RecordedLine& line);

}  // namespace platform
