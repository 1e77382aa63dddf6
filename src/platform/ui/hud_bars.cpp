/*
 * Draws the build-mode button with its wrapping grid of tools, and the management button with the
 * animal-mode button beside it. Each pair has a size function that says how much room it needs and
 * a draw function that fills such a rectangle. Measuring and drawing share the same grid
 * arithmetic, so the columns chosen first come out again later. Presses go straight to the in-game
 * screen, except on the construction-menu buttons, which feed touch events to their tap-only
 * buttons.
 */
#include <algorithm>
#include <vector>

#include "core/engine_services.h"
#include "platform/ui/hud_frame.h"

namespace platform::hud {

namespace {

using theme::ButtonKind;
using zoo::InGameScreen;
using zoo::ScreenRegion;
using zoo::IdRefs::CONSTRUCTION_MENUS;

constexpr std::size_t kBarButtons = InGameScreen::kConstructionMenuButtons.size() + 1;  // and the bulldozers

ButtonPicture menu_look(CONSTRUCTION_MENUS menu) {
    // The switch has no default, so a compiler that checks enum switches can point out a menu
    // without a picture. A value outside the cases gets the hammer and an empty caption key.
    switch (menu) {
        case CONSTRUCTION_MENUS::ENCLOSURE:
            return {HudIcon::FENCE, "UI_HUD_ENCLOSURES"};
        case CONSTRUCTION_MENUS::PATH:
            return {HudIcon::PATH, "UI_HUD_PATHS"};
        case CONSTRUCTION_MENUS::BUILDING:
            return {HudIcon::BUILDING, "UI_HUD_BUILDINGS"};
        case CONSTRUCTION_MENUS::SCENERY:
            return {HudIcon::TREE, "UI_HUD_SCENERY"};
        case CONSTRUCTION_MENUS::TERRAIN:
            return {HudIcon::TERRAIN, "UI_HUD_TERRAIN"};
        case CONSTRUCTION_MENUS::LAKE:
            return {HudIcon::LAKE, "UI_HUD_LAKES"};
    }
    return {HudIcon::HAMMER, ""};
}

struct Grid {
    int columns;
    int rows;
};

Grid bar_grid(const HudFrame& frame, float available_width) {
    const float step = frame.px(size::kToolWidth + size::GAP);
    // A row of n buttons has only n - 1 gaps. Adding one gap to the room makes n buttons take
    // exactly n steps, so a plain division gives the columns.
    const float room = available_width - 2.0f * frame.px(size::PAD) + frame.px(size::GAP);
    // A room of exactly n steps (the bar's own width) holds n columns, whatever the rounding.
    const int columns = std::clamp(static_cast<int>(room / step + 0.01f), 1, static_cast<int>(kBarButtons));
    // Rounds up, so that a part-filled last row counts: 7 buttons in 3 columns give (7 + 2) / 3 =
    // 3 rows. The clamp above keeps `columns` at 1 or more, which rules out a division by zero.
    return {columns, (static_cast<int>(kBarButtons) + columns - 1) / columns};
}

ImVec2 grid_size(const HudFrame& frame, Grid grid) {
    // The same sum serves both directions: the items, the gaps between them and the padding on
    // both sides. tool_cell has to place its cells by the same sizes.
    const auto span = [&](int count, float item) {
        return static_cast<float>(count) * frame.px(item) +
               static_cast<float>(count - 1) * frame.px(size::GAP) + 2.0f * frame.px(size::PAD);
    };
    return {span(grid.columns, size::kToolWidth), span(grid.rows, size::kToolHeight)};
}

// Fills row by row from the top left. With 3 columns, index 4 lands in column 1 of row 1, both
// counted from 0.
ImRect tool_cell(const HudFrame& frame, ImVec2 origin, std::size_t index, int columns) {
    const float x =
        origin.x + frame.px(size::PAD) +
        static_cast<float>(static_cast<int>(index) % columns) * frame.px(size::kToolWidth + size::GAP);
    const float y =
        origin.y + frame.px(size::PAD) +
        static_cast<float>(static_cast<int>(index) / columns) * frame.px(size::kToolHeight + size::GAP);
    return ImRect(x, y, x + frame.px(size::kToolWidth), y + frame.px(size::kToolHeight));
}

// A construction-menu button reports only taps: its presses reach its tap-only button as touches.
void feed_tap_only_button(zoo::TapOnlyButton& tap, const ButtonInput& input) {
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    const engine::Vec2 position{pointer.x, pointer.y};
    // On the call where the button becomes active only the press is sent, and drags follow while
    // it is held.
    if (input.activated) {
        tap.handle(engine::TouchPress{0, position});
    } else if (input.held) {
        tap.handle(engine::TouchDrag{0, position});
    }
    // Kept apart from the chain above, so a release is still passed on when it falls in the same
    // call as the press, and always after it.
    if (input.deactivated) tap.handle(engine::TouchRelease{0, position});
}

void draw_tool_bar(const HudFrame& frame, const ImRect& rect, Grid grid) {
    PanelWindow window(frame, ScreenRegion::MAIN_TOOL_CONTAINER, rect, {rect.Min.x, rect.GetCenter().y});
    draw_panel(window.list(), rect, frame.scale);
    const auto& menus = InGameScreen::kConstructionMenuButtons;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const ButtonPicture look = menu_look(menus[i].menu);
        const ButtonLook button_look{
            .icon = look.icon, .kind = ButtonKind::BUILD, .caption = zoo::tr(look.caption_key)};
        // The `acted` result is left unused here: the tap-only button decides from the fed events
        // whether this was a tap.
        const ButtonInput input =
            named_button(frame, menus[i].name, tool_cell(frame, rect.Min, i, grid.columns), button_look);
        feed_tap_only_button(frame.screen.construction_menu_button(i), input);
    }
    const ButtonLook bulldozer{
        .icon = HudIcon::BULLDOZER, .kind = ButtonKind::DANGER, .caption = zoo::tr("UI_HUD_BULLDOZE")};
    // The bulldozer button takes the cell after the last menu, which is why kBarButtons counts one
    // more than the menus.
    if (named_button(frame, "BulldozerMenuButton", tool_cell(frame, rect.Min, menus.size(), grid.columns),
                     bulldozer)
            .acted)
        frame.screen.on_bulldozer_tool();
}

// The room left for the grid beside the build button and the gap after it. Measuring and drawing
// both subtract it here.
float bar_room(const HudFrame& frame, float available_width) {
    return available_width - frame.px(size::kBigButton + size::GAP);
}

}  // namespace

ImVec2 main_margin_size(const HudFrame& frame, float available_width) {
    const float big = frame.px(size::kBigButton);
    if (!frame.shown(ScreenRegion::MAIN_TOOL_CONTAINER)) return {big, big};
    const ImVec2 bar = grid_size(frame, bar_grid(frame, bar_room(frame, available_width)));
    return {big + frame.px(size::GAP) + bar.x, std::max(big, bar.y)};
}

void draw_main_margin(const HudFrame& frame, const ImRect& rect) {
    const float big = frame.px(size::kBigButton);
    // The build button stands at the bottom left of the margin. The bar shares its bottom edge, so
    // extra rows grow upwards.
    const ImRect build(rect.Min.x, rect.Max.y - big, rect.Min.x + big, rect.Max.y);
    {
        // The inner scope ends this window before the tool bar opens its own.
        PanelWindow window(frame, zoo::region_name(ScreenRegion::MAIN_MARGIN), build);
        const bool pressed = frame.screen.is_build_mode_button_pressed();
        const ButtonLook look{HudIcon::HAMMER, ButtonKind::ACTION, zoo::tr("UI_HUD_BUILD"), pressed, true};
        if (named_button(frame, "BuildModeButton", build, look).acted)
            frame.screen.on_build_mode_button_toggled(!pressed);
    }
    if (!frame.shown(ScreenRegion::MAIN_TOOL_CONTAINER)) return;
    // `rect` is as wide as main_margin_size asked for, so the room is now exactly the bar's width
    // and gives the same columns again.
    const Grid grid = bar_grid(frame, bar_room(frame, rect.GetWidth()));
    const ImVec2 bar = grid_size(frame, grid);
    const float left = build.Max.x + frame.px(size::GAP);
    draw_tool_bar(frame, ImRect(left, rect.Max.y - bar.y, left + bar.x, rect.Max.y), grid);
}

ImVec2 bottom_margin_size(const HudFrame& frame) {
    float width = frame.px(size::kToolWidth);
    // Must add the same gap and button width that draw_bottom_margin uses, or the animal button
    // would not fit its margin.
    if (frame.shown(ScreenRegion::ANIMAL_MODE_BUTTON_CONTAINER))
        width += frame.px(size::GAP) +
                 beside_button_width(zoo::tr("UI_HUD_ANIMALS"), frame.px(size::kBigButton), frame.scale);
    return {width, frame.px(size::kBigButton)};
}

void draw_bottom_margin(const HudFrame& frame, const ImRect& rect) {
    frame.place(zoo::region_name(ScreenRegion::BOTTOM_MARGIN), rect);
    const ImRect management(rect.Min.x, rect.Min.y, rect.Min.x + frame.px(size::kToolWidth), rect.Max.y);
    {
        PanelWindow window(frame, "BottomPanel", management);
        const ButtonLook look{HudIcon::CLIPBOARD, ButtonKind::INFO, zoo::tr("UI_HUD_MANAGE")};
        if (named_button(frame, "BottomPanelButton", management, look).acted)
            frame.screen.on_box_button_pressed(box_of("BottomPanelButton"));
    }
    if (!frame.shown(ScreenRegion::ANIMAL_MODE_BUTTON_CONTAINER)) return;
    const float left = management.Max.x + frame.px(size::GAP);
    const std::string caption = zoo::tr("UI_HUD_ANIMALS");
    // An expanding button takes all the width left in `rect`; otherwise it is only as wide as its
    // icon and caption need.
    const float width = frame.screen.animal_mode_button_expands()
                            ? rect.Max.x - left
                            : beside_button_width(caption, rect.GetHeight(), frame.scale);
    const ImRect animals(left, rect.Min.y, left + width, rect.Max.y);
    PanelWindow window(frame, zoo::region_name(ScreenRegion::ANIMAL_MODE_BUTTON_CONTAINER), animals);
    const ButtonLook look{
        .icon = HudIcon::PAW, .kind = ButtonKind::ANIMALS, .caption = caption, .caption_beside = true};
    if (named_button(frame, "AnimalModeButton", animals, look).acted) frame.screen.toggle_animal_mode();
}

}  // namespace platform::hud
