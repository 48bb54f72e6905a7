// Drawing a scene, layer by layer: background, progress overlays, hidden
// objects, animations, the overlays above them, quest objects, markers and the
// black remark label. Every x is a layout position less screenOffsetX.
#include "core/game_wide.h"
#include "core/texts.h"
#include "platform/platform.h"
#include "scenes/scene.h"
#include "scenes/scene_overlays.h"
#include "scenes/scene_progress.h"

namespace {

// This is the baseline state: full alpha, a white tint and alpha blending. Steps that change the
// blend or alpha for an effect call it again afterwards.
void plainDrawing() {
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
}

// Finds the slot that loadSceneGraphics gave this file name. It returns null when this scene
// loaded no picture under that name.
platform::ImagePtr overlayPicture(const TScene& scene, const std::string& file) {
    for (size_t slot = 0; slot < scene.overlaySlotName.size(); ++slot)
        if (scene.overlaySlotName[slot] == file) return scene.imageLogicFlag[slot];
    return nullptr;
}

// Walks every row of the table but draws only the rows of the current scene whose condition holds,
// in table order, so a later row covers an earlier one.
void drawOverlayRows(TScene& scene, const std::vector<sceneoverlays::OverlayRow>& rows) {
    plainDrawing();
    for (const sceneoverlays::OverlayRow& row : rows) {
        if (row.scene != scene.sceneID) continue;
        const bool holds = row.when.holds();
        // The sparks switch follows its row's condition even when the row is not drawn, so
        // updateSparks goes idle as soon as the condition fails.
        if (row.effect == sceneoverlays::OverlayEffect::Sparks) scene.isScantei = holds ? 1 : 0;
        if (!holds) continue;
        for (const sceneoverlays::OverlayPicture& picture : row.pictures)
            platform::drawImage(overlayPicture(scene, picture.file), layoutX(picture.x),
                                static_cast<float>(picture.y), picture.frameToShow());
        // An effect is drawn after the row's pictures, and the baseline state is set again before
        // the next row.
        if (row.effect == sceneoverlays::OverlayEffect::Explosion) {
            scene.drawExplosion();
            plainDrawing();
        } else if (row.effect == sceneoverlays::OverlayEffect::Sparks) {
            scene.drawSparks();
            plainDrawing();
        }
    }
}

template <typename Animation, typename Slots>
void drawPlacedAnimations(std::vector<Animation>& animations, const Slots& slots, float time) {
    // Every animation is advanced each frame, even one whose slot index is out of range and which
    // is therefore never drawn.
    for (Animation& a : animations) {
        a.Update(time);
        platform::setAlpha(a.alphaValue);
        platform::setBlend(a.useLightBlend == 1 ? platform::Blend::Light : platform::Blend::Alpha);
        platform::setScale(a.scaleX, a.scaleY);
        if (a.animId >= 0 && a.animId < static_cast<int>(slots.size()))
            slots[static_cast<size_t>(a.animId)].Draw(layoutX(a.posX), static_cast<float>(a.posY), a.CurrentFrame);
        platform::setScale(1.0f, 1.0f);
    }
}

}  // namespace

// The calls run back to front: each later layer covers the earlier ones, so moving a call changes
// what hides what.
void TScene::drawScene(float time) {
    plainDrawing();
    platform::drawImage(objectBackgroundImage, layoutX(0), 0.0f);

    drawSceneAdditional();

    if (sceneType == 2) {
        platform::setBlend(platform::Blend::Alpha);
        for (const THiddenObject& object : ho) {
            if (!object.isVisible) continue;
            // A found object that is fading out is drawn at its fadeValue; every other object is
            // drawn at full alpha.
            platform::setAlpha(object.isFade ? object.fadeValue : 1.0f);
            object.Draw();
        }
    }

    drawSceneAnimations(time);
    drawSceneAdditionalLast();
    drawQuestObjects(time);
    drawMarkers(time);
    drawBlackLabel();
}

void TScene::drawSceneAdditional() { drawOverlayRows(*this, sceneoverlays::additionalRows()); }

void TScene::drawSceneAdditionalLast() { drawOverlayRows(*this, sceneoverlays::additionalLastRows()); }

void TScene::drawSceneAnimations(float time) {
    drawPlacedAnimations(sceneAnim, anim, time);
    drawPlacedAnimations(sceneAnim2, anim2, time);
}

void TScene::drawQuestObjects(float time) {
    for (size_t i = 0; i < qo.size(); ++i) {
        const TQuestObject& object = qo[i];
        if (!sceneprogress::questObjectAlive(object.Id)) continue;
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha(1.0f);
        platform::drawImage(object.Image, layoutX(object.PosX), static_cast<float>(object.PosY));
        // The glint helps on normal difficulty only.
        if (!sceneprogress::normalDifficulty() || i >= qoAnim.size() || anim.size() <= 6) continue;
        TQuestObjectAnimation& glint = qoAnim[i];
        platform::setBlend(platform::Blend::Light);
        platform::setAlpha(0.7f);
        glint.Update(time);
        // A glint frame shows only while pauseElapsed is zero, and loadScene starts every glint at
        // 1.
        if (glint.pauseElapsed == 0.0f)
            anim[6].Draw(layoutX(glint.posX - 40), static_cast<float>(glint.posY - 40), glint.currentFrame);
    }
}

void TScene::drawMarkers(float time) {
    plainDrawing();
    platform::setBlend(platform::Blend::Light);
    // Points of interest use strip slot 1, and the markers below use sequence slot 1; either kind
    // draws nothing when its table is too small.
    for (TPoi& poi : scenePoi) {
        poi.Update(time);
        if (anim.size() > 1) anim[1].Draw(layoutX(poi.posX), static_cast<float>(poi.posY), poi.CurrentFrame);
    }

    platform::setAlpha(1.0f);
    platform::setBlend(platform::Blend::Light);
    for (THOSpot& marker : sceneHOspot) {
        // A marker of a scene that is not open yet is neither drawn nor advanced.
        if (!sceneprogress::sceneOpen(marker.sceneID)) continue;
        marker.Update(time);
        if (anim2.size() > 1) anim2[1].Draw(layoutX(marker.posX), static_cast<float>(marker.posY), marker.CurrentFrame);
    }
}

void TScene::drawBlackLabel() {
    platform::setBlend(platform::Blend::Alpha);
    if (!blackLabelActive) return;
    platform::drawImage(blackLabel, layoutX(140), 100.0f);
    const std::string& text = tr(textToDisplay);
    // The text is centred on layout x 640, so a text 300 pixels wide starts at 490.
    platform::drawText(text, layoutX(640 - platform::textWidth(text) / 2), 105.0f);
}
