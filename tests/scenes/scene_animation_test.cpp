// Frame timers, frame sequences, the explosion, the sparks and the particle trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scene_test_support.h"
#include "scenes/frame_containers.h"
#include "scenes/frame_timers.h"
#include "scenes/particle_trail.h"
#include "scenes/scene.h"

namespace {

using scenetest::drawsOf;
using scenetest::headless;

// Every loop below advances the clock by this step.
constexpr float frameMs = 16.0f;  // about 60 frames per second

// With 30 frames of 100 ms, frames 0 to 28 are shown. The wrap sets animFinished, the timer then
// rests on frame 0 for the pause, and it resumes on frame 1.
TEST(FrameTimers, ACycleOfThirtyShowsTwentyNineFramesThenRests) {
    TSceneAnimation a;
    a.NumberOfFrames = 30;
    a.FrameTime = 100;
    a.pauseInterval = 2000;
    a.Load();

    std::set<int> shown;
    float wrapTime = -1, resumeTime = -1;
    // The loop stops once the frame leaves 0 after the wrap, or after 8000 ms.
    for (float t = 0; t < 8000 && resumeTime < 0; t += frameMs) {
        a.Update(t);
        if (wrapTime < 0) {
            shown.insert(a.CurrentFrame);
            if (a.animFinished) wrapTime = t;
        } else if (a.CurrentFrame != 0) {
            resumeTime = t;
        }
    }
    ASSERT_GT(wrapTime, 0.0f) << "the cycle completes";
    EXPECT_EQ(shown.size(), 29u);
    EXPECT_EQ(*shown.rbegin(), 28) << "frame 29 is never shown";
    EXPECT_EQ(a.CurrentFrame, 1);
    // About two seconds on frame 0 (the rest, plus up to one frame step on each side).
    EXPECT_GE(resumeTime - wrapTime, 2000.0f);
    // The upper bound is 2000 + 2 × (100 + 16) = 2232 ms.
    EXPECT_LE(resumeTime - wrapTime, 2000.0f + 2 * (100.0f + frameMs));
}

TEST(FrameTimers, AnimationWithoutPauseRestsOneFrameTimeOnFrameZero) {
    TSceneAnimation2 a;
    a.NumberOfFrames = 3;
    a.FrameTime = 100;
    // With 3 frames of 100 ms: frame 1 is reached at 101, the wrap back to 0 comes at 202 so frame
    // 2 is never shown, frame 0 stays for one more frame time at 303, and frame 1 returns at 404.
    const std::pair<float, int> steps[] = {{50, 0},  {101, 1}, {150, 1}, {202, 0},  // wraps, rests
                                           {303, 0},  // runs again, still on 0
                                           {404, 1}, {505, 0}};
    for (auto [t, frame] : steps) {
        a.Update(t);
        EXPECT_EQ(a.CurrentFrame, frame) << "at " << t;
    }
}

struct EndlessCase {
    const char* name;
    int frames;
    // The highest frame expected to be shown, which is frames - 2: for 9 frames that is frame 7,
    // so 8 distinct frames.
    int lastShown;
};

class EndlessCycle : public testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessCycle, ShowsEveryFrameButTheLast) {
    // Both marker kinds run side by side for ten seconds and must show the same set of frames.
    TPoi poi;
    THOSpot marker;
    poi.NumberOfFrames = marker.NumberOfFrames = GetParam().frames;
    std::set<int> poiFrames, markerFrames;
    for (float t = 0; t < 10000; t += frameMs) {
        poi.Update(t);
        marker.Update(t);
        poiFrames.insert(poi.CurrentFrame);
        markerFrames.insert(marker.CurrentFrame);
    }
    EXPECT_EQ(static_cast<int>(poiFrames.size()), GetParam().lastShown + 1);
    EXPECT_EQ(*poiFrames.rbegin(), GetParam().lastShown);
    EXPECT_EQ(markerFrames, poiFrames);
}

INSTANTIATE_TEST_SUITE_P(Markers, EndlessCycle,
                         testing::Values(EndlessCase{"Sparkle", 9, 7}, EndlessCase{"SceneMarker", 30, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTimers, MarkerDefaults) {
    EXPECT_EQ(TPoi{}.NumberOfFrames, 9);
    EXPECT_EQ(TPoi{}.FrameTime, 100);
    EXPECT_EQ(THOSpot{}.NumberOfFrames, 30);
    EXPECT_EQ(THOSpot{}.FrameTime, 100);
    const TQuestObjectAnimation glint;
    EXPECT_EQ(glint.NumberOfFrames, 30);
    EXPECT_EQ(glint.FrameTime, 33);
    EXPECT_FLOAT_EQ(glint.pauseInterval, 5000.0f);
}

TEST(FrameTimers, FewerThanTwoFramesStayOnTheFirst) {
    // Zero, one or a negative count keeps the frame at 0 and never wraps.
    for (int frames : {-3, 0, 1}) {
        TSceneAnimation a;
        TPoi poi;
        a.NumberOfFrames = poi.NumberOfFrames = frames;
        a.FrameTime = 10;
        for (float t = 0; t < 2000; t += frameMs) {
            a.Update(t);
            poi.Update(t);
            ASSERT_EQ(a.CurrentFrame, 0) << frames;
            ASSERT_EQ(poi.CurrentFrame, 0) << frames;
        }
    }
}

TEST(FrameSequence, AFrameMissingAsPngIsTakenAsJpg) {
    scenetest::SceneDataFolder data;
    data.picture("graphics/anim2/candles/0.png", 4, 4);
    data.picture("graphics/anim2/candles/1.jpg", 4, 4);
    data.picture("graphics/anim2/candles/1.png.bak", 4, 4);
    data.zip();
    TAnimation2 sequence;
    // Frame 0 exists as png. Frame 1 exists only as jpg, since the .png.bak file does not count as
    // png. Frame 2 does not exist at all and is left empty, yet the count stays 3.
    sequence.Load("candles", 3);
    ASSERT_EQ(sequence.numberOfFrames, 3);
    ASSERT_EQ(sequence.Image.size(), 3u);
    ASSERT_TRUE(sequence.Image[0]);
    EXPECT_EQ(sequence.Image[0]->url, "zip::graphics.zip//graphics/anim2/candles/0.png");
    ASSERT_TRUE(sequence.Image[1]);
    EXPECT_EQ(sequence.Image[1]->url, "zip::graphics.zip//graphics/anim2/candles/1.jpg");
    EXPECT_FALSE(sequence.Image[2]);

    platform::cls();
    // Index 1 draws. Index 3, past the end, and index -1 draw nothing, so the frame holds one
    // call.
    sequence.Draw(5, 6, 1);
    sequence.Draw(5, 6, 3);  // past the end: nothing
    sequence.Draw(5, 6, -1);
    const auto frame = headless().currentFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].name, "zip::graphics.zip//graphics/anim2/candles/1.jpg");
}

class SceneEffects : public testing::Test {
protected:
    void SetUp() override {
        resetGameWide();
        gameLogic = std::make_shared<TGameLogic>();
        gameLogic->createNewGame();
        headless().setTime(1000);
    }
    void TearDown() override { resetGameWide(); }

    // Loads the pictures every scene uses, with or without the explosion, together with levels 57
    // and 80. The graphics are loaded only after the data is zipped.
    void prepare(bool withExplosion) {
        data_.everyScenePictures(withExplosion);
        data_.picture("graphics/levels/bg.jpg", 32, 24);
        data_.picture("graphics/levels/additional/water_167_476.png", 8, 8);
        data_.level(57, scenetest::sceneFile(57, 0));
        data_.level(80, scenetest::sceneFile(80, 0));
        data_.zip();
        scene_.loadGraphicsForGame();
        sounds_.attach(scene_);
    }

    // One game frame: update, clear, draw, then return the draw calls made, in order.
    std::vector<platform::DrawCall> frame(float t) {
        scene_.updateScene(t);
        platform::cls();
        scene_.drawScene(t);
        return headless().currentFrame();
    }

    scenetest::SceneDataFolder data_;
    TScene scene_;
    scenetest::SoundLog sounds_;
};

TEST_F(SceneEffects, TheExplosionPlaysOnceWithAGrowingFlashThatEndsWithIt) {
    prepare(true);
    scene_.nextScene(57);
    scene_.loadScene();
    // The Explosion sound plays as soon as the explosion is created, before any frame is drawn.
    scene_.createExplosion();
    EXPECT_EQ(sounds_.played, std::vector<SceneSound>{SceneSound::Explosion});
    EXPECT_EQ(scene_.isExplosion, 1);

    float t = 2000;
    int framesWithExplosion = 0;
    std::set<int> cells;
    for (; scene_.isExplosion && framesWithExplosion < 200; t += frameMs) {
        const auto drawn = frame(t);
        // The update inside frame() can end the explosion. That frame is not counted.
        if (!scene_.isExplosion) break;
        ++framesWithExplosion;
        // The flash brightness grows by 0.025 per frame: 0.25 after 10 frames and 1.15 after 46.
        EXPECT_NEAR(scene_.explosionWhite, 0.025f * framesWithExplosion, 1e-4f);
        const auto explosion = drawsOf(drawn, "anim/explosion.png");
        ASSERT_EQ(explosion.size(), 1u);
        cells.insert(explosion[0].frame);
        EXPECT_EQ(explosion[0].x, 460.0f);
        EXPECT_EQ(explosion[0].y, 150.0f);
        EXPECT_FLOAT_EQ(explosion[0].state.scaleX, 2.0f);
        EXPECT_EQ(explosion[0].state.blend, platform::Blend::Light);
        const auto flash = std::find_if(drawn.begin(), drawn.end(), [](const platform::DrawCall& c) {
            return c.kind == platform::DrawCall::Kind::Rect;
        });
        ASSERT_NE(flash, drawn.end());
        EXPECT_EQ(flash->state.blend, platform::Blend::Light);
    }
    EXPECT_EQ(framesWithExplosion, 46) << "cells 1 to 46; the wrap after cell 46 ends it";
    EXPECT_EQ(*cells.rbegin(), 46);
    EXPECT_EQ(scene_.explosionWhite, 0.0f);

    const auto after = frame(t + frameMs);
    EXPECT_TRUE(drawsOf(after, "anim/explosion.png").empty());
    EXPECT_TRUE(std::none_of(after.begin(), after.end(),
                             [](const platform::DrawCall& c) { return c.kind == platform::DrawCall::Kind::Rect; }))
        << "the flash is gone on the next drawn frame";
}

TEST_F(SceneEffects, SparksFlashOverTheWaterOfTheCaveTunnel) {
    prepare(false);
    scene_.nextScene(80);
    scene_.loadScene();
    // Loading scene 80 sets flag 94, which turns the sparks on.
    ASSERT_EQ(gameLogic->logicFlag[94], 1);
    std::vector<std::pair<float, bool>> changes;
    bool lit = false;
    for (float t = 1000; t < 6000; t += frameMs) {
        const auto drawn = frame(t);
        ASSERT_EQ(drawsOf(drawn, "water_167_476.png").size(), 1u);
        // The spark and glow pictures are named after the current frames, and the check requires
        // both to be drawn in the same frames, at 386, 533.
        const auto spark = drawsOf(drawn, "additional/spark" + std::to_string(scene_.scanteiFrame) + ".png");
        const auto glow = drawsOf(drawn, "additional/sparkGlow" + std::to_string(scene_.glowFrame) + ".png");
        const bool nowLit = !spark.empty();
        EXPECT_EQ(glow.size(), spark.size());
        if (nowLit) {
            EXPECT_EQ(spark[0].x, 386.0f);
            EXPECT_EQ(spark[0].y, 533.0f);
        }
        if (nowLit != lit) changes.push_back({t, nowLit});
        lit = nowLit;
    }
    // At least four changes means both lit spans and dark spans are measured. Each span may end up
    // to one 16 ms step late, so a lit span lies between 300 and 332 ms.
    ASSERT_GE(changes.size(), 4u);
    for (size_t i = 1; i < changes.size(); ++i) {
        const float span = changes[i].first - changes[i - 1].first;
        // Lit for 300 ms, out for 1500 ms (each up to one frame later).
        if (changes[i - 1].second)
            EXPECT_NEAR(span, 300.0f + frameMs, frameMs);
        else
            EXPECT_NEAR(span, 1500.0f + frameMs, frameMs);
    }

    // Clearing flag 94 stops both the water and the sparks from being drawn, and clears isScantei.
    gameLogic->logicFlag[94] = 0;
    for (float t = 6000; t < 9000; t += frameMs) {
        const auto drawn = frame(t);
        ASSERT_TRUE(drawsOf(drawn, "water_167_476.png").empty());
        ASSERT_TRUE(drawsOf(drawn, "additional/spark0.png").empty());
    }
    EXPECT_EQ(scene_.isScantei, 0);
}

TEST(ParticleTrail, FliesToTheJournalButtonAndStops) {
    for (float frameTime : {16.0f, 50.0f}) {
        headless().setTime(1000);
        TParticleAnimation trail;
        trail.make(700, 315);
        EXPECT_EQ(trail.isActive, 1);
        int updates = 0;
        size_t mostActive = 0;
        // The headless clock is kept at t, so the trail sees the same time as the update it is
        // given.
        for (float t = 1000 + frameTime; trail.isActive && updates < 1000; t += frameTime, ++updates) {
            headless().setTime(static_cast<int64_t>(t));
            const float before = std::hypot(trail.finishX - trail.locationX, trail.finishY - trail.locationY);
            trail.update(t);
            const float after = std::hypot(trail.finishX - trail.locationX, trail.finishY - trail.locationY);
            EXPECT_LT(after, before);
            mostActive = std::max<size_t>(mostActive, std::count_if(trail.particle.begin(), trail.particle.end(),
                                                                    [](const TParticle& p) { return p.isActive; }));
        }
        EXPECT_EQ(trail.isActive, 0) << "the trail arrives at " << frameTime << " ms per frame";
        // The distance is √(516² + 361²) ≈ 629.7. About 39 updates at 16 ms and about 13 at 50 ms
        // means the trail covers roughly one pixel per millisecond whatever the frame time.
        const float distance = std::hypot(700.0f - 184.0f, 315.0f - 676.0f);
        EXPECT_NEAR(updates, distance / frameTime, 2.0f);
        if (frameTime == 16.0f) {
            EXPECT_NEAR(static_cast<int>(mostActive), 18, 1) << "one particle per update, each lasting about 18";
        }
    }
}

TEST(ParticleTrail, ASecondStartRestartsFromTheNewPoint) {
    headless().setTime(0);
    TParticleAnimation trail;
    trail.make(700, 315);
    for (int i = 1; i <= 10; ++i) {
        headless().setTime(i * 16);
        trail.update(static_cast<float>(i * 16));
    }
    // A second make moves the trail to the new point, clears every particle and keeps it active.
    trail.make(300, 100);
    EXPECT_EQ(trail.locationX, 300.0f);
    EXPECT_EQ(trail.locationY, 100.0f);
    EXPECT_TRUE(std::none_of(trail.particle.begin(), trail.particle.end(), [](const TParticle& p) { return p.isActive; }));
    EXPECT_EQ(trail.isActive, 1);
}

TEST(ParticleTrail, TheTargetFollowsTheScreenOffset) {
    screenOffsetX = 128;
    TParticleAnimation trail;
    trail.make(572, 315);
    // The target x is 184 - 128 = 56, so it follows the offset, while y stays at 676.
    EXPECT_EQ(trail.finishX, 56.0f);
    EXPECT_EQ(trail.finishY, 676.0f);
    // The offset is reset even when an expectation above fails, since EXPECT does not stop the
    // test, so later tests start from 0.
    screenOffsetX = 0;
}

}  // namespace
