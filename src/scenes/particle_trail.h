#pragma once
// The green trail that flies from where a journal piece was found to the journal
// button. The interface updates and draws it; it reuses its hundred particles.

#include <array>

class TParticle {
public:
    int posX = 0;
    int posY = 0;
    float size = 0.0f;  // not read
    int rotation = 0;   // degrees
    float alfa = 0.0f;
    int isActive = 0;

    void init();
    void reset(int x, int y);
    void update();
};

class TParticleAnimation {
public:
    static constexpr int numberOfParticles = 100;
    static constexpr int targetX = 184;  // the journal button, before the screen offset
    static constexpr int targetY = 676;

    float startX = 0.0f;
    float startY = 0.0f;
    float finishX = 0.0f;
    float finishY = 0.0f;
    float locationX = 0.0f;
    float locationY = 0.0f;
    float generationSpeed = 0.0f;  // countdown to the next particle
    float lastUpdate = 0.0f;
    float elapsedGameTime = 0.0f;
    std::array<TParticle, numberOfParticles> particle;
    int isActive = 0;

    // Starts (or restarts) a trail at screen position (x, y).
    void make(float x, float y);
    void update(float time);
};
