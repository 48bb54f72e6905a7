// The menu's pictures and fonts. The first frames show only the first logo, so
// that alone loads before them; the rest loads in the same order, a piece a
// frame while the logos show, and whatever is left loads at once before the
// menu first shows.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menus/menu.h"

namespace {
// This is the prefix for every queued picture except the first logo.
const std::string menuFolder = "zip::graphics.zip//graphics/menu/";
const std::string fontFace = "zip::graphics.zip//graphics/Melbourne_reg.otf";
}  // namespace

// Each entry holds a pointer to a member image slot of this menu, its path and whether it is
// seldom shown. The order of the list is the load order. Button image sets 0..4 belong to the main
// buttons, and sets 5..10 are ok, new, del, start, yes and no.
std::vector<TMenu::QueuedPicture> TMenu::queuedPictures() {
    std::vector<QueuedPicture> pictures;
    auto menu = [&](platform::ImagePtr& slot, const std::string& name, bool seldomShown = false) {
        pictures.push_back({&slot, menuFolder + name, seldomShown});
    };
    // The first logo of the queue is loaded by its bare name, without menuFolder.
    pictures.push_back({&imageLogoTalvo, "talvologo.jpg", false});
    menu(imageLoadingScreen, "loadingScreen.jpg", true);  // once as each game loads
    menu(imageGameLogo, "gameLogo.png");
    menu(imageMenuBackground, "mainmenu.jpg");

    // Main button i reads "i.png", "iover.png" and "ipressed.png".
    for (size_t i = 0; i < 5; ++i) {
        menu(imageMenuButton[i], std::to_string(i) + ".png");
        menu(imageMenuButtonOver[i], std::to_string(i) + "over.png");
        menu(imageMenuButtonPressed[i], std::to_string(i) + "pressed.png");
    }
    const std::array<std::array<const char*, 3>, 6> named = {{
        {"ok.png", "okover.png", "okpressed.png"},
        {"new.png", "newover.png", "newpressed.png"},
        {"del.png", "delover.png", "delpressed.png"},
        {"start.png", "startover.png", "startpressed.png"},
        {"yes.png", "yes2.png", "yes3.png"},
        {"no.png", "no2.png", "no3.png"},
    }};
    // The named sets fill slots 5..10.
    for (size_t i = 0; i < named.size(); ++i) {
        menu(imageMenuButton[5 + i], named[i][0]);
        menu(imageMenuButtonOver[5 + i], named[i][1]);
        menu(imageMenuButtonPressed[5 + i], named[i][2]);
    }

    const std::array<const char*, 7> windows = {
        "profiles_446_82.png",    "newGame_447_82.png",       "options_447_82.png",        "credits_447_82.png",
        "exitGame_437_167.png",   "newProfile_437_167.png",   "deleteProfile_437_167.png",
    };
    // All window pictures are marked seldom shown.
    for (size_t i = 0; i < windows.size(); ++i) menu(imageMenuWindow[i], windows[i], true);

    menu(imageMenuCheckbox, "checkbox.png");
    menu(imageMenuCheckboxOver, "checkboxOver.png");
    menu(imageMenuCheckboxSelect, "checkbox3.png");
    menu(imageMenuSlider, "slide.png");
    menu(imageMenuSliderOver, "slide2.png");
    menu(imageMenuSelectNormal, "normal_481_264.png");
    menu(imageMenuSelectHard, "hard_481_382.png");
    const std::array<const char*, 4> portraits = {"vuru.png", "ahley.png", "august_751_125.png", "doctor.png"};
    // The number of portraits is imageBio's size, which also sets the wrap of updatePortrait.
    for (size_t i = 0; i < portraits.size(); ++i) menu(imageBio[i], portraits[i]);
    return pictures;
}

void TMenu::loadGraphics() {
    loadFirstLogo();
    finishLoadingGraphics();
}

// Only the publisher logo loads now. The queue is rebuilt and restarted here, and loadNextGraphic
// does nothing until this has run.
void TMenu::loadFirstLogo() {
    imageLogoPublisher = platform::loadImage("logo.jpg", 0);
    queuedGraphics = queuedPictures();
    graphicsQueued = true;
    nextQueuedGraphic = 0;
}

// Each call loads one queued picture. One further call, after the last picture, loads both fonts
// and closes the queue; later calls return false. With N pictures, N + 1 calls return true.
bool TMenu::loadNextGraphic() {
    if (!graphicsQueued) return false;
    if (nextQueuedGraphic < queuedGraphics.size()) {
        const QueuedPicture& queued = queuedGraphics[nextQueuedGraphic++];
        // A LoadingSeldomShown exists only while this one picture loads, and only for pictures
        // marked seldom shown.
        std::optional<platform::LoadingSeldomShown> later;
        if (queued.seldomShown) later.emplace();
        *queued.slot = platform::loadImage(queued.url, 0);
        return true;
    }
    // The fonts come last, as the menu's current font.
    fontProfilesList = platform::loadImageFont(fontFace, 32, platform::FONT_BOLD);
    fontNewProfile = platform::loadImageFont(fontFace, 48, platform::FONT_BOLD);
    platform::setImageFont(fontProfilesList);
    graphicsQueued = false;
    queuedGraphics.clear();
    return true;
}

// Only the background and the five main buttons are checked. Their full paths are joined with ",
// ", and the result is empty when all of them loaded.
std::string TMenu::unreadableMenuPictures() const {
    std::string missing;
    auto need = [&](const platform::ImagePtr& picture, const std::string& name) {
        if (!picture) missing += (missing.empty() ? "" : ", ") + menuFolder + name;
    };
    need(imageMenuBackground, "mainmenu.jpg");
    for (size_t i = 0; i < 5; ++i) need(imageMenuButton[i], std::to_string(i) + ".png");
    return missing;
}

// Called before loadFirstLogo this loads nothing; called after the queue has finished it returns
// at once.
void TMenu::finishLoadingGraphics() {
    while (loadNextGraphic()) {
    }
}
