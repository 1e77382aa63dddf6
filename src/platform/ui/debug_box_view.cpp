#include "platform/ui/debug_box_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/content/records/animal_resource.h"
#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "services/display_manager.h"

namespace platform {

namespace {

using theme::ButtonKind;
namespace color = theme::color;

// Reference sizes, multiplied by the UI scale.
namespace size {
constexpr float MARGIN = 12.0f;  // between the panel and the screen's edges
constexpr float PAD = 14.0f;
constexpr float GAP = 10.0f;
constexpr float kHeader = 52.0f;
constexpr float CLOSE = 46.0f;
constexpr float kTitleIcon = 30.0f;
constexpr float kLandscapeWidth = 560.0f;
constexpr float kHint = 24.0f;
constexpr float kListPad = 8.0f;
constexpr float kRow = 54.0f;
constexpr float kRowGap = 8.0f;
constexpr float ROUNDING = 12.0f;
}  // namespace size

// What one frame of the box's view works with.
struct BoxFrame {
    zoo::DebugBox& box;
    float scale;
    ImVec2 display;

    float px(float reference) const { return reference * scale; }
    void place(std::string_view name, const ImRect& rect) const {
        box.widget_rects().set(name, {{rect.Min.x, rect.Min.y}, {rect.GetWidth(), rect.GetHeight()}});
    }
};

ImRect panel_rect(const BoxFrame& frame) {
    const float margin = frame.px(size::MARGIN);
    const ImVec2 room{frame.display.x - 2.0f * margin, frame.display.y - 2.0f * margin};
    const bool portrait =
        zoo::display_manager().current_orientation() == zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    const float width = portrait ? room.x : std::min(room.x, frame.px(size::kLandscapeWidth));
    const ImVec2 origin{(frame.display.x - width) * 0.5f, margin};
    return {origin, {origin.x + width, origin.y + room.y}};
}

// The title, the frame rate and `CloseMenu`.
void draw_header(const BoxFrame& frame, ImDrawList& list, const ImRect& rect) {
    const float centre_y = rect.GetCenter().y;
    const float icon = frame.px(size::kTitleIcon);
    draw_icon(list, HudIcon::GEAR, {rect.Min.x + icon * 0.5f + frame.px(4.0f), centre_y}, icon, color::kGold,
              color::kPanel);
    const float heading = frame.px(theme::kFigureSize);
    const float title_left = rect.Min.x + icon + frame.px(16.0f);
    const std::string& title = zoo::tr("UI_DEBUG_TITLE");
    hud::draw_text(list, {title_left, centre_y - heading * 0.55f}, heading, color::kText, title, frame.scale);
    const float title_right = title_left + hud::text_size(heading, title).x;
    frame.place("Title", ImRect(title_left, rect.Min.y, title_right, rect.Max.y));

    const float close = frame.px(size::CLOSE);
    const ImRect close_rect(rect.Max.x - close, centre_y - close * 0.5f, rect.Max.x, centre_y + close * 0.5f);
    const float body = frame.px(theme::kBodySize);
    const std::string fps = "FPS: " + std::to_string(static_cast<int>(ImGui::GetIO().Framerate + 0.5f));
    const float fps_width = hud::text_size(body, fps).x;
    const float fps_left = close_rect.Min.x - frame.px(size::GAP) - fps_width;
    if (fps_left > title_right + frame.px(size::GAP)) {
        hud::draw_text(list, {fps_left, centre_y - body * 0.55f}, body, color::kTextDim, fps, frame.scale);
        frame.place("FpsLabel", ImRect(fps_left, rect.Min.y, fps_left + fps_width, rect.Max.y));
    }

    frame.place("CloseMenu", close_rect);
    if (hud::close_button("CloseMenu", close_rect, frame.scale)) frame.box.on_close_pressed();
}

// `AnimalList`: a button as wide as the list for each species, the list scrolled by a finger's drag; a
// touch that scrolled presses nothing. The buttons wholly in view are registered under their species' path.
void draw_animal_list(const BoxFrame& frame, const ImRect& rect, bool& dragging) {
    frame.place("AnimalList", rect);
    const float pad = frame.px(size::kListPad);
    const ImRect inside(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad);
    ImGui::SetCursorScreenPos(inside.Min);
    ImGui::BeginChild("##AnimalList", inside.GetSize(), false, ImGuiWindowFlags_NoNav);
    hud::drag_scroll(dragging);

    const float width = ImGui::GetContentRegionAvail().x;  // less the scroll bar when it shows
    const float row = frame.px(size::kRow);
    const float gap = frame.px(size::kRowGap);
    const ImVec2 origin = ImGui::GetCursorScreenPos();  // moves with the scroll
    const ImVec2 corner = ImGui::GetWindowPos();        // whole pixels
    const ImRect view(corner, {corner.x + ImGui::GetWindowWidth(), corner.y + ImGui::GetWindowHeight()});
    const auto& buttons = frame.box.animal_list();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const zoo::DebugBox::SpeciesButton& button = buttons[i];
        const float top = origin.y + static_cast<float>(i) * (row + gap);
        const ImRect place(origin.x, top, origin.x + width, top + row);
        if (view.Contains(place)) frame.place(button.species->path, place);
        const hud::ButtonLook look{.icon = HudIcon::PAW,
                                   .kind = ButtonKind::ANIMALS,
                                   .caption = button.label,
                                   .caption_beside = true};
        const bool released =
            hud::button(button.species->path, place, look, hud::Trigger::CLICK, frame.scale).acted;
        if (released && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left))
            frame.box.on_species_pressed(*button.species);
    }
    const auto count = static_cast<float>(buttons.size());
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy({width, count * row + std::max(count - 1.0f, 0.0f) * gap});
    ImGui::EndChild();
}

}  // namespace

void DebugBoxView::draw(zoo::DebugBox& box, float scale) {
    box.widget_rects().clear();
    const BoxFrame frame{box, scale, ImGui::GetIO().DisplaySize};
    const ImRect panel = panel_rect(frame);

    if (ImDrawList* drawn = hud::begin_screen_panel("##DebugMenu", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("DebugMenu", panel);
        const float pad = frame.px(size::PAD);
        const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
        const float header_bottom = inner.Min.y + frame.px(size::kHeader);
        draw_header(frame, list, ImRect(inner.Min, {inner.Max.x, header_bottom}));

        const float hint_top = header_bottom + frame.px(size::GAP);
        const float caption = frame.px(theme::kCaptionSize);
        hud::draw_text(list, {inner.Min.x, hint_top}, caption, color::kTextDim,
                       hud::fit_text(zoo::tr("UI_DEBUG_ANIMALS"), caption, inner.GetWidth()), scale);
        const ImRect animal_list(inner.Min.x, hint_top + frame.px(size::kHint), inner.Max.x, inner.Max.y);
        list.AddRectFilled(animal_list.Min, animal_list.Max, color::kPanelInner, frame.px(size::ROUNDING));
        draw_animal_list(frame, animal_list, dragging_list_);
    }
    ImGui::End();
}

}  // namespace platform
