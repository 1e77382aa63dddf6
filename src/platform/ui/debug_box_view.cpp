/*
 * Rebuilds the debug box every frame from the state in zoo::DebugBox and hands presses straight
 * back to it. draw() clears the registered widget rectangles, lays out the header, the tab row and
 * the area below, and then calls the function for the shown tab, which registers its own widgets
 * as it draws. The tabs made of buttons share one scrolling grid: it takes a list of GridButton
 * records and reports a press by its index in that list, so the callbacks rely on the order in
 * which the list was filled.
 */
#include "platform/ui/debug_box_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/records/animal_resource.h"
#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "services/display_manager.h"

namespace platform {

namespace {

using theme::ButtonKind;
using zoo::DEBUG_TABS;
namespace color = theme::color;

// Reference sizes, multiplied by the UI scale.
namespace size {
constexpr float MARGIN = 12.0f;  // between the panel and the screen's edges
constexpr float kLandscapeWidth = 960.0f;
constexpr float kTwoColumnsWidth = 700.0f;  // a tab's area at least this wide shows two columns
constexpr float kHint = 30.0f;
constexpr float kListPad = 8.0f;
constexpr float kRow = 54.0f;
constexpr float kRowGap = 8.0f;
constexpr float kFps = 40.0f;
constexpr float ROUNDING = 12.0f;
}  // namespace size

// A button of a tab's grid.
struct GridButton {
    // Only a view: the text must outlive the grid, so a temporary string must not be put here,
    // whereas the caption is owned.
    std::string_view name;
    std::string caption;
    HudIcon icon;
    ButtonKind kind;
    bool disabled = false;
    bool holds = false;  // acts while held, not on a tap
};

// What a press in the grid did: a tap, or the start or end of a hold.
enum class GridPress { TAP, HOLD, LET_GO };

// A control without an entry in the table gets the gear, so a new control can be drawn before it
// has an icon of its own.
HudIcon icon_of(std::string_view control) {
    struct Icon {
        std::string_view control;
        HudIcon icon;
    };
    static constexpr Icon kIcons[] = {
        {"DebugRefreshStore", HudIcon::CART},
        {"DebugUnlockAnimals", HudIcon::PAW},
        {"DebugLockAnimals", HudIcon::PAW},
        {"DebugSpawnPeep", HudIcon::PERSON},
        {"DebugRemovePeeps", HudIcon::PERSON},
        {"DebugAddMoney", HudIcon::COIN},
        {"DebugSpeedTime", HudIcon::CHEVRON_RIGHT},
        {"DebugToggleDay", HudIcon::LAMP},
        {"DebugPassMonth", HudIcon::CALENDAR},
        {"DebugUnlockConstruction", HudIcon::HAMMER},
        {"DebugProductUnlock", HudIcon::CART},
        {"DebugCompleteQuest", HudIcon::CHECK},
        {"DebugSkipTutorial", HudIcon::BOOK},
        {"DebugAdvanceZooLevel", HudIcon::EXCLAMATION},
        {"DebugExpeditionTicket", HudIcon::GLOBE},
        {"DebugExpeditionUnlock", HudIcon::GLOBE},
        {"DebugButton", HudIcon::EYE},
        {"ExportSavesButton", HudIcon::CRATE},
        {"ImportSavesButton", HudIcon::CRATE},
        {"SaveImageButton", HudIcon::TREE},
    };
    const auto found = std::ranges::find(kIcons, control, &Icon::control);
    return found == std::end(kIcons) ? HudIcon::GEAR : found->icon;
}

// The controls of a tab as grid buttons.
std::vector<GridButton> control_buttons(const zoo::DebugBox& box, DEBUG_TABS tab) {
    std::vector<GridButton> buttons;
    for (const zoo::DebugControl& control : zoo::DebugBox::controls()) {
        if (control.tab != tab) continue;
        // A control without a press function is still shown, but disabled. One with a release
        // function becomes a hold button, which reports the start and the end of the touch instead
        // of a tap.
        buttons.push_back({.name = control.name,
                           .caption = box.caption_of(control),
                           .icon = icon_of(control.name),
                           .kind = ButtonKind::INFO,
                           .disabled = control.press == nullptr,
                           .holds = control.release != nullptr});
    }
    return buttons;
}

// The height is always the display's less a margin at top and bottom; only the width depends on
// the orientation. In landscape at scale 1, a display 1280 wide leaves room for 1256, so the panel
// is 960 wide and starts at 160.
ImRect panel_rect(const PopupFrame& frame) {
    const float margin = frame.px(size::MARGIN);
    const ImVec2 room{frame.display.x - 2.0f * margin, frame.display.y - 2.0f * margin};
    const bool portrait =
        zoo::display_manager().current_orientation() == zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    const float width = portrait ? room.x : std::min(room.x, frame.px(size::kLandscapeWidth));
    const ImVec2 origin{(frame.display.x - width) * 0.5f, margin};
    return {origin, {origin.x + width, origin.y + room.y}};
}

// A caption line at the top of `area`; the area below it.
ImRect draw_hint(const PopupFrame& frame, ImDrawList& list, const ImRect& area, std::string_view hint) {
    const float caption = frame.px(theme::kCaptionSize);
    hud::draw_text(list, area.Min, caption, color::kTextDim, hud::fit_text(hint, caption, area.GetWidth()),
                   frame.scale);
    // The strip taken off the top is a fixed height, whatever the hint says, so what follows
    // doesn't move with the text.
    return {area.Min.x, area.Min.y + frame.px(size::kHint), area.Max.x, area.Max.y};
}

// The buttons in rows of one or two columns inside `rect`, scrolled by a finger's drag; a touch that
// scrolled taps nothing. Buttons wholly in view are registered under their names. `on_press` hears
// of each button's tap, or the start and end of its hold.
template <typename OnPress>
void draw_button_grid(const PopupFrame& frame, ImDrawList& list, std::string_view name, const ImRect& rect,
                      const std::vector<GridButton>& buttons, bool& dragging, OnPress on_press) {
    frame.place(name, rect);
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelInner, frame.px(size::ROUNDING));
    const float pad = frame.px(size::kListPad);
    const ImRect inside(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad);
    ImGui::SetCursorScreenPos(inside.Min);
    // ImGui keeps the scroll position per child ID, so lists with different names scroll
    // independently. The ACTIONS and SAVE tabs both pass "ControlList" and therefore share one
    // position.
    const std::string child = "##" + std::string(name);
    ImGui::BeginChild(child.c_str(), inside.GetSize(), false, ImGuiWindowFlags_NoNav);
    // A drag lasts over many frames, so `dragging` has to be kept by the caller between them.
    hud::drag_scroll(dragging);

    const float gap = frame.px(size::kRowGap);
    const float row = frame.px(size::kRow);
    const float room = ImGui::GetContentRegionAvail().x;  // less the scroll bar when it shows
    // Judged by the outer rectangle and not by `room`, so that the scroll bar's coming and going
    // can't switch the number of columns.
    const int columns = rect.GetWidth() >= frame.px(size::kTwoColumnsWidth) ? 2 : 1;
    // With a room of 800 and a gap of 8, two columns are 396 wide each.
    const float width = (room - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const ImVec2 origin = ImGui::GetCursorScreenPos();  // moves with the scroll
    const ImVec2 corner = ImGui::GetWindowPos();
    const ImRect view(corner, {corner.x + ImGui::GetWindowWidth(), corner.y + ImGui::GetWindowHeight()});
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const GridButton& button = buttons[i];
        const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
        const auto line = static_cast<float>(i / static_cast<std::size_t>(columns));
        const ImVec2 top_left{origin.x + column * (width + gap), origin.y + line * (row + gap)};
        const ImRect place(top_left, {top_left.x + width, top_left.y + row});
        if (view.Contains(place)) frame.place(button.name, place);
        const hud::ButtonLook look{.icon = button.icon,
                                   .kind = button.kind,
                                   .caption = button.caption,
                                   .caption_beside = true,
                                   .disabled = button.disabled};
        const hud::ButtonInput input =
            hud::button(button.name, place, look, hud::Trigger::CLICK, frame.scale);
        // Hold buttons are not tested for a drag: the end of a hold must get through even when the
        // finger has wandered, or the control would stay held.
        if (button.holds) {
            if (input.activated) on_press(i, GridPress::HOLD);
            if (input.deactivated) on_press(i, GridPress::LET_GO);
        } else if (input.acted && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left)) {
            // The threshold test looks at the farthest distance moved since the press, not at
            // whether the button is still down, so it also holds on the frame of the release.
            on_press(i, GridPress::TAP);
        }
    }
    // Rounded up, so a half-filled last line counts: five buttons in two columns make three lines,
    // which at scale 1 are 3 * 54 + 2 * 8 = 178 high.
    const auto lines = static_cast<float>((buttons.size() + static_cast<std::size_t>(columns) - 1) /
                                          static_cast<std::size_t>(columns));
    // The buttons were placed at absolute positions, so one Dummy over the whole grid gives the
    // child its full height to scroll through. The max() keeps an empty grid at height 0 instead
    // of minus one gap.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy({room, lines * row + std::max(lines - 1.0f, 0.0f) * gap});
    ImGui::EndChild();
}

// A tab's controls in a grid; a tap presses the control, a hold holds it.
void draw_controls(const PopupFrame& frame, ImDrawList& list, zoo::DebugBox& box, const ImRect& rect,
                   DEBUG_TABS tab, bool& dragging) {
    const std::vector<GridButton> buttons = control_buttons(box, tab);
    draw_button_grid(frame, list, "ControlList", rect, buttons, dragging,
                     [&](std::size_t i, GridPress press) {
                         // TAP and HOLD both press the control; LET_GO comes only from controls
                         // that have a release function.
                         if (press == GridPress::LET_GO) {
                             box.release(buttons[i].name);
                         } else {
                             box.press(buttons[i].name);
                         }
                     });
}

// The shop and unlock controls, then the species buttons, in one list.
void draw_animals_tab(const PopupFrame& frame, ImDrawList& list, zoo::DebugBox& box, const ImRect& area,
                      bool& dragging) {
    const ImRect rest = draw_hint(frame, list, area, zoo::tr("UI_DEBUG_ANIMALS"));
    std::vector<GridButton> buttons = control_buttons(box, DEBUG_TABS::ANIMALS);
    // Marks where the species begin in the joint list: with three controls in front, button 4 is
    // species 1.
    const std::size_t first_species = buttons.size();
    for (const zoo::DebugBox::SpeciesButton& species : box.animal_list())
        buttons.push_back({.name = species.species->path,
                           .caption = species.label,
                           .icon = HudIcon::PAW,
                           .kind = ButtonKind::ANIMALS});
    draw_button_grid(frame, list, "AnimalList", rest, buttons, dragging, [&](std::size_t i, GridPress) {
        if (i < first_species) {
            box.press(buttons[i].name);
        } else {
            // The species list is read again here, so it must still have the order in which the
            // buttons were made. Species buttons leave `holds` false and so arrive only as taps.
            box.on_species_pressed(*box.animal_list()[i - first_species].species);
        }
    });
}

// The frame rate, the debug button and what debug mode does.
void draw_monitors_tab(const PopupFrame& frame, ImDrawList& list, zoo::DebugBox& box, const ImRect& area) {
    const float fps_size = frame.px(size::kFps);
    // Adding a half rounds to the nearest whole number: 59.6 shows as 60, where the cast alone
    // would give 59.
    const std::string fps = "FPS: " + std::to_string(static_cast<int>(ImGui::GetIO().Framerate + 0.5f));
    hud::draw_text(list, area.Min, fps_size, color::kText, fps, frame.scale);
    frame.place("FpsLabel",
                ImRect(area.Min, {area.Min.x + hud::text_size(fps_size, fps).x, area.Min.y + fps_size}));

    // The rows begin 1.4 text heights down, which leaves 0.4 of a height as space under the frame
    // rate.
    RowCursor rows(frame, list, {area.Min.x, area.Min.y + fps_size * 1.4f, area.Max.x, area.Max.y});
    if (rows.button(zoo::DebugBox::kDebugButton, icon_of(zoo::DebugBox::kDebugButton),
                    box.debug_button_text()))
        box.on_debug_pressed();
    const ImRect hint = rows.take(frame.px(size::kHint));
    // The remaining area that draw_hint() returns is not needed, as nothing comes below this hint.
    draw_hint(frame, list, hint, zoo::tr("UI_DEBUG_MODE_HINT"));
}

// The inert sliders, each beside the parameter it was made for.
void draw_shader_tab(const PopupFrame& frame, ImDrawList& list, const ImRect& area) {
    // The hint is drawn while the cursor is being made, and the rows get the area it leaves.
    RowCursor rows(frame, list, draw_hint(frame, list, area, zoo::tr("UI_DEBUG_SHADER_HINT")));
    for (const zoo::ShaderSlider& slider : zoo::kShaderSliders)
        rows.label_value(slider.name, slider.name, slider.parameter, color::kTextDim);
}

}  // namespace

void DebugBoxView::draw(zoo::DebugBox& box, float scale) {
    // Without this, widgets that are no longer drawn, such as those of a tab just left or a button
    // scrolled out of view, would keep their old rectangles.
    box.widget_rects().clear();
    const PopupFrame frame{box.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const ImRect panel = panel_rect(frame);

    if (ImDrawList* drawn = hud::begin_screen_panel("##DebugMenu", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("DebugMenu", panel);
        const TabbedRegions regions = tabbed_regions(frame, panel);
        if (draw_popup_header(frame, list, regions.header, zoo::tr("UI_DEBUG_TITLE"), HudIcon::GEAR,
                              "CloseMenu"))
            box.on_close_pressed();

        std::vector<TabButton> tabs;
        for (const zoo::DebugTab& tab : zoo::DebugBox::tabs())
            tabs.push_back({tab.button, zoo::tr(tab.caption), tab.tab == box.shown_tab()});
        // The index is negative when no tab was pressed. `tabs` is filled in the order of
        // DebugBox::tabs(), so the index serves for both lists.
        const int pressed = draw_tab_row(frame, regions.tabs, tabs);
        // Done before the shown tab is read again below, so the area can already follow the press
        // in this frame, while the tab row was drawn with the previous choice.
        if (pressed >= 0) box.show_tab(zoo::DebugBox::tabs()[static_cast<std::size_t>(pressed)].tab);

        // Each tab that can be shown needs an entry in DebugBox::tabs(), because the result of the
        // search is dereferenced directly.
        frame.place(std::ranges::find(zoo::DebugBox::tabs(), box.shown_tab(), &zoo::DebugTab::tab)->container,
                    regions.area);
        // There is no default case: a new DEBUG_TABS value leaves the area empty until it gets a
        // case here.
        switch (box.shown_tab()) {
            case DEBUG_TABS::ANIMALS:
                draw_animals_tab(frame, list, box, regions.area, dragging_list_);
                break;
            case DEBUG_TABS::MONITORS:
                draw_monitors_tab(frame, list, box, regions.area);
                break;
            case DEBUG_TABS::SHADER:
                draw_shader_tab(frame, list, regions.area);
                break;
            case DEBUG_TABS::ACTIONS:
            case DEBUG_TABS::SAVE:
                draw_controls(frame, list, box, regions.area, box.shown_tab(), dragging_list_);
                break;
        }
    }
    // Stands outside the condition, so the window is also ended when begin_screen_panel() returned
    // null and nothing was drawn.
    ImGui::End();
}

}  // namespace platform
