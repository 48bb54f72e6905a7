#include "platform/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/font.h"
#include "platform/platform.h"
#include "platform/sdl/display_modes.h"
#include "platform/sdl/image_textures.h"

namespace platform {

namespace {
constexpr int kDefaultHertz = 60;

SDL_BlendMode blendMode(Blend blend) {
    switch (blend) {
    case Blend::Solid: return SDL_BLENDMODE_NONE;
    case Blend::Light: return SDL_BLENDMODE_ADD;
    case Blend::Alpha:
    case Blend::Mask: return SDL_BLENDMODE_BLEND;
    }
    return SDL_BLENDMODE_BLEND;
}

Uint8 alphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

sdl::ImageTextures* texturesOf(const Image& image) {
    return image.sheet ? static_cast<sdl::ImageTextures*>(image.sheet->backendData.get()) : nullptr;
}

// The textures of a sheet, made empty the first time they are asked for;
// loads that share a sheet share them.
sdl::ImageTextures& texturesFor(Sheet& sheet) {
    if (!sheet.backendData) sheet.backendData = std::make_shared<sdl::ImageTextures>();
    return *static_cast<sdl::ImageTextures*>(sheet.backendData.get());
}
}  // namespace

SdlBackend::SdlBackend() : startTicks_(SDL_GetTicks64()) {
    // SIGTERM and SIGINT are the game's own (platform/signals.h); SDL's would turn
    // them into a close request, which the intro ignores and a scene only questions.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!videoReady_) std::fprintf(stderr, "screen: no video device (%s)\n", SDL_GetError());
    if (videoReady_) pads_.start();
}

SdlBackend::~SdlBackend() {
    destroyScreen();
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int64_t SdlBackend::millisecs() { return static_cast<int64_t>(SDL_GetTicks64() - startTicks_); }

// ---- screen

void SdlBackend::setAppTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

bool SdlBackend::graphicsModeExists(int width, int height, int depth, int hertz) {
    if (!videoReady_ || width <= 0 || height <= 0) return false;
    if (depth == 0) return true;  // a window of any size can be opened
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    return sdl::displayModeExists(display, width, height, depth, hertz);
}

bool SdlBackend::openGraphics(int width, int height, int depth, int hertz) {
    return openScreen(width, height, depth == 0 ? Screen::Window : Screen::DisplayMode, depth, hertz);
}

bool SdlBackend::openScaledFullScreen(int width, int height, int hertz) {
    return openScreen(width, height, Screen::Desktop, 32, hertz);
}

ScreenSize SdlBackend::desktopSize() {
    if (!videoReady_) return {};
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {};
    return {mode.w, mode.h};
}

bool SdlBackend::openScreen(int width, int height, Screen screen, int depth, int hertz) {
    if (!videoReady_ || width <= 0 || height <= 0) return false;
    destroyScreen();
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_HIDDEN);
    if (!window_) {
        std::fprintf(stderr, "screen: cannot open a %dx%d window: %s\n", width, height, SDL_GetError());
        return false;
    }
    if (screen == Screen::DisplayMode) enterFullScreen(width, height, depth, hertz);
    if (screen == Screen::Desktop) fillDesktop();
    SDL_ShowWindow(window_);
    if (!createRenderer(hertz > 0 ? hertz : kDefaultHertz)) {
        destroyScreen();
        return false;
    }
    // The game draws and hit-tests in the size it asked for, whatever size the
    // window really got (a scaled screen).
    width_ = width;
    height_ = height;
    scaled_.chooseTarget(renderer(), window_, width_, height_);
    SDL_StartTextInput();
    SDL_RaiseWindow(window_);
    pumpEvents();
    // Where the window starts: later changes arrive as focus events.
    feedInput({InputEvent::Kind::Focus, (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) ? 1 : 0});
    return true;
}

void SdlBackend::enterFullScreen(int width, int height, int depth, int hertz) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const auto mode = sdl::findDisplayMode(display, width, height, depth, hertz);
    int failed = -1;
    if (mode) {
        SDL_DisplayMode chosen = *mode;
        if (SDL_SetWindowDisplayMode(window_, &chosen) == 0)
            failed = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    }
    if (failed != 0) {
        std::fprintf(stderr, "screen: no %dx%d full-screen mode; scaling to the desktop\n", width, height);
        fillDesktop();
    }
}

void SdlBackend::fillDesktop() {
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "screen: full screen refused (%s); staying in a window\n", SDL_GetError());
}

bool SdlBackend::createRenderer(int hertz) {
    SDL_Renderer* created =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!created) {
        std::fprintf(stderr, "screen: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
        created = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!created) {
        std::fprintf(stderr, "screen: cannot create a renderer: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(created, &info);
    context_->renderer = created;
    context_->generation++;
    context_->maxTextureWidth = info.max_texture_width;
    context_->maxTextureHeight = info.max_texture_height;

    const bool vsync = sdl::FramePacer::trustVsync((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0,
                                                    displayHertz(), hertz);
    if (!vsync && (info.flags & SDL_RENDERER_PRESENTVSYNC)) SDL_RenderSetVSync(created, 0);
    pacer_.start(hertz, vsync);
    return true;
}

int SdlBackend::displayHertz() const {
    SDL_DisplayMode mode{};
    const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == SDL_WINDOW_FULLSCREEN;
    if (fullScreen && SDL_GetWindowDisplayMode(window_, &mode) == 0) return mode.refresh_rate;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    return SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlBackend::closeGraphics() { destroyScreen(); }

void SdlBackend::destroyScreen() {
    if (context_->renderer) {
        text_.clear();
        pages_.clear();
        context_->spares.clear();
        SDL_DestroyRenderer(context_->renderer);  // takes every texture made for it along
        context_->renderer = nullptr;
        scaled_.forget();
        context_->generation++;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    width_ = height_ = 0;
}

void SdlBackend::cls() {
    if (!renderer()) return;
    scaled_.chooseTarget(renderer(), window_, width_, height_);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
}

void SdlBackend::flip() {
    if (renderer()) {
        scaled_.showOnScreen(renderer(), window_, width_, height_);
        pacer_.waitForFrame();
        SDL_RenderPresent(renderer());
        // Draws between this flip and the next cls() (a loading screen shown at
        // once, then the menu) still go to the game's picture.
        scaled_.drawOnFrame(renderer());
        pages_.framePresented();
        if (pacer_.presented()) {
            std::fprintf(stderr, "screen: the display does not pace frames; pacing by the clock\n");
            SDL_RenderSetVSync(renderer(), 0);
        }
    }
    pumpEvents();
    // The stick moves the pointer once a frame, after the frame's events.
    std::vector<InputEvent> moves;
    if (videoReady_) pads_.frame(padView(), moves);
    if (!moves.empty()) notePointerFromPad(true);
    for (const InputEvent& e : moves) feedInput(e);
}

bool SdlBackend::saveScreenshot(const std::string& pngPath, std::string& problem) {
    if (!renderer()) {
        problem = "cannot save " + pngPath + ": the screen is not open";
        return false;
    }
    // The whole screen as shown, bars included.
    scaled_.showOnScreen(renderer(), window_, width_, height_);
    int w = 0, h = 0;
    SDL_Surface* shot = nullptr;
    if (SDL_GetRendererOutputSize(renderer(), &w, &h) == 0)
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    const bool read = shot && SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24,
                                                   shot->pixels, shot->pitch) == 0;
    scaled_.drawOnFrame(renderer());
    const bool saved = read && IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!saved) problem = "cannot save " + pngPath + ": " + SDL_GetError();
    if (shot) SDL_FreeSurface(shot);
    return saved;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer() || SDL_GetRendererInfo(renderer(), &info) != 0) return "";
    return info.name;
}

// ---- drawing

void SdlBackend::prepareImage(Image& image) {
    // The textures themselves are made at the first draw, on whatever renderer
    // is current then.
    if (image.sheet) texturesFor(*image.sheet);
}

bool SdlBackend::prepareAhead(Sheet& sheet) { return texturesFor(sheet).prepare(sheet, context_, pages_); }

void SdlBackend::prepareForView(Sheet& sheet) { texturesFor(sheet).placeOnPage(sheet, context_, pages_); }

void SdlBackend::putAway(Sheet& sheet) {
    if (sheet.sourceUrl.empty()) return;  // its colours could not be read again
    // Textures made ahead for a draw that never came go too.
    sheet.backendData = std::make_shared<sdl::ImageTextures>();
    sheet.letColoursGo();
}

void SdlBackend::drawImage(const Image& image, float x, float y, int frame, const DrawState& state) {
    sdl::ImageTextures* textures = texturesOf(image);
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    if (!textures || !textures->cell(image, frame, context_, texture, source)) return;
    drawTexture(texture, source, static_cast<float>(image.handleX), static_cast<float>(image.handleY),
                x, y, state, (image.flags & FILTEREDIMAGE) != 0, textures->page());
}

void SdlBackend::drawText(const Font& font, const std::string& text, float x, float y,
                          const DrawState& state) {
    const auto* entry = text_.get(renderer(), font, text);
    if (!entry) return;
    drawTexture(entry->texture, entry->source, 0.0f, 0.0f, x, y, state, false);
}

void SdlBackend::drawTexture(SDL_Texture* texture, const SDL_Rect& source, float handleX,
                             float handleY, float x, float y, const DrawState& state, bool filtered,
                             const std::shared_ptr<sdl::AtlasPage>* page) {
    SDL_SetTextureColorMod(texture, state.r, state.g, state.b);
    SDL_SetTextureAlphaMod(texture, alphaByte(state.alpha));
    SDL_SetTextureBlendMode(texture, blendMode(state.blend));

    // A negative scale mirrors the picture around its handle.
    const float sx = std::fabs(state.scaleX), sy = std::fabs(state.scaleY);
    // The renderer itself never scales: a scaled screen is scaled whole at flip()
    // (sdl/scaled_screen.h).
    const bool oneToOne = state.rotation == 0.0f && sx == 1.0f && sy == 1.0f && x == std::floor(x) &&
                          y == std::floor(y);
    const SDL_ScaleMode wanted = filtered && !oneToOne ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current = SDL_ScaleModeNearest;
    // Changing the mode costs the driver a texture bind: only when it differs.
    // Either mode copies a 1:1 draw exactly, so a page keeps the mode the
    // frame's other draws from it need; a page changes mode only once the
    // draws queued from it are done, which drew with the mode they asked for.
    const bool changes = SDL_GetTextureScaleMode(texture, &current) != 0 || current != wanted;
    if (changes && page && !oneToOne) {
        SDL_RenderFlush(renderer());
        SDL_SetTextureScaleMode(texture, wanted);
        if (wanted == SDL_ScaleModeLinear) pages_.filteredThisFrame(*page);
    } else if (changes && !page) {
        SDL_SetTextureScaleMode(texture, wanted);
    }
    const float w = sx * static_cast<float>(source.w), h = sy * static_cast<float>(source.h);
    int flip = SDL_FLIP_NONE;
    float cx = sx * handleX, cy = sy * handleY;
    if (state.scaleX < 0) {
        flip |= SDL_FLIP_HORIZONTAL;
        cx = w - cx;
    }
    if (state.scaleY < 0) {
        flip |= SDL_FLIP_VERTICAL;
        cy = h - cy;
    }
    const SDL_FRect target{x - cx, y - cy, w, h};
    if (state.rotation == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer(), texture, &source, &target);
        return;
    }
    const SDL_FPoint centre{cx, cy};
    SDL_RenderCopyExF(renderer(), texture, &source, &target, state.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::drawRect(float x, float y, float w, float h, const DrawState& state) {
    if (!renderer()) return;
    const Uint8 a = alphaByte(state.alpha);
    SDL_SetRenderDrawBlendMode(renderer(), blendMode(state.blend));
    SDL_SetRenderDrawColor(renderer(), state.r, state.g, state.b, a);
    const float sw = w * state.scaleX, sh = h * state.scaleY;
    if (state.rotation == 0.0f) {
        const SDL_FRect rect{std::min(x, x + sw), std::min(y, y + sh), std::fabs(sw), std::fabs(sh)};
        SDL_RenderFillRectF(renderer(), &rect);
        return;
    }
    // Rotated around its top left corner, as pictures turn around their handle.
    const float radians = state.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const SDL_Color colour{state.r, state.g, state.b, a};
    SDL_Vertex corners[4];
    const float local[4][2] = {{0, 0}, {sw, 0}, {sw, sh}, {0, sh}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = SDL_FPoint{x + local[i][0] * c - local[i][1] * s,
                                          y + local[i][0] * s + local[i][1] * c};
        corners[i].color = colour;
        corners[i].tex_coord = SDL_FPoint{0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer(), nullptr, corners, 4, indices, 6);
}

// ---- input

void SdlBackend::pumpEvents() {
    if (!videoReady_) return;
    SDL_Event event;
    std::vector<InputEvent> events;
    while (SDL_PollEvent(&event)) {
        // Fed one SDL event at a time: the pad starts from where the mouse left the pointer.
        events.clear();
        if (pads_.handle(event, padView(), events)) {
            if (!events.empty()) notePointerFromPad(true);
        } else {
            sdl::translateEvent(event, events);
            // The pad moves layout pixels already; the mouse moves the window's.
            scaled_.mapPointer(window_, width_, height_, events);
            if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN) notePointerFromPad(false);
        }
        for (const InputEvent& e : events) feedInput(e);
    }
}

PadView SdlBackend::padView() const {
    return {platform::mouseX(), platform::mouseY(), width_, height_, platform::pointerTargets()};
}

void SdlBackend::notePointerFromPad(bool fromPad) {
    if (pointerFromPad_ == fromPad) return;
    pointerFromPad_ = fromPad;
    showPointer(pointerWanted_);
}

void SdlBackend::showPointer(bool visible) {
    pointerWanted_ = visible;
    if (videoReady_) SDL_ShowCursor(visible && !pointerFromPad_ ? SDL_ENABLE : SDL_DISABLE);
}

// The game keeps the window that has the focus right after opening, and pauses
// its music while the active window is another one. The focus may reach a new
// window a little later than it opens, so the window that owns the game's
// keyboard focus is always this one; whether it is active comes with the events.
uintptr_t SdlBackend::focusWindow() { return window_ ? SDL_GetWindowID(window_) : 0; }

std::shared_ptr<Backend> makeSdlBackend() { return std::make_shared<SdlBackend>(); }

}  // namespace platform
