#pragma once
// The top-level game object: one frame of logic and one of drawing per call, by
// game state, with the fade that covers every change of scene or minigame.

#include <memory>

class TMenu;
class TGui;
class TScene;

class TGame {
public:
    std::shared_ptr<TMenu> myMenu;
    std::shared_ptr<TGui> myGui;
    std::shared_ptr<TScene> myScene;
    int finishSceneCalled = 0;
    int mustShowLoadingScreen = 0;

    virtual ~TGame() = default;
    virtual void updateMusic(float time);
    virtual int checkIfGameIsFinnished();
    virtual void updateFadeEffect();
    virtual void drawFadeEffect();
    virtual void checkScene();
    virtual void prepareScene(int sceneId, int visit);
    virtual void checkClickInScene();
    virtual void checkMazeMaps();
    virtual void loadMinigame(int number);
    virtual void initTheMenu();
    virtual void initNewGame();
    virtual void initLoadGame();
    virtual void updateGame(float time);
    virtual void drawGame(float time);

protected:
    // A scene object whose sounds go to the game's sound table.
    std::shared_ptr<TScene> makeScene();
    // What happens while the screen is fully covered by the fade.
    virtual void switchWhileCovered();
    virtual void updatePlaying(float time);
    virtual void drawPlaying(float time);
    // The arrow: hidden while the screen fades out.
    void drawArrowCursor(float alpha);
};
