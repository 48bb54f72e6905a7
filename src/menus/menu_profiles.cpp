// The profile rows of the menu and the profile file behind them.
#include <algorithm>

#include "core/game_wide.h"
#include "core/profile.h"
#include "menus/menu.h"
#include "platform/files.h"

namespace {

// A name as the console shows it: a huge one only begins.
std::string forConsole(const std::string& name) {
    constexpr size_t shown = 64;
    if (name.size() <= shown) return name;
    return name.substr(0, shown) + "... (" + std::to_string(name.size()) + " bytes)";
}

// Why a profile of this name could never be saved; empty when it can.
std::string problemOfName(const std::string& name) {
    std::string why;
    if (!isSafeProfileName(name, &why)) return why;
    if (!saveFileCanBeCreated(name, &why)) return "its save file cannot be created (" + why + ")";
    return {};
}

}  // namespace

void TMenu::writeProfile(const std::string& name) {
    std::string text;
    platform::readWholeFile(profilesFilePath(), text);
    // A list edited by hand may lack its last line end: the name must not join that line.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
    text += name + "\r\n";
    if (!platform::writeWholeFile(profilesFilePath(), text))
        platform::print("profiles file could not be written: " + profilesFilePath());
}

void TMenu::loadProfiles() {
    numberOfProfiles = 0;
    std::string text;
    platform::readWholeFile(profilesFilePath(), text);
    int row = 0;
    for (const std::string& name : profileNamesIn(text)) {
        if (row == static_cast<int>(menuProfile.size())) break;
        // The file is the player's to edit; a name that would lead a save path
        // out of the data folder or onto another file, or that no save could
        // have, is never used. Its line stays as it is: the player may mend it.
        if (const std::string why = problemOfName(name); !why.empty()) {
            platform::print("profile name refused, " + why + ": " + forConsole(name));
            continue;
        }
        menuProfile[row].name = name;
        menuProfile[row].isUsed = 1;
        ++numberOfProfiles;
        platform::print("profil: " + std::to_string(row) + " ; " + name);
        ++row;
    }
    if (menuProfile[0].isUsed == 1) {
        currentProfile->playerName = menuProfile[0].name;
        currentProfile->saveGameFile = "save" + menuProfile[0].name;
        clearProfileSelected();
        profileSelected = 0;
        menuProfile[0].isSelected = 1;
    }
    platform::print("profilul current: " + currentProfile->playerName);
}

void TMenu::refreshMenuProfiles() {
    for (TMenuProfile& row : menuProfile) {
        row.isUsed = 0;
        row.name.clear();
    }
    loadProfiles();
}

void TMenu::clearProfileSelected() {
    numberOfProfiles = 0;
    for (TMenuProfile& row : menuProfile) {
        row.isSelected = 0;
        numberOfProfiles += row.isUsed;
    }
    profileSelected = -1;
}

void TMenu::deleteProfile(int row) {
    if (row < 0 || row >= static_cast<int>(menuProfile.size()) || menuProfile[row].isUsed == 0) return;
    const std::string path = saveFilePath(menuProfile[row].name);
    platform::print("del file: " + path);
    platform::deleteFile(path);
    platform::print("del profile: " + menuProfile[row].name);
    menuProfile[row].isUsed = 0;
    for (int i = row + 1; i < static_cast<int>(menuProfile.size()) && menuProfile[i].isUsed == 1; ++i) {
        menuProfile[i - 1] = menuProfile[i];
        menuProfile[i] = TMenuProfile{};
    }
    std::string text;
    for (const TMenuProfile& used : menuProfile) {
        if (used.isUsed == 0) continue;
        text += used.name + "\r\n";
        platform::print("am scris " + used.name);
    }
    if (!platform::writeWholeFile(profilesFilePath(), text))
        platform::print("profiles file could not be written: " + profilesFilePath());
    profileSelected = -1;
    clearProfileSelected();
}

bool TMenu::createProfile(const std::string& typed) {
    const std::string name = trimmedProfileName(typed);
    nameProblem.clear();
    if (name.empty()) {
        platform::print("profile name refused, it is empty");
        nameProblem = nameMessage::empty;
        return false;
    }
    std::string text;
    platform::readWholeFile(profilesFilePath(), text);
    const std::vector<std::string> names = profileNamesIn(text);
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        platform::print("a profile named \"" + name + "\" exists already");
        nameProblem = nameMessage::taken;
        return false;
    }
    if (const std::string why = problemOfName(name); !why.empty()) {
        platform::print("profile name refused, " + why + ": " + forConsole(name));
        nameProblem = nameMessage::unsaveable;
        return false;
    }
    platform::print("create new profile " + name);
    currentProfile->createNewProfile(name);
    platform::print("save profile name in profiles.txt");
    writeProfile(name);
    menuState = menuscreen::main;
    return true;
}
