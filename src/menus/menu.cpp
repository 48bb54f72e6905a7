// Making the menu: its buttons, its profiles, and the two logo screens.
#include "menus/menu.h"

#include "core/game_wide.h"
#include "core/profile.h"
#include "platform/files.h"
#include "platform/recording_session.h"

namespace {

struct ButtonPlace {
    int x, y, w, h;
};

// Rectangles of buttons 0..15 in the 1280-wide layout.
constexpr std::array<ButtonPlace, 16> buttonPlaces = {{
    {150, 272, 408, 140}, {150, 351, 408, 137}, {150, 429, 408, 137}, {150, 506, 408, 137},
    {150, 584, 408, 137},  // main: profiles, play, options, credits, quit
    {603, 552, 77, 51},    // profiles: OK
    {473, 459, 126, 51},   // profiles: new
    {628, 459, 175, 51},   // profiles: delete
    {561, 551, 154, 51},   // difficulty: start
    {603, 552, 77, 51},    // options: OK
    {603, 552, 77, 51},    // credits: OK
    {484, 284, 126, 51},   // quit: yes
    {670, 284, 126, 51},   // quit: no
    {602, 302, 77, 51},    // new profile: OK
    {484, 284, 126, 51},   // delete profile: yes
    {670, 284, 126, 51},   // delete profile: no
}};

}  // namespace

void TMenu::initAllButtons() {
    for (int i = 0; i < static_cast<int>(button.size()); ++i) {
        button[i] = TButton{};
        button[i].id = i;
        if (i < static_cast<int>(buttonPlaces.size())) {
            const ButtonPlace& p = buttonPlaces[static_cast<size_t>(i)];
            button[i].posX = p.x;
            button[i].posY = p.y;
            button[i].width = p.w;
            button[i].height = p.h;
        }
    }
    mouseOverButton = -1;
    buttonPressed = -1;
    timerButtonPressed = -1;
}

void TMenu::init() {
    logoStatus = 0;
    logoTime = 0;
    timerLogoLastCheck = static_cast<float>(platform::millisecs());
    initAllButtons();
    tempPlayerName.clear();
    nameProblem.clear();
    cursorAlpha = 1;
    cursorAnim = 0;
    bioFadeDirection = -1;
    bioFadeValue = 1;
    bioStayOnScreenLastCheck = static_cast<float>(platform::millisecs());
    menuResponse = -1;
    noProfile = -1;
    menuProfile.fill(TMenuProfile{});
    if (platform::fileType(profilesFilePath()) != platform::FileType::File) {
        platform::print("profiles file does not exists");
        noProfile = 1;
        menuState = menuscreen::newProfile;
    } else {
        platform::print("profiles file exists");
        loadProfiles();
        // A list without a name the game can use: after the logos a profile is
        // named first, as without a list, so that no game is saved under no name.
        noProfile = numberOfProfiles == 0 ? 1 : 0;
    }
}

void TMenu::checkInputLogo() {
    // The logos cannot be clicked away.
    platform::flushMouse();
    if (platform::appTerminate()) menuState = menuscreen::quit;
}

void TMenu::updateLogo(float time) {
    // Once the first frame is on the screen, the rest of the menu loads a piece
    // a frame; the second logo comes first, long before its turn.
    if (platform::frameNumber() > 0) loadNextGraphic();
    if (time > timerLogoLastCheck + 1000) {
        timerLogoLastCheck = time;
        ++logoTime;
        // Each logo shows once in a run: its picture goes when it has been shown.
        if (logoTime == 3) {
            logoStatus = 1;
            imageLogoPublisher = nullptr;
        }
        if (logoTime == 6) {
            imageLogoTalvo = nullptr;
            finishLoadingGraphics();
            // A close request during the logos keeps its question.
            if (menuState != menuscreen::quit) menuState = noProfile == 1 ? menuscreen::newProfile : menuscreen::main;
            gameState = 1;
        }
    }
}

void TMenu::drawLogo() {
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    platform::drawImage(logoStatus == 0 ? imageLogoPublisher : imageLogoTalvo, layoutX(0), 0);
}
