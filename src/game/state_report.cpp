/*
 * Builds the report through two local lambdas that append "name value" and a newline, writing just
 * the name when the value is empty. Fields that need no progress record come first; without
 * gameLogic, the report ends after the language line. noteEntered fills two file-scope sets that
 * last the whole run, so their lines list ids sorted and without duplicates. writeStateReport
 * writes the text in binary mode and prints errno's text on failure.
 */
#include "game/state_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "core/game_wide.h"
#include "core/texts.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "platform/recording_session.h"
#include "progress/game_logic.h"
#include "progress/hint_advice.h"

namespace {

// The numbers for which `keep` holds, space-separated.
template <typename T>
std::string idsWhere(const std::vector<T>& rows, const std::function<bool(const T&)>& keep) {
    // Ids are row indexes: rows whose taken values are 0, 1, 1 give "1 2".
    std::string out;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!keep(rows[i])) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(i);
    }
    return out;
}

std::set<int> scenesEntered, puzzlesEntered;

std::string joined(const std::set<int>& ids) {
    std::string out;
    for (const int id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out;
}

}  // namespace

// Any kind other than 0 goes to the puzzle set.
void noteEntered(int kind, int id) { (kind == 0 ? scenesEntered : puzzlesEntered).insert(id); }

std::string stateReport() {
    std::string out;
    auto line = [&](const char* name, const std::string& value) {
        out += name;
        if (!value.empty()) out += ' ' + value;
        out += '\n';
    };
    auto number = [&](const char* name, int value) { line(name, std::to_string(value)); };

    number("frame", platform::frameNumber());
    number("gameState", gameState);
    number("menuState", menuState);
    number("guiMode", guiMode);
    number("objectInHand", objectInHand);
    // Without story, the dialogue line reads -1.
    number("dialogue", story ? story->currentDialogID : -1);
    // How often this game told the player a save had failed (a box or a line).
    number("saveFailuresShown", gameApp && gameApp->myGui ? gameApp->myGui->saveFailuresShown : 0);
    line("language", texts::language());
    if (!gameLogic) return out;
    const TGameLogic& logic = *gameLogic;
    number("currentSceneID", logic.currentSceneID);
    number("currentSceneType", logic.currentSceneType);
    number("previousScene", logic.previousScene);
    number("gameFinished", logic.gameFinished);
    line("inventory", idsWhere<TInventoryObject>(logic.InvetoryObject,
                                                 [](const TInventoryObject& o) { return o.taken == 1; }));
    std::string flags;
    // Every flag is listed in index order, zeros included, so the line's length follows
    // logicFlag's size.
    for (size_t i = 0; i < logic.logicFlag.size(); ++i) flags += (i ? " " : "") + std::to_string(logic.logicFlag[i]);
    line("logicFlag", flags);
    line("openScenes", idsWhere<TLogicScene>(logic.logicScene, [](const TLogicScene& s) { return s.sceneOpen == 1; }));
    line("openMinigames",
         idsWhere<TLogicScene>(logic.logicMinigame, [](const TLogicScene& s) { return s.sceneOpen == 1; }));
    line("questObjects", idsWhere<TLogicObjects>(logic.logicObject, [](const TLogicObjects& o) { return o.isAlive == 1; }));
    // An empty hint table gives -1 without calling firstPendingHintStep.
    number("hintStep", logic.logicHint.empty() ? -1 : firstPendingHintStep(logic));
    number("hintStepsDone", hintStepsDone(logic));
    line("scenesEntered", joined(scenesEntered));
    line("puzzlesEntered", joined(puzzlesEntered));
    if (!logic.logicHint.empty())
        line("hint", describeHint(logic, adviseHintInScene(logic, logic.currentSceneType, hiddenObjectList),
                                  hiddenObjectList));
    return out;
}

bool writeStateReport(const std::string& path) {
    const std::string text = stateReport();
    // errno is cleared first, so a failure that leaves it untouched gets the generic reason, not a
    // stale one.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A short write counts as a failure; a null file skips fwrite.
    bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // A full disk may show only when the file is closed.
    if (file && std::fclose(file) != 0) written = false;
    if (written) return true;
    const std::string why = errno != 0 ? std::strerror(errno) : "the file could not be written";
    platform::print("Hollowmere could not write the state report " + path + ": " + why);
    return false;
}
