/*
 * Opens the borderless ImGui windows that the in-game panels draw into, and records where named
 * panels and buttons lie. A PanelWindow lives for one scope: the constructor begins the window and
 * notes where its draw list stands, the caller draws, and the destructor squeezes the vertices
 * added since and ends the window. It must be destroyed within the same frame.
 */
#include "platform/ui/hud_frame.h"

#include <stdexcept>
#include <string>

namespace platform::hud {

namespace {

constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse;

}  // namespace

void HudFrame::place(std::string_view name, const ImRect& rect) const {
    screen.widget_rects().set(name, {{rect.Min.x, rect.Min.y}, {rect.GetWidth(), rect.GetHeight()}});
}

ButtonInput named_button(const HudFrame& frame, std::string_view name, const ImRect& rect,
                         const ButtonLook& look, Trigger trigger) {
    frame.place(name, rect);
    return button(name, rect, look, trigger, frame.scale);
}

zoo::IdRefs::UI_BOXES box_of(std::string_view button_name) {
    for (const zoo::InGameScreen::BoxButton& button : zoo::InGameScreen::kBoxButtons) {
        if (button.name == button_name) return button.box;
    }
    throw std::out_of_range("no box button named " + std::string(button_name));
}

PanelWindow::PanelWindow(const HudFrame& frame, zoo::ScreenRegion region, const ImRect& rect, ImVec2 pivot)
    : PanelWindow(frame, zoo::region_name(region), rect) {
    // The delegated constructor has already begun the window at full size; the scale is first used
    // in the destructor.
    const engine::Vec2 unfold = frame.screen.regions().scale(region);
    unfold_ = {static_cast<float>(unfold.x), static_cast<float>(unfold.y)};
    pivot_ = pivot;
}

PanelWindow::PanelWindow(const HudFrame& frame, std::string_view name, const ImRect& rect)
    : unfold_(1.0f, 1.0f), pivot_(rect.Min) {
    // ImGui hashes the whole string as the window's id, so two panels sharing a name in one frame
    // would share one window.
    const std::string id = "##" + std::string(name);
    ImGui::SetNextWindowPos(rect.Min);
    ImGui::SetNextWindowSize(rect.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // ImGui's default minimum size would stretch a smaller panel.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1.0f, 1.0f});
    ImGui::Begin(id.c_str(), nullptr, kPanelFlags);
    ImGui::PopStyleVar(3);
    frame.place(name, rect);
    list_ = ImGui::GetWindowDrawList();
    first_vertex_ = list_->VtxBuffer.Size;
}

PanelWindow::~PanelWindow() {
    // Only vertex positions move; the registered rectangle keeps its full size. With the pivot at
    // 100 and a scale of 0.5, a vertex at 180 lands on 140.
    if (unfold_.x != 1.0f || unfold_.y != 1.0f) {
        for (int i = first_vertex_; i < list_->VtxBuffer.Size; ++i) {
            ImVec2& pos = list_->VtxBuffer[i].pos;
            pos.x = pivot_.x + (pos.x - pivot_.x) * unfold_.x;
            pos.y = pivot_.y + (pos.y - pivot_.y) * unfold_.y;
        }
    }
    ImGui::End();
}

}  // namespace platform::hud
