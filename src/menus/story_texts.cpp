// The fixed texts of the story: the dialogue lines with their portraits, and the
// seventeen lines of the intro.
#include "menus/story_texts.h"

namespace storytexts {

// Only the lines that hold text; every other entry stays empty, and an empty
// line ends the dialogue before it.
const std::array<DialogueLine, 23> dialogueLines{{
    {0, "I'm finally here; it looks exactly like my father's picture.", 0},
    {1, "I have to be careful, I might run into someone.", 0},
    {2, "Now let's see how I can get into the house...", 0},
    {4, "That should do it! I hope there's power in the house now.", 0},
    {6, "Wow! It appears that the place hasn't been cleaned up in a long time.", 0},
    {7, "Strange, I was under the impression that I saw some lights when", 0},
    {8, "I entered the courtyard.", 0},
    {10, "Hmm! My crystal was discharging energy... it turned purple now.", 0},
    {12, "Wow! What is this? Where am I? Is this the same room?", 0},
    {13, "It's tidier now and I can almost smell something coming from the kitchen.", 0},
    {14, "Am I... back in time?", 0},
    {16, "I'm back into the present.", 0},
    {18, "Hmm... the office is well preserved.", 0},
    {20, "I have all the pieces of the maze map.", 0},
    {21, "Now, I can go into the maze and look for the crystal.", 0},
    {23, "I found it. It looks amazing!", 0},
    {24, "Now I have to find out where the others are.", 0},
    {26, "It's not enough that I'm on a deserted island... it's also foggy.", 0},
    {28, "Now it's time for my dad's crystal.", 0},
    {30, "Finally, I knew you will succeed, my daughter, I never lost hope.", 1},
    {31, "Free.. free at last, thank God he sent you, my child.", 3},
    {32, "I would normally give any trespasser to the justice, but you are my", 2},
    {33, "favorite intruder. I'm grateful for getting me out of the trap.", 2},
}};

// Line 7 keeps its typographic apostrophe (U+2019); the others use plain ones.
const std::array<const char*, 17> introLines{{
    "My name is Rozari Vuru and I am a thief.",
    "I've inherited this hobby from my father, Dudavev Vuru,",
    "a known adventurer and... 'collector'",
    "He was all over the world, exploring unseen locations",
    "and finding many precious items.",
    "But one day, I lost contact with him, he just disappeared.",
    "One day, when I was cleaning the attic, I ran into my",
    "father’s belongings and I found his journal.",
    "He is telling about all of his adventures and the last",
    "note is about a certain Diziv Eda Zuduved,",
    "a big villa near the golf.",
    "Near the journal I found a crystal, it appears that he",
    "bought it from someone who stole it from the house",
    "a while back.",
    "Then I thought that this was my chance to find out",
    "what had happened to my father, it's been 10 years since",
    "I last saw him, so I took the crystal and I went home.",
}};

}  // namespace storytexts
