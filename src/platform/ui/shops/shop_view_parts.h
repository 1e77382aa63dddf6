#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/popup_frame.h"
#include "platform/ui/record_icons.h"

namespace zoo {
class product_resource;
}

namespace platform::shop_view {

// The product's picture in a square, a cart where it has none.
void draw_product_picture(RecordIcons& icons, ImDrawList& list, const zoo::product_resource& product,
                          ImVec2 centre, float side);
// One gold star per level, left to right from `left` along its middle line; the width they take.
float draw_level_stars(ImDrawList& list, ImVec2 left, float radius, int level);
// The green of a gain or the red of a loss.
ImU32 gain_color(bool positive);

// A panel over the open screen, centred, `reference` in reference pixels but never wider or taller than
// the display allows.
ImRect overlay_panel_rect(const PopupFrame& frame, ImVec2 reference);

// Begins the window of a small screen over the open one, with an opaque panel at `panel`; as
// hud::begin_screen_panel, ImGui::End() closes it in either case.
ImDrawList* begin_overlay(const char* name, const ImRect& panel, float scale);

// A label on the left of `rect` and its value on the right, in `value_color`; `name` places the value.
void label_value(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view name,
                 std::string_view label, std::string_view value, ImU32 value_color);

// A table of money figures: a header row of captions, then rows of a label and one text per column.
struct FigureRow {
    std::string label;
    std::vector<std::string> values;
    std::vector<ImU32> colors;  // one per value
};
// The table in `rect` from its top; the height it took.
float draw_figure_table(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view name,
                        const std::vector<std::string>& captions, const std::vector<FigureRow>& rows);

// A money figure's colour: red below 0, cream otherwise.
ImU32 money_color(double value);

}  // namespace platform::shop_view
