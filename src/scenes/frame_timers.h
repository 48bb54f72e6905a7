#pragma once
// Frame timers: they choose which frame of a strip or sequence is shown. A timer
// steps when the frame time passes its last step time plus its frame time, so it
// advances at most one frame per drawn frame.
//
// A cycle shows frames 0 .. NumberOfFrames-2: on reaching the last number the
// counter wraps to 0 at once. A timer with fewer than two frames (a missing or
// wrong "Frames" in a scene file) stays on frame 0 instead of counting past the
// end of its pictures.

// Placed by "SceneAnimation": a strip from the scene's strip table.
class TSceneAnimation {
public:
    int animId = 0;
    int posX = 0;
    int posY = 0;
    float alphaValue = 0.0f;
    int useLightBlend = 0;
    int pauseInterval = 0;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    int CurrentFrame = 0;
    int NumberOfFrames = 0;
    int FrameTime = 0;
    float TotalTimeElapsed = 0.0f;
    float pauseElapsed = 0.0f;  // 0 running, 1 resting after a cycle
    float pauseLastElapsed = 0.0f;
    int animFinished = 0;       // set when a cycle completes

    void Load();
    void Update(float time);
};

// Placed by "SceneAnimation2": a sequence from the scene's sequence table.
class TSceneAnimation2 {
public:
    int animId = 0;
    int posX = 0;
    int posY = 0;
    float alphaValue = 0.0f;
    int useLightBlend = 0;
    int pauseInterval = 0;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    int CurrentFrame = 0;
    int NumberOfFrames = 0;
    int FrameTime = 0;
    float TotalTimeElapsed = 0.0f;
    float pauseElapsed = 0.0f;
    float pauseLastElapsed = 0.0f;

    void Load();
    void Update(float time);
};

// The glint over a quest object lying in a scene: about a second of sparkle,
// then five seconds of rest.
class TQuestObjectAnimation {
public:
    int posX = 0;
    int posY = 0;
    int currentFrame = 0;
    int NumberOfFrames = 30;
    int FrameTime = 33;
    float TotalTimeElapsed = 0.0f;
    float pauseElapsed = 0.0f;
    float pauseLastElapsed = 0.0f;
    float pauseInterval = 5000.0f;

    void Update(float time);
};

// A sparkle marker on a spot worth a look; cycles without rest.
class TPoi {
public:
    int posX = 0;
    int posY = 0;
    int active = 0;
    int CurrentFrame = 0;
    int NumberOfFrames = 9;
    int FrameTime = 100;
    float TotalTimeElapsed = 0.0f;

    void Load() {}
    void Update(float time);
};

// The marker on the entrance of a hidden-object scene; shown while that scene is open.
class THOSpot {
public:
    int posX = 0;
    int posY = 0;
    int sceneID = 0;
    int active = 0;
    int CurrentFrame = 0;
    int NumberOfFrames = 30;
    int FrameTime = 100;
    float TotalTimeElapsed = 0.0f;

    void Load() {}
    void Update(float time);
};
