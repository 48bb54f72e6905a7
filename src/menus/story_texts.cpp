// The fixed texts of the story: the dialogue lines with their portraits, and the
// seventeen lines of the intro.
#include "menus/story_texts.h"

#include "platform/text_mark.h"

namespace storytexts {

// Only the lines that hold text; every other entry stays empty, and an empty
// line ends the dialogue before it.
const std::array<DialogueLine, 23> dialogueLines{{
    {0, N_("I'm finally here; it looks exactly like my father's picture."), 0},
    {1, N_("I have to be careful, I might run into someone."), 0},
    {2, N_("Now let's see how I can get into the house..."), 0},
    {4, N_("That should do it! I hope there's power in the house now."), 0},
    {6, N_("Wow! It appears that the place hasn't been cleaned up in a long time."), 0},
    // TRANSLATORS: one sentence over two lines of the dialogue box, shown one after the other.
    {7, N_("Strange, I was under the impression that I saw some lights when"), 0},
    {8, N_("I entered the courtyard."), 0},
    {10, N_("Hmm! My crystal was discharging energy... it turned purple now."), 0},
    {12, N_("Wow! What is this? Where am I? Is this the same room?"), 0},
    {13, N_("It's tidier now and I can almost smell something coming from the kitchen."), 0},
    {14, N_("Am I... back in time?"), 0},
    {16, N_("I'm back into the present."), 0},
    {18, N_("Hmm... the office is well preserved."), 0},
    {20, N_("I have all the pieces of the maze map."), 0},
    {21, N_("Now, I can go into the maze and look for the crystal."), 0},
    {23, N_("I found it. It looks amazing!"), 0},
    {24, N_("Now I have to find out where the others are."), 0},
    {26, N_("It's not enough that I'm on a deserted island... it's also foggy."), 0},
    {28, N_("Now it's time for my dad's crystal."), 0},
    {30, N_("Finally, I knew you will succeed, my daughter, I never lost hope."), 1},
    {31, N_("Free.. free at last, thank God he sent you, my child."), 3},
    // TRANSLATORS: one sentence over two lines of the dialogue box, shown one after the other.
    {32, N_("I would normally give any trespasser to the justice, but you are my"), 2},
    {33, N_("favorite intruder. I'm grateful for getting me out of the trap."), 2},
}};

// Line 7 keeps its typographic apostrophe (U+2019); the others use plain ones.
const std::array<const char*, 17> introLines{{
    // TRANSLATORS: the intro shows one line at a time, under a picture; its sentences run on
    // over several lines.
    N_("My name is Rozari Vuru and I am a thief."),
    N_("I've inherited this hobby from my father, Dudavev Vuru,"),
    N_("a known adventurer and... 'collector'"),
    N_("He was all over the world, exploring unseen locations"),
    N_("and finding many precious items."),
    N_("But one day, I lost contact with him, he just disappeared."),
    N_("One day, when I was cleaning the attic, I ran into my"),
    N_("father’s belongings and I found his journal."),
    N_("He is telling about all of his adventures and the last"),
    N_("note is about a certain Diziv Eda Zuduved,"),
    N_("a big villa near the golf."),
    N_("Near the journal I found a crystal, it appears that he"),
    N_("bought it from someone who stole it from the house"),
    N_("a while back."),
    N_("Then I thought that this was my chance to find out"),
    N_("what had happened to my father, it's been 10 years since"),
    N_("I last saw him, so I took the crystal and I went home."),
}};

}  // namespace storytexts
