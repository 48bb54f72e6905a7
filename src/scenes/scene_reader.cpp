// Reading a scene description file into the scene. Every value is the text of a
// child element of an entry; unknown entries and unknown children are skipped,
// and a later child of the same name wins.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>

#include "platform/files.h"
#include "platform/platform.h"
#include "scenes/scene.h"
#include "scenes/scene_values.h"
#include "scenes/scene_xml.h"

using scenevalues::readFloat;
using scenevalues::readFloatOr;
using scenevalues::readInt;
using scenevalues::readIntOrNone;
using scenevalues::readTruncated;

namespace {

// Matches the exact element name, case included; text and comment nodes never match.
bool isElement(xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// The joined text children of an element, entities substituted.
std::string textOf(xmlDoc* doc, xmlNode* element) {
    // Entities are substituted; an element with no text gives an empty string, yet it is still
    // passed on as a field.
    xmlChar* text = xmlNodeListGetString(doc, element->children, 1);
    if (!text) return "";
    std::string result(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return result;
}

// Calls `take` with the name and text of every element child of the entry, in
// document order; returns how many there were.
int forEachField(xmlDoc* doc, xmlNode* entry, const std::function<void(const std::string&, const std::string&)>& take) {
    // Every element child counts, known or not, so an entry holding only unknown children is not
    // reported as having no fields.
    int fields = 0;
    for (xmlNode* child = entry->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        take(reinterpret_cast<const char*>(child->name), textOf(doc, child));
        ++fields;
    }
    return fields;
}

// Each message goes to the console and also into parseProblems, which the scene report reads back
// after loading.
void say(TScene& scene, const std::string& line) {
    platform::print(line);
    scene.parseProblems.push_back(line);
}

// An entry without any field keeps its place (later entries keep their
// indexes) and takes the value every missing field has.
void reportEntryWithoutFields(TScene& scene, const char* kind, int index) {
    say(scene, std::string("Scene entry ") + kind + " " + std::to_string(index) +
                   " has no fields; it takes the default values.");
}

int countEntries(xmlNode* root, const char* kind) {
    int count = 0;
    for (xmlNode* node = root->children; node; node = node->next)
        if (isElement(node, kind)) ++count;
    return count;
}

// Counts the entries first so the table is sized once, then calls the reader for each matching
// element in document order while index names its slot. The reader methods pick their slot through
// the member passed as index, so each call in parseDoc must pair the kind with its own index
// member. With three HiddenObject elements among other entries, count becomes 3 and the reader
// runs with index 0, 1 and 2. A kind with no entries leaves count 0 and an empty table.
template <typename T>
void readEntries(TScene& scene, xmlDoc* doc, xmlNode* root, const char* kind, int& count, int& index,
                 std::vector<T>& objects, void (TScene::*reader)(_xmlDoc*, _xmlNode*)) {
    count = countEntries(root, kind);
    // assign replaces the whole previous table, so nothing from the last scene survives for this
    // kind.
    objects.assign(static_cast<size_t>(count), T{});
    index = 0;
    for (xmlNode* node = root->children; node; node = node->next) {
        if (!isElement(node, kind)) continue;
        (scene.*reader)(doc, node);
        ++index;
    }
}

// Fields shared by the two kinds of placed animation.
struct AnimationValues {
    // Values for fields missing from the entry: scale 1, everything else 0.
    int animId = 0, posX = 0, posY = 0, frames = 0, frameTime = 0, lightBlend = 0, pause = 0;
    float alpha = 0.0f, scaleX = 1.0f, scaleY = 1.0f;

    void take(const std::string& field, const std::string& text) {
        if (field == "AnimID") animId = readInt(text);
        else if (field == "PosX") posX = readInt(text);
        else if (field == "PosY") posY = readInt(text);
        else if (field == "Frames") frames = readInt(text);
        else if (field == "FrameTime") frameTime = readInt(text);
        else if (field == "Alpha") alpha = readFloat(text);
        else if (field == "LightBlend") lightBlend = readInt(text);
        else if (field == "Pause") pause = readInt(text);
        else if (field == "ScaleX") scaleX = readFloatOr(text, 1.0f);
        else if (field == "ScaleY") scaleY = readFloatOr(text, 1.0f);
    }

    // A template so the same values can be stored into both sceneAnim and sceneAnim2 entries,
    // whose fields share these names.
    template <typename A>
    void storeInto(A& a) const {
        a.animId = animId;
        a.posX = posX;
        a.posY = posY;
        a.NumberOfFrames = frames;
        a.FrameTime = frameTime;
        a.alphaValue = alpha;
        a.useLightBlend = lightBlend;
        a.pauseInterval = pause;
        a.scaleX = scaleX;
        a.scaleY = scaleY;
    }
};

}  // namespace

void TScene::parseDoc(const std::string& fileName) {
    // Cleared first so the list holds only this file's problems.
    parseProblems.clear();
    const std::string path = "levels\\" + fileName;
    std::vector<std::string> messages;
    xmlDoc* doc = nullptr;
    std::string bytes;
    const int64_t size = platform::fileSize(path);
    // A negative size or a failed read leaves doc null with no message from here, so only the
    // general line below is given.
    if (size > static_cast<int64_t>(scenexml::maxSceneFileBytes)) {
        // Refused before it is read at all.
        messages.push_back(std::to_string(size) + " bytes, more than the " +
                           std::to_string(scenexml::maxSceneFileBytes) + " a scene file may have; not read");
    } else if (size >= 0 && platform::readWholeFile(path, bytes)) {
        doc = scenexml::parseSceneXml(bytes, fileName, messages);
    }
    // What the parser said, naming the file, then the game's own line.
    for (const std::string& message : messages) say(*this, "Scene file " + path + ", " + message);
    // Returning here leaves every entry table as it was before this call. scene_report looks for
    // this exact line to stop, so its text must stay the same.
    if (!doc) {
        say(*this, "Document not parsed successfully.");
        return;
    }
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root) {
        say(*this, "empty document");
        xmlFreeDoc(doc);
        return;
    }
    // An empty root is only noted; reading goes on and every table ends empty.
    bool hasEntries = false;
    for (xmlNode* node = root->children; node && !hasEntries; node = node->next)
        hasEntries = node->type == XML_ELEMENT_NODE;
    if (!hasEntries) say(*this, "Scene file " + path + " has no entries.");

    // Each SceneInfo is read in turn, and a later one overwrites all five values, setting its
    // missing fields to their defaults.
    for (xmlNode* node = root->children; node; node = node->next)
        if (isElement(node, "SceneInfo")) parseSceneInfo(doc, node);

    readEntries(*this, doc, root, "HiddenObject", numberOfHO, tmpObjectIndex, ho, &TScene::parseHiddenObject);
    readEntries(*this, doc, root, "SceneAnimation", numberOfSceneAnims, tmpSceneAnimIndex, sceneAnim,
                &TScene::parseSceneAnimations);
    readEntries(*this, doc, root, "SceneAnimation2", numberOfSceneAnims2, tmpSceneAnimIndex2, sceneAnim2,
                &TScene::parseSceneAnimations2);
    readEntries(*this, doc, root, "Poi", numberOfPoi, tmpPoiIndex, scenePoi, &TScene::parseScenePoi);
    // Element names are matched exactly, so "Hospot" and "Hotspot" fill two different tables.
    readEntries(*this, doc, root, "Hospot", numberOfHOspots, tmpHOspotIndex, sceneHOspot,
                &TScene::parseSceneHOspots);
    readEntries(*this, doc, root, "Hotspot", numberOfHotspots, tmpHotspotIndex, sceneHotspot,
                &TScene::parseSceneHotspots);
    readEntries(*this, doc, root, "QuestObject", numberOfQO, tmpQuestObjectIndex, qo, &TScene::parseQuestObject);

    xmlFreeDoc(doc);
}

// All five values are set whether or not their fields appear, so a missing field resets to 0 or an
// empty string; BackInTime goes through readIntOrNone.
void TScene::parseSceneInfo(_xmlDoc* doc, _xmlNode* entry) {
    std::string fileName, folder;
    int type = 0, id = 0, pastScene = 0;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        if (field == "FileName") fileName = text;
        else if (field == "Type") type = readInt(text);
        else if (field == "Id") id = readInt(text);
        else if (field == "FolderItems") folder = text;
        else if (field == "BackInTime") pastScene = readIntOrNone(text);
    });
    // Reported as index 0 because SceneInfo has no index counter.
    if (fields == 0) reportEntryWithoutFields(*this, "SceneInfo", 0);
    backgroundImageName = fileName;
    sceneType = type;
    sceneID = id;
    itemsFolder = folder;
    backInTime = pastScene;
}

void TScene::parseHiddenObject(_xmlDoc* doc, _xmlNode* entry) {
    // tmpObjectIndex was set by readEntries and is below the count the table was sized with.
    THiddenObject& object = ho[tmpObjectIndex];
    std::string objectName, fileName;
    int x = 0, y = 0;
    // "MustBe" is read and ignored: the scene preparation decides what must be found.
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        if (field == "Name") objectName = text;
        else if (field == "PosX") x = readInt(text);
        else if (field == "PosY") y = readInt(text);
        else if (field == "FileName") fileName = text;
    });
    if (fields == 0) reportEntryWithoutFields(*this, "HiddenObject", tmpObjectIndex);
    object.objectName = objectName;
    object.objectPosX = x;
    object.objectPosY = y;
    object.objectImageName = fileName;
    // Every hidden object starts unflagged, not marked as a hidden object to find, and visible.
    object.objectMustBeFound = 0;
    object.isHO = 0;
    object.isVisible = 1;
}

// Load is called on each entry right after its values are stored, so it works from this entry's
// fields.
void TScene::parseSceneAnimations(_xmlDoc* doc, _xmlNode* entry) {
    AnimationValues values;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        values.take(field, text);
    });
    if (fields == 0) reportEntryWithoutFields(*this, "SceneAnimation", tmpSceneAnimIndex);
    values.storeInto(sceneAnim[tmpSceneAnimIndex]);
    sceneAnim[tmpSceneAnimIndex].Load();
}

void TScene::parseSceneAnimations2(_xmlDoc* doc, _xmlNode* entry) {
    AnimationValues values;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        values.take(field, text);
    });
    if (fields == 0) reportEntryWithoutFields(*this, "SceneAnimation2", tmpSceneAnimIndex2);
    values.storeInto(sceneAnim2[tmpSceneAnimIndex2]);
    sceneAnim2[tmpSceneAnimIndex2].Load();
}

// Only the position is kept; any other field is skipped.
void TScene::parseScenePoi(_xmlDoc* doc, _xmlNode* entry) {
    int x = 0, y = 0;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        if (field == "PosX") x = readInt(text);
        else if (field == "PosY") y = readInt(text);
    });
    if (fields == 0) reportEntryWithoutFields(*this, "Poi", tmpPoiIndex);
    scenePoi[tmpPoiIndex].posX = x;
    scenePoi[tmpPoiIndex].posY = y;
}

// The scene number is read from a child named "sceneID", matched with this exact case.
void TScene::parseSceneHOspots(_xmlDoc* doc, _xmlNode* entry) {
    int x = 0, y = 0, scene = 0;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        if (field == "PosX") x = readInt(text);
        else if (field == "PosY") y = readInt(text);
        else if (field == "sceneID") scene = readInt(text);
    });
    if (fields == 0) reportEntryWithoutFields(*this, "Hospot", tmpHOspotIndex);
    sceneHOspot[tmpHOspotIndex].posX = x;
    sceneHOspot[tmpHOspotIndex].posY = y;
    sceneHOspot[tmpHOspotIndex].sceneID = scene;
}

// The hotspot is built from THotspot's defaults and assigned whole, so a field absent from the
// entry takes that default rather than what the slot held. The numbers that may mean none go
// through readIntOrNone, and Sound through readTruncated.
void TScene::parseSceneHotspots(_xmlDoc* doc, _xmlNode* entry) {
    THotspot values;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        if (field == "PosX") values.posX = readInt(text);
        else if (field == "PosY") values.posY = readInt(text);
        else if (field == "Width") values.width = readInt(text);
        else if (field == "Height") values.height = readInt(text);
        else if (field == "Text") values.text = text;
        else if (field == "Sound") values.sound = readTruncated(text);
        else if (field == "Type") values.hotspotType = readInt(text);
        else if (field == "LogicID") values.logicID = readIntOrNone(text);
        else if (field == "MoveTo") values.jumpTo = readIntOrNone(text);
        else if (field == "MoveToMinigame") values.jumpToMinigame = readIntOrNone(text);
        else if (field == "NavIcon") values.navigationIcon = readIntOrNone(text);
    });
    if (fields == 0) reportEntryWithoutFields(*this, "Hotspot", tmpHotspotIndex);
    sceneHotspot[tmpHotspotIndex] = values;
}

// Built and assigned whole like hotspots; the field name "InvetoryID" is matched exactly as
// written.
void TScene::parseQuestObject(_xmlDoc* doc, _xmlNode* entry) {
    TQuestObject values;
    const int fields = forEachField(doc, entry, [&](const std::string& field, const std::string& text) {
        if (field == "Name") values.Name = text;
        else if (field == "ID") values.Id = readInt(text);
        else if (field == "InvetoryID") values.InvetoryID = readIntOrNone(text);
        else if (field == "PosX") values.PosX = readInt(text);
        else if (field == "PosY") values.PosY = readInt(text);
        else if (field == "FileName") values.ImageName = text;
    });
    if (fields == 0) reportEntryWithoutFields(*this, "QuestObject", tmpQuestObjectIndex);
    qo[tmpQuestObjectIndex] = values;
}
