// The intro: seven pictures over two slowly cross-fading backgrounds, one line of
// text per click.
#include <algorithm>

#include "core/texts.h"
#include "menus/story.h"
#include "menus/story_texts.h"

void TStory::loadGraphics() {
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = loadStoryPicture("intro" + std::to_string(i) + ".png");
    imageStoryBk1 = loadStoryPicture("storyBk1.jpg");
    imageStoryBk2 = loadStoryPicture("storyBk2.jpg");
    // Bold; every image font is drawn smoothed.
    fontIntro = platform::loadImageFont("zip::graphics.zip//graphics/Melbourne_reg.otf", 32,
                                        platform::FONT_BOLD);
    platform::setImageFont(fontIntro);
    storyBoard = loadStoryPicture("storyBox.png");
}

void TStory::endIntro() {
    frame.fill(nullptr);
    imageStoryBk1 = imageStoryBk2 = storyBoard = nullptr;
    fontIntro = nullptr;
}

void TStory::initIntro() {
    currentFrame = 0;
    loadGraphics();
    alphaImage1 = 0;
    textStoryToShow = 0;
    for (size_t i = 0; i < storytexts::introLines.size(); ++i) textStory[i] = storytexts::introLines[i];
}

void TStory::renderIntro(int offset, float time) {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    platform::drawImage(imageStoryBk1, 0, 0);

    // The second background fades in and out for ever, one step per frame; at
    // either end the frame only turns the direction round.
    if (alphaDirection == 1) {
        if (alphaImage1 < 1)
            alphaImage1 += 0.0025f;
        else
            alphaDirection = 0;
    } else {
        if (alphaImage1 > 0)
            alphaImage1 -= 0.0025f;
        else
            alphaDirection = 1;
    }
    platform::setAlpha(alphaImage1);
    platform::drawImage(imageStoryBk2, 0, 0);
    platform::setAlpha(1);

    // The backgrounds fill both screen sizes from x 0; the picture, the box and
    // the text are laid out for the screen actually open.
    const int centreX = offset == 0 ? 640 : 512;
    const int textX = offset == 0 ? 318 : 190;
    if (currentFrame >= 0 && currentFrame < static_cast<int>(frame.size())) {
        const platform::ImagePtr& picture = frame[currentFrame];
        platform::drawImage(picture, static_cast<float>(centreX - platform::imageWidth(picture) / 2), 50);
    }
    platform::drawImage(storyBoard, static_cast<float>(centreX - platform::imageWidth(storyBoard) / 2), 500);
    if (textStoryToShow >= 0 && textStoryToShow < static_cast<int>(textStory.size())) {
        platform::setColor(0, 0, 0);
        platform::drawText(tr(textStory[textStoryToShow]), static_cast<float>(textX), 560);
        platform::setColor(255, 255, 255);
    }
}

void TStory::inputIntro() {
    if (!platform::mouseDown(1)) return;
    textStoryToShow += 1;
    if (std::ranges::find(introPictureChanges, textStoryToShow) != introPictureChanges.end())
        currentFrame += 1;
    platform::flushMouse();
}
