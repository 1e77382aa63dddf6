#pragma once

#include <SDL.h>
#include <imgui.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/image.h"
#include "engine/input_events.h"
#include "engine/input_router.h"
#include "engine/vec2.h"
#include "platform/imgui_renderer.h"
#include "platform/key_tap_latch.h"
#include "platform/pause_relay.h"
#include "platform/redraw_gate.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_input.h"
#include "platform/ui_fonts.h"

namespace platform {

// The game's resizable window with a vsync'd renderer, the UI fonts, the canvas and Dear ImGui.
// Torn down in order: ImGui, canvas textures, fonts, renderer, window, SDL.
// No display to show the window on, and no invisible driver asked for.
struct NoDisplay : std::runtime_error {
    NoDisplay() : std::runtime_error("no display found: set DISPLAY or WAYLAND_DISPLAY") {}
};

class Window {
  public:
    // The smallest window in which every screen still fits, in either orientation.
    static constexpr int kMinimumSide = 720;

    // Throws NoDisplay without a display, std::runtime_error when SDL cannot open it.
    Window(const char* title, int width, int height);

    // Hands the pending events to ImGui and keeps the game's input events until the frame routes
    // them; false once the player has closed the window.
    bool process_events();
    // The pauses and resumes the window's and the system's events told of since the last call.
    std::vector<AppFocus> take_focus_changes() { return std::exchange(focus_changes_, {}); }
    // Clears the screen and starts an ImGui frame.
    void begin_frame(engine::Color background);
    // After begin_frame, when ImGui knows what it claims: hands this frame's input to the router.
    void route_input(engine::InputRouter& router);
    // Draws the canvas's frame and the ImGui frame over it, unless together they show just what the
    // screen shows already: then false, and there is nothing to present. Nothing shows until present().
    bool end_frame();
    // The screen's picture is lost (new font textures, say): the next frame is drawn whatever it shows.
    void invalidate() { redraw_.invalidate(); }
    void present();

    // The window's area in the units of ImGui's display size.
    engine::Vec2 size() const;
    // The refresh rate of the display the window is on; 0 when SDL does not know it.
    double refresh_rate() const;
    engine::Canvas& canvas() { return canvas_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    UiFonts& fonts() { return fonts_; }
    engine::Image read_pixels() const { return canvas_.read_pixels(); }

  private:
    class SdlVideo {
      public:
        SdlVideo();
        ~SdlVideo();
        SdlVideo(const SdlVideo&) = delete;
        SdlVideo& operator=(const SdlVideo&) = delete;
    };

    // ImGui's context with the SDL2 platform backend and our renderer.
    class Imgui {
      public:
        Imgui(SDL_Window* window, SDL_Renderer* renderer, ImFontAtlas* atlas);
        ~Imgui();
        Imgui(const Imgui&) = delete;
        Imgui& operator=(const Imgui&) = delete;

        ImguiRenderer& renderer() { return renderer_; }

      private:
        std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_;
        ImguiRenderer renderer_;
    };

    SdlVideo video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    UiFonts fonts_;
    SdlCanvas canvas_;
    Imgui imgui_;
    SdlInputTranslator input_;
    KeyTapLatch key_tap_latch_;
    std::vector<engine::InputEvent> pending_input_;
    PauseRelay pause_relay_;
    std::vector<AppFocus> focus_changes_;
    RedrawGate redraw_;
    bool closed_ = false;
};

}  // namespace platform
