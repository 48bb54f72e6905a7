#pragma once
// The real screen, input and sound: an SDL2 window drawn with SDL_Renderer,
// pictures as textures, text through SDL2_ttf and sound through SDL2_mixer.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/atlas_pages.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/render_context.h"
#include "platform/sdl/scaled_screen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/text_cache.h"

namespace platform {

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The screenshot has the screen's real size (a scaled full screen included).
    bool saveScreenshot(const std::string& pngPath, std::string& problem) override;
    // Name of the renderer in use ("opengl", "software", ...); empty when closed.
    std::string rendererName() const;

    // ---- Backend
    void setAppTitle(const std::string& title) override;
    bool graphicsModeExists(int width, int height, int depth, int hertz) override;
    bool openGraphics(int width, int height, int depth, int hertz) override;
    ScreenSize desktopSize() override;
    bool openScaledFullScreen(int width, int height, int hertz) override;
    void closeGraphics() override;
    int graphicsWidth() override { return width_; }
    int graphicsHeight() override { return height_; }
    void cls() override;
    void flip() override;

    void prepareImage(Image& image) override;
    bool prepareAhead(Sheet& sheet) override;
    void prepareForView(Sheet& sheet) override;
    void putAway(Sheet& sheet) override;
    void drawImage(const Image& image, float x, float y, int frame, const DrawState& state) override;
    void drawRect(float x, float y, float w, float h, const DrawState& state) override;
    void drawText(const Font& font, const std::string& text, float x, float y,
                  const DrawState& state) override;

    void showPointer(bool visible) override;
    bool pointerFromPad() override { return pointerFromPad_; }
    uintptr_t focusWindow() override;

    void prepareSound(Sound& sound) override { audio_.prepare(sound); }
    ChannelPtr startSound(const Sound& sound, bool paused) override { return audio_.start(sound, paused); }

    int64_t millisecs() override;

private:
    enum class Screen { Window, DisplayMode, Desktop };

    SDL_Renderer* renderer() const { return context_->renderer; }
    bool openScreen(int width, int height, Screen screen, int depth, int hertz);
    bool createRenderer(int hertz);
    void enterFullScreen(int width, int height, int depth, int hertz);
    void fillDesktop();
    int displayHertz() const;
    void destroyScreen();
    void pumpEvents();
    PadView padView() const;
    // The system pointer shows when the game asks for it, unless a gamepad moves
    // the pointer: the game then draws its own where the pad puts it.
    void notePointerFromPad(bool fromPad);
    // Draws a texture region so that the point (handleX, handleY) of it lands on
    // (x, y), scaled and rotated around that point.
    // A filtered picture is sampled smoothly only where it is scaled, rotated or
    // placed between pixels; drawn 1:1 it is copied pixel for pixel, which looks
    // the same and costs far less. `page` is the shared page the region lies on.
    void drawTexture(SDL_Texture* texture, const SDL_Rect& source, float handleX, float handleY,
                     float x, float y, const DrawState& state, bool filtered,
                     const std::shared_ptr<sdl::AtlasPage>* page = nullptr);

    bool videoReady_ = false;
    uint64_t startTicks_ = 0;
    std::string title_;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<sdl::RenderContext> context_ = std::make_shared<sdl::RenderContext>();
    sdl::AtlasPages pages_;
    int width_ = 0, height_ = 0;
    sdl::ScaledScreen scaled_;
    sdl::FramePacer pacer_;
    sdl::TextCache text_;
    sdl::SdlAudio audio_;
    sdl::SdlGamepads pads_;
    bool pointerWanted_ = true;
    bool pointerFromPad_ = false;
};

// The backend the game runs on.
std::shared_ptr<Backend> makeSdlBackend();

}  // namespace platform
