#pragma once
// The top-level game object: one frame of logic and one of drawing per call, by
// game state, with the fade that covers every change of scene or minigame.

#include <array>
#include <memory>

#include "platform/image.h"

class TMenu;
class TGui;
class TScene;
class TMiniGame;

class TGame {
public:
    std::shared_ptr<TMenu> myMenu;
    std::shared_ptr<TGui> myGui;
    std::shared_ptr<TScene> myScene;
    int finishSceneCalled = 0;
    int mustShowLoadingScreen = 0;
    // Set when an adventure scene is entered; the game is saved once the fade has
    // uncovered it (save_on_arrival.h).
    int arrivalToSave = 0;

    virtual ~TGame() = default;
    virtual void updateMusic(float time);
    virtual int checkIfGameIsFinnished();
    virtual void updateFadeEffect();
    virtual void drawFadeEffect();
    virtual void checkScene();
    virtual void prepareScene(int sceneId, int visit);
    virtual void checkClickInScene();
    virtual void checkMazeMaps();
    // ---- the minigame host (minigame_host.cpp): puzzles by number, see minigames/minigame_table.h
    std::array<std::shared_ptr<TMiniGame>, 14> minigames;  // empty for 4, which is no puzzle
    // Whether each puzzle had reported its object placed, so it leaves the inventory once.
    std::array<int, 14> minigameObjectPlaced{};
    virtual void createMinigames();
    TMiniGame* minigame(int number) const;
    virtual void loadMinigame(int number);
    virtual void inputMiniGame(int number, int mouseX, int mouseY);
    virtual void updateMinigame(float time, int number);
    virtual void renderMinigame(int number);
    virtual void renderMinigameCursor(int number);
    virtual void clearMinigamesGraphics();
    // Solving and skipping both end here: the completion effects, the fade back
    // and the win sound. The skip crystal reaches it through myGui->isSkipButtonPressed.
    virtual void completeMinigame(int number);
    virtual void initTheMenu();
    virtual void initNewGame();
    virtual void initLoadGame();
    virtual void updateGame(float time);
    // The intro's last line has been read: play begins with the scenes' font,
    // and the intro lets its pictures go.
    void leaveIntro();
    virtual void drawGame(float time);

protected:
    // A scene object whose sounds go to the game's sound table.
    std::shared_ptr<TScene> makeScene();
    // What happens while the screen is fully covered by the fade.
    virtual void switchWhileCovered();
    virtual void updatePlaying(float time);
    // Starts the save of an arrival, and tells the player when one has failed.
    void saveAfterArrival();
    virtual void drawPlaying(float time);
    // The arrow: hidden while the screen fades out.
    void drawArrowCursor(float alpha);
    // The arrow over the menu while a gamepad moves the pointer.
    void drawPadPointerOverMenu();
    platform::ImagePtr padPointer;  // loaded when a pad first moves the pointer in the menu
};
