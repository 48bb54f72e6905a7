#pragma once
// The things a scene file places in a scene, besides its animations and markers.

#include <string>

#include "platform/image.h"

// One object of a hidden-object scene: drawn for the whole visit, found by a
// click on one of its fully opaque pixels while it is one of the twelve asked for.
class THiddenObject {
public:
    std::string objectName;
    int objectPosX = 0;
    int objectPosY = 0;
    std::string objectImageName;
    int objectMustBeFound = 0;  // set by the scene preparation before the twelve are chosen
    platform::ImagePtr Image;
    platform::ImagePtr Pixmap;  // the pixels of frame 0, read by the hit test
    int imgWidth = 0;
    int imgHeight = 0;
    int isHO = 0;       // one of the twelve to find
    int isVisible = 1;  // drawn and clickable
    int isFade = 0;     // found, fading out
    float fadeValue = 0.0f;

    // Loads "graphics/items/<folder>/<objectImageName>".
    void Load(const std::string& folder);
    void Draw() const;
};

// An inventory object lying in an adventure scene.
class TQuestObject {
public:
    std::string Name;
    int Id = 0;          // row of gameLogic.logicObject: drawn while that row is alive
    int InvetoryID = 0;  // the inventory object it becomes, -1 none
    int PosX = 0;
    int PosY = 0;
    std::string ImageName;  // under "graphics/items/all/"
    platform::ImagePtr Image;
    int imgWidth = 0;
    int imgHeight = 0;
};

// A clickable rectangle of a scene.
class THotspot {
public:
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    std::string text;       // remark shown when looked at; "null" for none
    int sound = 0;          // stored, not used
    int hotspotType = 0;    // 1 look at, 2 way to a scene, 3 way into a minigame
    int logicID = 0;        // row of gameLogic.logicHotspot, -1 none
    int jumpTo = 0;         // scene, -1 none
    int jumpToMinigame = 0; // minigame, -1 none
    int navigationIcon = 0; // cursor shown over it, -1 none
};
