/*
 * Each open question gets an ImGui window of its own, above one full-screen window that darkens
 * the game and takes the taps beside the questions. The popups are drawn in the order the host
 * lists them and each takes the focus as it is drawn, so the last in the list ends up in front. A
 * popup's size follows from its wrapped text, and its answer goes straight to the
 * ConfirmationPopup it was drawn from.
 */
#include "platform/ui/confirmation_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "ui/confirmation_host.h"

namespace platform {

namespace {

constexpr float kWidth = 460.0f;
constexpr float kMargin = 20.0f;
constexpr float kPadding = 22.0f;
constexpr float kButtonHeight = 54.0f;
constexpr float kButtonGap = 16.0f;
constexpr float kCascade = 18.0f;  // each further popup sits a little lower and to the right
constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                    ImGuiWindowFlags_NoMove;

// The question in lines no wider than `wrap`, each centred on `centre_x`.
void draw_question(ImDrawList& list, const std::string& text, float size, float centre_x, float top,
                   float wrap) {
    ImFont* font = ImGui::GetFont();
    const char* line = text.c_str();
    const char* const end = line + text.size();
    for (float y = top; line < end; y += size) {
        // ImGui's wrap function takes a scale rather than a pixel size, hence the division by the
        // font's own size.
        const char* stop = font->CalcWordWrapPositionA(size / font->FontSize, line, end, wrap);
        if (stop == line) ++stop;  // a word longer than the line still moves on
        const float width = font->CalcTextSizeA(size, 1e9f, 0.0f, line, stop).x;
        list.AddText(font, size, {centre_x - width * 0.5f, y}, theme::color::kText, line, stop);
        // Blanks and newlines at the break are skipped, as they would otherwise count in the next
        // line's width and push it off centre.
        line = stop;
        while (line < end && (*line == ' ' || *line == '\n')) ++line;
    }
}

void draw_dimmer() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(display);
    // A window of its own, so that taps beside the question reach neither the map nor the screens.
    if (ImGui::Begin("##confirmation_dimmer", nullptr, kFlags | ImGuiWindowFlags_NoFocusOnAppearing)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.PushClipRectFullScreen();
        list.AddRectFilled({0.0f, 0.0f}, display, IM_COL32(20, 12, 6, 140));
        list.PopClipRect();
    }
    ImGui::End();
}

void draw_popup(zoo::ConfirmationPopup& popup, std::size_t index, float scale) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // On a narrow screen the margins decide: a display 400 wide at scale 1 gives 360, not 460.
    const float width = std::min(kWidth * scale, display.x - 2.0f * kMargin * scale);
    const float text_size = theme::kHeadingSize * scale;
    const float wrap = width - 2.0f * kPadding * scale;
    const ImVec2 text = ImGui::GetFont()->CalcTextSizeA(text_size, 1e9f, wrap, popup.text().c_str());
    // The three paddings lie above the text, between text and buttons, and below the buttons.
    const float height = text.y + (3.0f * kPadding + kButtonHeight) * scale;
    const float shift = static_cast<float>(index) * kCascade * scale;
    const ImVec2 origin{(display.x - width) * 0.5f + shift, (display.y - height) * 0.5f + shift};

    // The window is keyed by the popup's address, not its index, so ImGui's state for it stays
    // with the popup when another one closes and the indices move.
    const std::string name = "##confirmation_" + std::to_string(reinterpret_cast<std::uintptr_t>(&popup));
    ImGui::SetNextWindowPos(origin);
    ImGui::SetNextWindowSize({width, height + 6.0f * scale});
    ImGui::SetNextWindowFocus();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    if (ImGui::Begin(name.c_str(), nullptr, kFlags)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const ImRect panel(origin, {origin.x + width, origin.y + height});
        hud::draw_panel(list, panel, scale);
        draw_question(list, popup.text(), text_size, panel.GetCenter().x, origin.y + kPadding * scale, wrap);

        // At scale 1 and full width, 460 less two paddings of 22 and the gap of 16 leaves 400, so
        // each button is 200 wide.
        const float button_width = (width - 2.0f * kPadding * scale - kButtonGap * scale) * 0.5f;
        const float top = panel.Max.y - (kPadding + kButtonHeight) * scale;
        const ImRect cancel({origin.x + kPadding * scale, top},
                            {origin.x + kPadding * scale + button_width, top + kButtonHeight * scale});
        const ImRect confirm({cancel.Max.x + kButtonGap * scale, top},
                             {panel.Max.x - kPadding * scale, cancel.Max.y});
        const std::string no = zoo::tr("UI_CONFIRMATION_NO");
        const std::string yes = zoo::tr("UI_CONFIRMATION_YES");
        const hud::ButtonLook cancel_look{HudIcon::CLOSE, theme::ButtonKind::DANGER, no, false, false, true};
        const hud::ButtonLook confirm_look{HudIcon::CHECK, theme::ButtonKind::BUILD, yes, false, false, true};
        // Both results are stored first, so that both buttons are drawn before the popup hears of
        // either.
        const bool refused =
            hud::button("CancelButton", cancel, cancel_look, hud::Trigger::CLICK, scale).acted;
        const bool accepted =
            hud::button("ConfirmButton", confirm, confirm_look, hud::Trigger::CLICK, scale).acted;
        if (refused) popup.refuse();
        if (accepted) popup.accept();
    }
    ImGui::End();
    ImGui::PopStyleVar();
}

}  // namespace

void draw_confirmation_popups(zoo::ConfirmationHost& host, float scale) {
    // The loop walks its own copy of the list, so an answer may change the host's list meanwhile;
    // the popups pointed to must still exist until the loop reaches them.
    const std::vector<zoo::ConfirmationPopup*> popups = host.popups();
    if (popups.empty()) return;
    draw_dimmer();
    for (std::size_t i = 0; i < popups.size(); ++i) draw_popup(*popups[i], i, scale);
}

}  // namespace platform
