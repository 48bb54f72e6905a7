// The hidden-object search: choosing the twelve objects asked for, finding one
// by a click on its fully opaque pixels, the fade of a found object, the list
// the interface shows, and the end of the search.
#include <algorithm>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "scenes/scene.h"

void TScene::chooseHO() {
    // A scene file may list fewer objects than the twelve of a visit, and a
    // preparation may mark more than twelve: the list then holds what fits
    // instead of waiting for objects that do not exist.
    const int wanted = std::min(objectsToFind, numberOfHO);
    if (numberOfHO < objectsToFind)
        platform::print("Hidden-object scene " + std::to_string(sceneID) + " has only " +
                        std::to_string(numberOfHO) + " objects; all of them are listed.");
    int count = 0;
    for (size_t i = 0; i < ho.size(); ++i) {
        if (ho[i].objectMustBeFound != 1) continue;
        if (count == wanted) {
            platform::print("Hidden object " + std::to_string(i) + " must be found but the list is full; it is not listed.");
            continue;
        }
        ho[i].isHO = 1;
        ++count;
    }
    while (count < wanted) {
        int index = static_cast<int>(platform::rnd(0.0, static_cast<double>(numberOfHO)));
        index = std::clamp(index, 0, numberOfHO - 1);
        if (ho[static_cast<size_t>(index)].isHO != 0) continue;
        ho[static_cast<size_t>(index)].isHO = 1;
        ++count;
    }
}

int TScene::getObjectAlpha(uint32_t argb) { return static_cast<int>(argb >> 24); }

int TScene::clickOnObject(int index) {
    if (index < 0 || index >= static_cast<int>(ho.size())) return 0;
    const THiddenObject& object = ho[static_cast<size_t>(index)];
    // A point outside the picture reads as a transparent pixel.
    const platform::Rgba pixel = platform::readPixel(object.Pixmap, 0, platform::mouseX() - object.objectPosX + screenOffsetX,
                                                     platform::mouseY() - object.objectPosY);
    const uint32_t argb = (static_cast<uint32_t>(pixel.a) << 24) | (static_cast<uint32_t>(pixel.r) << 16) |
                          (static_cast<uint32_t>(pixel.g) << 8) | pixel.b;
    return getObjectAlpha(argb);
}

int TScene::resolveHiddenObjectClick(const platform::ImagePtr& probe) {
    if (!probe) {
        static bool reported = false;
        if (!reported) platform::print("Collision probe graphics/cursor.bmp missing: objects are hit by their own pixels only.");
        reported = true;
    }
    const float mx = static_cast<float>(platform::mouseX()), my = static_cast<float>(platform::mouseY());
    int taken = -1;
    for (int i = static_cast<int>(ho.size()) - 1; i >= 0; --i) {
        THiddenObject& object = ho[static_cast<size_t>(i)];
        if (!object.isVisible) continue;
        const bool overlaps = !probe || platform::imagesCollide(object.Image, static_cast<float>(object.objectPosX - screenOffsetX),
                                                                 static_cast<float>(object.objectPosY), 0, probe, mx, my, 0);
        if (!overlaps || clickOnObject(i) != 255) continue;
        if (object.isHO != 0 && !object.isFade) {
            object.isFade = 1;
            object.fadeValue = 1.0f;
            playSound(SceneSound::ObjectClicked);
        } else {
            playSound(SceneSound::Wrong);
        }
        taken = i;
        break;
    }
    platform::flushMouse();
    return taken;
}

void TScene::updateHiddenObjects() {
    for (THiddenObject& object : ho) {
        if (object.isFade != 1) continue;
        object.fadeValue -= 0.05f;
        if (object.fadeValue <= 0.0f) {
            object.isVisible = 0;
            object.isFade = 0;
        }
    }

    for (TGuiObject& entry : hiddenObjectList) {
        entry.name.clear();
        entry.posX = 0;
        entry.posY = 0;
        entry.isVisible = 0;
    }
    size_t k = 0;
    for (const THiddenObject& object : ho) {
        if (object.isHO != 1 || object.isVisible != 1) continue;
        if (k == hiddenObjectList.size()) break;
        TGuiObject& entry = hiddenObjectList[k++];
        entry.name = object.objectName;
        entry.posX = object.objectPosX;
        entry.posY = object.objectPosY;
        entry.width = object.imgWidth;
        entry.height = object.imgHeight;
        entry.isVisible = 1;
    }
}

int TScene::checkIfHoSceneIsFinished() const {
    for (const THiddenObject& object : ho)
        if (object.isVisible != 0 && object.isHO != 0) return 0;
    return 1;
}
