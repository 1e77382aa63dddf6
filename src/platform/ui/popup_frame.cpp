/*
 * Lays out and draws the parts that popups share. popup_panel_rect sizes and centres the panel,
 * tabbed_regions cuts it into header, tab row and content area, and RowCursor fills an area from
 * top to bottom, each row moving the next one down. Presses come back as return values in the
 * frame they happen, and PopupFrame::place records where each part was drawn. The drawing needs a
 * current ImGui window, which begin_tabbed_screen opens before it draws the header and tabs.
 */
#include "platform/ui/popup_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/hud_widgets.h"

namespace platform {

namespace {

namespace color = theme::color;

namespace size {
constexpr float MARGIN = 12.0f;
constexpr float PAD = 14.0f;
constexpr float kHeader = 52.0f;
constexpr float kTabs = 44.0f;
constexpr float kTabIcon = 30.0f;
constexpr float CLOSE = 46.0f;
constexpr float kTitleIcon = 30.0f;
// Half of this also separates the rows of a RowCursor; code that adds up row heights in advance
// depends on it.
constexpr float GAP = 10.0f;
constexpr float kRow = 34.0f;
constexpr float kBarGap = 8.0f;  // below a bar, before the next label
constexpr float kBar = 14.0f;
constexpr float kButton = 54.0f;
constexpr float kBoxPad = 10.0f;
constexpr float ROUNDING = 10.0f;
}  // namespace size

}  // namespace

// Turns two corners into a position and a size: a rectangle from (12, 20) to (112, 60) is stored
// as (12, 20) with size (100, 40).
void PopupFrame::place(std::string_view name, const ImRect& rect) const {
    rects.set(name, {{rect.Min.x, rect.Min.y}, {rect.GetWidth(), rect.GetHeight()}});
}

ImRect popup_panel_rect(const PopupFrame& frame, engine::Vec2 minimum_size, bool portrait) {
    const float margin = frame.px(size::MARGIN);
    const ImVec2 room{frame.display.x - 2.0f * margin, frame.display.y - 2.0f * margin};
    const float width = portrait ? room.x : std::min(room.x, frame.px(static_cast<float>(minimum_size.x)));
    // The panel is at least the minimum height and at least 80% of the room, but the room is
    // applied last, so the margins win on a small display. For a display 600 high and a minimum of
    // 400, the room is 576 and the height max(400, 460.8) = 460.8, before scaling.
    const float height =
        std::min(room.y, std::max(frame.px(static_cast<float>(minimum_size.y)), room.y * 0.8f));
    const ImVec2 origin{(frame.display.x - width) * 0.5f, (frame.display.y - height) * 0.5f};
    return {origin, {origin.x + width, origin.y + height}};
}

// The paddings, header, tab row and gaps use a fixed 144 of the height before scaling, and the
// area gets the rest: a panel 400 high leaves 256. The panel therefore has to be taller than that
// sum.
TabbedRegions tabbed_regions(const PopupFrame& frame, const ImRect& panel) {
    const float pad = frame.px(size::PAD);
    const float gap = frame.px(size::GAP);
    const ImRect inner(panel.Min.x + pad, panel.Min.y + pad, panel.Max.x - pad, panel.Max.y - pad);
    const ImRect header(inner.Min, {inner.Max.x, inner.Min.y + frame.px(size::kHeader)});
    const ImRect tabs(inner.Min.x, header.Max.y + gap, inner.Max.x,
                      header.Max.y + gap + frame.px(size::kTabs));
    const ImRect area(inner.Min.x, tabs.Max.y + gap, inner.Max.x, inner.Max.y);
    frame.place("TabContainer", area);
    return {header, tabs, area};
}

bool draw_popup_header(const PopupFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view title,
                       HudIcon icon, std::string_view close_name) {
    const float centre_y = rect.GetCenter().y;
    const float icon_size = frame.px(size::kTitleIcon);
    draw_icon(list, icon, {rect.Min.x + icon_size * 0.5f + frame.px(4.0f), centre_y}, icon_size, color::kGold,
              color::kPanel);
    const float close = frame.px(size::CLOSE);
    const ImRect close_rect(rect.Max.x - close, centre_y - close * 0.5f, rect.Max.x, centre_y + close * 0.5f);
    const float heading = frame.px(theme::kFigureSize);
    const float title_left = rect.Min.x + icon_size + frame.px(16.0f);
    // The title is cut to end one gap before the close button. In a header 472 wide the button
    // starts at 426 and the title at 46, which leaves 426 - 10 - 46 = 370.
    const std::string shown =
        hud::fit_text(title, heading, close_rect.Min.x - frame.px(size::GAP) - title_left);
    hud::draw_text(list, {title_left, centre_y - heading * 0.55f}, heading, color::kText, shown, frame.scale);
    // Recorded with the width of the text as shown, which may be the shortened title.
    frame.place("Title",
                ImRect(title_left, rect.Min.y, title_left + hud::text_size(heading, shown).x, rect.Max.y));
    frame.place(close_name, close_rect);
    return hud::close_button(close_name, close_rect, frame.scale);
}

// Whole pixels, and at least 1 however small the scale is: 37.5 becomes 38. draw_tab_face draws
// the icon at this size, so a texture made with the same number is not resampled to another size.
int tab_icon_pixels(const PopupFrame& frame) {
    return std::max(1, static_cast<int>(std::lround(frame.px(size::kTabIcon))));
}

namespace {

// The caption, after the icon when there is one, centred in the button.
void draw_tab_face(const PopupFrame& frame, ImDrawList& list, const ImRect& place, const TabButton& tab) {
    const float caption = frame.px(theme::kBodySize);
    const float side = tab.icon ? static_cast<float>(tab_icon_pixels(frame)) : 0.0f;
    const float gap = tab.icon ? frame.px(6.0f) : 0.0f;
    const std::string shown =
        hud::fit_text(tab.caption, caption, place.GetWidth() - frame.px(8.0f) - side - gap);
    const float text_width = hud::text_size(caption, shown).x;
    // Icon, gap and caption are centred as one block. In a button 200 wide, an icon of 30, a gap
    // of 6 and a text of 64 make 100, so the icon starts at 50 and the text at 86.
    const float left = place.GetCenter().x - (side + gap + text_width) * 0.5f;
    if (tab.icon) {
        const float top = std::round(place.GetCenter().y - side * 0.5f);
        list.AddImage(tab.icon, {left, top}, {left + side, top + side});
    }
    const float text_left = left + side + gap;
    hud::draw_text_centred(list, ImRect(text_left, place.Min.y, text_left + text_width, place.Max.y), caption,
                           tab.shown ? color::kTextDark : color::kText, shown, frame.scale);
}

}  // namespace

int draw_tab_row(const PopupFrame& frame, const ImRect& rect, std::span<const TabButton> tabs) {
    const float gap = frame.px(6.0f);
    const auto count = static_cast<float>(tabs.size());
    // Equal widths after the gaps are taken out: 4 tabs across 472 get (472 - 18) / 4 = 113.5
    // each. With no tabs the loop does not run and the result stays -1.
    const float width = (rect.GetWidth() - gap * (count - 1.0f)) / count;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    int pressed = -1;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const float left = rect.Min.x + static_cast<float>(i) * (width + gap);
        const ImRect place(left, rect.Min.y, left + width, rect.Max.y);
        frame.place(tabs[i].name, place);
        ImGui::SetCursorScreenPos(place.Min);
        // InvisibleButton needs a terminated string, hence the copy. The name is also the ImGui
        // id, so it must be unique within the window.
        const std::string id(tabs[i].name);
        if (ImGui::InvisibleButton(id.c_str(), place.GetSize())) pressed = static_cast<int>(i);
        // Refers to the last item submitted, so it has to follow the InvisibleButton directly. The
        // face is painted afterwards because its colour depends on the answer; a shown tab stays
        // gold even under the pointer.
        const bool hovered = ImGui::IsItemHovered();
        const ImU32 face = tabs[i].shown ? color::kGold : hovered ? color::kPanelEdge : color::kPanelInner;
        list.AddRectFilled(place.Min, place.Max, face, frame.px(size::ROUNDING));
        draw_tab_face(frame, list, place, tabs[i]);
    }
    return pressed;
}

TabbedScreen begin_tabbed_screen(const PopupFrame& frame, const ImRect& panel,
                                 const TabbedScreenHeading& heading, std::span<const TabButton> tabs) {
    TabbedScreen screen;
    screen.list = hud::begin_screen_panel(heading.window, panel, frame.scale);
    // Without a draw list the remaining fields keep their defaults. The window is not ended here
    // on either path, so ImGui::End is left to the caller.
    if (!screen.list) return screen;
    frame.place(heading.panel_name, panel);
    const TabbedRegions regions = tabbed_regions(frame, panel);
    screen.closed =
        draw_popup_header(frame, *screen.list, regions.header, heading.title, heading.icon, "CloseButton");
    screen.pressed_tab = draw_tab_row(frame, regions.tabs, tabs);
    screen.area = regions.area;
    return screen;
}

RowCursor::RowCursor(const PopupFrame& frame, ImDrawList& list, const ImRect& area)
    : frame_(frame), list_(list), area_(area), top_(area.Min.y) {}

// The half gap is added after every row, the last one included: a button of 54 puts the next row
// 59 lower. The bottom of the area is not consulted, so the caller has to provide enough height.
ImRect RowCursor::take(float height) {
    const ImRect row(area_.Min.x, top_, area_.Max.x, top_ + height);
    top_ += height + frame_.px(size::GAP) * 0.5f;
    return row;
}

void RowCursor::label_value(std::string_view name, std::string_view label, std::string_view value,
                            ImU32 value_color) {
    const ImRect row = take(frame_.px(size::kRow));
    const float body = frame_.px(theme::kBodySize);
    const float text_top = row.GetCenter().y - body * 0.55f;
    const float half = row.GetWidth() * 0.5f;
    hud::draw_text(list_, {row.Min.x, text_top}, body, color::kTextDim, hud::fit_text(label, body, half),
                   frame_.scale);
    // The label may fill half the row and the value the other half less one gap, so they cannot
    // touch: in a row of 300 that is 150 and 140.
    const std::string shown = hud::fit_text(value, body, half - frame_.px(size::GAP));
    const float value_width = hud::text_size(body, shown).x;
    hud::draw_text(list_, {row.Max.x - value_width, text_top}, body, value_color, shown, frame_.scale);
    frame_.place(name, ImRect(row.Max.x - value_width, row.Min.y, row.Max.x, row.Max.y));
}

void RowCursor::bar(std::string_view name, std::string_view label, float fraction, ImU32 fill) {
    const float caption = frame_.px(theme::kCaptionSize);
    // The bar sits under its caption. With a caption of 15 it starts at 15 * 1.2 + 4 = 22 and ends
    // at 36, and the row is 44 high with the space below.
    const float bar_top = caption * 1.2f + frame_.px(4.0f);
    const ImRect row = take(bar_top + frame_.px(size::kBar) + frame_.px(size::kBarGap));
    hud::draw_text(list_, row.Min, caption, color::kTextDim, hud::fit_text(label, caption, row.GetWidth()),
                   frame_.scale);
    const ImRect bar(row.Min.x, row.Min.y + bar_top, row.Max.x, row.Min.y + bar_top + frame_.px(size::kBar));
    // A fraction outside 0 to 1 would draw past the ends of the bar, so 1.3 counts as full.
    hud::draw_progress_bar(list_, bar, std::clamp(fraction, 0.0f, 1.0f), fill);
    frame_.place(name, bar);
}

void RowCursor::text_box(std::string_view name, std::string_view heading, std::string_view text) {
    const float body = frame_.px(theme::kBodySize);
    const float caption = frame_.px(theme::kCaptionSize);
    const float pad = frame_.px(size::kBoxPad);
    const float wrap = area_.GetWidth() - 2.0f * pad;
    // Measured before anything is drawn, since the background goes in first and must already have
    // its full height. The AddText below has to use the same font, size and wrap width for the
    // text to fit.
    const ImVec2 wrapped =
        ImGui::GetFont()->CalcTextSizeA(body, FLT_MAX, wrap, text.data(), text.data() + text.size());
    // With padding 10, caption 15 and wrapped text of 40, the box is 20 + 15 + 4 + 40 = 79 high;
    // the text starts 29 down and leaves the padding free below it.
    const ImRect box = take(pad * 2.0f + caption + frame_.px(4.0f) + wrapped.y);
    list_.AddRectFilled(box.Min, box.Max, color::kPanelInner, frame_.px(size::ROUNDING));
    hud::draw_text(list_, {box.Min.x + pad, box.Min.y + pad}, caption, color::kGold, heading, frame_.scale);
    list_.AddText(ImGui::GetFont(), body, {box.Min.x + pad, box.Min.y + pad + caption + frame_.px(4.0f)},
                  color::kText, text.data(), text.data() + text.size(), wrap);
    frame_.place(name, box);
}

// The rectangle is recorded for a disabled button as well, and the row takes the same room, so
// disabling one does not move the rows below.
bool RowCursor::button(std::string_view name, HudIcon icon, std::string_view caption, bool disabled,
                       theme::ButtonKind kind) {
    const ImRect row = take(frame_.px(size::kButton));
    frame_.place(name, row);
    const hud::ButtonLook look{
        .icon = icon, .kind = kind, .caption = caption, .caption_beside = true, .disabled = disabled};
    return hud::button(name, row, look, hud::Trigger::CLICK, frame_.scale).acted;
}

}  // namespace platform
