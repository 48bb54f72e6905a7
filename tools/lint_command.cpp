// `lint DATA_DIR`: checks a data folder the way the game will use it and prints
// one line for every problem, naming the file and what is wrong.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "assets/picture_list.h"
#include "core/game_sounds.h"
#include "game/scene_preparation.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/load_problems.h"
#include "platform/platform.h"
#include "scenes/animation_slots.h"
#include "scenes/scene.h"
#include "tool_command.h"

namespace {

// Counts used as exclusive upper bounds: scenes 0..85, quest objects 0..78, inventory 0..95, logic
// hotspots 0..89.
constexpr int sceneCount = 86;
constexpr int questObjectCount = 79;
constexpr int inventoryCount = 96;
constexpr int logicHotspotCount = 90;
// Scene numbers that must be, and the only ones that may be, of type 2.
const std::set<int> hiddenObjectScenes = {2, 5, 21, 29, 31, 32, 44, 45, 65, 72, 75, 78};

// Collects problems as printed lines and a count; checkedPictures is shared by all checks, so a
// picture named both by scenes and by the picture list is loaded, and reported, only once, by
// whichever check reaches it first.
class Lint {
public:
    int problems = 0;

    // Each problem is one stdout line, "file: what", and raises the count that decides the exit
    // status.
    void report(const std::string& file, const std::string& what) {
        std::printf("%s: %s\n", file.c_str(), what.c_str());
        ++problems;
    }

    // questObjectPlaces maps each quest ID to the files that place it; after all scenes, ID 7 in
    // level3 and again in level9 yields "levels/level9.xml: quest object 7 is placed again (first
    // in levels/level3.xml)", and an ID placed nowhere is reported against "levels".
    void checkScenes() {
        std::map<int, std::vector<std::string>> questObjectPlaces;
        for (int n = 0; n < sceneCount; ++n) checkScene(n, questObjectPlaces);
        for (int id = 0; id < questObjectCount; ++id) {
            const auto& places = questObjectPlaces[id];
            if (places.empty()) report("levels", "quest object " + std::to_string(id) + " is placed in no scene");
            for (size_t i = 1; i < places.size(); ++i)
                report(places[i], "quest object " + std::to_string(id) + " is placed again (first in " + places[0] + ")");
        }
    }

    // Width and height both 0 mark a font, which is tried at size 24; one cell means a single
    // picture with an exact size; otherwise the file must split into that many cells. A damage
    // line printed by the load is preferred over the generic message.
    void checkListedPictures() {
        for (const PictureEntry& entry : knownPictures()) {
            const size_t reportsBefore = platform::unreadableReports().size();
            const std::string where = entry.inArchive() ? "graphics.zip" : entry.name;
            if (entry.width == 0 && entry.height == 0) {
                if (!platform::loadImageFont(entry.url(), 24)) {
                    const std::string damage = damageReportedSince(reportsBefore);
                    report(where, damage.empty() ? entry.name + " is missing or not a font" : damage);
                }
                continue;
            }
            if (entry.cells == 1) {
                checkPicture(entry.url(), entry.name, entry.width, entry.height);
            } else if (!platform::loadAnimImage(entry.url(), entry.width, entry.height, 0, entry.cells)) {
                const std::string damage = damageReportedSince(reportsBefore);
                report(where, !damage.empty() ? damage
                                              : entry.name + " is missing or does not hold " + std::to_string(entry.cells) +
                                                    " cells of " + std::to_string(entry.width) + "x" +
                                                    std::to_string(entry.height));
            }
        }
    }

    // Every effect file plus the three music tracks; a missing file is told apart from one that
    // exists but will not decode.
    void checkSounds() {
        std::vector<std::string> files;
        for (const auto& effect : TGameSounds::effects) files.push_back(effect.file);
        for (const char* music : {"music0.ogg", "music1_1.ogg", "music2_2.ogg"}) files.push_back(music);
        for (const std::string& file : files) {
            const std::string path = "sounds/" + file;
            if (platform::fileType(path) != platform::FileType::File)
                report(path, "missing");
            else if (const size_t before = platform::unreadableReports().size(); !platform::loadSound(path))
                report(path, "does not decode as " + std::string(file.ends_with(".wav") ? "WAV" : "Ogg Vorbis") +
                                 (damageReportedSince(before).empty() ? "" : " (" + damageReportedSince(before) + ")"));
        }
    }

private:
    std::set<std::string> checkedPictures;

    // A failed parse is recognised by this line among the parser's messages.
    static bool parsed(const TScene& scene) {
        const auto& lines = scene.parseProblems;
        return std::find(lines.begin(), lines.end(), "Document not parsed successfully.") == lines.end();
    }

    // The console line a load printed about a damaged file ("cannot read ...:
    // Zip checksum error"), or "" when it printed none.
    static std::string damageReportedSince(size_t before) {
        // Only the newest console line since `before` is returned, so when a load printed several,
        // the earlier ones are lost.
        const auto& reports = platform::unreadableReports();
        return reports.size() > before ? reports.back() : "";
    }

    // Loads a picture once; reports it when it is missing, does not decode or,
    // given a size, has another one.
    void checkPicture(const std::string& url, const std::string& name, int width = 0, int height = 0,
                      const std::string& usedBy = "") {
        // insert returns false for a URL already seen, which ends the check at once.
        if (!checkedPictures.insert(url).second) return;
        const std::string where = usedBy.empty() ? "graphics.zip" : usedBy;
        const size_t reportsBefore = platform::unreadableReports().size();
        platform::ImagePtr image = platform::loadImage(url);
        const std::string damage = damageReportedSince(reportsBefore);
        if (!image && !damage.empty()) {
            report(where, damage);
        } else if (!image) {
            report(where, name + " is missing from the archive or does not decode");
        } else if (width > 0 && (image->width != width || image->height != height)) {
            report(where, name + " is " + std::to_string(image->width) + "x" + std::to_string(image->height) +
                              ", expected " + std::to_string(width) + "x" + std::to_string(height));
        }
    }

    void checkScene(int n, std::map<int, std::vector<std::string>>& questObjectPlaces) {
        const std::string file = "levels/level" + std::to_string(n) + ".xml";
        if (platform::fileType(file) != platform::FileType::File) {
            report(file, "missing");
            return;
        }
        // The game's own reader, with its limits and its parser's messages.
        TScene scene;
        // Set to -1 before parsing, so the comparison with n below reflects the Id that parseDoc
        // read.
        scene.sceneID = -1;
        scene.parseDoc("level" + std::to_string(n) + ".xml");
        if (!parsed(scene)) {
            const std::string prefix = "Scene file levels\\level" + std::to_string(n) + ".xml, ";
            std::string why = "not well-formed XML";
            for (const std::string& line : scene.parseProblems)
                if (line.starts_with(prefix)) {
                    why = line.substr(prefix.size());
                    break;
                }
            report(file, "does not parse: " + why);
            return;
        }
        if (scene.sceneID != n) report(file, "\"Id\" is " + std::to_string(scene.sceneID) + ", expected " + std::to_string(n));

        // Only listed scenes may be searches, and every search must have type 2; types other than
        // 0, 2 or 3 are wrong anywhere.
        const bool isSearch = hiddenObjectScenes.count(n) > 0;
        if (isSearch && scene.sceneType != 2) report(file, "is a hidden-object scene but its \"Type\" is " + std::to_string(scene.sceneType));
        if (!isSearch && scene.sceneType == 2) report(file, "\"Type\" 2 on a scene that is not a hidden-object scene");
        if (scene.sceneType != 0 && scene.sceneType != 2 && scene.sceneType != 3)
            report(file, "\"Type\" " + std::to_string(scene.sceneType) + " is not 0, 2 or 3");
        if (scene.backgroundImageName.empty())
            report(file, "no background \"FileName\"");
        else
            checkPicture("zip::graphics.zip//graphics/levels/" + scene.backgroundImageName,
                         "graphics/levels/" + scene.backgroundImageName, 0, 0, file);
        // -1 stands for null and is allowed; the range is checked only on type 3 scenes.
        if (scene.backInTime != -1 && (scene.backInTime < 0 || scene.backInTime >= sceneCount) && scene.sceneType == 3)
            report(file, "\"BackInTime\" " + std::to_string(scene.backInTime) + " is not a scene");

        if (scene.sceneType == 2) checkHiddenObjects(n, file, scene);
        checkAnimations(n, file, scene);
        checkHotspots(file, scene);
        // Every hidden-object marker must name a scene from the list.
        for (const THOSpot& marker : scene.sceneHOspot)
            if (!hiddenObjectScenes.count(marker.sceneID))
                report(file, "hidden-object marker names scene " + std::to_string(marker.sceneID) + ", not a hidden-object scene");
        for (size_t i = 0; i < scene.qo.size(); ++i) {
            const TQuestObject& object = scene.qo[i];
            const std::string which = "quest object " + std::to_string(i) + " (\"" + object.Name + "\")";
            // An out-of-range ID is not recorded, so it neither counts as a placement nor triggers
            // "placed again".
            if (object.Id < 0 || object.Id >= questObjectCount)
                report(file, which + " has \"ID\" " + std::to_string(object.Id) + ", not 0..78");
            else
                questObjectPlaces[object.Id].push_back(file);
            if (object.InvetoryID != -1 && (object.InvetoryID < 0 || object.InvetoryID >= inventoryCount))
                report(file, which + " has \"InvetoryID\" " + std::to_string(object.InvetoryID) + ", not 0..95 or null");
            // Quest object pictures always come from items/all, whatever FolderItems says.
            checkPicture("zip::graphics.zip//graphics/items/all/" + object.ImageName, "graphics/items/all/" + object.ImageName,
                         0, 0, file);
        }
    }

    void checkHiddenObjects(int n, const std::string& file, const TScene& scene) {
        const int count = static_cast<int>(scene.ho.size());
        if (count < TScene::objectsToFind)
            report(file, "lists " + std::to_string(count) + " hidden objects, a search needs at least 12");
        // For each of four passes, forcedHiddenObject gives the index that pass uses; with 10
        // objects listed, a forced index of 11 is reported.
        for (int visit = 0; visit < 4; ++visit) {
            const int forced = forcedHiddenObject(n, visit);
            if (forced >= count)
                report(file, "pass " + std::to_string(visit) + " must list hidden object " + std::to_string(forced) +
                                 ", but the scene has only " + std::to_string(count));
        }
        // The pictures are still checked when the folder is empty, under graphics/items//<name>.
        if (scene.itemsFolder.empty()) report(file, "hidden-object scene without \"FolderItems\"");
        for (const THiddenObject& object : scene.ho) {
            const std::string name = "graphics/items/" + scene.itemsFolder + "/" + object.objectImageName;
            checkPicture("zip::graphics.zip//" + name, name, 0, 0, file);
            if (object.objectName.empty()) report(file, "a hidden object (" + object.objectImageName + ") has no \"Name\"");
        }
    }

    // SceneAnimation IDs are looked up in the strip table and SceneAnimation2 IDs in the sequence
    // table, both keyed by the scene number n.
    void checkAnimations(int n, const std::string& file, const TScene& scene) {
        for (const auto& animation : scene.sceneAnim)
            if (!animationslots::slotFilledFor(n, animationslots::Table::Strip, animation.animId))
                report(file, "\"SceneAnimation\" names strip slot " + std::to_string(animation.animId) + ", which this scene does not fill");
        for (const auto& animation : scene.sceneAnim2)
            if (!animationslots::slotFilledFor(n, animationslots::Table::Sequence, animation.animId))
                report(file, "\"SceneAnimation2\" names sequence slot " + std::to_string(animation.animId) +
                                 ", which this scene does not fill");
    }

    void checkHotspots(const std::string& file, const TScene& scene) {
        for (size_t i = 0; i < scene.sceneHotspot.size(); ++i) {
            const THotspot& spot = scene.sceneHotspot[i];
            const std::string which = "hotspot " + std::to_string(i);
            if (spot.hotspotType < 1 || spot.hotspotType > 3)
                report(file, which + " has \"Type\" " + std::to_string(spot.hotspotType) + ", not 1, 2 or 3");
            if (spot.hotspotType == 2 && (spot.jumpTo < 0 || spot.jumpTo >= sceneCount))
                report(file, which + " leads to scene " + std::to_string(spot.jumpTo) + ", not 0..85");
            // Minigames 0..13 are valid except 4.
            if (spot.hotspotType == 3 && (spot.jumpToMinigame < 0 || spot.jumpToMinigame > 13 || spot.jumpToMinigame == 4))
                report(file, which + " leads to minigame " + std::to_string(spot.jumpToMinigame) + ", not 0..13 (there is no 4)");
            // -1 stands for null and is allowed.
            if (spot.logicID != -1 && (spot.logicID < 0 || spot.logicID >= logicHotspotCount))
                report(file, which + " has \"LogicID\" " + std::to_string(spot.logicID) + ", not 0..89 or null");
            if (spot.width <= 0 || spot.height <= 0) report(file, which + " has no area");
        }
    }
};

int runLint(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: hollowmere-tool lint DATA_DIR\n");
        return 2;
    }
    std::error_code error;
    // All later paths, such as levels/level0.xml and sounds/..., are relative to the data folder.
    std::filesystem::current_path(args[0], error);
    if (error) {
        std::fprintf(stderr, "hollowmere-tool: cannot enter \"%s\": %s\n", args[0].c_str(), error.message().c_str());
        return 2;
    }
    // Pictures and sounds are decoded exactly as the game decodes them, without a screen.
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    registerAssetStreams();
    // What the game's loaders say on the console is kept off the lint's report.
    platform::captureConsole(true, false);
    Lint lint;
    lint.checkScenes();
    lint.checkListedPictures();
    lint.checkSounds();
    // Capture ends before the summary, so the count line reaches stderr.
    platform::captureConsole(false);
    if (lint.problems > 0) std::fprintf(stderr, "hollowmere-tool lint: %d problem(s)\n", lint.problems);
    // Exit 1 when any problem was found, 0 when none; wrong usage or a folder that cannot be
    // entered gives 2 before anything is checked.
    return lint.problems > 0 ? 1 : 0;
}

// Constructed during static initialisation, this adds the lint command with its usage text.
const ToolCommandRegistration registration{
    {"lint", "DATA_DIR    check a data folder (scene files, pictures, sounds); one line per problem", runLint}};

}  // namespace
