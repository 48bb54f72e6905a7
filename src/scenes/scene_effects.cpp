// The explosion of the catacombs hall and the electric sparks of the cave tunnel.
#include "core/game_wide.h"
#include "platform/platform.h"
#include "scenes/scene.h"

// Restarts the explosion playback at frame 0 with 48 frames at a frame time of 15, clears the
// white flash and asks for the explosion sound.
void TScene::createExplosion() {
    sceneExplosion.CurrentFrame = 0;
    sceneExplosion.FrameTime = 15;
    sceneExplosion.NumberOfFrames = 48;
    sceneExplosion.Load();
    isExplosion = 1;
    explosionWhite = 0.0f;
    playSound(SceneSound::Explosion);
}

// While the playback runs, the flash grows by 0.025 per update and reaches 0.5 after 20 updates.
// When the playback reports it has finished, both the explosion and the flash stop.
void TScene::updateExplosion(float time) {
    if (!isExplosion) return;
    sceneExplosion.Update(time);
    if (sceneExplosion.animFinished == 1) {
        isExplosion = 0;
        explosionWhite = 0.0f;
    } else {
        explosionWhite += 0.025f;
    }
}

// Sparks blink in a cycle: shown for just over 300 ms, then hidden for just over 1500 ms, with
// freshly picked spark and glow pictures at each showing. Nothing changes while isScantei is off.
void TScene::updateSparks(float time) {
    if (!isScantei) return;
    if (isScanteiVisible) {
        if (time > timeScanteiLastCheck + 300.0f) {
            isScanteiVisible = 0;
            timeScanteiLastCheck = time;
        }
    } else if (time > timeScanteiLastCheck + 1500.0f) {
        scanteiFrame = platform::rand(0, 2);
        glowFrame = platform::rand(0, 2);
        timeScanteiLastCheck = time;
        isScanteiVisible = 1;
    }
}

void TScene::drawExplosion() {
    if (isExplosion) {
        platform::setBlend(platform::Blend::Light);
        platform::setScale(2.0f, 2.0f);
        animExplosion.Draw(static_cast<float>(460 - screenOffsetX), 150.0f, sceneExplosion.CurrentFrame);
        platform::setBlend(platform::Blend::Alpha);
        platform::setScale(1.0f, 1.0f);
    }
    // The flash is tested separately from isExplosion, so any non-zero explosionWhite covers the
    // whole screen with white at that alpha.
    if (explosionWhite != 0.0f) {
        // The whole screen brightens while the explosion plays.
        platform::setBlend(platform::Blend::Light);
        platform::setAlpha(explosionWhite);
        platform::setColor(255, 255, 255);
        platform::drawRect(0.0f, 0.0f, static_cast<float>(platform::graphicsWidth()),
                           static_cast<float>(platform::graphicsHeight()));
        platform::setAlpha(1.0f);
        platform::setBlend(platform::Blend::Alpha);
    }
}

void TScene::drawSparks() {
    if (!isScanteiVisible) return;
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1.0f);
    const float x = static_cast<float>(386 - screenOffsetX);
    platform::drawImage(imageScanteie[static_cast<size_t>(scanteiFrame)], x, 533.0f);
    platform::drawImage(imageScanteieGlow[static_cast<size_t>(glowFrame)], x, 533.0f);
}
