/*
 * Draws the enclosure popup from top to bottom, with `top` moving down the body as each part takes
 * its height and the animal list getting whatever is left. The contents are read from the
 * EnclosureScreen every frame, and presses go straight back to it. Between frames the view itself
 * keeps only its icons and whether the list is being dragged.
 */
#include "platform/ui/enclosure_screen_view.h"

#include <string>

#include "animals/animal.h"
#include "core/color_refs.h"
#include "core/engine_services.h"
#include "platform/ui/animal_box_parts.h"

namespace platform {

namespace {

using animal_box::BoxFrame;
using animal_box::kSortButtons;
using animal_box::SortButton;
using theme::ButtonKind;
using zoo::ANIMAL_SORTS;
namespace color = theme::color;

constexpr float kLine = 26.0f;
constexpr float kButton = 44.0f;
constexpr float kGap = 8.0f;

// `AnimalCount` and `happiness_bar` on one line.
void draw_count_and_happiness(const BoxFrame& frame, ImDrawList& list, const zoo::EnclosureScreen& screen,
                              const ImRect& rect) {
    const float body = frame.px(theme::kBodySize);
    const std::string count =
        zoo::tr("UI_ENCLOSURE_ANIMAL_COUNT") + ": " + std::to_string(screen.animal_count());
    // Text is placed by its top edge, so it is raised by a little over half its size to look
    // centred in the line.
    hud::draw_text(list, {rect.Min.x, rect.GetCenter().y - body * 0.55f}, body, color::kText, count,
                   frame.scale);
    // The bar starts after the measured text, so a longer count makes the bar shorter instead of
    // running into it.
    const float left = rect.Min.x + hud::text_size(body, count).x + frame.px(16.0f);
    const ImRect bar(left, rect.Min.y + frame.px(6.0f), rect.Max.x, rect.Max.y - frame.px(6.0f));
    frame.place("AnimalCount", ImRect(rect.Min, {left, rect.Max.y}));
    frame.place("happiness_bar", bar);
    // An enclosure without a happiness value gets the same bar and colour as one at 0.
    const double happiness = screen.happiness().value_or(0.0);
    hud::draw_progress_bar(
        list, bar, static_cast<float>(happiness),
        animal_box::im_color(zoo::color_refs().get_progress_bar_color_red_green(happiness).tint));
}

}  // namespace

void EnclosureScreenView::draw(zoo::EnclosureScreen& screen, float scale) {
    screen.widget_rects().clear();
    // Comes after the clearing, so a screen that closes here leaves no rectangles behind, and
    // before any window is begun, so the early return needs no End().
    if (screen.close_if_gone()) return;
    const BoxFrame frame{screen.widget_rects(), icons_, scale};
    const ImRect panel = animal_box::panel_rect(frame, ImGui::GetIO().DisplaySize);
    if (ImDrawList* drawn = hud::begin_screen_panel("##EnclosurePopup", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("EnclosurePopup", panel);
        ImRect body;
        if (animal_box::draw_header(frame, list, panel, screen.enclosure_name(), "CloseButton", body)) {
            screen.on_close_pressed();
        }
        float top = body.Min.y;
        const float caption = frame.px(theme::kCaptionSize);
        if (!screen.zookeeper_visit().empty()) {
            hud::draw_text(list, {body.Min.x, top}, caption, color::kGold,
                           hud::fit_text(screen.zookeeper_visit(), caption, body.GetWidth()), scale);
            frame.place("ZookeeperVisit", ImRect(body.Min.x, top, body.Max.x, top + frame.px(kLine)));
        }
        // The line is used up even without a visit to report, so the parts below don't jump when
        // the text appears or goes.
        top += frame.px(kLine);
        draw_count_and_happiness(frame, list, screen,
                                 ImRect(body.Min.x, top, body.Max.x, top + frame.px(kLine)));
        top += frame.px(kLine + kGap);

        const float button = frame.px(kButton);
        if (animal_box::caption_button(
                frame, "RequestZookeeper", ImRect(body.Min.x, top, body.Max.x, top + button),
                zoo::tr("UI_ENCLOSURE_REQUEST_ZOOKEEPER"), ButtonKind::ACTION, HudIcon::PERSON))
            screen.on_request_zookeeper_pressed();
        top += button + frame.px(kGap);

        const float gap = frame.px(kGap);
        // Three columns with two gaps between them, to match the entries of kSortButtons: a body
        // 616 wide with gaps of 8 gives 200 each.
        const float width = (body.GetWidth() - 2.0f * gap) / 3.0f;
        for (std::size_t i = 0; i < std::size(kSortButtons); ++i) {
            const SortButton& sort = kSortButtons[i];
            const float left = body.Min.x + static_cast<float>(i) * (width + gap);
            if (animal_box::caption_button(frame, sort.name, ImRect(left, top, left + width, top + button),
                                           zoo::tr(sort.caption), ButtonKind::NEUTRAL, HudIcon::CLIPBOARD,
                                           screen.sort() == sort.sort))
                screen.sort_entries_by(sort.sort);
        }
        top += button + gap;

        const auto area =
            animal_box::begin_list(frame, list, "AnimalInEnclosureList",
                                   ImRect(body.Min.x, top, body.Max.x, body.Max.y), dragging_list_);
        // Fetched after begin_list(), because the rows belong to the window that is current inside
        // the list, not to the panel's.
        ImDrawList& rows_list = *ImGui::GetWindowDrawList();
        const float row = frame.px(animal_box::kRowHeight);
        // A local copy of the handles, so that storing an animal during the loop can't change the
        // list being walked.
        const std::vector<engine::Handle<zoo::Animal>> rows = screen.rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            zoo::Animal& animal = *rows[i];
            const float row_top = area.origin.y + static_cast<float>(i) * (row + gap);
            // The buttons have the same names in every row; the animal's id keeps their ImGui IDs
            // apart.
            ImGui::PushID(animal.id);
            // The result is the pressed button's position in the list of buttons given here, 0 for
            // storing and 1 for going to the animal, so reordering them means changing the two
            // tests below.
            const auto pressed = animal_box::draw_animal_row(
                frame, rows_list, ImRect(area.origin.x, row_top, area.origin.x + area.width, row_top + row),
                {&animal.animal_res(), animal.animal_name, animal.months_of_life, animal.animal_gender,
                 animal.source, ""},
                {{"StoreAnimalButton", HudIcon::CRATE, ButtonKind::INFO,
                  !zoo::EnclosureScreen::can_store(animal)},
                 {"GoToAnimalButton", HudIcon::EYE, ButtonKind::NEUTRAL}});
            ImGui::PopID();
            // The handlers run after the row is drawn and its ID popped, and the row's data is not
            // drawn from again afterwards.
            if (pressed == 0u) screen.on_store_animal_pressed(animal);
            if (pressed == 1u) screen.on_go_to_animal_pressed(animal);
        }
        const auto count = static_cast<float>(rows.size());
        // Three rows need three heights and two gaps; the max() keeps an empty list from getting a
        // negative height.
        animal_box::end_list(area, count * row + std::max(count - 1.0f, 0.0f) * gap);
    }
    ImGui::End();
}

}  // namespace platform
