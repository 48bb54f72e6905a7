/*
 * Runs each arrival save on a worker thread through one file-scope future, so a new save first
 * collects the previous result. A finished result waits in `finished` until
 * takeBackgroundSaveResult hands it out once; a save refused by maySaveTo is put there directly,
 * with no thread started.
 */
#include "game/save_on_arrival.h"

#include <future>
#include <optional>

#include "core/game_wide.h"
#include "core/globals.h"
#include "core/profile.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/save_file.h"
#include "progress/save_game_file.h"

namespace {

struct WriteResult {
    bool written = false;
    std::string why;
};

std::future<WriteResult> pending;
std::optional<WriteResult> finished;

void collect() {
    if (pending.valid()) finished = pending.get();
}

}  // namespace

void saveOnArrival() {
    if (!gameLogic || !currentProfile) return;
    std::string refused;
    const std::string path = saveFilePath(currentProfile->playerName);
    if (!Globals::GetInstance()->maySaveTo(path, refused)) {
        finished = WriteResult{false, refused};
        return;
    }
    collect();
    prepareSaveWriting();
    // The init-capture copies the whole progress record, so the main thread can go on changing
    // gameLogic while the worker writes.
    pending = std::async(std::launch::async, [path, record = *gameLogic] {
        WriteResult result;
        result.written = writeSaveFile(path, record, &result.why);
        return result;
    });
}

bool takeBackgroundSaveResult(std::string& why) {
    // A zero-second wait only polls: a write still running is left alone and counts as no failure.
    if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) collect();
    if (!finished) return true;
    const WriteResult result = *finished;
    finished.reset();
    why = result.why;
    if (!result.written) platform::print("The game could not be saved on arrival: " + why + "; the previous save is kept");
    return result.written;
}

void finishBackgroundSave() {
    collect();
    std::string why;
    takeBackgroundSaveResult(why);
}
