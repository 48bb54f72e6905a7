/*
 * Produces a text report on one scene's description file: describeScene runs a Reporter, which
 * loads the scene into its own TScene and then adds a line for each entry and a problem for each
 * value that breaks a rule. Numbers that point into progress tables are checked against the table
 * sizes of a newly created game. Problems come from three places: the reader's parseProblems, the
 * checks made here, and the unreadable-picture reports the platform recorded while the scene
 * loaded.
 */
#include "scenes/scene_report.h"

#include <algorithm>
#include <sstream>

#include "platform/files.h"
#include "platform/load_problems.h"
#include "progress/game_logic.h"
#include "scenes/animation_slots.h"
#include "scenes/scene.h"
#include "scenes/scene_overlays.h"

namespace scenereport {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// -1 is shown as "none"; any other value is shown as its number.
std::string orNone(int value) { return value == -1 ? "none" : std::to_string(value); }

std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Type 1 and any other number fall to "unknown type", and describeInfo reports any type other than
// 0, 2 or 3.
const char* typeName(int type) {
    switch (type) {
        case 0: return "adventure scene";
        case 2: return "hidden-object scene";
        case 3: return "adventure scene with time travel";
        default: return "unknown type";
    }
}

// Half-open range: with count 5, values 0 to 4 pass, while -1 and 5 fail.
bool within(int value, int count) { return value >= 0 && value < count; }

// The table sizes of a new game, which every number in a scene file must respect.
struct Tables {
    int scenes, minigames, objects, inventory, hotspots;
};

// A separate TGameLogic is created and started as a new game, so the sizes do not depend on any
// game in progress.
Tables newGameTables() {
    TGameLogic logic;
    logic.createNewGame();
    return {logic.numberOfLogicScenes, logic.numberOfLogicMinigames, logic.numberOfLogicObjects,
            logic.numberOfInventoryObjects, logic.numberOfLogicHotspots};
}

class Reporter {
public:
    Reporter(int n, SceneReport& report) : n_(n), report_(report) {}

    void run() {
        // Damaged pictures say why on the console; the report names the cause too.
        const size_t reportsBefore = platform::unreadableReports().size();
        describe();
        const auto& reports = platform::unreadableReports();
        for (size_t i = reportsBefore; i < reports.size(); ++i) problem(reports[i]);
    }

private:
    void describe() {
        const std::string file = "levels/level" + std::to_string(n_) + ".xml";
        if (platform::fileType(file) != platform::FileType::File) {
            problem("no scene file " + file);
            return;
        }
        // The slot tables are sized before loading, since later checks index them by animId and by
        // fill.slot.
        scene_.anim.assign(static_cast<size_t>(scene_.numberOfAnims), TAnimation{});
        scene_.anim2.assign(static_cast<size_t>(scene_.numberOfAnims2), TAnimation2{});
        scene_.nextScene(n_);
        for (const std::string& line : scene_.parseProblems) problem(line);
        // Only the reader's parse failure stops the report; its other problems are listed and the
        // description goes on.
        if (std::find(scene_.parseProblems.begin(), scene_.parseProblems.end(), "Document not parsed successfully.") !=
            scene_.parseProblems.end())
            return;
        // Hidden objects are chosen only for type 2 scenes, before loadScene, as the game does.
        if (scene_.sceneType == 2) scene_.chooseHO();
        scene_.loadScene();

        describeInfo(file);
        describeHiddenObjects();
        describeAnimations(scene_.sceneAnim, scene_.anim, "strip animations");
        describeAnimations(scene_.sceneAnim2, scene_.anim2, "sequence animations");
        describeMarkers();
        describeHotspots();
        describeQuestObjects();
        describeOverlays();
    }

    void line(const std::string& text) { report_.lines.push_back(text); }
    void problem(const std::string& text) { report_.problems.push_back(text); }

    void describeInfo(const std::string& file) {
        line(file + ": scene " + std::to_string(scene_.sceneID) + ", " + typeName(scene_.sceneType) +
             ", background " + quoted(scene_.backgroundImageName) + ", items folder " + quoted(scene_.itemsFolder) +
             ", back in time " + orNone(scene_.backInTime));
        if (scene_.sceneID != n_)
            problem("SceneInfo Id is " + std::to_string(scene_.sceneID) + " in the file of scene " + std::to_string(n_));
        if (scene_.sceneType != 0 && scene_.sceneType != 2 && scene_.sceneType != 3)
            problem("scene type " + std::to_string(scene_.sceneType) + " is not 0, 2 or 3");
        if (!scene_.objectBackgroundImage) problem("missing picture graphics/levels/" + scene_.backgroundImageName);
        // BackInTime is checked only for time-travel scenes; for other types it is listed but not
        // checked.
        if (scene_.sceneType == 3 && !within(scene_.backInTime, tables_.scenes))
            problem("BackInTime " + orNone(scene_.backInTime) + " is not a scene");
    }

    void describeHiddenObjects() {
        line("hidden objects: " + std::to_string(scene_.numberOfHO));
        for (size_t i = 0; i < scene_.ho.size(); ++i) {
            const THiddenObject& o = scene_.ho[i];
            line("  " + std::to_string(i) + " " + quoted(o.objectName) + " at " + at(o.objectPosX, o.objectPosY) + ", " +
                 o.objectImageName);
            if (!o.Image)
                problem("hidden object " + std::to_string(i) + ": missing picture graphics/items/" + scene_.itemsFolder +
                        "/" + o.objectImageName);
        }
        if (scene_.sceneType == 2 && scene_.numberOfHO < TScene::objectsToFind)
            problem("a hidden-object scene needs at least 12 hidden objects, this one has " +
                    std::to_string(scene_.numberOfHO));
    }

    template <typename Animation, typename Slots>
    void describeAnimations(const std::vector<Animation>& animations, const Slots& slots, const std::string& title) {
        line(title + ": " + std::to_string(animations.size()));
        for (size_t i = 0; i < animations.size(); ++i) {
            const Animation& a = animations[i];
            std::ostringstream text;
            text << "  " << i << " slot " << a.animId << " at " << at(a.posX, a.posY) << ", " << a.NumberOfFrames
                 << " frames of " << a.FrameTime << " ms, pause " << a.pauseInterval << " ms, alpha " << a.alphaValue
                 << (a.useLightBlend == 1 ? ", light blend" : "") << ", scale " << a.scaleX << " x " << a.scaleY;
            line(text.str());
            // The range test comes first, so slots is never indexed with an animId outside it.
            if (!within(a.animId, static_cast<int>(slots.size())) || !slots[static_cast<size_t>(a.animId)].isLoaded())
                problem(title + " " + std::to_string(i) + ": slot " + std::to_string(a.animId) +
                        " is not filled for this scene");
            // An animation with 0 or 1 frames is reported as a problem.
            if (a.NumberOfFrames < 2) problem(title + " " + std::to_string(i) + ": fewer than two frames");
        }
    }

    void describeMarkers() {
        line("sparkle markers: " + std::to_string(scene_.scenePoi.size()));
        for (size_t i = 0; i < scene_.scenePoi.size(); ++i)
            line("  " + std::to_string(i) + " at " + at(scene_.scenePoi[i].posX, scene_.scenePoi[i].posY));
        line("hidden-object scene markers: " + std::to_string(scene_.sceneHOspot.size()));
        for (size_t i = 0; i < scene_.sceneHOspot.size(); ++i) {
            const THOSpot& m = scene_.sceneHOspot[i];
            line("  " + std::to_string(i) + " at " + at(m.posX, m.posY) + " for scene " + std::to_string(m.sceneID));
            // Marker scene numbers must fall within the scene table of a new game.
            if (!within(m.sceneID, tables_.scenes))
                problem("hidden-object scene marker " + std::to_string(i) + ": " + std::to_string(m.sceneID) +
                        " is not a scene");
        }
    }

    void describeHotspots() {
        line("hotspots: " + std::to_string(scene_.sceneHotspot.size()));
        for (size_t i = 0; i < scene_.sceneHotspot.size(); ++i) {
            const THotspot& h = scene_.sceneHotspot[i];
            // Types 1, 2 and 3 get a name; any other type is shown by its number.
            std::string kind = "type " + std::to_string(h.hotspotType);
            if (h.hotspotType == 1) kind = "look";
            if (h.hotspotType == 2) kind = "way to scene " + orNone(h.jumpTo);
            if (h.hotspotType == 3) kind = "way into minigame " + orNone(h.jumpToMinigame);
            line("  " + std::to_string(i) + " " + at(h.posX, h.posY) + " " + std::to_string(h.width) + "x" +
                 std::to_string(h.height) + ", " + kind + ", logic " + orNone(h.logicID) + ", cursor " +
                 orNone(h.navigationIcon) + ", text " + quoted(h.text));
            const std::string which = "hotspot " + std::to_string(i) + ": ";
            // -1 means no logic hotspot and is allowed; any other value must be a row of the
            // hotspot table. MoveTo and MoveToMinigame are checked only for the hotspot type that
            // uses them.
            if (h.logicID != -1 && !within(h.logicID, tables_.hotspots))
                problem(which + "LogicID " + std::to_string(h.logicID) + " is not a logic hotspot");
            if (h.hotspotType == 2 && !within(h.jumpTo, tables_.scenes))
                problem(which + "MoveTo " + orNone(h.jumpTo) + " is not a scene");
            if (h.hotspotType == 3 && !within(h.jumpToMinigame, tables_.minigames))
                problem(which + "MoveToMinigame " + orNone(h.jumpToMinigame) + " is not a minigame");
            // A width or height of zero or below is reported as an empty rectangle.
            if (h.width <= 0 || h.height <= 0) problem(which + "the rectangle is empty");
        }
    }

    void describeQuestObjects() {
        line("quest objects: " + std::to_string(scene_.qo.size()));
        for (size_t i = 0; i < scene_.qo.size(); ++i) {
            const TQuestObject& q = scene_.qo[i];
            line("  " + std::to_string(i) + " " + quoted(q.Name) + ", logic object " + std::to_string(q.Id) +
                 ", becomes inventory object " + orNone(q.InvetoryID) + ", at " + at(q.PosX, q.PosY) + ", " +
                 q.ImageName);
            const std::string which = "quest object " + std::to_string(i) + ": ";
            if (!q.Image) problem(which + "missing picture graphics/items/all/" + q.ImageName);
            // ID has no "none" value and must always be within the object table, while InvetoryID
            // may be -1.
            if (!within(q.Id, tables_.objects)) problem(which + "ID " + std::to_string(q.Id) + " is not a logic object");
            if (q.InvetoryID != -1 && !within(q.InvetoryID, tables_.inventory))
                problem(which + "InvetoryID " + std::to_string(q.InvetoryID) + " is not an inventory object");
        }
    }

    void describeOverlays() {
        const std::vector<std::string> files = sceneoverlays::overlayPicturesOf(n_);
        line("progress overlays: " + std::to_string(files.size()));
        // The i-th picture of overlayPicturesOf is checked against imageLogicFlag[i]; the two
        // lists are matched by position.
        for (size_t slot = 0; slot < files.size(); ++slot) {
            line("  " + files[slot]);
            if (!scene_.imageLogicFlag[slot]) problem("missing picture graphics/levels/additional/" + files[slot]);
        }
        for (const animationslots::SlotFill& fill : animationslots::slotsPerScene()) {
            if (!animationslots::fillsScene(fill, n_)) continue;
            const bool strip = fill.table == animationslots::Table::Strip;
            // A strip slot counts as loaded when isLoaded says so; a sequence slot only when every
            // frame picture exists, so a sequence with no frames counts as loaded.
            bool loaded = strip ? scene_.anim[static_cast<size_t>(fill.slot)].isLoaded() : true;
            if (!strip)
                for (const platform::ImagePtr& frame : scene_.anim2[static_cast<size_t>(fill.slot)].Image)
                    loaded = loaded && frame != nullptr;
            if (!loaded)
                problem(std::string("animation slot ") + std::to_string(fill.slot) + ": " +
                        (strip ? "graphics/anim/" : "graphics/anim2/") + fill.name + " is missing or too small");
        }
    }

    int n_;
    SceneReport& report_;
    TScene scene_;
    // Each Reporter builds its own new-game tables when it is constructed.
    Tables tables_ = newGameTables();
};

}  // namespace

// Each call starts with an empty report and a new TScene, so reports of different scenes share
// nothing but the platform's list of unreadable pictures.
SceneReport describeScene(int n) {
    SceneReport report;
    Reporter(n, report).run();
    return report;
}

}  // namespace scenereport
