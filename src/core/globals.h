#pragma once
// The singleton that creates the objects living for the whole run and starts fades.

#include <memory>
#include <string>

#include "platform/text_mark.h"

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
    // only once the new one is whole on disk; false (old save kept) on failure,
    // with saveProblem saying what the player can act on ("the disk is full").
    virtual bool saveGame();
    // Replaces gameLogic with the record of the current profile's save file.
    // False, with gameLogic left as it is, when there is no save or it cannot be
    // read; a damaged save is then kept aside under a new name (loadProblem says
    // why and where).
    virtual bool loadGame();
    std::string loadProblem;
    std::string saveProblem;

    // False, with `why`, for a save file the game must leave as it is: one a newer
    // version wrote, or a damaged one that could not be kept aside.
    bool maySaveTo(const std::string& path, std::string& why) const;
    void keepUntouched(const std::string& path, const std::string& why);

private:
    std::string untouchedPath_, untouchedWhy_;
};

// Why a save file is left as it is (the player reads it where a save is refused).
namespace untouchedSave {
inline const std::string newer = N_("the saved game there comes from a newer version of the game");
inline const std::string stuck = N_("the damaged saved game there could not be moved aside");
}  // namespace untouchedSave
