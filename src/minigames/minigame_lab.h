#pragma once
// Minigame 13, the laboratory bench. The player first brings the Acid Recipe and
// the three Chemicals (red, blue, yellow); then pours two primaries at a time
// into the jar to make green, magenta and orange; then pours green, magenta and
// orange in that order to make the acid, and takes it. What was brought and
// whether the acid is made live in the progress record, so they are saved.

#include <array>
#include <string>

#include "minigames/minigame.h"

class TPahar {
public:
    int posX = 0, posY = 0, width = 0, height = 0;
    std::string color;
    int isFill = 0;  // 1 when the glass holds its liquid

    void init(int x, int y, int w, int h, const std::string& colour) {
        posX = x;
        posY = y;
        width = w;
        height = h;
        color = colour;
        isFill = 0;
    }
    // Strictly inside, with the rectangle shifted by the screen offset.
    bool contains(int x, int y) const;
};

class TMiniGameLab : public TMiniGame {
public:
    static constexpr int numberOfJarPictures = 10;
    static constexpr int numberOfGlasses = 6;
    // The inventory objects the bench takes.
    static constexpr int chemicalYellow = 90, chemicalRed = 91, chemicalBlue = 92, acidRecipe = 93;
    // The acid sequence (statusBorcan3).
    static constexpr int notStarted = 0, waitingForGreen = 5, waitingForMagenta = 6, waitingForOrange = 7,
                         acidReacting = 8;
    static constexpr int reactionMs = 1000;

    platform::ImagePtr imageInstructions;  // the recipe, shown once brought
    std::array<platform::ImagePtr, numberOfJarPictures> imagePahar;  // what the jar holds
    std::array<platform::ImagePtr, numberOfGlasses> imagePahar2;     // the filled glasses
    std::array<platform::ImagePtr, numberOfGlasses> imageIcon;       // a glass in hand
    platform::ImagePtr imageAcid;
    int isPlayable = 0;   // 1 once all four objects have been brought
    int cele3Facute = 0;  // 1 once green, magenta and orange are all made: the acid phase
    std::array<TPahar, numberOfGlasses> pahar;
    int paharSelectat = -1;  // the glass in hand, -1 none
    std::string statusBorcan1 = "null", statusBorcan2 = "null";  // first and second liquid in the jar
    int statusBorcan3 = notStarted;
    int isMakingReaction = 0;
    float timeLastCheck = 0;  // when the running reaction began, in ms

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    void update(float time) override;
    void render() override;
    void renderCursor() override;

private:
    void supply(int held);
    void mix(int x, int y, float now);
    void pourAcidSequence(int x, int y, float now);
    void startReaction(float now);
    void react();
};
