#include "platform/app.h"

#include <SDL.h>
#include <imgui.h>

#include "core/services.h"
#include "platform/sdl_audio.h"
#include "render/grid_preview.h"

namespace platform {

namespace {

constexpr const char* WINDOW_TITLE = "Zoo";
constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;
constexpr engine::Color BACKGROUND = engine::Color::hex(0x1b2420);

void draw_fps_panel() {
    constexpr float MARGIN = 8.0f;
    ImGui::SetNextWindowPos({MARGIN, MARGIN});
    ImGui::SetNextWindowBgAlpha(0.5f);
    constexpr ImGuiWindowFlags FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##fps", nullptr, FLAGS)) ImGui::Text("FPS: %.0f", ImGui::GetIO().Framerate);
    ImGui::End();
}

}  // namespace

App::App()
    : window_(WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT), audio_(open_audio_device(zoo::audio_mixer())) {}

void App::run() {
    const double counter_frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last_frame = SDL_GetPerformanceCounter();
    while (window_.process_events()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double real_seconds = static_cast<double>(now - last_frame) / counter_frequency;
        last_frame = now;
        frame(real_seconds);
        window_.present();
    }
}

void App::frame(double real_seconds) {
    window_.begin_frame(BACKGROUND);
    window_.route_input(zoo::input_router());
    zoo::game_clock().advance(real_seconds);
    audio_->update(real_seconds);
    draw();
    window_.end_frame();
}

void App::draw() {
    engine::Canvas& canvas = window_.canvas();
    canvas.set_view(engine::View::centred_on(zoo::grid_centre(), canvas.size()));
    zoo::draw_grid_preview(canvas);
    draw_fps_panel();
}

}  // namespace platform
