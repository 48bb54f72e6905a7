// Making the menu: its buttons, its pictures and fonts, and the two logo screens.
#include "menus/menu.h"

#include "core/game_wide.h"
#include "core/profile.h"
#include "platform/files.h"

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

const std::string menuFolder = "zip::graphics.zip//graphics/menu/";

platform::ImagePtr menuPicture(const std::string& name) { return platform::loadImage(menuFolder + name, 0); }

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
        noProfile = 0;
        loadProfiles();
    }
}

void TMenu::loadGraphics() {
    imageLogoPublisher = platform::loadImage("logo.jpg", 0);
    imageLogoTalvo = platform::loadImage("talvologo.jpg", 0);
    imageLoadingScreen = menuPicture("loadingScreen.jpg");
    imageGameLogo = menuPicture("gameLogo.png");
    imageMenuBackground = menuPicture("mainmenu.jpg");

    for (int i = 0; i < 5; ++i) {
        imageMenuButton[i] = menuPicture(std::to_string(i) + ".png");
        imageMenuButtonOver[i] = menuPicture(std::to_string(i) + "over.png");
        imageMenuButtonPressed[i] = menuPicture(std::to_string(i) + "pressed.png");
    }
    const std::array<std::array<const char*, 3>, 6> named = {{
        {"ok.png", "okover.png", "okpressed.png"},
        {"new.png", "newover.png", "newpressed.png"},
        {"del.png", "delover.png", "delpressed.png"},
        {"start.png", "startover.png", "startpressed.png"},
        {"yes.png", "yes2.png", "yes3.png"},
        {"no.png", "no2.png", "no3.png"},
    }};
    for (size_t i = 0; i < named.size(); ++i) {
        imageMenuButton[5 + i] = menuPicture(named[i][0]);
        imageMenuButtonOver[5 + i] = menuPicture(named[i][1]);
        imageMenuButtonPressed[5 + i] = menuPicture(named[i][2]);
    }

    const std::array<const char*, 7> windows = {
        "profiles_446_82.png",    "newGame_447_82.png",       "options_447_82.png",        "credits_447_82.png",
        "exitGame_437_167.png",   "newProfile_437_167.png",   "deleteProfile_437_167.png",
    };
    for (size_t i = 0; i < windows.size(); ++i) imageMenuWindow[i] = menuPicture(windows[i]);

    imageMenuCheckbox = menuPicture("checkbox.png");
    imageMenuCheckboxOver = menuPicture("checkboxOver.png");
    imageMenuCheckboxSelect = menuPicture("checkbox3.png");
    imageMenuSlider = menuPicture("slide.png");
    imageMenuSliderOver = menuPicture("slide2.png");
    imageMenuSelectNormal = menuPicture("normal_481_264.png");
    imageMenuSelectHard = menuPicture("hard_481_382.png");
    const std::array<const char*, 4> portraits = {"vuru.png", "ahley.png", "august_751_125.png", "doctor.png"};
    for (size_t i = 0; i < portraits.size(); ++i) imageBio[i] = menuPicture(portraits[i]);

    const std::string face = "zip::graphics.zip//graphics/Melbourne_reg.otf";
    fontProfilesList = platform::loadImageFont(face, 32, platform::FONT_BOLD);
    fontNewProfile = platform::loadImageFont(face, 48, platform::FONT_BOLD);
    platform::setImageFont(fontProfilesList);
}

void TMenu::checkInputLogo() {
    // The logos cannot be clicked away.
    platform::flushMouse();
    if (platform::appTerminate()) menuState = menuscreen::quit;
}

void TMenu::updateLogo(float time) {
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
