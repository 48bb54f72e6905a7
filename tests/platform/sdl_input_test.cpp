// The polled input rules, fed with SDL events as the SDL backend translates them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_input.h"
#include "sdl_test_support.h"

namespace {

using platform::InputState;

// Builds a key event; repeat sets SDL's auto-repeat flag to 1.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event is zeroed and at most size-1 bytes are copied, so the text is always terminated.
SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

class Input : public testing::Test {
protected:
    // One pump: the events SDL delivers between two frames.
    template <typename... Events>
    void pump(const Events&... events) {
        // Each pump opens with beginPump, so per-frame state such as taps resets before new events
        // apply.
        input.beginPump();
        std::vector<platform::InputEvent> translated;
        (platform::sdl::translateEvent(events, translated), ...);
        // Applied in SDL's order, so a down followed by an up in one pump is seen as a tap.
        for (const auto& e : translated) input.apply(e);
    }
    InputState input;
};

TEST(InputKeyCodes, GameKeysHaveTheirAsciiCodes) {
    struct Case {
        SDL_Keycode sym;
        int code;
    };
    // Both return keys give KEY_ENTER; keys without a game code, such as F1 and arrows, give 0.
    const Case cases[] = {{SDLK_ESCAPE, platform::KEY_ESCAPE}, {SDLK_SPACE, platform::KEY_SPACE},
                          {SDLK_BACKSPACE, platform::KEY_BACKSPACE}, {SDLK_RETURN, platform::KEY_ENTER},
                          {SDLK_KP_ENTER, platform::KEY_ENTER}, {SDLK_a, 'a'},
                          {SDLK_F1, 0}, {SDLK_LEFT, 0}};
    for (const auto& c : cases) EXPECT_EQ(platform::sdl::keyFromSdl(c.sym), c.code) << SDL_GetKeyName(c.sym);
}

TEST(InputKeyCodes, MouseButtonsAreNumberedLeftRightMiddle) {
    EXPECT_EQ(platform::sdl::buttonFromSdl(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(platform::sdl::buttonFromSdl(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(platform::sdl::buttonFromSdl(SDL_BUTTON_MIDDLE), 3);
    // Buttons past middle give 0, meaning no game button.
    EXPECT_EQ(platform::sdl::buttonFromSdl(SDL_BUTTON_X1), 0);
}

TEST_F(Input, PressStaysDownUntilReleased) {
    pump(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200));
    EXPECT_TRUE(input.mouseDown(1));
    EXPECT_FALSE(input.mouseDown(2));
    EXPECT_EQ(input.mouseX(), 300);
    EXPECT_EQ(input.mouseY(), 200);
    // An empty pump keeps a held button down.
    pump();
    EXPECT_TRUE(input.mouseDown(1));
    pump(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 200));
    EXPECT_FALSE(input.mouseDown(1));
}

TEST_F(Input, FlushForgetsAHeldPressUntilTheNextOne) {
    pump(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    input.flushMouse();
    EXPECT_FALSE(input.mouseDown(1));
    pump();
    EXPECT_FALSE(input.mouseDown(1));
    // After a flush only a fresh down counts; an up followed by a down in one pump leaves it held.
    pump(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    EXPECT_TRUE(input.mouseDown(1));
}

TEST_F(Input, ATapWithinOneFrameIsSeenForOneFrame) {
    // Down and up in the same pump still read as down for that one frame.
    pump(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20));
    EXPECT_TRUE(input.mouseDown(1));
    pump();
    EXPECT_FALSE(input.mouseDown(1));

    // A handler that acts on the tap flushes it; it must not come back.
    pump(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    input.flushMouse();
    pump();
    EXPECT_FALSE(input.mouseDown(1));

    pump(key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(input.keyDown(platform::KEY_ESCAPE));
    pump();
    EXPECT_FALSE(input.keyDown(platform::KEY_ESCAPE));
}

TEST_F(Input, MotionMovesThePointer) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 1279;
    motion.motion.y = 767;
    // Motion sets the pointer directly; InputState does no scaling of its own.
    pump(motion);
    EXPECT_EQ(input.mouseX(), 1279);
    EXPECT_EQ(input.mouseY(), 767);
}

TEST_F(Input, KeyHitAnswersOncePerPressesSinceTheLastAsk) {
    // Two presses since the last ask give one true, then false until the next press.
    pump(key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_TRUE(input.keyHit(platform::KEY_SPACE));
    EXPECT_FALSE(input.keyHit(platform::KEY_SPACE));
    EXPECT_FALSE(input.keyHit(platform::KEY_ENTER));
    // Holding the key (auto-repeat) is no new press.
    pump(key(SDL_KEYDOWN, SDLK_SPACE, true), key(SDL_KEYDOWN, SDLK_SPACE, true));
    EXPECT_FALSE(input.keyHit(platform::KEY_SPACE));
    EXPECT_TRUE(input.keyDown(platform::KEY_SPACE));
    pump(key(SDL_KEYUP, SDLK_SPACE));
    EXPECT_FALSE(input.keyDown(platform::KEY_SPACE));
}

TEST_F(Input, FlushKeysClearsHeldKeysHitsAndTypedCharacters) {
    pump(key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_RETURN), text("ab"));
    input.flushKeys();
    EXPECT_FALSE(input.keyDown(platform::KEY_ESCAPE));
    EXPECT_FALSE(input.keyHit(platform::KEY_ENTER));
    EXPECT_EQ(input.getChar(), 0);
    // A key still held after a flush stays up while it repeats.
    pump(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    EXPECT_FALSE(input.keyDown(platform::KEY_ESCAPE));
}

TEST_F(Input, TypedTextComesOneLatin1CharacterAtATime) {
    struct Case {
        const char* utf8;
        std::vector<int> chars;
    };
    // A decoded character is kept only if it fits in 8 bits: é (0xE9) stays, while the euro sign
    // and the emoji are dropped; broken bytes are skipped without losing the next valid one.
    const Case cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},                   // été
        {"\xE2\x82\xAC" "x", {'x'}},                                // the euro sign has no 8-bit code
        {"\xF0\x9F\x99\x82", {}},                                   // nor has an emoji
        {"\xC3" "a", {'a'}},                                        // a cut sequence is dropped
        {"\x80z", {'z'}},                                           // a stray continuation byte
    };
    for (const auto& c : cases) {
        pump(text(c.utf8));
        std::vector<int> got;
        while (int ch = input.getChar()) got.push_back(ch);
        EXPECT_EQ(got, c.chars) << c.utf8;
    }
}

TEST_F(Input, CloseRequestIsReadAndCleared) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_RESIZED;
    // A quit event and a window close both request closing; taking the request clears it.
    for (const SDL_Event& e : {quit, close}) {
        pump(e);
        EXPECT_TRUE(input.takeCloseRequest());
        EXPECT_FALSE(input.takeCloseRequest());
    }
    // Other window events, such as a resize, make no close request.
    pump(resized);
    EXPECT_FALSE(input.takeCloseRequest());
}

// Events pushed into SDL's queue reach the game through flip().
class SdlEvents : public testing::Test {
protected:
    void SetUp() override {
        sdltest::useDisplaylessDrivers();
        sdl = std::make_shared<platform::SdlBackend>();
        platform::installBackend(sdl);
        ASSERT_TRUE(platform::openGraphics(1280, 768, 0, 60));
        // Events must carry this window's id; an id of zero would mean no window was opened.
        windowId = static_cast<Uint32>(platform::focusWindow());
        ASSERT_NE(windowId, 0u);
    }
    void TearDown() override { platform::installBackend(std::make_shared<platform::HeadlessBackend>()); }

    std::shared_ptr<platform::SdlBackend> sdl;
    Uint32 windowId = 0;
};

TEST_F(SdlEvents, FlipDeliversQueuedInput) {
    SDL_Event press = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 384);
    press.button.windowID = windowId;
    press.button.state = SDL_PRESSED;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event typed = text("q");
    typed.text.windowID = windowId;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    ASSERT_EQ(SDL_PushEvent(&typed), 1);

    // Pushed events stay in SDL's queue until flip pumps them.
    EXPECT_FALSE(platform::mouseDown(1));
    platform::flip();
    EXPECT_TRUE(platform::mouseDown(1));
    EXPECT_EQ(platform::mouseX(), 640);
    EXPECT_EQ(platform::mouseY(), 384);
    EXPECT_EQ(platform::getChar(), 'q');
    // The quit is answered once, then cleared.
    EXPECT_TRUE(platform::appTerminate());
    EXPECT_FALSE(platform::appTerminate());
}

TEST_F(SdlEvents, PointerIsInLayoutCoordinatesWhenTheWindowIsScaled) {
    // The window shown at half size (a window manager's choice, a desktop-sized
    // full screen): the game still sees its 1280x768 layout.
    SDL_SetWindowSize(SDL_GetWindowFromID(windowId), 640, 384);
    // Flipping before the motion is pushed lets the resize be handled first.
    platform::flip();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = windowId;
    motion.motion.x = 320;
    motion.motion.y = 96;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    platform::flip();
    // At half size the window maps back doubled: (320, 96) becomes (640, 192).
    EXPECT_EQ(platform::mouseX(), 640);
    EXPECT_EQ(platform::mouseY(), 192);
    EXPECT_EQ(platform::graphicsWidth(), 1280);
}

TEST_F(SdlEvents, TheGameWindowIsTheOneOpened) {
    EXPECT_EQ(platform::focusWindow(), windowId);
    // Without a window system nothing gives the window the focus.
    const bool focused = SDL_GetWindowFlags(SDL_GetWindowFromID(windowId)) & SDL_WINDOW_INPUT_FOCUS;
    // Input focus may or may not be granted, so the expected active window follows SDL's own flag.
    EXPECT_EQ(platform::activeWindow(), focused ? windowId : 0u);
    platform::closeGraphics();
    // Closing graphics clears both the focus window and the active window to 0.
    EXPECT_EQ(platform::focusWindow(), 0u);
    EXPECT_EQ(platform::activeWindow(), 0u);
}

}  // namespace
