// Loading a scene: the pictures every scene uses (once per game), the pictures
// of one scene (on every scene change), and the runtime objects of its content.
#include <string>

#include "platform/platform.h"
#include "scenes/animation_slots.h"
#include "scenes/asset_names.h"
#include "scenes/scene.h"
#include "scenes/scene_overlays.h"

using sceneassets::graphicsUrl;

namespace {

// It only prints; loading goes on and the null image is stored as it is.
void reportIfMissing(const platform::ImagePtr& image, const std::string& member) {
    if (!image) platform::print("Scene picture missing: " + member);
}

platform::ImagePtr loadPicture(const std::string& member) {
    platform::ImagePtr image = platform::loadImage(graphicsUrl(member));
    reportIfMissing(image, member);
    return image;
}

// Strip entries load one picture cut into equal cells, while sequence entries load one file per
// frame under graphics/anim2/<name>/. The slot index is used unchecked, so the tables must already
// have been sized by loadGraphicsForGame.
void fillSlot(TScene& scene, const animationslots::SlotFill& fill) {
    if (fill.table == animationslots::Table::Strip) {
        TAnimation& strip = scene.anim[static_cast<size_t>(fill.slot)];
        strip.Load(fill.name, fill.cellWidth, fill.cellHeight, fill.frames);
        reportIfMissing(strip.Image, std::string("graphics/anim/") + fill.name);
    } else {
        TAnimation2& sequence = scene.anim2[static_cast<size_t>(fill.slot)];
        sequence.Load(fill.name, fill.frames);
        for (int i = 0; i < fill.frames; ++i)
            reportIfMissing(sequence.Image[static_cast<size_t>(i)],
                            std::string("graphics/anim2/") + fill.name + "/" + std::to_string(i) + ".png");
    }
}

// A slot counts as global when the every-scene list fills it in the same table;
// unloadSceneGraphics keeps those slots.
bool isGlobalSlot(animationslots::Table table, int slot) {
    for (const animationslots::SlotFill& fill : animationslots::slotsForEveryScene())
        if (fill.table == table && fill.slot == slot) return true;
    return false;
}

// A scene animation must name a slot that this scene fills; one that does not
// is drawn as nothing, and said so once when the scene loads.
template <typename Animation, typename Slots>
void checkAnimations(const std::vector<Animation>& animations, const Slots& slots, const char* kind) {
    // It only prints reports and changes nothing. It reports an id that is out of range or names a
    // slot that is not loaded, and an animation with fewer than two frames.
    for (size_t i = 0; i < animations.size(); ++i) {
        const Animation& a = animations[i];
        const std::string which = std::string(kind) + " " + std::to_string(i);
        if (a.animId < 0 || a.animId >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(a.animId)].isLoaded())
            platform::print(which + " names animation slot " + std::to_string(a.animId) +
                            ", which this scene does not fill; it is not drawn.");
        if (a.NumberOfFrames < 2)
            platform::print(which + " has fewer than two frames; it shows its first frame only.");
    }
}

}  // namespace

// Must run once before any scene loads. It sizes the strip table to numberOfAnims and the sequence
// table to numberOfAnims2, which loadSceneGraphics checks for, and it fills the slots that every
// scene shares.
void TScene::loadGraphicsForGame() {
    anim.assign(static_cast<size_t>(numberOfAnims), TAnimation{});
    anim2.assign(static_cast<size_t>(numberOfAnims2), TAnimation2{});
    for (const animationslots::SlotFill& fill : animationslots::slotsForEveryScene()) fillSlot(*this, fill);

    {
        // The explosion and the sparks each belong to one scene.
        platform::LoadingSeldomShown later;
        // These loads happen while the LoadingSeldomShown object is alive; it ends at the closing
        // brace.
        animExplosion.Load(sceneassets::explosionFile, 256, 256, 48);
        reportIfMissing(animExplosion.Image, "graphics/anim/" + sceneassets::explosionFile);
        sceneExplosion = TSceneAnimation{};

        for (int i = 0; i < sceneassets::numberOfSparks; ++i) {
            imageScanteie[static_cast<size_t>(i)] = loadPicture(sceneassets::sparkMember(i));
            imageScanteieGlow[static_cast<size_t>(i)] = loadPicture(sceneassets::sparkGlowMember(i));
        }
    }

    // The overlay slots start empty; each scene fills them in loadSceneGraphics.
    imageLogicFlag.fill(nullptr);
    overlaySlotName.fill("");

    font = platform::loadImageFont(graphicsUrl("graphics/Melbourne_reg.otf"), 24, platform::FONT_BOLD);
    if (!font) platform::print("Scene font missing: graphics/Melbourne_reg.otf");
    platform::setImageFont(font);

    blackLabel = loadPicture("graphics/gui/blacklabel.png");
}

void TScene::nextScene(int n) {
    // The description is read first. Then the previous scene's own slots and overlays are dropped
    // before scene n's are loaded, so a per-scene slot that both scenes use is unloaded and loaded
    // again.
    parseDoc("level" + std::to_string(n) + ".xml");
    unloadSceneGraphics();
    loadSceneGraphics(n);
}

void TScene::finishLoadingTheScene() {
    // Type 2 is the hidden-object scene; only that type runs chooseHO, and it runs before the
    // pictures are loaded.
    if (sceneType == 2) chooseHO();
    loadScene();
}

void TScene::unloadSceneGraphics() {
    for (size_t i = 0; i < anim.size(); ++i)
        if (!isGlobalSlot(animationslots::Table::Strip, static_cast<int>(i))) anim[i].Unload();
    for (size_t i = 0; i < anim2.size(); ++i)
        if (!isGlobalSlot(animationslots::Table::Sequence, static_cast<int>(i))) anim2[i].Unload();
    // Both the pictures and their names are cleared, so overlayPicture finds nothing left over
    // from the previous scene.
    imageLogicFlag.fill(nullptr);
    overlaySlotName.fill("");
}

void TScene::loadSceneGraphics(int n) {
    // The tables exist only after loadGraphicsForGame; without them there is nothing to fill.
    if (anim.size() == static_cast<size_t>(numberOfAnims) && anim2.size() == static_cast<size_t>(numberOfAnims2)) {
        for (const animationslots::SlotFill& fill : animationslots::slotsPerScene())
            if (animationslots::fillsScene(fill, n)) fillSlot(*this, fill);
    }

    const std::vector<std::string> files = sceneoverlays::overlayPicturesOf(n);
    // Slots follow the order that overlayPicturesOf gives, so slot k holds the k-th distinct file;
    // any files past the 128th are not loaded.
    for (size_t slot = 0; slot < files.size() && slot < imageLogicFlag.size(); ++slot) {
        const std::string member = "graphics/levels/additional/" + files[slot];
        platform::ImagePtr image;
        // A file listed as a strip is cut into cells; for example, numbers.jpg becomes 10 cells of
        // 130 by 145.
        if (const sceneoverlays::OverlayStrip* strip = sceneoverlays::overlayStrip(files[slot])) {
            image = platform::loadAnimImage(graphicsUrl(member), strip->cellWidth, strip->cellHeight, 0,
                                            strip->count);
            reportIfMissing(image, member);
        } else {
            image = loadPicture(member);
        }
        imageLogicFlag[slot] = image;
        overlaySlotName[slot] = files[slot];
    }
}

void TScene::loadScene() {
    objectBackgroundImage = loadPicture("graphics/levels/" + backgroundImageName);

    for (THiddenObject& object : ho) {
        object.Load(itemsFolder);
        reportIfMissing(object.Image, "graphics/items/" + itemsFolder + "/" + object.objectImageName);
    }

    // qoAnim is rebuilt with one entry per quest object, in qo order, which drawQuestObjects
    // relies on when it pairs them by index.
    qoAnim.clear();
    const float now = static_cast<float>(platform::millisecs());
    for (TQuestObject& object : qo) {
        object.Image = loadPicture("graphics/items/all/" + object.ImageName);
        object.imgWidth = platform::imageWidth(object.Image);
        object.imgHeight = platform::imageHeight(object.Image);

        // The glints of different objects start at different times.
        TQuestObjectAnimation glint;
        // The glint sits at the centre less 40, so an object at x 200 that is 80 wide puts its
        // glint at 200.
        glint.posX = object.PosX + object.imgWidth / 2 - 40;
        glint.posY = object.PosY + object.imgHeight / 2 - 40;
        glint.currentFrame = 0;
        glint.pauseElapsed = 1.0f;
        // The stored time is 1000 to 5000 ms after now, picked at random for each object.
        glint.pauseLastElapsed = now + 1000.0f * static_cast<float>(platform::rnd(1.0, 5.0));
        qoAnim.push_back(glint);
    }

    checkAnimations(sceneAnim, anim, "Scene animation");
    checkAnimations(sceneAnim2, anim2, "Scene animation2");
}
