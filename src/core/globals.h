#pragma once
// The singleton that creates the objects living for the whole run and starts fades.

#include <memory>

class Globals {
public:
    Globals();
    virtual ~Globals() = default;

    static std::shared_ptr<Globals> GetInstance();

    // Creates settings, the empty profile and progress, the sounds, the story and
    // the twelve empty entries of the hidden-object list.
    virtual void nou();
    // Starts a fade-out; the caller has set the fade target first.
    virtual void resetTheFadeEffect();
    // Writes gameLogic to the current profile's save file; and reads it back,
    // replacing gameLogic (left as it is when there is no readable save).
    virtual void saveGame();
    virtual void loadGame();
};
