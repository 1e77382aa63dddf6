#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animals/animal_sort.h"
#include "core/id_refs.h"
#include "engine/color.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/record_icons.h"
#include "ui/widget_rects.h"

namespace zoo {
class animal_resource;
}

namespace platform::animal_box {

// What one frame of an animal box's view works with: its scale, the icons and where its parts went.
struct BoxFrame {
    zoo::WidgetRects& rects;
    RecordIcons& icons;
    float scale;

    float px(float reference) const { return reference * scale; }
    void place(std::string_view name, const ImRect& rect) const;
};

// What a row shows of an animal or a stored record.
struct RowFacts {
    const zoo::animal_resource* species;
    std::string name;
    int months_of_life;
    zoo::IdRefs::ANIMAL_GENDERS gender;
    zoo::IdRefs::ANIMAL_SOURCES source;
    std::string extra;  // a score or a status, under the age
};

// A row's button at its right end, from right to left.
struct RowButton {
    std::string id;
    HudIcon icon;
    theme::ButtonKind kind;
    bool disabled = false;
};

inline constexpr float kRowHeight = 64.0f;
inline constexpr ImU32 kFemaleInk = IM_COL32(214, 84, 132, 255);
inline constexpr ImU32 kMaleInk = IM_COL32(64, 132, 214, 255);

// The sort buttons of an animal list: name, caption key and order.
struct SortButton {
    const char* name;
    const char* caption;
    zoo::ANIMAL_SORTS sort;
};
inline constexpr SortButton kSortButtons[] = {{"SortAge", "UI_SORT_AGE", zoo::ANIMAL_SORTS::AGE},
                                              {"SortGender", "UI_SORT_GENDER", zoo::ANIMAL_SORTS::GENDER},
                                              {"SortOrigin", "UI_SORT_ORIGIN", zoo::ANIMAL_SORTS::ORIGIN}};

// The box's panel, the screen's width in portrait and a centred column in landscape.
ImRect panel_rect(const BoxFrame& frame, ImVec2 display);
// The title and `CloseMenu` along the panel's top; true when the close button was pressed. The rest of
// the panel below it.
bool draw_header(const BoxFrame& frame, ImDrawList& list, const ImRect& inner, std::string_view title,
                 std::string_view close_name, ImRect& body);
// The species' icon in a square, a paw where it has none.
void draw_species_icon(const BoxFrame& frame, ImDrawList& list, const zoo::animal_resource* species,
                       ImVec2 centre, float side);
// An animal's row across `rect`; the index of the button pressed, if one was.
std::optional<std::size_t> draw_animal_row(const BoxFrame& frame, ImDrawList& list, const ImRect& rect,
                                           const RowFacts& facts, const std::vector<RowButton>& buttons);
// A scrolling list in `rect`, scrolled by a finger's drag: where its content starts and how wide it is.
struct ListArea {
    ImVec2 origin;
    float width;
};
ListArea begin_list(const BoxFrame& frame, ImDrawList& list, std::string_view name, const ImRect& rect,
                    bool& dragging);
// Ends the list whose content is `height` tall.
void end_list(const ListArea& area, float height);
// A captioned button of the box; true when it was pressed.
bool caption_button(const BoxFrame& frame, std::string_view name, const ImRect& rect,
                    std::string_view caption, theme::ButtonKind kind, HudIcon icon, bool toggled = false);
// `colour` as ImGui draws it.
ImU32 im_color(engine::Color colour);

// The source text: "UI_ANIMAL_SOURCE_" and the source's number, translated.
std::string source_text(zoo::IdRefs::ANIMAL_SOURCES source);

}  // namespace platform::animal_box
