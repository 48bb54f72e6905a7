/*
 * Builds the list of picture URLs that a change to scene n will read, so they can be fetched ahead
 * of the change. urlsForScene gathers four groups in order: the scene's progress overlay pictures,
 * the frames of every animation slot filled for the scene, the background, hidden-object and
 * quest-object pictures named in the scene's XML file (read by addFilePictures), and the explosion
 * or spark pictures of the scene's overlay rows. The XML is parsed only for file names; the
 * parser's messages are collected and discarded here. Every entry passes through graphicsUrl.
 */
#include "scenes/scene_pictures.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "platform/files.h"
#include "scenes/animation_slots.h"
#include "scenes/asset_names.h"
#include "scenes/scene_overlays.h"
#include "scenes/scene_xml.h"

namespace scenepictures {

namespace {

using sceneassets::graphicsUrl;

bool isElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST name) == 0;
}

// Returns the text of the last child element named field, or an empty string when there is none or
// it has no text.
std::string fieldOf(xmlDoc* doc, xmlNode* entry, const char* field) {
    std::string value;
    for (xmlNode* child = entry->children; child; child = child->next) {
        if (!isElement(child, field)) continue;
        xmlChar* text = xmlNodeListGetString(doc, child->children, 1);
        value = text ? reinterpret_cast<const char*>(text) : "";
        xmlFree(text);
    }
    return value;  // the last one wins, as in the reader
}

void addFilePictures(int n, std::vector<std::string>& urls) {
    const std::string name = "level" + std::to_string(n) + ".xml";
    const std::string path = "levels\\" + name;
    // A negative size, a size over the scene file limit or a failed read adds nothing from the
    // file; URLs already gathered stay in the list.
    const int64_t size = platform::fileSize(path);
    std::string bytes;
    if (size < 0 || size > static_cast<int64_t>(scenexml::maxSceneFileBytes) || !platform::readWholeFile(path, bytes))
        return;
    std::vector<std::string> messages;
    xmlDoc* doc = scenexml::parseSceneXml(bytes, name, messages);
    xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (root) {
        std::string folder;
        // Two passes: the first takes the background of each SceneInfo and keeps the FolderItems
        // of the last one, so the hidden objects in the second pass all use that folder wherever
        // SceneInfo stands in the file.
        for (xmlNode* node = root->children; node; node = node->next) {
            if (!isElement(node, "SceneInfo")) continue;
            urls.push_back(graphicsUrl("graphics/levels/" + fieldOf(doc, node, "FileName")));
            folder = fieldOf(doc, node, "FolderItems");
        }
        for (xmlNode* node = root->children; node; node = node->next) {
            if (isElement(node, "HiddenObject"))
                urls.push_back(graphicsUrl("graphics/items/" + folder + "/" + fieldOf(doc, node, "FileName")));
            else if (isElement(node, "QuestObject"))
                urls.push_back(graphicsUrl("graphics/items/all/" + fieldOf(doc, node, "FileName")));
        }
    }
    // A document that parsed but has no root is still freed here.
    if (doc) xmlFreeDoc(doc);
}

}  // namespace

std::vector<std::string> urlsForScene(int n) {
    std::vector<std::string> urls;
    for (const std::string& file : sceneoverlays::overlayPicturesOf(n))
        urls.push_back(graphicsUrl("graphics/levels/additional/" + file));
    for (const animationslots::SlotFill& fill : animationslots::slotsPerScene()) {
        if (!animationslots::fillsScene(fill, n)) continue;
        if (fill.table == animationslots::Table::Strip) {
            urls.push_back(graphicsUrl(std::string("graphics/anim/") + fill.name));
            continue;
        }
        // A sequence slot of 3 frames gives six URLs: 0.png, 0.jpg, 1.png, 1.jpg, 2.png, 2.jpg; a
        // slot of 0 frames gives none.
        for (int i = 0; i < fill.frames; ++i) {
            const std::string base = graphicsUrl(std::string("graphics/anim2/") + fill.name + "/" + std::to_string(i));
            urls.push_back(base + ".png");
            urls.push_back(base + ".jpg");
        }
    }
    addFilePictures(n, urls);
    // The game holds the pictures of the scene's own effects, put away while
    // other scenes show: they are read again here.
    for (const auto* rows : {&sceneoverlays::additionalRows(), &sceneoverlays::additionalLastRows()}) {
        for (const sceneoverlays::OverlayRow& row : *rows) {
            if (row.scene != n) continue;
            // Each matching row adds its pictures again, so two explosion rows list the explosion
            // file twice.
            if (row.effect == sceneoverlays::OverlayEffect::Explosion)
                urls.push_back(graphicsUrl("graphics/anim/" + sceneassets::explosionFile));
            if (row.effect == sceneoverlays::OverlayEffect::Sparks)
                for (int i = 0; i < sceneassets::numberOfSparks; ++i) {
                    urls.push_back(graphicsUrl(sceneassets::sparkMember(i)));
                    urls.push_back(graphicsUrl(sceneassets::sparkGlowMember(i)));
                }
        }
    }
    return urls;
}

}  // namespace scenepictures
