/*
 * Lays out and draws the status pills along the top left, the quest warning that follows them, and
 * the three buttons at the top right. Each frame, pills() measures the current texts and pairs
 * each width with a draw function; draw_status_bar then places the pills from left to right, wraps
 * them at the limit it is given, and opens one PanelWindow for each. Measuring and drawing are
 * separate passes, so the text sizes and paddings in the width functions must agree with those in
 * the draw functions. Game state is read through the frame's screen, and only the top right
 * buttons act on it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/hud_frame.h"
#include "ui/date_panel.h"

namespace platform::hud {

namespace {

using zoo::ScreenRegion;
namespace color = theme::color;

// These are reference sizes and go through frame.px() before use.
constexpr float kIcon = 28.0f;
constexpr float kStarRadius = 11.0f;
constexpr float kStarStep = 25.0f;

// One pill of the status bar: what it is called, how wide it is and how it draws its content.
struct Pill {
    std::string_view name;
    float width;
    // A plain function pointer suffices because the draw functions take all their state from the
    // frame.
    void (*draw)(const HudFrame&, ImDrawList&, const ImRect&);
};

// Adds the left padding, the icon, the gap and the right padding, 62 reference units in all, to a
// text width that is already in pixels. At scale 1.5 a text of 60 pixels gives 153.
float icon_and_text_width(const HudFrame& frame, float text_width) {
    return frame.px(12.0f + kIcon + 8.0f + 14.0f) + text_width;
}

void draw_icon_at_left(const HudFrame& frame, ImDrawList& list, const ImRect& rect, HudIcon icon, ImU32 ink) {
    draw_icon(list, icon, {rect.Min.x + frame.px(12.0f + kIcon * 0.5f), rect.GetCenter().y}, frame.px(kIcon),
              ink, color::kPanel);
}

// Uses the same padding, icon and gap as icon_and_text_width, so a change to one must be made in
// both.
float text_left(const HudFrame& frame, const ImRect& rect) {
    return rect.Min.x + frame.px(12.0f + kIcon + 8.0f);
}

void draw_figure(const HudFrame& frame, ImDrawList& list, const ImRect& rect, std::string_view text) {
    const float size = frame.px(theme::kFigureSize);
    draw_text(list, {text_left(frame, rect), rect.GetCenter().y - size * 0.55f}, size, color::kText, text,
              frame.scale);
}

void draw_money(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    draw_icon_at_left(frame, list, rect, HudIcon::COIN, color::kGold);
    draw_figure(frame, list, rect, frame.screen.money_text());
}

void draw_visitors(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    draw_icon_at_left(frame, list, rect, HudIcon::PERSON, color::kText);
    draw_figure(frame, list, rect, frame.screen.peep_count_text());
}

// Landscape shows the month's name over the year; portrait the date panel's short line.
std::vector<std::string> date_lines(const HudFrame& frame) {
    // The number of lines returned here also selects the top offset and the font sizes in
    // draw_date.
    if (frame.portrait) return {frame.screen.date_panel().time_label()};
    return {text_of_key(frame.screen.date_month_key()), frame.screen.date_year_text()};
}

void draw_date(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    draw_icon_at_left(frame, list, rect, HudIcon::CALENDAR, color::kText);
    const std::vector<std::string> lines = date_lines(frame);
    const float left = text_left(frame, rect);
    const float right = rect.Max.x - frame.px(14.0f);
    // A single line starts lower than a pair, as it has the space above the progress bar to
    // itself.
    float y = rect.Min.y + frame.px(lines.size() == 1 ? 9.0f : 5.0f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float size = frame.px(i == 0 ? theme::kBodySize : theme::kCaptionSize);
        draw_text(list, {left, y}, size, i == 0 ? color::kText : color::kTextDim, lines[i], frame.scale);
        y += size + frame.px(1.0f);
    }
    const float fraction =
        static_cast<float>(zoo::MonthProgressBar::value() / zoo::MonthProgressBar::maximum());
    // The bar is 5 units high and is anchored to the pill's bottom edge, so it does not move with
    // the number of lines.
    draw_progress_bar(list, ImRect(left, rect.Max.y - frame.px(11.0f), right, rect.Max.y - frame.px(6.0f)),
                      fraction, color::kBarFill);
}

float date_width(const HudFrame& frame) {
    float widest = 0.0f;
    const std::vector<std::string> lines = date_lines(frame);
    for (std::size_t i = 0; i < lines.size(); ++i)
        widest = std::max(widest,
                          text_size(frame.px(i == 0 ? theme::kBodySize : theme::kCaptionSize), lines[i]).x);
    // Measures with the same sizes per line as draw_date. The minimum of 64 units also keeps the
    // progress bar from getting too short under a brief date.
    return icon_and_text_width(frame, std::max(widest, frame.px(64.0f)));
}

void draw_stars(const HudFrame& frame, ImDrawList& list, const ImRect& rect) {
    const zoo::StarRow& stars = frame.screen.stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Star centres lie at 25, 50, 75 and so on in reference units from the pill's left edge.
        const ImVec2 centre{rect.Min.x + frame.px(14.0f + kStarRadius + kStarStep * static_cast<float>(i)),
                            rect.GetCenter().y};
        const StarFill fill = stars[i] == zoo::StarPicture::FULL   ? StarFill::FULL
                              : stars[i] == zoo::StarPicture::HALF ? StarFill::HALF
                                                                   : StarFill::EMPTY;
        draw_star(list, centre, frame.px(kStarRadius), fill, color::kGold, color::kStarEmpty);
    }
}

std::vector<Pill> pills(const HudFrame& frame) {
    std::vector<Pill> shown;
    const float figure = frame.px(theme::kFigureSize);
    if (frame.shown(ScreenRegion::MONEY_CONTAINER)) {
        // The minimum text width stops the pill, and those after it, from shifting while the
        // amount is short. It is measured at the size draw_figure uses.
        const float text = std::max(text_size(figure, frame.screen.money_text()).x, frame.px(56.0f));
        shown.push_back({"MoneyContainer", icon_and_text_width(frame, text), draw_money});
    }
    shown.push_back({"DateLabel", date_width(frame), draw_date});
    const float visitors = std::max(text_size(figure, frame.screen.peep_count_text()).x, frame.px(28.0f));
    shown.push_back({"PeepCountLabel", icon_and_text_width(frame, visitors), draw_visitors});
    // Sized for five stars: 28 + 100 + 22 is 150 units. The fifth star ends at 136, which leaves
    // 14 on the right, the same as on the left.
    shown.push_back({"ReputationStars", frame.px(28.0f + kStarStep * 4.0f + kStarRadius * 2.0f), draw_stars});
    return shown;
}

void draw_quest_warning(const HudFrame& frame, const ImRect& rect) {
    PanelWindow window(frame, zoo::region_name(ScreenRegion::QUEST_WARNING), rect);
    ImDrawList& list = window.list();
    const float radius = rect.GetHeight() * 0.5f;
    list.AddCircleFilled({rect.GetCenter().x, rect.GetCenter().y + frame.px(3.0f)}, radius, color::SHADOW,
                         32);
    list.AddCircleFilled(rect.GetCenter(), radius, color::kGold, 32);
    // The stroke is centred on its radius, so pulling it in by half its width keeps its outer edge
    // on the disc's edge.
    list.AddCircle(rect.GetCenter(), radius - frame.px(1.5f), color::kGoldDark, 32, frame.px(3.0f));
    draw_icon(list, HudIcon::EXCLAMATION, rect.GetCenter(), radius * 1.1f, color::kTextDark, color::kGold);
}

}  // namespace

float draw_status_bar(const HudFrame& frame, float right_limit) {
    const float margin = frame.px(size::MARGIN);
    // With the bar hidden, the top margin is returned as the bottom, so whatever is placed below
    // moves up.
    if (!frame.shown(ScreenRegion::MAIN_MARGIN_AUX)) return margin;
    const float height = frame.px(size::kStatusHeight);
    const float gap = frame.px(size::GAP);
    ImVec2 cursor{margin, margin};
    ImRect bar(cursor, cursor);
    // Hands out the next rectangle, advances the cursor and grows the bar's bounds, so each call
    // uses up a place and must be followed by drawing something there.
    const auto next_place = [&](float width) {
        // The first test keeps an item that is wider than the limit on its row when that row is
        // still empty. At scale 1 with a limit of 300, pills of 118 and 126 take x 12 to 130 and
        // 138 to 264; one of 90 would end at 362, so it goes to (12, 70).
        if (cursor.x > margin && cursor.x + width > right_limit) cursor = {margin, cursor.y + height + gap};
        const ImRect place(cursor, {cursor.x + width, cursor.y + height});
        cursor.x += width + gap;
        bar.Add(place);
        return place;
    };
    for (const Pill& pill : pills(frame)) {
        const ImRect place = next_place(pill.width);
        // Scoped to the loop body, so each window ends before the next one begins and the pills do
        // not nest.
        PanelWindow window(frame, pill.name, place);
        draw_panel(window.list(), place, frame.scale);
        pill.draw(frame, window.list(), place);
    }
    // The height is passed as the width to get a square place, which the round warning fills.
    if (frame.shown(ScreenRegion::QUEST_WARNING)) draw_quest_warning(frame, next_place(height));
    // Registered only now, when the bounds cover all rows. No window spans the whole bar.
    frame.place(zoo::region_name(ScreenRegion::MAIN_MARGIN_AUX), bar);
    return bar.Max.y;
}

ImVec2 top_right_size(const HudFrame& frame) {
    const float button = frame.px(size::kTopButton);
    // Three buttons and two gaps, 166 units at scale 1; this must match the number of entries in
    // kButtons in draw_top_right.
    const float span = 3.0f * button + 2.0f * frame.px(size::GAP);
    return frame.portrait ? ImVec2{button, span} : ImVec2{span, button};
}

void draw_top_right(const HudFrame& frame, const ImRect& rect) {
    struct TopButton {
        std::string_view name;
        HudIcon icon;
        void (*act)(zoo::InGameScreen&);
    };
    // Lambdas without captures convert to function pointers, which lets the table be constexpr.
    // Box buttons look up their box when pressed, and box_of throws if the name is not in the
    // screen's table.
    static constexpr TopButton kButtons[] = {
        {"LedgerButton", HudIcon::BOOK,
         [](zoo::InGameScreen& s) { s.on_box_button_pressed(box_of("LedgerButton")); }},
        {"CamButton", HudIcon::EYE, [](zoo::InGameScreen& s) { s.on_cam_pressed(); }},
        {"OptionsButton", HudIcon::GEAR,
         [](zoo::InGameScreen& s) { s.on_box_button_pressed(box_of("OptionsButton")); }},
    };
    PanelWindow window(frame, zoo::region_name(ScreenRegion::TOP_RIGHT), rect);
    const float button = frame.px(size::kTopButton);
    const float step = button + frame.px(size::GAP);
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const float offset = step * static_cast<float>(i);
        // Stacks the buttons downwards in portrait and to the right in landscape, matching the
        // shape that top_right_size reports.
        const ImVec2 min = frame.portrait ? ImVec2{rect.Min.x, rect.Min.y + offset}
                                          : ImVec2{rect.Min.x + offset, rect.Min.y};
        const ButtonLook look{.icon = kButtons[i].icon, .kind = theme::ButtonKind::NEUTRAL, .round = true};
        if (named_button(frame, kButtons[i].name, ImRect(min, {min.x + button, min.y + button}), look).acted)
            kButtons[i].act(frame.screen);
    }
}

}  // namespace platform::hud
