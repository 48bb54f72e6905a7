#pragma once
// The singleton that creates the objects living for the whole run and starts fades.

#include <memory>
#include <string>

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
    // Writes gameLogic to the current profile's save file, replacing the old save
    // only once the new one is whole on disk; false (old save kept) on failure.
    virtual bool saveGame();
    // Replaces gameLogic with the record of the current profile's save file.
    // False, with gameLogic left as it is, when there is no save or it cannot be
    // read; a damaged save is then kept aside under a new name (loadProblem says
    // why and where).
    virtual bool loadGame();
    std::string loadProblem;
};
