/*
 * Builds and draws the panel for the tool in use: an optional cancel area, up to two rows of tool
 * buttons, and a bottom row with the back button, the labels and the close button.
 * construct_layout collects the visible buttons together with their actions and adds up the size;
 * construct_ui_size returns that size, and draw_construct_ui builds the layout again and stacks
 * the parts in the same order. Nothing is kept between calls except the caller's flag for the
 * pointer being in the cancel area.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/ui/hud_frame.h"

namespace platform::hud {

namespace {

using theme::ButtonKind;
using zoo::InGameScreen;
using zoo::ScreenRegion;
using zoo::IdRefs::TOOLS;
namespace color = theme::color;

ButtonPicture bulldozer_look(TOOLS bulldozer) {
    switch (bulldozer) {
        case TOOLS::BULLDOZER_SCENERY:
            return {HudIcon::TREE, "UI_HUD_SCENERY"};
        case TOOLS::BULLDOZER_ENCLOSURE:
            return {HudIcon::FENCE, "UI_HUD_ENCLOSURES"};
        case TOOLS::BULLDOZER_PATH:
            return {HudIcon::PATH, "UI_HUD_PATHS"};
        case TOOLS::BULLDOZER_FIXTURE:
            return {HudIcon::LAMP, "UI_HUD_FIXTURES"};
        case TOOLS::BULLDOZER_WATER:
            return {HudIcon::LAKE, "UI_HUD_LAKES"};
        // Tools outside the bulldozer group share the general picture and caption, so the function
        // has a result for any tool.
        default:
            return {HudIcon::BULLDOZER, "UI_HUD_BULLDOZE"};
    }
}

// The picture beside the tool label, by the label shown.
HudIcon label_icon(std::string_view label_key) {
    // The second key does not begin with the tested prefix, so it has to be compared in full. Keys
    // that match none of the tests end at the building picture.
    if (label_key.starts_with("UI_TOOLLABEL_BULLDOZING") ||
        label_key == "UI_TOOLLABEL_SELECT_BULLDOZING_TOOL")
        return HudIcon::BULLDOZER;
    if (label_key == "UI_TOOLLABEL_PATH") return HudIcon::PATH;
    if (label_key == "UI_TOOLLABEL_ENCLOSURE") return HudIcon::FENCE;
    if (label_key == "UI_TOOLLABEL_SCENERY") return HudIcon::TREE;
    if (label_key == "UI_TOOLLABEL_TERRAIN") return HudIcon::TERRAIN;
    if (label_key == "UI_TOOLLABEL_TOGGLE_FEED") return HudIcon::LEAF;
    if (label_key == "UI_TOOLLABEL_CHANGE_STATION") return HudIcon::PERSON;
    return HudIcon::BUILDING;
}

// A button of the tool panel's rows, with what it does.
struct RowButton {
    // A view and not a copy, so the text must outlive the row. String literals do.
    std::string_view name;
    ButtonLook look;
    Trigger trigger;
    std::function<void()> act;
};

// Gathers the buttons to show now, from left to right. The list is built anew each time, so its
// pressed and disabled states are those of the moment of the call.
std::vector<RowButton> contextual_buttons(const HudFrame& frame) {
    InGameScreen& screen = frame.screen;
    std::vector<RowButton> buttons;
    if (frame.shown(ScreenRegion::BUILDING_BUTTONS_CONTAINER)) {
        buttons.push_back({"RotateButton",
                           {HudIcon::ROTATE, ButtonKind::NEUTRAL, zoo::tr("UI_HUD_ROTATE")},
                           Trigger::CLICK,
                           [&screen] { screen.on_rotate_pressed(); }});
        buttons.push_back({"BuildButton",
                           {.icon = HudIcon::CHECK,
                            .kind = ButtonKind::BUILD,
                            .caption = zoo::tr("UI_HUD_PLACE"),
                            .disabled = !screen.is_build_button_enabled()},
                           Trigger::CLICK,
                           [&screen] { screen.on_build_pressed(); }});
    }
    // Both the container and its content must be shown. The early return still hands back the
    // rotate and place buttons added above, because those do not depend on this container.
    if (!frame.shown(ScreenRegion::CONTEXTUAL_TOOLS_CONTAINER) ||
        !frame.shown(ScreenRegion::CONTEXTUAL_TOOLS))
        return buttons;
    if (frame.shown(ScreenRegion::CONTEXTUAL_BULLDOZER)) {
        // The state is copied into the action, so a press asks for the opposite of what the button
        // showed when the row was built.
        const bool pressed = screen.is_contextual_bulldozer_pressed();
        buttons.push_back({"ContextualBulldozer",
                           {HudIcon::BULLDOZER, ButtonKind::DANGER, zoo::tr("UI_HUD_REMOVE"), pressed},
                           Trigger::CLICK,
                           [&screen, pressed] { screen.on_contextual_bulldozer(!pressed); }});
    }
    if (frame.shown(ScreenRegion::FREE_CAMERA)) {
        // This button and the next are two halves of one switch: this one turns the free camera
        // on, and the build button turns it off.
        buttons.push_back({"FreeCamera",
                           {HudIcon::MOVE, ButtonKind::INFO, zoo::tr("UI_HUD_CAMERA")},
                           Trigger::CLICK,
                           [&screen] { screen.toggle_free_camera(true); }});
    }
    if (frame.shown(ScreenRegion::BUILD)) {
        buttons.push_back({"Build",
                           {HudIcon::HAMMER, ButtonKind::BUILD, zoo::tr("UI_HUD_BUILD")},
                           Trigger::CLICK,
                           [&screen] { screen.toggle_free_camera(false); }});
    }
    return buttons;
}

std::vector<RowButton> bulldozer_buttons(const HudFrame& frame) {
    std::vector<RowButton> buttons;
    if (!frame.shown(ScreenRegion::BULLDOZER_TOOLS_CONTAINER)) return buttons;
    InGameScreen& screen = frame.screen;
    // These buttons act on the press itself (Trigger::DOWN), unlike the contextual ones, which
    // wait for the click.
    for (const InGameScreen::BulldozerButton& bulldozer : InGameScreen::kBulldozerButtons) {
        const ButtonPicture look = bulldozer_look(bulldozer.tool);
        // At most one tool matches the pressed one, so the row behaves like a set of radio
        // buttons, provided the table holds no tool twice.
        const bool pressed = screen.pressed_bulldozer() == bulldozer.tool;
        buttons.push_back({bulldozer.name,
                           {look.icon, ButtonKind::DANGER, zoo::tr(look.caption_key), pressed},
                           Trigger::DOWN,
                           [&screen, tool = bulldozer.tool] { screen.on_bulldozer_tool_selected(tool); }});
    }
    return buttons;
}

float row_width(const HudFrame& frame, std::size_t buttons) {
    const float count = static_cast<float>(buttons);
    // Three buttons take three widths and two gaps. The lower limit of 0 keeps an empty row from
    // getting a negative gap.
    return count * frame.px(size::kToolWidth) + std::max(0.0f, count - 1.0f) * frame.px(size::GAP);
}

void draw_row(const HudFrame& frame, const std::vector<RowButton>& buttons, float centre_x, float top) {
    float x = centre_x - row_width(frame, buttons.size()) * 0.5f;
    for (const RowButton& button : buttons) {
        const ImRect place(x, top, x + frame.px(size::kToolWidth), top + frame.px(size::kToolHeight));
        // The action runs while the row is being drawn. That is sound because the row is the
        // caller's own list, which a change to the screen's state does not touch.
        if (named_button(frame, button.name, place, button.look, button.trigger).acted) button.act();
        x += frame.px(size::kToolWidth + size::GAP);
    }
}

float label_pill_width(const HudFrame& frame) {
    const float text = text_size(frame.px(theme::kBodySize), text_of_key(frame.screen.tool_label_key())).x;
    // The sum is the left margin, the icon, the space after it and the right margin: 14 + 26 + 8 +
    // 16 = 64. The first three must match draw_label_pill. It keeps only 12 free on the right, so
    // the text has 4 to spare and is not shortened by rounding.
    return std::max(frame.px(170.0f), text + frame.px(14.0f + 26.0f + 8.0f + 16.0f));
}

float area_pill_width(const HudFrame& frame) {
    // The text is centred in the pill, so the 28 leaves 14 on either side.
    return text_size(frame.px(theme::kBodySize), frame.screen.area_label()).x + frame.px(28.0f);
}

float label_row_width(const HudFrame& frame) {
    // Covers the two round buttons with a gap each. With the tool label shown, these are the gaps
    // on its two sides, and the area label then brings its own width and one more gap.
    float width = 2.0f * frame.px(size::kRoundButton + size::GAP);
    if (frame.shown(ScreenRegion::TOOL_LABEL_CONTAINER)) width += label_pill_width(frame);
    if (frame.shown(ScreenRegion::AREA_LABEL)) width += area_pill_width(frame) + frame.px(size::GAP);
    return width;
}

void draw_label_pill(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelInner, rect.GetHeight() * 0.5f);
    const std::string_view key = frame.screen.tool_label_key();
    const float icon = frame.px(26.0f);
    draw_icon(list, label_icon(key), {rect.Min.x + frame.px(14.0f) + icon * 0.5f, rect.GetCenter().y}, icon,
              color::kGold, color::kPanelInner);
    const float text_size_px = frame.px(theme::kBodySize);
    const float left = rect.Min.x + frame.px(14.0f) + icon + frame.px(8.0f);
    // Shortening matters only when the pill is narrower than its text needs, since the pill is
    // normally measured from this same text.
    const std::string text = fit_text(text_of_key(frame.screen.tool_label_key()), text_size_px,
                                      rect.Max.x - left - frame.px(12.0f));
    draw_text(list, {left, rect.GetCenter().y - text_size_px * 0.55f}, text_size_px, color::kText, text,
              frame.scale);
}

void draw_label_row(const HudFrame& frame, ImDrawList& list, float centre_x, float top) {
    InGameScreen& screen = frame.screen;
    const float round = frame.px(size::kRoundButton);
    const float gap = frame.px(size::GAP);
    // Starting half the total width left of the centre keeps the row centred as labels come and
    // go. From here `x` moves right past each part drawn, so a hidden label leaves no hole.
    float x = centre_x - label_row_width(frame) * 0.5f;
    const ImRect back(x, top, x + round, top + round);
    if (named_button(frame, "GoBackButton", back,
                     {.icon = HudIcon::BACK, .kind = ButtonKind::NEUTRAL, .round = true})
            .acted)
        screen.on_go_back();
    x += round + gap;
    if (frame.shown(ScreenRegion::TOOL_LABEL_CONTAINER)) {
        const ImRect label(x, top, x + label_pill_width(frame), top + round);
        frame.place("ToolLabel", label);
        draw_label_pill(frame, list, label);
        x = label.Max.x + gap;
    }
    if (frame.shown(ScreenRegion::AREA_LABEL)) {
        // The area pill is 6 lower at the top and 6 higher at the bottom than the round buttons,
        // so it looks slimmer but keeps their centre line.
        const ImRect area(x, top + frame.px(6.0f), x + area_pill_width(frame), top + round - frame.px(6.0f));
        frame.place(zoo::region_name(ScreenRegion::AREA_LABEL), area);
        list.AddRectFilled(area.Min, area.Max, color::kGold, area.GetHeight() * 0.5f);
        const float text = frame.px(theme::kBodySize);
        const ImVec2 extent = text_size(text, screen.area_label());
        list.AddText(ImGui::GetFont(), text,
                     {area.GetCenter().x - extent.x * 0.5f, area.GetCenter().y - extent.y * 0.5f},
                     color::kTextDark, screen.area_label().c_str());
        x = area.Max.x + gap;
    }
    const ImRect close(x, top, x + round, top + round);
    if (named_button(frame, "CloseToolButton", close,
                     {.icon = HudIcon::CLOSE, .kind = ButtonKind::DANGER, .round = true})
            .acted)
        screen.on_deselect_tool();
}

// A hidden area counts as height 0. The area's minimum height is unscaled and becomes pixels here,
// for measuring and drawing alike.
float cancel_area_height(const HudFrame& frame) {
    return frame.shown(ScreenRegion::CANCEL_AREA)
               ? frame.px(static_cast<float>(frame.screen.cancel_area().min_height()))
               : 0.0f;
}

// `pointer_inside` belongs to the caller and must live on between calls, because it is how a
// change is noticed.
void draw_cancel_area(const HudFrame& frame, ImDrawList& list, const ImRect& rect, bool& pointer_inside) {
    frame.place(zoo::region_name(ScreenRegion::CANCEL_AREA), rect);
    const engine::Color tint = frame.screen.cancel_area().tint();
    const ImU32 fill = IM_COL32(tint.r, tint.g, tint.b, tint.a);
    const float rounding = frame.px(12.0f);
    list.AddRectFilled(rect.Min, rect.Max, fill, rounding);
    list.AddRect(rect.Min, rect.Max, IM_COL32(255, 244, 222, 150), rounding, 0, frame.px(2.0f));
    // In a low area the icon shrinks to leave room for the text: a height of 100 at scale 1 gives
    // 40 instead of 44.
    const float icon = std::min(frame.px(44.0f), rect.GetHeight() * 0.4f);
    const float text = frame.px(theme::kHeadingSize);
    // Icon, a gap of 8 and the label are centred as one block.
    const float top = rect.GetCenter().y - (icon + frame.px(8.0f) + text) * 0.5f;
    draw_icon(list, HudIcon::CLOSE, {rect.GetCenter().x, top + icon * 0.5f}, icon, color::kText, fill);
    draw_text_centred(
        list, ImRect(rect.Min.x, top + icon + frame.px(8.0f), rect.Max.x, top + icon + frame.px(8.0f) + text),
        text, color::kText, zoo::tr(frame.screen.cancel_area().label_key()), frame.scale);

    // A drag that began on the map keeps the pointer from the interface: the area reads it itself.
    const bool inside = rect.Contains(frame.pointer);
    // The screen hears only of entering and leaving, not of every call with the pointer inside.
    // The flag is updated before the handler runs.
    if (inside != pointer_inside) {
        pointer_inside = inside;
        frame.screen.on_cancel_entered(inside);
    }
}

struct ConstructLayout {
    std::vector<RowButton> contextual;
    std::vector<RowButton> bulldozers;
    float width;
    float height;
};

ConstructLayout construct_layout(const HudFrame& frame) {
    // The two zeros are placeholders for width and height, which are filled in once the rows are
    // known.
    ConstructLayout layout{contextual_buttons(frame), bulldozer_buttons(frame), 0.0f, 0.0f};
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    float width = label_row_width(frame);
    float height = frame.px(size::kRoundButton);
    for (const auto* row : {&layout.contextual, &layout.bulldozers}) {
        // An empty row adds neither height nor gap. draw_construct_ui skips the same rows, and the
        // two tests must stay alike.
        if (row->empty()) continue;
        width = std::max(width, row_width(frame, row->size()));
        // Each part above the label row brings the gap beneath it. With one button row the height
        // is that row, one gap, the label row and the padding twice.
        height += frame.px(size::kToolHeight) + gap;
    }
    if (frame.shown(ScreenRegion::CANCEL_AREA)) {
        // The cancel area needs at least 340 units of width, even when the rows below it are
        // narrower.
        width = std::max(width, frame.px(340.0f));
        height += cancel_area_height(frame) + gap;
    }
    layout.width = width + 2.0f * pad;
    layout.height = height + 2.0f * pad;
    return layout;
}

}  // namespace

ImVec2 construct_ui_size(const HudFrame& frame) {
    const ConstructLayout layout = construct_layout(frame);
    return {layout.width, layout.height};
}

void draw_construct_ui(const HudFrame& frame, const ImRect& rect, bool& pointer_in_cancel_area) {
    // Rebuilt here instead of being passed from the size call, so buttons and states are current.
    // The rectangle should still come from construct_ui_size for the same state, or the rows will
    // not fit it.
    const ConstructLayout layout = construct_layout(frame);
    PanelWindow window(frame, zoo::region_name(ScreenRegion::CONSTRUCT_UI), rect);
    ImDrawList& list = window.list();
    draw_panel(list, rect, frame.scale);
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const float centre = rect.GetCenter().x;
    float top = rect.Min.y + pad;
    if (frame.shown(ScreenRegion::CANCEL_AREA)) {
        // The cancel area spans the full inner width, while the rows below are centred at their
        // own widths.
        const ImRect area(rect.Min.x + pad, top, rect.Max.x - pad, top + cancel_area_height(frame));
        draw_cancel_area(frame, list, area, pointer_in_cancel_area);
        top = area.Max.y + gap;
    }
    // The order has to be contextual first and bulldozers second, as `top` only moves down and
    // leaves the label row at the bottom.
    for (const auto* row : {&layout.contextual, &layout.bulldozers}) {
        if (row->empty()) continue;
        draw_row(frame, *row, centre, top);
        top += frame.px(size::kToolHeight) + gap;
    }
    // Drawn without a condition, so the back and close buttons are there whatever else is hidden.
    draw_label_row(frame, list, centre, top);
}

}  // namespace platform::hud
