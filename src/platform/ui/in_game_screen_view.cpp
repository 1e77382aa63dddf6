/*
 * Lays out and paints the in-game interface for one frame and tells the caller where overlays can
 * go below the top bars. InGameScreenView::draw() gathers the screen, scale, orientation and
 * pointer into one HudFrame, which the drawing helpers take their layout from. The top bars are
 * placed first, then the bottom bars are measured, stacked and drawn. The cancel-area flag
 * outlives the frame, so that the screen can still be told the pointer has left after the area
 * itself is gone.
 */
#include "platform/ui/in_game_screen_view.h"

#include <algorithm>
#include <cfloat>
#include <optional>

#include "core/engine_services.h"
#include "engine/input_router.h"
#include "platform/ui/bottom_stack.h"
#include "platform/ui/hud_frame.h"
#include "ui/in_game_screen.h"

namespace platform {

namespace {

using zoo::ScreenRegion;
using namespace hud;

void draw_tool_border(const HudFrame& frame) {
    const engine::Color color = frame.screen.border_color();
    const float width = frame.px(size::kBorder);
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // A line is drawn centred on its path, so moving the path in by half the width keeps the whole
    // border on the display: a width of 10 puts the path at 5.
    const ImVec2 inset{width * 0.5f, width * 0.5f};
    list.AddRect(inset, {frame.display.x - inset.x, frame.display.y - inset.y},
                 IM_COL32(color.r, color.g, color.b, 235), 0.0f, 0, width);
    list.AddRect({width, width}, {frame.display.x - width, frame.display.y - width},
                 IM_COL32(color.r, color.g, color.b, 80), frame.px(8.0f), 0, frame.px(3.0f));
}

// The bars along the bottom edge, stacked so that those shown together never overlap. In landscape
// the main bar and the bottom bar share the lowest row; in portrait the bottom bar has its own.
void draw_bottom_panels(const HudFrame& frame, bool& pointer_in_cancel_area) {
    const float margin = frame.px(size::MARGIN);
    const float gap = frame.px(size::GAP);
    BottomStack stack(frame.display.x, frame.display.y - margin, margin, gap);
    const bool bottom_margin = frame.shown(ScreenRegion::BOTTOM_MARGIN);
    const ImVec2 bottom_size = bottom_margin_size(frame);
    float main_room = frame.display.x - 2.0f * margin;
    // In landscape the main bar gives up the bottom bar's width and one gap. With a display of
    // 1000, a margin of 16, a gap of 8 and a bottom bar of 200, it gets 968 - 208 = 760.
    if (!frame.portrait && bottom_margin) main_room -= bottom_size.x + gap;

    // Each index has a meaning only if its region is shown; the draw calls below repeat the same
    // conditions, so an unset 0 is not used.
    std::size_t bottom = 0;
    if (bottom_margin) bottom = stack.add(frame.portrait ? Align::FULL : Align::RIGHT, bottom_size);
    std::size_t main = 0;
    if (frame.shown(ScreenRegion::MAIN_MARGIN))
        main = stack.add(Align::LEFT, main_margin_size(frame, main_room));
    std::size_t construct = 0;
    if (frame.shown(ScreenRegion::CONSTRUCT_UI))
        construct = stack.add(Align::CENTRE, construct_ui_size(frame));
    std::size_t animals = 0;
    if (frame.shown(ScreenRegion::ANIMAL_MODE_MARGIN))
        animals = stack.add(Align::FULL, animal_panel_size(frame));

    // Rectangles are asked for only once all the shown bars are in the stack.
    if (bottom_margin) draw_bottom_margin(frame, stack.rect(bottom));
    if (frame.shown(ScreenRegion::MAIN_MARGIN)) draw_main_margin(frame, stack.rect(main));
    if (frame.shown(ScreenRegion::CONSTRUCT_UI))
        draw_construct_ui(frame, stack.rect(construct), pointer_in_cancel_area);
    if (frame.shown(ScreenRegion::ANIMAL_MODE_MARGIN)) draw_animal_panel(frame, stack.rect(animals));
}

ImVec2 game_pointer() {
    const std::optional<engine::Vec2> pointer = zoo::input_router().pointer();
    // ImGui's own value for "no mouse": it lies outside any rectangle on the display, so nothing
    // counts as hovered.
    if (!pointer) return {-FLT_MAX, -FLT_MAX};
    return {static_cast<float>(pointer->x), static_cast<float>(pointer->y)};
}

}  // namespace

InGameScreenView::InGameScreenView(zoo::InGameScreen& screen, SDL_Renderer* renderer)
    : screen_(screen), species_icons_(renderer) {}

InGameScreenView::OverlayPlaces InGameScreenView::draw(float scale,
                                                       zoo::IdRefs::SCREEN_ORIENTATIONS orientation) {
    // Cleared before the early return below, so a hidden screen keeps no rectangles from an
    // earlier frame.
    screen_.widget_rects().clear();
    const HudFrame frame{screen_,
                         species_icons_,
                         scale,
                         ImGui::GetIO().DisplaySize,
                         orientation == zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT,
                         game_pointer()};
    const bool cancel_area_drawn =
        frame.shown(ScreenRegion::CONSTRUCT_UI) && frame.shown(ScreenRegion::CANCEL_AREA);
    // draw_construct_ui() is handed the flag but is not called while its bar is hidden, so a
    // pointer still counted as inside is released here. Resetting the flag makes the call happen
    // once.
    if (!cancel_area_drawn && pointer_in_cancel_area_) {
        pointer_in_cancel_area_ = false;
        screen_.on_cancel_entered(false);
    }
    const float margin = frame.px(size::MARGIN);
    const float gap = frame.px(size::GAP);
    // With no bars to clear, both overlays start at the margin.
    if (!screen_.is_visible()) return {{margin, margin}, margin};

    if (frame.shown(ScreenRegion::INFO_BORDER)) draw_tool_border(frame);
    float status_right = frame.display.x - margin;
    float top_right_bottom = margin;
    if (frame.shown(ScreenRegion::TOP_RIGHT)) {
        const ImVec2 size = top_right_size(frame);
        const ImRect top_right({frame.display.x - margin - size.x, margin},
                               {frame.display.x - margin, margin + size.y});
        draw_top_right(frame, top_right);
        // The status bar ends one gap short of the top-right column; without that column it may
        // run to the margin.
        status_right = top_right.Min.x - gap;
        top_right_bottom = top_right.Max.y;
    }
    const float status_bottom = draw_status_bar(frame, status_right);
    draw_bottom_panels(frame, pointer_in_cancel_area_);

    // The notification bar may grow wide: in portrait it goes below the top-right column as well.
    const float notification_top =
        (frame.portrait ? std::max(status_bottom, top_right_bottom) : status_bottom) + gap;
    return {{margin, notification_top}, notification_top + frame.px(size::kNotificationBar) + 2.0f * gap};
}

}  // namespace platform
