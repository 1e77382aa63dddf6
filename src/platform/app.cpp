/*
 * Owns the window loop: the constructor prepares the display, the configuration, the popup views
 * and the main scene, and run then repeats a frame, its presentation and a pacing wait until
 * process_events returns false. Inside a frame, the window's size and input are taken in first,
 * then the clock, scene and audio advance, and drawing comes last, with the world before the
 * interface. A change of UI scale only raises a flag, which the next frame acts on before it
 * begins to draw.
 */
#include "platform/app.h"

#include <SDL.h>
#include <imgui.h>

#include <chrono>
#include <thread>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "engine/input_router.h"
#include "persistence/global_config_manager.h"
#include "platform/sdl_audio.h"
#include "platform/ui/confirmation_view.h"
#include "platform/ui/debug_overlay_view.h"
#include "platform/ui/floating_text_view.h"
#include "platform/ui/info_bubble_view.h"
#include "platform/ui/notification_panel_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/top_message_view.h"
#include "render/effects_renderer.h"
#include "services/display_manager.h"
#include "services/effects.h"
#include "ui/debug_box.h"
#include "world/construction/construction_menu.h"
#include "world/tile_map_ref.h"

namespace platform {

namespace {

constexpr const char* kWindowTitle = "Zoo";
constexpr engine::Color kLoadScreenColor = engine::Color::hex(0x1b2420);

// The counters are ticks, and the frequency turns them into seconds. The earlier one must come
// first, since the unsigned difference would otherwise wrap to a huge number.
double seconds_between(Uint64 earlier, Uint64 later) {
    return static_cast<double>(later - earlier) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float ui_scale() { return static_cast<float>(zoo::display_manager().content_scale_factor()); }

}  // namespace

// The scale handler only sets a flag because ImGui's font atlas must not change in the middle of a
// frame. It captures this, so the App must stay at the same address while the connection lasts.
App::App()
    : window_(kWindowTitle, static_cast<int>(zoo::DisplayManager::kDefaultVisibleArea.x),
              static_cast<int>(zoo::DisplayManager::kDefaultVisibleArea.y)),
      audio_(open_audio_device(zoo::audio_mixer())),
      ui_scale_changed_(zoo::display_manager().ui_scale_changed.connect([this] { ui_scale_stale_ = true; })) {
    follow_display();
    zoo::global_config_manager().load_config();  // the UI scale needs the window's size
    register_popup_views();
    scene_.main.start_up();
}

void App::run() {
    Uint64 last_frame = SDL_GetPerformanceCounter();
    while (window_.process_events()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const bool drawn = frame(seconds_between(last_frame, now));
        // Taking over now, which was read before the frame, makes the next difference run from
        // frame start to frame start. Drawing, presenting and the pacing sleep are all counted in
        // it.
        last_frame = now;
        // Without a newly drawn frame the present is skipped, but the pacing below runs either
        // way.
        if (drawn) window_.present();
        pace_frame(seconds_between(now, SDL_GetPerformanceCounter()));
    }
}

void App::pace_frame(double frame_seconds) {
    // Asked again on each frame, so that a new rate, as after a move to another monitor, takes
    // effect at once.
    pacer_.set_refresh_rate(window_.refresh_rate());
    const double wait = pacer_.wait_after(frame_seconds);
    const Uint64 start = SDL_GetPerformanceCounter();
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // A sleep can last longer than asked, for example 6 ms for a wish of 5, so the pacer gets both
    // the wish and the measured time. It is told even when there was no sleep.
    pacer_.waited(wait, seconds_between(start, SDL_GetPerformanceCounter()));
}

bool App::frame(double real_seconds) {
    relay_focus_changes();
    // This must come before begin_frame, as it replaces the fonts and the style that the frame
    // draws with.
    if (ui_scale_stale_) apply_ui_scale();
    window_.begin_frame(zoo::WorldRenderer::kBackground);
    // The display manager learns of a new window size before input is routed and the scene
    // updates, so both work with the current size.
    follow_display();
    window_.route_input(zoo::input_router());
    // The clock moves before the scene, so that what the scene reads from it already includes this
    // frame.
    zoo::game_clock().advance(real_seconds);
    scene_.update(real_seconds);
    audio_->update(real_seconds);
    draw_world();
    draw_interface();
    return window_.end_frame();
}

void App::relay_focus_changes() {
    // The changes are passed on one by one in the order given, so a pause and a resume within one
    // frame both reach the scene. Any value other than PAUSED counts as a resume.
    for (const AppFocus focus : window_.take_focus_changes()) {
        if (focus == AppFocus::PAUSED) {
            scene_.main.on_application_paused();
        } else {
            scene_.main.on_application_resumed();
        }
    }
}

void App::draw_world() {
    engine::Canvas& canvas = window_.canvas();
    // The night tint is handed to the zoo's drawing alone; the confetti comes afterwards and lies
    // on top.
    zoo_drawing_.draw(scene_.camera.view(), scene_.main, scene_.night_tint.world_tint());
    zoo::draw_confetti(canvas, scene_.confetti);
}

void App::draw_interface() {
    const float scale = ui_scale();
    draw_floating_texts(scene_.floating_texts, window_.canvas().view(), scale);
    draw_debug_layers(scene_.debug_overlay, scene_.debug_label, scale);
    draw_info_bubbles();
    // The screen's draw returns the places for the notification panel and the top message, so it
    // has to run before them, and both are left out while the screen is hidden.
    if (scene_.in_game_screen.is_visible()) {
        const InGameScreenView::OverlayPlaces places =
            in_game_screen_view_.draw(scale, zoo::display_manager().current_orientation());
        draw_notification_panel(scene_.notifications, places.notification_panel, scale);
        draw_top_message(scene_.top_message, places.top_message, scale);
    }
    popup_views_.draw(scene_.popups.opened_popup(), scale);
    draw_confirmation_popups(scene_.confirmations, scale);
    draw_load_screen();
}

// The name bubbles the player opened over animals and visitor groups.
void App::draw_info_bubbles() {
    for (const auto& animal : scene_.main.animal_manager.animals()) {
        // An entry may be null, so it is tested before its bubble is read.
        if (animal && animal->info_bubble().is_visible())
            draw_info_bubble(animal->info_bubble(), scene_.camera.view());
    }
    for (const auto& group : scene_.main.peep_manager.peep_groups()) {
        if (group && group->info_bubble().is_visible())
            draw_info_bubble(group->info_bubble(), scene_.camera.view());
    }
}

// The cover over the zoo while it is built, fading out before play begins.
void App::draw_load_screen() const {
    const zoo::Main& main = scene_.main;
    if (!main.is_load_screen_visible()) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // ImGui renders the foreground list above all its windows, so the cover also hides popups that
    // are open.
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    const auto alpha = static_cast<float>(main.load_screen_alpha());
    const engine::Color c = kLoadScreenColor;
    // Colour channels run to 255 while ImVec4 expects 0 to 1. The cover and its text share one
    // alpha and so fade together.
    draw.AddRectFilled({0.0f, 0.0f}, display,
                       ImGui::GetColorU32(ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha)));
    const std::string& text = zoo::tr("LOADING");
    const float size = theme::kHeadingSize * ui_scale();
    // The display's width is the limit for the line, and the 0 turns wrapping off. The result
    // centres the text: 200 wide on a display of 1280, it starts at 540.
    const ImVec2 text_size = ImGui::GetFont()->CalcTextSizeA(size, display.x, 0.0f, text.c_str());
    draw.AddText(ImGui::GetFont(), size, {(display.x - text_size.x) / 2.0f, (display.y - text_size.y) / 2.0f},
                 ImGui::GetColorU32(ImVec4(1.0f, 0.96f, 0.87f, alpha)), text.c_str());
}

// Ties each popup type to the view that draws it, so draw_interface can pass on whichever popup is
// open without knowing its type.
void App::register_popup_views() {
    popup_views_.add<zoo::ConstructionMenu>([this](zoo::ConstructionMenu& menu, float scale) {
        if (menu.is_visible()) construction_menu_view_.draw(menu, scale);
    });
    popup_views_.add<zoo::DebugBox>(
        [this](zoo::DebugBox& box, float scale) { debug_box_view_.draw(box, scale); });
    popup_views_.add<zoo::AnimalScreen>(
        [this](zoo::AnimalScreen& screen, float scale) { animal_screen_view_.draw(screen, scale); });
    popup_views_.add<zoo::SpeciesSheet>(
        [this](zoo::SpeciesSheet& sheet, float scale) { species_sheet_view_.draw(sheet, scale); });
    popup_views_.add<zoo::EnclosureScreen>(
        [this](zoo::EnclosureScreen& screen, float scale) { enclosure_screen_view_.draw(screen, scale); });
    popup_views_.add<zoo::AnimalStorageBox>(
        [this](zoo::AnimalStorageBox& box, float scale) { animal_storage_box_view_.draw(box, scale); });
    popup_views_.add<zoo::AnimalShopBox>(
        [this](zoo::AnimalShopBox& box, float scale) { animal_shop_box_view_.draw(box, scale); });
    popup_views_.add<zoo::PeepGroupScreen>(
        [this](zoo::PeepGroupScreen& screen, float scale) { peep_group_screen_view_.draw(screen, scale); });
}

void App::follow_display() {
    const engine::Vec2 visible_area = window_.size();
    zoo::DisplayManager& display = zoo::display_manager();
    // The display manager's own size serves as the record of the last one, so it is told only when
    // the window's size differs.
    if (visible_area != display.size()) display.on_window_resized(visible_area);
}

// The scale is read here and not when the signal fires, so several changes between two frames cost
// one rebuild and the latest one counts.
void App::apply_ui_scale() {
    const float scale = ui_scale();
    window_.fonts().build(theme::font_pixel_size(scale));
    theme::apply(ImGui::GetStyle(), scale);
    window_.invalidate();  // the font's texture is new
    ui_scale_stale_ = false;
}

}  // namespace platform
