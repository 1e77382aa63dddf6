/*
 * Lays out and draws the shared pieces of the animal boxes with ImGui: panel, header, animal rows,
 * scrolling list and captioned buttons. Sizes are given in reference units and scaled through the
 * BoxFrame, which also records where named parts ended up. A view takes the panel's rectangle,
 * passes it to draw_header for the body left below, and puts its rows between begin_list and
 * end_list. Presses come back as return values for the caller to act on.
 */
#include "platform/ui/animal_box_parts.h"

#include <algorithm>
#include <cmath>

#include "core/content/records/animal_resource.h"
#include "core/engine_services.h"
#include "platform/ui/hud_icons.h"
#include "services/display_manager.h"
#include "services/helpers.h"

namespace platform::animal_box {

namespace {

namespace color = theme::color;

// Reference units; each goes through BoxFrame::px before use.
constexpr float kMargin = 12.0f;
constexpr float kPad = 14.0f;
constexpr float kHeader = 52.0f;
constexpr float kClose = 46.0f;
constexpr float kLandscapeWidth = 760.0f;
constexpr float kRowButton = 44.0f;
constexpr float kGap = 8.0f;

}  // namespace

// Turns ImGui's two corners into the position and size that WidgetRects takes. The rectangle must
// already be scaled.
void BoxFrame::place(std::string_view name, const ImRect& rect) const {
    rects.set(name, {{rect.Min.x, rect.Min.y}, {rect.GetWidth(), rect.GetHeight()}});
}

ImRect panel_rect(const BoxFrame& frame, ImVec2 display) {
    const float margin = frame.px(kMargin);
    const ImVec2 room{display.x - 2.0f * margin, display.y - 2.0f * margin};
    const bool portrait =
        zoo::display_manager().current_orientation() == zoo::IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    // At scale 1 a 1280 by 720 landscape display leaves 1256 across, so the panel is 760 wide and
    // starts at x 260. A landscape display with less room than that gets what there is.
    const float width = portrait ? room.x : std::min(room.x, frame.px(kLandscapeWidth));
    const ImVec2 origin{(display.x - width) * 0.5f, margin};
    return {origin, {origin.x + width, origin.y + room.y}};
}

bool draw_header(const BoxFrame& frame, ImDrawList& list, const ImRect& panel, std::string_view title,
                 std::string_view close_name, ImRect& body) {
    const float pad = frame.px(kPad);
    const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
    const float bottom = inner.Min.y + frame.px(kHeader);
    const float centre_y = (inner.Min.y + bottom) * 0.5f;
    const float heading = frame.px(theme::kFigureSize);
    const float close = frame.px(kClose);
    const ImRect close_rect(inner.Max.x - close, centre_y - close * 0.5f, inner.Max.x,
                            centre_y + close * 0.5f);
    // The title is cut to stop a gap short of the close button, and the recorded Title rectangle
    // below measures the cut text.
    const std::string shown = hud::fit_text(title, heading, close_rect.Min.x - inner.Min.x - frame.px(kGap));
    hud::draw_text(list, {inner.Min.x, centre_y - heading * 0.55f}, heading, color::kText, shown,
                   frame.scale);
    frame.place("Title",
                ImRect(inner.Min.x, inner.Min.y, inner.Min.x + hud::text_size(heading, shown).x, bottom));
    frame.place(close_name, close_rect);
    // Set whether or not the button is pressed, so the caller can go on drawing the body in either
    // case.
    body = ImRect(inner.Min.x, bottom + frame.px(kGap), inner.Max.x, inner.Max.y);
    return hud::close_button(close_name, close_rect, frame.scale);
}

void draw_species_icon(const BoxFrame& frame, ImDrawList& list, const zoo::animal_resource* species,
                       ImVec2 centre, float side) {
    // The texture is asked for in whole pixels and then drawn at the exact side. A null species
    // and a failed texture both end in the paw.
    SDL_Texture* texture = species ? frame.icons.get(*species, static_cast<int>(std::lround(side))) : nullptr;
    if (!texture) {
        draw_icon(list, HudIcon::PAW, centre, side * 0.7f, color::kCardEdge, color::kCard);
        return;
    }
    const ImVec2 half{side * 0.5f, side * 0.5f};
    list.AddImage(texture, {centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y});
}

// Works inwards from the right edge: buttons, then the sex icon, and the text gets what is left.
// At scale 1, a row 400 wide and 64 high with two buttons has its text from 68 to 262, so 194
// units of room.
std::optional<std::size_t> draw_animal_row(const BoxFrame& frame, ImDrawList& list, const ImRect& rect,
                                           const RowFacts& facts, const std::vector<RowButton>& buttons) {
    const float rounding = frame.px(10.0f);
    list.AddRectFilled(rect.Min, rect.Max, color::kCard, rounding);
    list.AddRect(rect.Min, rect.Max, color::kCardEdge, rounding, 0, frame.px(2.0f));
    const float icon = rect.GetHeight() - frame.px(12.0f);
    const float centre_y = rect.GetCenter().y;
    draw_species_icon(frame, list, facts.species, {rect.Min.x + frame.px(6.0f) + icon * 0.5f, centre_y},
                      icon);

    std::optional<std::size_t> pressed;
    const float button = frame.px(kRowButton);
    float right = rect.Max.x - frame.px(kGap);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ImRect place(right - button, centre_y - button * 0.5f, right, centre_y + button * 0.5f);
        const hud::ButtonLook look{
            .icon = buttons[i].icon, .kind = buttons[i].kind, .disabled = buttons[i].disabled};
        // A drag that scrolls the list can end over a button; the threshold test keeps that from
        // counting as a press. Disabled buttons still take up their place.
        if (hud::button(buttons[i].id, place, look, hud::Trigger::CLICK, frame.scale).acted &&
            !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left))
            pressed = i;
        right -= button + frame.px(kGap);
    }

    const bool female = facts.gender == zoo::IdRefs::ANIMAL_GENDERS::FEMALE;
    const float sex = frame.px(18.0f);
    draw_icon(list, female ? HudIcon::FEMALE : HudIcon::MALE, {right - sex * 0.5f, centre_y}, sex,
              female ? kFemaleInk : kMaleInk, color::kCard);
    right -= sex + frame.px(kGap);

    const float left = rect.Min.x + icon + frame.px(16.0f);
    // Many buttons on a narrow row can push right past left; the text then gets zero room, not a
    // negative one.
    const float room = std::max(0.0f, right - left);
    const float body = frame.px(theme::kBodySize);
    const float caption = frame.px(theme::kCaptionSize);
    // Height of the whole text block, with one caption line or two, so that the text stays centred
    // on the row when extra is empty.
    const float lines = body + caption * (facts.extra.empty() ? 1.0f : 2.0f) + frame.px(4.0f);
    float top = centre_y - lines * 0.5f;
    hud::draw_text(list, {left, top}, body, color::kTextDark, hud::fit_text(facts.name, body, room),
                   frame.scale);
    top += body + frame.px(2.0f);
    const std::string details = zoo::Helpers::format_months_to_years_and_months(facts.months_of_life) +
                                " - " + source_text(facts.source);
    hud::draw_text(list, {left, top}, caption, color::kTextDark, hud::fit_text(details, caption, room),
                   frame.scale);
    if (!facts.extra.empty())
        hud::draw_text(list, {left, top + caption + frame.px(2.0f)}, caption, color::kTextDark,
                       hud::fit_text(facts.extra, caption, room), frame.scale);
    return pressed;
}

// Each call needs its end_list, which closes the ImGui child opened here.
ListArea begin_list(const BoxFrame& frame, ImDrawList& list, std::string_view name, const ImRect& rect,
                    bool& dragging) {
    frame.place(name, rect);
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelInner, frame.px(12.0f));
    const float pad = frame.px(kGap);
    const ImRect inside(rect.Min.x + pad, rect.Min.y + pad, rect.Max.x - pad, rect.Max.y - pad);
    ImGui::SetCursorScreenPos(inside.Min);
    // The ## keeps the name as the child's ID without showing it, so lists in the same window need
    // different names.
    ImGui::BeginChild(std::string("##").append(name).c_str(), inside.GetSize(), false,
                      ImGuiWindowFlags_NoNav);
    hud::drag_scroll(dragging);
    // The cursor position already includes the scroll offset, so rows placed from this origin move
    // with the list.
    return {ImGui::GetCursorScreenPos(), ImGui::GetContentRegionAvail().x};
}

// The Dummy claims the full content height from the origin, wherever drawing left the cursor.
// Shapes put straight into a draw list don't count towards ImGui's scroll range, so a height too
// small would leave the last rows out of reach.
void end_list(const ListArea& area, float height) {
    ImGui::SetCursorScreenPos(area.origin);
    ImGui::Dummy({area.width, height});
    ImGui::EndChild();
}

bool caption_button(const BoxFrame& frame, std::string_view name, const ImRect& rect,
                    std::string_view caption, theme::ButtonKind kind, HudIcon icon, bool toggled) {
    frame.place(name, rect);
    const hud::ButtonLook look{
        .icon = icon, .kind = kind, .caption = caption, .toggled = toggled, .caption_beside = true};
    return hud::button(name, rect, look, hud::Trigger::CLICK, frame.scale).acted;
}

ImU32 im_color(engine::Color colour) { return IM_COL32(colour.r, colour.g, colour.b, colour.a); }

// The enum's number is part of the key, so renumbering a source changes which text it gets.
std::string source_text(zoo::IdRefs::ANIMAL_SOURCES source) {
    return zoo::tr("UI_ANIMAL_SOURCE_" + std::to_string(static_cast<int>(source)));
}

}  // namespace platform::animal_box
