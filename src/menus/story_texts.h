#pragma once
// The story's fixed texts, copied into TStory when the story is created and when
// the intro starts.

#include <array>

namespace storytexts {

struct DialogueLine {
    int index;         // entry of TStory::text
    const char* line;
    int portrait;      // entry of the interface's portrait pictures
};

extern const std::array<DialogueLine, 23> dialogueLines;
extern const std::array<const char*, 17> introLines;

}  // namespace storytexts
