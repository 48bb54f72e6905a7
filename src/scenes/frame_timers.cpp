/*
 * Frame timers for scene animations. Each class's Update passes its own fields by reference into
 * one of two shared steppers. A stepper moves the frame counter at most once per call and records
 * the step time. stepCycleWithRest rests after each cycle, while stepEndlessCycle loops without
 * rest.
 */
#include "scenes/frame_timers.h"

namespace {

// One step of a cycle followed by a rest. Returns true when the cycle just completed.
bool stepCycleWithRest(float time, int& frame, int numberOfFrames, int frameTime, float& totalTimeElapsed,
                       float& pauseElapsed, float& pauseLastElapsed, float pauseInterval) {
    // The step needs time to be strictly past the last step plus FrameTime, so with a last step at
    // 1000 and FrameTime 33, time 1033 waits and 1034 steps. The negated comparison also returns
    // false for NaN.
    if (!(time > totalTimeElapsed + static_cast<float>(frameTime))) return false;
    bool completed = false;
    // With 30 frames the counter shows 0..28; on reaching 29 it wraps to 0 and the rest starts.
    // During the rest the frame stays at 0 until pauseInterval has passed since the wrap.
    if (pauseElapsed == 0.0f) {
        if (numberOfFrames < 2) {
            frame = 0;
        } else if (++frame == numberOfFrames - 1) {
            frame = 0;
            pauseElapsed = 1.0f;
            pauseLastElapsed = time;
            completed = true;
        }
    } else if (time > pauseLastElapsed + pauseInterval) {
        pauseElapsed = 0.0f;
    }
    // The step time is updated while resting too, so the end of the rest is checked only at
    // frame-time pace.
    totalTimeElapsed = time;
    return completed;
}

void stepEndlessCycle(float time, int& frame, int numberOfFrames, int frameTime, float& totalTimeElapsed) {
    if (!(time > totalTimeElapsed + static_cast<float>(frameTime))) return;
    if (numberOfFrames < 2)
        frame = 0;
    else if (++frame == numberOfFrames - 1)
        frame = 0;
    totalTimeElapsed = time;
}

}  // namespace

// Resets the frame and the finished flag but not the step or rest times.
void TSceneAnimation::Load() {
    CurrentFrame = 0;
    animFinished = 0;
}

void TSceneAnimation::Update(float time) {
    if (stepCycleWithRest(time, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, pauseElapsed,
                          pauseLastElapsed, static_cast<float>(pauseInterval)))
        animFinished = 1;
}

void TSceneAnimation2::Load() { CurrentFrame = 0; }

void TSceneAnimation2::Update(float time) {
    stepCycleWithRest(time, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, pauseElapsed,
                      pauseLastElapsed, static_cast<float>(pauseInterval));
}

void TQuestObjectAnimation::Update(float time) {
    stepCycleWithRest(time, currentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed, pauseElapsed,
                      pauseLastElapsed, pauseInterval);
}

// Markers loop without rest and never report a completed cycle.
void TPoi::Update(float time) { stepEndlessCycle(time, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed); }

void THOSpot::Update(float time) {
    stepEndlessCycle(time, CurrentFrame, NumberOfFrames, FrameTime, TotalTimeElapsed);
}
