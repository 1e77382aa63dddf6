#pragma once

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/id_refs.h"
#include "engine/image.h"
#include "platform/imgui_renderer.h"
#include "platform/offscreen.h"
#include "platform/ui/theme.h"
#include "platform/window.h"
#include "services/display_manager.h"
#include "ui/widget_rects.h"

namespace platform::testing {

// A screen the interface is drawn on: its size, the UI scale step and the name its pictures carry.
struct Layout {
    int width;
    int height;
    int scale_step;
    std::string name;
};

// A phone held upright and on its side, at the smallest scale.
inline const Layout kPortrait{720, 1280, 0, "portrait"};
inline const Layout kLandscape{1280, 720, 0, "landscape"};

// Both orientations, at the smallest scale and at the largest a small screen allows, and the smallest
// window the game allows in each orientation.
inline const Layout kLayouts[] = {
    {1280, 720, 0, "landscape_step0"},
    {1280, 720, 3, "landscape_step3"},
    {720, 1280, 0, "portrait_step0"},
    {720, 1280, 3, "portrait_step3"},
    {Window::kMinimumSide, Window::kMinimumSide, 0, "landscape_smallest"},
    {Window::kMinimumSide, Window::kMinimumSide + 1, 0, "portrait_smallest"},
};

// LANDSCAPE for a layout wider than high, else PORTRAIT.
inline zoo::IdRefs::SCREEN_ORIENTATIONS orientation_of(const Layout& layout) {
    return layout.width > layout.height ? zoo::IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE
                                        : zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
}

// Puts `display` at the layout's screen size and scale step; the scale factor the views draw at.
inline float set_layout(zoo::DisplayManager& display, const Layout& layout) {
    display.on_window_resized({static_cast<double>(layout.width), static_cast<double>(layout.height)});
    display.apply_ui_scaling(layout.scale_step);
    return static_cast<float>(display.content_scale_factor());
}

// Every one of the named widgets that was drawn lies inside `bounds`, and no two of them overlap.
inline void expect_tidy(const zoo::WidgetRects& rects, std::span<const char* const> names,
                        const zoo::WidgetRect& bounds) {
    std::vector<std::pair<std::string, zoo::WidgetRect>> shown;
    for (const char* name : names) {
        if (const auto rect = rects.find(name)) shown.emplace_back(name, *rect);
    }
    for (const auto& [name, rect] : shown) {
        EXPECT_GE(rect.position.x, bounds.position.x) << name;
        EXPECT_GE(rect.position.y, bounds.position.y) << name;
        EXPECT_LE(rect.position.x + rect.size.x, bounds.position.x + bounds.size.x) << name;
        EXPECT_LE(rect.position.y + rect.size.y, bounds.position.y + bounds.size.y) << name;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const zoo::WidgetRect& a = shown[i].second;
            const zoo::WidgetRect& b = shown[j].second;
            const bool apart =
                a.position.x + a.size.x <= b.position.x || b.position.x + b.size.x <= a.position.x ||
                a.position.y + a.size.y <= b.position.y || b.position.y + b.size.y <= a.position.y;
            EXPECT_TRUE(apart) << shown[i].first << " overlaps " << shown[j].first;
        }
    }
}

// The named parts were all drawn, inside the part `panel_name`, and no two of them overlap.
inline void expect_tidy_parts(const zoo::WidgetRects& rects, std::string_view panel_name,
                              const std::vector<const char*>& parts) {
    const auto panel = rects.find(panel_name);
    ASSERT_TRUE(panel) << panel_name;
    for (const char* part : parts) EXPECT_TRUE(rects.find(part)) << part;
    expect_tidy(rects, parts, *panel);
}

// ImGui frames drawn headless on the software renderer, with the font baked and the theme applied at
// a UI scale. The pointer is set between frames, as the dummy video driver gives the window no focus
// for real events.
class UiFrames {
  public:
    using Draw = std::function<void()>;

    // Where the pointer rests when a frame names no place: off the screen.
    inline static const ImVec2 kPointerAway{-100.0f, -100.0f};

    UiFrames(int width, int height, float scale)
        : scale_(scale),
          target_(width, height),
          context_(ImGui::CreateContext(target_.fonts().atlas()), &ImGui::DestroyContext),
          renderer_(target_.renderer()) {
        target_.fonts().build(theme::font_pixel_size(scale_));
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
        theme::apply(ImGui::GetStyle(), scale_);
    }

    OffscreenTarget& target() { return target_; }
    float scale() const { return scale_; }

    // One frame: `backdrop` on the canvas, then `views` over it with the pointer at `pointer`, pressed
    // or not; the frame's pixels.
    engine::Image frame(const Draw& backdrop, const Draw& views, ImVec2 pointer = kPointerAway,
                        bool pressed = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = pointer;
        io.MouseDown[0] = pressed;
        backdrop();
        ImGui::NewFrame();
        views();
        ImGui::Render();
        renderer_.render(*ImGui::GetDrawData());
        return target_.read_pixels();
    }

    // A tap at `at`, as ImGui sees the pointer: up for a frame, down for a frame, then up.
    void tap(const Draw& backdrop, const Draw& views, ImVec2 at) {
        frame(backdrop, views, at, false);
        frame(backdrop, views, at, true);
        frame(backdrop, views, at, false);
    }

  private:
    float scale_;
    OffscreenTarget target_;
    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_;
    ImguiRenderer renderer_;
};

// A screen's view drawn on the software renderer over a plain backdrop, at a layout's size and scale.
class ScreenFrames {
  public:
    ScreenFrames(const Layout& layout, std::function<void(float)> view)
        : frames_(layout.width, layout.height, set_layout(zoo::display_manager(), layout)),
          view_(std::move(view)) {}

    SDL_Renderer* renderer() { return frames_.target().renderer(); }
    engine::Image frame() { return frames_.frame(backdrop(), draw(), UiFrames::kPointerAway, false); }
    // A tap at the middle of the named part.
    void tap(const zoo::WidgetRects& rects, std::string_view part) {
        const auto rect = rects.find(part);
        ASSERT_TRUE(rect) << part;
        tap_at({static_cast<float>(rect->position.x + rect->size.x / 2),
                static_cast<float>(rect->position.y + rect->size.y / 2)});
    }
    void tap_at(ImVec2 at) { frames_.tap(backdrop(), draw(), at); }
    float scale() const { return frames_.scale(); }

  private:
    UiFrames::Draw backdrop() {
        return [this] { frames_.target().canvas().clear(engine::Color::hex(0x5f8f3e)); };
    }
    UiFrames::Draw draw() {
        return [this] { view_(frames_.scale()); };
    }

    UiFrames frames_;
    std::function<void(float)> view_;
};

}  // namespace platform::testing
