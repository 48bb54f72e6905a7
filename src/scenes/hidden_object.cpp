/*
 * Loads a hidden object's picture from its scene's item folder and records its size. Pixmap refers
 * to the same image, which the click test reads pixels from. Draw places the object shifted left
 * by the shared horizontal scroll.
 */
#include "scenes/scene_elements.h"

#include "core/game_wide.h"
#include "platform/platform.h"
#include "scenes/asset_names.h"

void THiddenObject::Load(const std::string& folder) {
    Image = platform::loadImage(sceneassets::graphicsUrl("graphics/items/" + folder + "/" + objectImageName));
    Pixmap = Image;
    imgWidth = platform::imageWidth(Image);
    imgHeight = platform::imageHeight(Image);
}

void THiddenObject::Draw() const {
    // The object's x is in scene coordinates, so the scroll is subtracted to get a screen
    // position, while y is drawn as stored.
    platform::drawImage(Image, static_cast<float>(objectPosX - screenOffsetX), static_cast<float>(objectPosY));
}
