/*
 * Lists the places the contact sheet visits by parsing each scene file in number order, so scene n
 * lands at index n, then adding one puzzle per minigame table row. Each scene is named from its
 * description comment or else its background image, and each scene and puzzle gets the first scene
 * whose way leads in.
 */
#include "autoplay/contact_sheet_places.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "minigames/minigame_table.h"
#include "platform/files.h"
#include "scenes/scene.h"

namespace {

// Each of these scene files must parse; one that does not stops the whole list.
constexpr int numberOfScenes = 86;

// The game never shows a scene's name; the comment that opens each scene file
// for the painter does: "<!-- Scene 0: Front Gate. Night at the estate wall...".
std::string nameFromDescription(int number) {
    std::vector<std::string> lines;
    if (!platform::readLines("levels/level" + std::to_string(number) + ".xml", lines)) return "";
    const std::string marker = "<!-- Scene " + std::to_string(number) + ": ";
    // Only the first four lines are searched; the name ends at the first period after the marker,
    // else at the comment's close, and trailing spaces go: "<!-- Scene 0: Front Gate -->" gives
    // "Front Gate".
    for (size_t i = 0; i < lines.size() && i < 4; ++i) {
        const size_t at = lines[i].find(marker);
        if (at == std::string::npos) continue;
        const size_t start = at + marker.size();
        size_t end = lines[i].find('.', start);
        if (end == std::string::npos) end = lines[i].find("-->", start);
        std::string name = lines[i].substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name;
    }
    return "";
}

// "Dinning Room Present" -> "dinning-room-present": safe in any file name.
std::string slug(const std::string& name) {
    std::string out;
    for (const char c : name) {
        // Runs of other characters become one dash, with none at the start or end: "Hall (East)"
        // gives "hall-east".
        if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '-') out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

std::string twoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

}  // namespace

bool listContactSheetPlaces(std::vector<ContactSheetPlace>& places, std::string& error) {
    places.clear();
    std::array<int, numberOfScenes> sceneFrom;
    sceneFrom.fill(-1);
    std::array<int, lastMinigameNumber + 1> puzzleFrom;
    puzzleFrom.fill(-1);
    for (int n = 0; n < numberOfScenes; ++n) {
        TScene scene;
        scene.parseDoc("level" + std::to_string(n) + ".xml");
        // An empty background name is taken as a scene that did not parse; the first parse
        // problem, if any, is added to the error.
        if (scene.backgroundImageName.empty()) {
            error = "cannot read scene " + std::to_string(n) +
                    (scene.parseProblems.empty() ? std::string() : ": " + scene.parseProblems.front());
            return false;
        }
        ContactSheetPlace place;
        place.number = n;
        place.sceneType = scene.sceneType;
        place.name = nameFromDescription(n);
        if (place.name.empty()) place.name = scene.backgroundImageName.substr(0, scene.backgroundImageName.rfind('.'));
        place.fileStem = "scene-" + twoDigits(n) + "-" + slug(place.name);
        places.push_back(place);
        // A search's way out leads back where it was entered from, not in.
        if (scene.sceneType == 2) continue;
        for (const THotspot& spot : scene.sceneHotspot) {
            // Only the first scene, in number order, with a way to a target is kept, and targets
            // out of range are ignored.
            if (spot.hotspotType == 2 && spot.jumpTo >= 0 && spot.jumpTo < numberOfScenes &&
                sceneFrom[static_cast<size_t>(spot.jumpTo)] < 0)
                sceneFrom[static_cast<size_t>(spot.jumpTo)] = n;
            if (spot.hotspotType == 3 && spot.jumpToMinigame >= 0 && spot.jumpToMinigame <= lastMinigameNumber &&
                puzzleFrom[static_cast<size_t>(spot.jumpToMinigame)] < 0)
                puzzleFrom[static_cast<size_t>(spot.jumpToMinigame)] = n;
        }
    }
    // Set after all scenes are read, since a later scene's way may lead to an earlier one.
    for (ContactSheetPlace& place : places) place.enteredFrom = sceneFrom[static_cast<size_t>(place.number)];
    for (const MinigameRow& row : minigameTable()) {
        ContactSheetPlace place;
        place.kind = ContactSheetPlace::Kind::Puzzle;
        place.number = row.number;
        place.enteredFrom = puzzleFrom[static_cast<size_t>(row.number)];
        // Scene n sits at index n of places, so its name becomes the puzzle's; a puzzle no scene
        // enters keeps an empty name.
        if (place.enteredFrom >= 0) place.name = places[static_cast<size_t>(place.enteredFrom)].name;
        place.fileStem = "puzzle-" + twoDigits(row.number);
        places.push_back(place);
    }
    return true;
}
