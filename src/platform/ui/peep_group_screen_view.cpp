/*
 * Draws one frame of the group popup and hands presses to the screen object as they are found.
 * PeepGroupScreenView::draw clears the recorded widget rectangles, opens the panel and divides its
 * content area from the bottom up: the debug panel if visible, the go-to button, then the tab in
 * what is left. The info tab fills columns through RowCursor, while the other three tabs draw into
 * a list and report the height they used to end_list. The helpers share one GroupFrame and record
 * rectangles by name as they draw.
 */
#include "platform/ui/peep_group_screen_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/color_refs.h"
#include "core/content/records/animal_resource.h"
#include "core/content/records/product_resource.h"
#include "core/engine_services.h"
#include "platform/ui/animal_box_parts.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/review_row_view.h"

namespace platform {

namespace {

using TABS = zoo::PeepGroupScreen::TABS;
using Screen = zoo::PeepGroupScreen;
namespace color = theme::color;

namespace size {
// Has to equal the gap that RowCursor::take works with, because debug_height adds half of it after
// each line to predict where the rows end.
constexpr float GAP = 10.0f;
constexpr float kIconRow = 44.0f;
// RowCursor::button takes a row of this height by itself; the number here only reserves the room.
// If the two differed, the go-to button would run into the debug panel or leave a hole above it.
constexpr float kButton = 54.0f;
constexpr float kDebugLine = 20.0f;
constexpr float kLevelStar = 26.0f;
constexpr float kFavoriteName = 160.0f;
}  // namespace size

// What the tabs draw with.
struct GroupFrame {
    // Held by reference, so the PopupFrame must outlive this struct. In PeepGroupScreenView::draw
    // both are locals and the popup is made first.
    const PopupFrame& popup;
    animal_box::BoxFrame box;
    ScorePictureTextures& pictures;
};

// A need of 25 asks for the colour at 0.25. The value is not clamped here; RowCursor::bar limits
// only the length of the bar.
ImU32 need_color(double need) {
    return im_color(zoo::color_refs().get_progress_bar_color_red_green(need / 100.0).tint);
}

// A label on the left, and at the right a picture `width` wide and as tall as the row, drawn by `draw`
// from its top-left corner.
void picture_row(const GroupFrame& frame, ImDrawList& list, RowCursor& rows, std::string_view name,
                 std::string_view label, float width,
                 const std::function<void(ImVec2 origin, float side)>& draw) {
    const ImRect row = rows.take(frame.popup.px(size::kIconRow));
    const float body = frame.popup.px(theme::kBodySize);
    hud::draw_text(list, {row.Min.x, row.GetCenter().y - body * 0.55f}, body, color::kTextDim,
                   hud::fit_text(label, body, row.GetWidth() * 0.5f), frame.popup.scale);
    // The picture is pushed against the right edge: in a row from 0 to 300, a width of 78 starts
    // it at 222. The label is cut at half the row, so a picture wider than the other half could
    // run into it.
    const ImVec2 origin{row.Max.x - width, row.Min.y};
    draw(origin, row.GetHeight());
    // Only the picture is recorded under the name, without the label.
    frame.popup.place(name, ImRect(origin, row.Max));
}

// Collects the rows as functions and runs them afterwards, because the number of columns decides
// which cursor each row is drawn with.
void draw_info(const GroupFrame& frame, ImDrawList& list, const Screen& screen, const ImRect& area) {
    // The returned function keeps copies of its arguments. It runs after this lambda has returned,
    // when references to the parameters would dangle. The name is copied as a view, so it must
    // point at lasting text such as a literal.
    const auto value = [&](std::string_view name, const char* label, std::string value) {
        return [=](RowCursor& rows) { rows.label_value(name, zoo::tr(label), value); };
    };
    const auto bar = [&](std::string_view name, const char* label, double need) {
        return [=](RowCursor& rows) {
            rows.bar(name, zoo::tr(label), static_cast<float>(need / 100.0), need_color(need));
        };
    };
    // The order here is the reading order: down the first column, then down the next.
    const std::vector<std::function<void(RowCursor&)>> items = {
        value("MemberCount", "UI_PEEPGROUP_MEMBERS", std::to_string(screen.member_count())),
        bar("HungerBar", "UI_PEEPGROUP_HUNGER", screen.hunger()),
        bar("ToiletBar", "UI_PEEPGROUP_TOILET", screen.toilet()),
        bar("RestBar", "UI_PEEPGROUP_REST", screen.rest()),
        value("SpeciesSeen", "UI_PEEPGROUP_SPECIES_SEEN", std::to_string(screen.species_seen_count())),
        value("DestinationsLeft", "UI_PEEPGROUP_DESTINATIONS_LEFT",
              std::to_string(screen.destinations_left())),
        [&](RowCursor& rows) {
            // A group may have no favourite. The row is still drawn then, with an empty name and a
            // width of just the gap and the icon, and the null species is passed on to
            // draw_species_icon.
            const zoo::animal_resource* species = screen.favorite_species();
            const float body = frame.popup.px(theme::kBodySize);
            const std::string name =
                species ? hud::fit_text(zoo::tr(species->tr_name), body, frame.popup.px(size::kFavoriteName))
                        : std::string();
            const float side = frame.popup.px(size::kIconRow);
            const float gap = frame.popup.px(size::GAP);
            const float name_width = hud::text_size(body, name).x;
            // The width adds up the name as cut, the gap and the icon square, so the icon ends at
            // the row's right edge. Capturing locals by reference works because picture_row calls
            // the function before it returns.
            picture_row(frame, list, rows, "FavoriteAnimal", zoo::tr("UI_PEEPGROUP_FAVORITE_ANIMAL"),
                        name_width + gap + side, [&](ImVec2 origin, float) {
                            hud::draw_text(list, {origin.x, origin.y + (side - body) * 0.45f}, body,
                                           color::kText, name, frame.popup.scale);
                            animal_box::draw_species_icon(
                                frame.box, list, species,
                                {origin.x + name_width + gap + side * 0.5f, origin.y + side * 0.5f}, side);
                        });
        },
        value("MoneySpent", "UI_PEEPGROUP_MONEY_SPENT", screen.money_spent_text()),
        [&](RowCursor& rows) {
            const float star = frame.popup.px(size::kLevelStar);
            // Limited to the slots of a StarRow: a larger count would make fill_n write past the
            // end, and a negative one would give the picture a negative width.
            const int count =
                std::clamp(screen.product_level_stars(), 0, static_cast<int>(zoo::StarRow{}.size()));
            zoo::StarRow stars{};
            std::fill_n(stars.begin(), count, zoo::StarPicture::FULL);
            // The width covers the filled stars only, so 3 stars of 26 take 78 and the last one
            // touches the right edge. With no stars the recorded rectangle has no width.
            picture_row(frame, list, rows, "ProductLevel", zoo::tr("UI_PEEPGROUP_PRODUCT_LEVEL"),
                        star * static_cast<float>(count), [&](ImVec2 origin, float side) {
                            draw_star_slots(list, frame.pictures, stars,
                                            {origin.x, origin.y + (side - star) * 0.5f}, {star, star}, false);
                        });
        },
        value("CostTolerance", "UI_PEEPGROUP_COST_TOLERANCE", zoo::tr(screen.cost_tolerance())),
    };
    const int columns = screen.grid_columns();
    const float gap = frame.popup.px(size::GAP);
    const float column_width =
        (area.GetWidth() - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // Rounded up, so that a shortage falls on the last column: the 10 items in 2 columns give 5
    // and 5, and an eleventh would give 6 and 5. The column count must be at least 1.
    const std::size_t per_column = (items.size() + columns - 1) / static_cast<std::size_t>(columns);
    for (int column = 0; column < columns; ++column) {
        const float left = area.Min.x + static_cast<float>(column) * (column_width + gap);
        // Each column starts again at the top of the area with its own cursor.
        RowCursor rows(frame.popup, list, ImRect(left, area.Min.y, left + column_width, area.Max.y));
        for (std::size_t i = column * per_column; i < std::min(items.size(), (column + 1) * per_column); ++i)
            items[i](rows);
    }
}

// Pictures of `side` in rows of `columns` from `origin`, each placed as `name` and its number: the height
// they took.
float picture_grid(const GroupFrame& frame, ImDrawList& list, std::size_t count, int columns, ImVec2 origin,
                   float side, std::string_view name,
                   const std::function<SDL_Texture*(std::size_t)>& texture) {
    // picture_side and species_section calculate with the same half gap, so a change of spacing
    // has to be made in all three.
    const float gap = frame.popup.px(size::GAP) * 0.5f;
    for (std::size_t i = 0; i < count; ++i) {
        // With 3 columns, side 40 and gap 5, picture 4 falls in column 1 of row 1, which is 45
        // right of and 45 below the origin.
        const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
        const auto row = static_cast<float>(i / static_cast<std::size_t>(columns));
        const ImVec2 min{origin.x + column * (side + gap), origin.y + row * (side + gap)};
        const ImRect place(min, {min.x + side, min.y + side});
        // A missing texture leaves a blank, but the slot and its recorded rectangle stay, so the
        // pictures after it do not shift.
        if (SDL_Texture* picture = texture(i)) list.AddImage(picture, place.Min, place.Max);
        frame.popup.place(std::string(name) + std::to_string(i), place);
    }
    // Rounded up to count a part-filled row: 7 pictures in 3 columns make 3 rows, or 3 * 40 + 2 *
    // 5 = 130. No pictures make 0 rows, and the formula alone would then return minus one gap.
    const auto rows = static_cast<float>((count + columns - 1) / static_cast<std::size_t>(columns));
    return rows > 0.0f ? rows * side + (rows - 1.0f) * gap : 0.0f;
}

// The side of pictures `columns` to a row across `width`, at most their own size.
float picture_side(const GroupFrame& frame, int columns, float width) {
    const float gap = frame.popup.px(size::GAP) * 0.5f;
    // There is one gap fewer than there are columns: 4 columns across 320 with gap 5 leave (320 -
    // 15) / 4 = 76.25 for each picture.
    const float fitting = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    return std::min(frame.popup.px(static_cast<float>(Screen::kPictureSize)), fitting);
}

// A caption line in `ink` at `top`: the height it took with the gap below it.
float caption_line(const GroupFrame& frame, ImDrawList& list, std::string_view name, std::string_view text,
                   ImU32 ink, ImVec2 top_left, float width) {
    const float body = frame.popup.px(theme::kBodySize);
    const float height = body * 1.3f;
    hud::draw_text(list, top_left, body, ink, hud::fit_text(text, body, width), frame.popup.scale);
    frame.popup.place(name, ImRect(top_left, {top_left.x + width, top_left.y + height}));
    // The recorded rectangle ends with the text line. The half gap is only in the result, so
    // callers can add it directly to their running top.
    return height + frame.popup.px(size::GAP) * 0.5f;
}

// Draws a heading, then the grid or a one-line note, and returns the height of both. The name is a
// prefix, so it must differ between sections: SeenAnimal gives SeenAnimalHeading, SeenAnimalNone
// and SeenAnimal0 onward. The species pointers must not be null.
float species_section(const GroupFrame& frame, ImDrawList& list,
                      const std::vector<const zoo::animal_resource*>& species, const char* heading,
                      std::string_view name, ImVec2 origin, float width) {
    float top = origin.y;
    top += caption_line(frame, list, std::string(name) + "Heading", zoo::tr(heading), color::kGold,
                        {origin.x, top}, width);
    if (species.empty())
        return top - origin.y +
               caption_line(frame, list, std::string(name) + "None", zoo::tr("UI_PEEPGROUP_NO_ANIMALS"),
                            color::kTextDim, {origin.x, top}, width);
    const float side = frame.popup.px(static_cast<float>(Screen::kPictureSize));
    // A row of n pictures needs n sides but n - 1 gaps, so one gap is added to the width before
    // dividing: 320 wide with side 60 and gap 5 gives 325 / 65 = 5. A list narrower than one
    // picture still gets a column, since picture_grid divides by the count.
    const int columns = std::max(1, static_cast<int>((width + frame.popup.px(size::GAP) * 0.5f) /
                                                     (side + frame.popup.px(size::GAP) * 0.5f)));
    top += picture_grid(
        frame, list, species.size(), columns, {origin.x, top}, side, name,
        [&](std::size_t i) { return frame.box.icons.get(*species[i], static_cast<int>(std::lround(side))); });
    return top - origin.y;
}

// The list has already begun here, because begin_list is evaluated as an argument of the call; the
// same holds for the budget and thoughts tabs. Every path through these functions must reach
// end_list once, with the height that was used.
void draw_sightings(const GroupFrame& frame, const Screen& screen, const animal_box::ListArea& area) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    float top = area.origin.y;
    top += species_section(frame, list, screen.seen_species(), "UI_PEEPGROUP_SEEN_ANIMALS", "SeenAnimal",
                           {area.origin.x, top}, area.width);
    top += frame.popup.px(size::GAP);
    top += species_section(frame, list, screen.wanted_species(), "UI_PEEPGROUP_WANTED_ANIMALS",
                           "WantedAnimal", {area.origin.x, top}, area.width);
    animal_box::end_list(area, top - area.origin.y);
}

// Ends a list that has nothing to show with a note that says so.
void end_empty_list(const GroupFrame& frame, const animal_box::ListArea& area, std::string_view name,
                    const char* note) {
    animal_box::end_list(area, caption_line(frame, *ImGui::GetWindowDrawList(), name, zoo::tr(note),
                                            color::kTextDim, area.origin, area.width));
}

// Here the column count is given and the picture size gives way, the reverse of species_section,
// which keeps the size and works out the columns.
void draw_budget(const GroupFrame& frame, const Screen& screen, const animal_box::ListArea& area) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const auto& pictures = screen.budget_pictures();
    if (pictures.empty()) return end_empty_list(frame, area, "NoPurchases", "UI_PEEPGROUP_NO_PURCHASES");
    // Both picture_side and picture_grid divide by this, so it may not be 0.
    const int columns = std::max(1, screen.budget_columns());
    const float side = picture_side(frame, columns, area.width);
    const float height = picture_grid(
        frame, list, pictures.size(), columns, area.origin, side, "BudgetPicture", [&](std::size_t i) {
            return frame.box.icons.get(*pictures[i], static_cast<int>(std::lround(side)));
        });
    animal_box::end_list(area, height);
}

void draw_thoughts(const GroupFrame& frame, const Screen& screen, const animal_box::ListArea& area) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const auto& lines = screen.thought_lines();
    if (lines.empty()) return end_empty_list(frame, area, "NoThoughts", "UI_PEEPGROUP_NO_THOUGHTS");
    const float body = frame.popup.px(theme::kBodySize);
    const float gap = frame.popup.px(size::GAP) * 0.5f;
    float top = area.origin.y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Measured with the same font, size and wrap width as the AddText below. If they differed,
        // a wrapped thought could overlap the next one.
        const float height =
            ImGui::GetFont()
                ->CalcTextSizeA(body, FLT_MAX, area.width, line.data(), line.data() + line.size())
                .y;
        list.AddText(ImGui::GetFont(), body, {area.origin.x, top}, color::kText, line.data(),
                     line.data() + line.size(), area.width);
        frame.popup.place("Thought" + std::to_string(i),
                          ImRect(area.origin.x, top, area.origin.x + area.width, top + height));
        top += height + gap;
    }
    // Drops the gap after the last thought: heights of 20 and 40 with gap 5 bring top to 70, and
    // the list is 65 high. The early return for no lines keeps this from going negative.
    animal_box::end_list(area, top - gap - area.origin.y);
}

// The debug panel across `rect`: the registry's food places, the target shop, the stuck check.
void draw_debug(const GroupFrame& frame, ImDrawList& list, Screen& screen, const ImRect& rect) {
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelInner, frame.popup.px(10.0f));
    frame.popup.place("DebugPanel", rect);
    const float pad = frame.popup.px(size::GAP);
    // The inset above and below the rows is the two gaps that debug_height counts.
    RowCursor rows(frame.popup, list,
                   ImRect(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad));
    const float caption = frame.popup.px(theme::kCaptionSize);
    for (const std::string& line : screen.debug_lines()) {
        const ImRect row = rows.take(frame.popup.px(size::kDebugLine));
        hud::draw_text(list, row.Min, caption, color::kTextDim, hud::fit_text(line, caption, row.GetWidth()),
                       frame.popup.scale);
    }
    if (rows.button("DebugStuckCheck", HudIcon::GEAR, "Check if stuck"))
        screen.on_debug_stuck_check_pressed();
}

// Must add up the same rows that draw_debug takes, since the panel gets exactly this height. Two
// lines give 20 + 2 * (20 + 5) + 54 = 124 before scaling. A hidden panel gives 0, which draw uses
// as the sign to leave it out.
float debug_height(const GroupFrame& frame, const Screen& screen) {
    if (!screen.debug_panel_visible()) return 0.0f;
    const auto lines = static_cast<float>(screen.debug_lines().size());
    const float half_gap = frame.popup.px(size::GAP) * 0.5f;
    return frame.popup.px(size::GAP) * 2.0f + lines * (frame.popup.px(size::kDebugLine) + half_gap) +
           frame.popup.px(size::kButton);
}

}  // namespace

void PeepGroupScreenView::draw(zoo::PeepGroupScreen& screen, float scale) {
    // Comes before the group is read for the frame, such as its name for the header.
    screen.close_if_group_gone();
    // The rectangles are recorded anew in each frame; without this, those of a tab that is no
    // longer shown would linger.
    screen.widget_rects().clear();
    const PopupFrame popup{screen.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const GroupFrame frame{popup, {screen.widget_rects(), icons_, scale}, pictures_};
    // A single grid column stands for portrait, where the panel takes the full width inside the
    // margins.
    const ImRect panel = popup_panel_rect(popup, screen.minimum_size(), screen.grid_columns() == 1);

    if (ImDrawList* drawn = hud::begin_screen_panel("##PeepGroupScreen", panel, scale)) {
        ImDrawList& list = *drawn;
        popup.place("PeepGroupScreen", panel);
        const TabbedRegions regions = tabbed_regions(popup, panel);
        if (draw_popup_header(popup, list, regions.header, screen.group_name(), HudIcon::PERSON,
                              "CloseButton"))
            screen.on_close_pressed();

        // The position in this array is cast to TABS below, so the entries must follow the order
        // of the enum. The highlight is decided here, before a press is handled, while the switch
        // further down asks for the shown tab again.
        const TabButton tabs[] = {
            {"InfoButton", zoo::tr("UI_PEEPGROUP_TAB_INFO"), screen.shown_tab() == Screen::kInfoTab},
            {"SightingsButton", zoo::tr("UI_PEEPGROUP_TAB_SIGHTINGS"),
             screen.shown_tab() == Screen::kSightingsTab},
            {"BudgetButton", zoo::tr("UI_PEEPGROUP_TAB_BUDGET"), screen.shown_tab() == Screen::kBudgetTab},
            {"ThoughtsButton", zoo::tr("UI_PEEPGROUP_TAB_THOUGHTS"),
             screen.shown_tab() == Screen::kThoughtsTab},
        };
        // A result of -1 means no press. Pressing the tab that is already shown is reported too.
        if (const int pressed = draw_tab_row(popup, regions.tabs, tabs); pressed >= 0)
            screen.on_change_tab(static_cast<TABS>(pressed));

        // The tab above, then the go-to button, then the debug panel.
        const float gap = popup.px(size::GAP);
        const ImRect& area = regions.area;
        const float debug = debug_height(frame, screen);
        // With the area ending at 700 and no debug panel, the button starts at 646 and the tab
        // ends at 636. A debug panel of 124 moves these to 512 and 502, its extra gap included.
        const float go_to_top = area.Max.y - debug - (debug > 0.0f ? gap : 0.0f) - popup.px(size::kButton);
        const ImRect tab(area.Min, {area.Max.x, go_to_top - gap});
        switch (screen.shown_tab()) {
            case Screen::kInfoTab:
                draw_info(frame, list, screen, tab);
                break;
            case Screen::kSightingsTab:
                draw_sightings(frame, screen,
                               animal_box::begin_list(frame.box, list, "SightingsList", tab, dragging_list_));
                break;
            case Screen::kBudgetTab:
                draw_budget(frame, screen,
                            animal_box::begin_list(frame.box, list, "BudgetList", tab, dragging_list_));
                break;
            case Screen::kThoughtsTab:
                draw_thoughts(frame, screen,
                              animal_box::begin_list(frame.box, list, "ThoughtsList", tab, dragging_list_));
                break;
        }
        RowCursor bottom(popup, list, ImRect(area.Min.x, go_to_top, area.Max.x, area.Max.y));
        if (bottom.button("GoToButton", HudIcon::EYE, zoo::tr("UI_PEEPGROUP_GO_TO")))
            screen.on_go_to_pressed();
        if (debug > 0.0f)
            draw_debug(frame, list, screen, ImRect(area.Min.x, area.Max.y - debug, area.Max.x, area.Max.y));
    }
    // ImGui requires End after Begin even when the window has nothing to draw, so this stays
    // outside the if.
    ImGui::End();
}

}  // namespace platform
