#include "platform/app.h"

#include <SDL.h>
#include <imgui.h>

#include "core/services.h"
#include "platform/sdl_audio.h"
#include "platform/ui/theme.h"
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
    : window_(WINDOW_TITLE, WINDOW_WIDTH, WINDOW_HEIGHT),
      audio_(open_audio_device(zoo::audio_mixer())),
      display_(engine::Vec2{WINDOW_WIDTH, WINDOW_HEIGHT}) {
    theme::apply(ImGui::GetStyle(), static_cast<float>(display_.content_scale_factor()));
    ui_scale_changed_ = display_.ui_scale_changed.connect(
        [this] { theme::apply(ImGui::GetStyle(), static_cast<float>(display_.content_scale_factor())); });
}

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
    follow_display();
    in_game_screen_view_.draw(static_cast<float>(display_.content_scale_factor()),
                              display_.current_orientation());
    draw_fps_panel();
}

void App::follow_display() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    const engine::Vec2 visible_area{size.x, size.y};
    if (visible_area != display_.size()) display_.on_window_resized(visible_area);
}

}  // namespace platform
