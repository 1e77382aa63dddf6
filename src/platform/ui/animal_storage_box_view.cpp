#include "platform/ui/animal_storage_box_view.h"

#include <functional>
#include <string>

#include "animals/animal.h"
#include "animals/stored_animal.h"
#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "platform/ui/animal_box_parts.h"
#include "progression/conservation/conservation_manager.h"

namespace platform {

namespace {

using animal_box::BoxFrame;
using animal_box::kSortButtons;
using animal_box::RowButton;
using animal_box::RowFacts;
using animal_box::SortButton;
using theme::ButtonKind;
using zoo::ANIMAL_SORTS;
using Box = zoo::AnimalStorageBox;
namespace color = theme::color;

constexpr float kLine = 28.0f;
constexpr float kButton = 44.0f;
constexpr float kGroupHeader = 52.0f;
constexpr float kGap = 8.0f;

// What a group's header was asked to do.
struct GroupInput {
    bool toggled = false;
    std::optional<ANIMAL_SORTS> sort;
};

// A group's header at `top`: the fold, the icon and name, the species sheet and the sort buttons.
// The sort buttons of an unfolded group across `rect`; the order pressed, if one was.
std::optional<ANIMAL_SORTS> draw_sort_row(const BoxFrame& frame, const ImRect& rect, ANIMAL_SORTS sort) {
    std::optional<ANIMAL_SORTS> pressed;
    const float gap = frame.px(kGap);
    const float width = (rect.GetWidth() - 2.0f * gap) / 3.0f;
    for (std::size_t i = 0; i < std::size(kSortButtons); ++i) {
        const SortButton& button = kSortButtons[i];
        const float left = rect.Min.x + static_cast<float>(i) * (width + gap);
        if (animal_box::caption_button(frame, button.name, ImRect(left, rect.Min.y, left + width, rect.Max.y),
                                       zoo::tr(button.caption), ButtonKind::NEUTRAL, HudIcon::CLIPBOARD,
                                       sort == button.sort))
            pressed = button.sort;
    }
    return pressed;
}

GroupInput draw_group_header(const BoxFrame& frame, ImDrawList& list, const animal_box::ListArea& area,
                             float top, const zoo::animal_resource& species, bool folded, std::size_t rows) {
    GroupInput input;
    const ImRect rect(area.origin.x, top, area.origin.x + area.width, top + frame.px(kGroupHeader));
    list.AddRectFilled(rect.Min, rect.Max, color::kPanelEdge, frame.px(10.0f));
    const float button = frame.px(kButton);
    const float centre_y = rect.GetCenter().y;
    float right = rect.Max.x - frame.px(4.0f);
    const ImRect info(right - button, centre_y - button * 0.5f, right, centre_y + button * 0.5f);
    frame.place("SpeciesInfo", info);
    if (hud::button("SpeciesInfo", info, {.icon = HudIcon::INFO, .kind = ButtonKind::INFO},
                    hud::Trigger::CLICK, frame.scale)
            .acted)
        Box::on_species_info_pressed(species);
    right -= button + frame.px(kGap);

    const ImRect fold(rect.Min.x, rect.Min.y, right, rect.Max.y);
    frame.place("FoldableContainer", fold);
    ImGui::SetCursorScreenPos(fold.Min);
    if (ImGui::InvisibleButton("fold", fold.GetSize()) &&
        !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left))
        input.toggled = true;
    const float chevron = frame.px(18.0f);
    draw_icon(list, folded ? HudIcon::CHEVRON_RIGHT : HudIcon::CHEVRON_LEFT,
              {rect.Min.x + frame.px(6.0f) + chevron * 0.5f, centre_y}, chevron, color::kText,
              color::kPanelEdge);
    const float icon = frame.px(40.0f);
    const float icon_x = rect.Min.x + chevron + frame.px(12.0f) + icon * 0.5f;
    animal_box::draw_species_icon(frame, list, &species, {icon_x, centre_y}, icon);
    const float body = frame.px(theme::kBodySize);
    const float left = icon_x + icon * 0.5f + frame.px(kGap);
    const std::string name = zoo::tr(species.tr_name) + " (" + std::to_string(rows) + ")";
    hud::draw_text(list, {left, centre_y - body * 0.55f}, body, color::kText,
                   hud::fit_text(name, body, std::max(0.0f, right - left)), frame.scale);
    return input;
}

// The groups one after the other, each row under an unfolded header drawn by `draw_row`; the height used.
template <typename Group, typename DrawRow>
float draw_groups(const BoxFrame& frame, ImDrawList& list, const animal_box::ListArea& area,
                  const std::vector<Group>& groups,
                  const std::function<void(std::size_t, const GroupInput&)>& act, DrawRow draw_row) {
    const float gap = frame.px(kGap);
    const float row = frame.px(animal_box::kRowHeight);
    float top = area.origin.y;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        ImGui::PushID(static_cast<int>(g));
        GroupInput input =
            draw_group_header(frame, list, area, top, *group.species, group.folded, group.rows.size());
        top += frame.px(kGroupHeader) + gap;
        if (!group.folded) {
            const float indent = area.origin.x + frame.px(16.0f);
            input.sort = draw_sort_row(
                frame, ImRect(indent, top, area.origin.x + area.width, top + frame.px(kButton)), group.sort);
            top += frame.px(kButton) + gap;
            for (const auto& entry : group.rows) {
                const ImRect rect(area.origin.x + frame.px(16.0f), top, area.origin.x + area.width,
                                  top + row);
                draw_row(entry, rect);
                top += row + gap;
            }
        }
        ImGui::PopID();
        if (input.toggled || input.sort) {
            act(g, input);
            break;  // the groups changed
        }
    }
    return top - area.origin.y;
}

// The tab buttons; the tab shown after this frame.
void draw_tab_buttons(const BoxFrame& frame, Box& box, const ImRect& rect) {
    const float gap = frame.px(kGap);
    const float width = (rect.GetWidth() - gap) * 0.5f;
    const ImRect zoo_button(rect.Min.x, rect.Min.y, rect.Min.x + width, rect.Max.y);
    const ImRect storage_button(zoo_button.Max.x + gap, rect.Min.y, rect.Max.x, rect.Max.y);
    if (animal_box::caption_button(frame, "ZooAnimalsButton", zoo_button,
                                   zoo::tr("UI_ANIMAL_STORAGE_ZOO_TAB"), ButtonKind::ANIMALS, HudIcon::PAW,
                                   box.shown_tab() == Box::TABS::ZOO_ANIMALS))
        box.show_tab(Box::TABS::ZOO_ANIMALS);
    if (animal_box::caption_button(frame, "StorageButton", storage_button,
                                   zoo::tr("UI_ANIMAL_STORAGE_STORAGE_TAB"), ButtonKind::ANIMALS,
                                   HudIcon::CRATE, box.shown_tab() == Box::TABS::STORAGE))
        box.show_tab(Box::TABS::STORAGE);
}

void draw_zoo_tab(const BoxFrame& frame, ImDrawList& list, Box& box, const ImRect& rect, bool& dragging) {
    frame.place("ZooAnimals", rect);
    const float body = frame.px(theme::kBodySize);
    const std::string counts =
        zoo::tr("UI_ANIMAL_STORAGE_SPECIES_COUNT") + ": " + std::to_string(Box::species_count()) + "    " +
        zoo::tr("UI_ENCLOSURE_ANIMAL_COUNT") + ": " + std::to_string(Box::animal_count());
    hud::draw_text(list, {rect.Min.x, rect.Min.y}, body, color::kText, counts, frame.scale);
    frame.place("SpeciesCount", ImRect(rect.Min.x, rect.Min.y, rect.Min.x + hud::text_size(body, counts).x,
                                       rect.Min.y + frame.px(kLine)));
    const ImRect list_rect(rect.Min.x, rect.Min.y + frame.px(kLine), rect.Max.x, rect.Max.y);
    const auto area = animal_box::begin_list(frame, list, "AnimalList", list_rect, dragging);
    ImDrawList& rows = *ImGui::GetWindowDrawList();
    zoo::Animal* to_store = nullptr;
    const float height = draw_groups(
        frame, rows, area, box.zoo_groups(),
        [&box](std::size_t g, const GroupInput& input) {
            if (input.toggled) box.toggle_zoo_group(g);
            if (input.sort) box.sort_zoo_group(g, *input.sort);
        },
        [&](const engine::Handle<zoo::Animal>& row, const ImRect& place) {
            zoo::Animal& animal = *row;
            ImGui::PushID(animal.id);
            const auto pressed = animal_box::draw_animal_row(
                frame, rows, place,
                RowFacts{&animal.animal_res(), animal.animal_name, animal.months_of_life,
                         animal.animal_gender, animal.source, ""},
                {RowButton{"StoreAnimalButton", HudIcon::CRATE, ButtonKind::INFO, animal.is_dead},
                 RowButton{"GoToButton", HudIcon::EYE, ButtonKind::NEUTRAL}});
            ImGui::PopID();
            if (pressed == 0u) to_store = &animal;
            if (pressed == 1u) Box::on_go_to_pressed(animal);
        });
    animal_box::end_list(area, height);
    if (to_store) box.on_store_animal_pressed(*to_store);
}

// A stored record's status line: its score, and why it cannot be released when it cannot.
std::string stored_extra(const zoo::StoredAnimal& record, bool& releasable) {
    const zoo::ConservationManager& conservation = zoo::conservation_manager();
    const auto status = conservation.is_animal_releaseable(record);
    releasable = status == zoo::ConservationManager::RELEASE_STATUS::RELEASEABLE;
    std::string extra =
        zoo::tr("UI_ANIMAL_STORAGE_SCORE") + ": " + std::to_string(conservation.get_release_score(record));
    if (!releasable)
        extra += " - " + zoo::tr("UI_ANIMAL_STORAGE_STATUS_" + std::to_string(static_cast<int>(status)));
    return extra;
}

void draw_storage_tab(const BoxFrame& frame, ImDrawList& list, Box& box, const ImRect& rect, bool& dragging) {
    frame.place("Storage", rect);
    const float body = frame.px(theme::kBodySize);
    const float button = frame.px(kButton);
    const std::string count = zoo::tr("UI_ANIMAL_STORAGE_COUNT") + ": " + Box::storage_count_text();
    hud::draw_text(list, {rect.Min.x, rect.Min.y + (button - body) * 0.5f}, body, color::kText, count,
                   frame.scale);
    frame.place("StorageCount", ImRect(rect.Min.x, rect.Min.y, rect.Min.x + hud::text_size(body, count).x,
                                       rect.Min.y + button));
    const std::string& release_all = zoo::tr("UI_ANIMAL_STORAGE_RELEASE_ALL");
    const float release_width = hud::beside_button_width(release_all, button, frame.scale);
    bool release_all_pressed = animal_box::caption_button(
        frame, "ReleaseAllAnimalsButton",
        ImRect(rect.Max.x - release_width, rect.Min.y, rect.Max.x, rect.Min.y + button), release_all,
        ButtonKind::DANGER, HudIcon::LEAF);
    const ImRect list_rect(rect.Min.x, rect.Min.y + button + frame.px(kGap), rect.Max.x, rect.Max.y);
    const auto area = animal_box::begin_list(frame, list, "ElementList", list_rect, dragging);
    ImDrawList& rows = *ImGui::GetWindowDrawList();
    const zoo::StoredAnimal* to_release = nullptr;
    const zoo::StoredAnimal* to_place = nullptr;
    const float height = draw_groups(
        frame, rows, area, box.stored_groups(),
        [&box](std::size_t g, const GroupInput& input) {
            if (input.toggled) box.toggle_stored_group(g);
            if (input.sort) box.sort_stored_group(g, *input.sort);
        },
        [&](const zoo::StoredAnimal* record, const ImRect& place) {
            bool releasable = false;
            const std::string extra = stored_extra(*record, releasable);
            ImGui::PushID(record->id);
            const auto pressed = animal_box::draw_animal_row(
                frame, rows, place,
                RowFacts{zoo::content_manager().animals.find(record->species_id), record->animal_name,
                         record->months_of_life, record->animal_gender, record->source, extra},
                {RowButton{releasable ? "ReleaseAnimalButton" : "SendAwayButton",
                           releasable ? HudIcon::LEAF : HudIcon::BACK,
                           releasable ? ButtonKind::BUILD : ButtonKind::DANGER},
                 RowButton{"PlaceAnimalButton", HudIcon::MOVE, ButtonKind::ACTION}});
            ImGui::PopID();
            if (pressed == 0u) to_release = record;
            if (pressed == 1u) to_place = record;
        });
    animal_box::end_list(area, height);
    if (to_place)
        Box::on_place_animal_pressed(*to_place);
    else if (to_release)
        Box::on_release_animal_pressed(*to_release);
    else if (release_all_pressed)
        Box::on_release_all_pressed();
}

}  // namespace

void AnimalStorageBoxView::draw(zoo::AnimalStorageBox& box, float scale) {
    box.widget_rects().clear();
    const BoxFrame frame{box.widget_rects(), icons_, scale};
    const ImRect panel = animal_box::panel_rect(frame, ImGui::GetIO().DisplaySize);
    if (ImDrawList* drawn = hud::begin_screen_panel("##AnimalStoragePopup", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("AnimalStoragePopup", panel);
        ImRect body;
        const bool closed = animal_box::draw_header(frame, list, panel, zoo::tr("UI_ANIMAL_STORAGE_TITLE"),
                                                    "CloseMenu", body);
        const float button = frame.px(kButton);
        draw_tab_buttons(frame, box, ImRect(body.Min.x, body.Min.y, body.Max.x, body.Min.y + button));
        const ImRect tab(body.Min.x, body.Min.y + button + frame.px(kGap), body.Max.x, body.Max.y);
        if (box.shown_tab() == Box::TABS::ZOO_ANIMALS)
            draw_zoo_tab(frame, list, box, tab, dragging_list_);
        else
            draw_storage_tab(frame, list, box, tab, dragging_list_);
        if (closed) box.on_close_pressed();
    }
    ImGui::End();
}

}  // namespace platform
