#pragma once
// The scene being played: its description (read from "levels/levelN.xml"), its
// pictures, its timers, and the drawing of it from the background up to the
// black remark label. One TScene serves every scene of a game in turn.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/platform.h"
#include "scenes/frame_containers.h"
#include "scenes/frame_timers.h"
#include "scenes/scene_elements.h"

struct _xmlDoc;
struct _xmlNode;

// The effects the scene asks to be heard. The game's sound table plays them at
// the effects volume; the scene only names them.
enum class SceneSound { ObjectClicked, Wrong, Explosion };

class TScene {
public:
    static constexpr int numberOfOverlaySlots = 128;
    static constexpr int objectsToFind = 12;

    std::string name;
    int sceneType = 0;  // 0 adventure, 2 hidden-object, 3 adventure with time travel
    std::string backgroundImageName;
    std::string itemsFolder;
    int backInTime = 0;
    int isMinigame = 0;
    int sceneID = 0;
    platform::ImagePtr objectBackgroundImage;
    std::array<platform::ImagePtr, numberOfOverlaySlots> imageLogicFlag;
    int numberOfAnims = 9;
    int tmpAnimIndex = 0;
    std::vector<TAnimation> anim;
    int numberOfAnims2 = 12;
    int tmpAnimIndex2 = 0;
    std::vector<TAnimation2> anim2;
    std::vector<TQuestObjectAnimation> qoAnim;
    platform::ImagePtr blackLabel;
    std::string textToDisplay;
    int blackLabelTimer = 0;
    int blackLabelActive = 0;
    float blackLabelSeconds = 0.0f;
    int numberOfSceneAnims = 0;
    int tmpSceneAnimIndex = 0;
    std::vector<TSceneAnimation> sceneAnim;
    int numberOfSceneAnims2 = 0;
    int tmpSceneAnimIndex2 = 0;
    std::vector<TSceneAnimation2> sceneAnim2;
    TAnimation animExplosion;
    TSceneAnimation sceneExplosion;
    int isExplosion = 0;
    float explosionWhite = 0.0f;
    std::array<platform::ImagePtr, 3> imageScanteie;
    std::array<platform::ImagePtr, 3> imageScanteieGlow;
    int scanteiFrame = 0;
    int glowFrame = 0;
    int isScantei = 0;
    int isScanteiVisible = 0;
    float timeScanteiLastCheck = 0.0f;
    platform::FontPtr font;
    int numberOfPoi = 0;
    int tmpPoiIndex = 0;
    std::vector<TPoi> scenePoi;
    int numberOfHotspots = 0;
    int tmpHotspotIndex = 0;
    std::vector<THotspot> sceneHotspot;
    int numberOfHOspots = 0;
    int tmpHOspotIndex = 0;
    std::vector<THOSpot> sceneHOspot;
    int numberOfHO = 0;
    int tmpObjectIndex = 0;
    std::vector<THiddenObject> ho;
    int numberOfQO = 0;
    int tmpQuestObjectIndex = 0;
    std::vector<TQuestObject> qo;

    // Which overlay picture each filled slot of imageLogicFlag holds.
    std::array<std::string, numberOfOverlaySlots> overlaySlotName;

    // The console lines the last parseDoc printed about its file (for the
    // content tools; the game only prints them).
    std::vector<std::string> parseProblems;

    // Where the scene's sounds go; set by whoever owns the game's sound table.
    std::function<void(SceneSound)> playSceneSound;

    // ---- the description file (scene_reader.cpp)
    void parseDoc(const std::string& fileName);
    void parseSceneInfo(_xmlDoc* doc, _xmlNode* entry);
    void parseHiddenObject(_xmlDoc* doc, _xmlNode* entry);
    void parseSceneAnimations(_xmlDoc* doc, _xmlNode* entry);
    void parseSceneAnimations2(_xmlDoc* doc, _xmlNode* entry);
    void parseScenePoi(_xmlDoc* doc, _xmlNode* entry);
    void parseSceneHOspots(_xmlDoc* doc, _xmlNode* entry);
    void parseSceneHotspots(_xmlDoc* doc, _xmlNode* entry);
    void parseQuestObject(_xmlDoc* doc, _xmlNode* entry);

    // ---- loading (scene_loading.cpp)
    void loadGraphicsForGame();
    void nextScene(int n);
    void finishLoadingTheScene();
    void loadScene();
    void loadSceneGraphics(int n);
    void unloadSceneGraphics();

    // ---- every frame (scene_update.cpp, scene_draw.cpp)
    void updateScene(float time);
    void drawScene(float time);
    void drawSceneAdditional();
    void drawSceneAdditionalLast();
    void clickOnHotspot(int index);

    // ---- effects (scene_effects.cpp)
    void createExplosion();
    void updateExplosion(float time);
    void updateSparks(float time);
    void drawExplosion();
    void drawSparks();

    // ---- hidden-object search (hidden_object_search.cpp)
    void chooseHO();
    int clickOnObject(int index);
    static int getObjectAlpha(uint32_t argb);
    // Resolves a press in a hidden-object scene against the objects, the last
    // drawn first; `probe` is the collision mask "graphics/cursor.bmp". Plays
    // the found or the wrong sound, flushes the mouse, and returns the index of
    // the object that took the press, -1 for none.
    int resolveHiddenObjectClick(const platform::ImagePtr& probe);
    void updateHiddenObjects();
    int checkIfHoSceneIsFinished() const;

private:
    void playSound(SceneSound sound) const {
        if (playSceneSound) playSceneSound(sound);
    }
    void drawSceneAnimations(float time);
    void drawQuestObjects(float time);
    void drawMarkers(float time);
    void drawBlackLabel();
};
