#include "platform/ui/animal_screen_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>
#include <vector>

#include "animals/animal.h"
#include "core/color_refs.h"
#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/smile_face.h"

namespace platform {

namespace {

using TABS = zoo::AnimalScreen::TABS;
namespace color = theme::color;

namespace size {
constexpr float GAP = 10.0f;
constexpr float kNameField = 40.0f;
constexpr float kSmile = 64.0f;
}  // namespace size

constexpr std::size_t kNameBytes = zoo::AnimalScreen::kMaxNameCharacters * 4 + 1;

ImU32 red_green(double value) {
    return im_color(zoo::color_refs().get_progress_bar_color_red_green(value).tint);
}

// The name field: every edit is cleaned by the screen and the field shows what the animal keeps.
int clean_edit(ImGuiInputTextCallbackData* data) {
    auto& screen = *static_cast<zoo::AnimalScreen*>(data->UserData);
    screen.on_name_changed(std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
    const std::string& kept = screen.name_field();
    if (kept != std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen))) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, kept.data(), kept.data() + kept.size());
    }
    return 0;
}

void draw_name_field(const PopupFrame& frame, zoo::AnimalScreen& screen, const ImRect& row) {
    std::array<char, kNameBytes> buffer{};
    screen.name_field().copy(buffer.data(), buffer.size() - 1);
    ImGui::SetCursorScreenPos(row.Min);
    ImGui::SetNextItemWidth(row.GetWidth());
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {frame.px(8.0f), frame.px(8.0f)});
    ImGui::InputText("##AnimalName", buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackEdit,
                     clean_edit, &screen);
    ImGui::PopStyleVar();
    frame.place("AnimalName", row);
}

void draw_info(const PopupFrame& frame, ImDrawList& list, zoo::AnimalScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    draw_name_field(frame, screen, rows.take(frame.px(size::kNameField)));
    rows.label_value("AgeLabel", zoo::tr("UI_ANIMAL_AGE"), screen.age_text());
    rows.label_value("ZooTimeLabel", zoo::tr("UI_ANIMAL_ZOO_TIME"), screen.zoo_time_text());
    rows.label_value("SourceLabel", zoo::tr("UI_ANIMAL_ORIGIN"), zoo::tr(screen.source_key()));
    if (!screen.mate_status_key().empty())
        rows.label_value("MateStatus", "", zoo::tr(screen.mate_status_key()), color::kGold);
    rows.bar("HungerProgressBar", zoo::tr("UI_ANIMAL_HUNGER"),
             static_cast<float>(screen.hunger().value_or(0.0) / 100.0), color::kBarFill);
}

void draw_actions(const PopupFrame& frame, ImDrawList& list, zoo::AnimalScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    if (rows.button("StoreAnimal", HudIcon::CRATE, zoo::tr(screen.storage_label_key()), !screen.can_store()))
        screen.on_store_pressed();
    if (rows.button("GoTo", HudIcon::EYE, zoo::tr("UI_ANIMAL_GO_TO"))) screen.on_go_to_pressed();
    if (rows.button("AnimalInfoButton", HudIcon::BOOK, zoo::tr("UI_ANIMAL_SPECIES_INFO")))
        screen.on_species_pressed();
}

struct BarPart {
    const char* name;
    const char* label;
    double value;
};

void draw_habitat(const PopupFrame& frame, ImDrawList& list, const zoo::AnimalScreen& screen,
                  const ImRect& area) {
    const zoo::HabitatBars& bars = screen.habitat_bars();
    std::vector<BarPart> parts = {
        {"overall_happiness_bar", "UI_ANIMAL_HABITAT_OVERALL", bars.habitat_happiness},
        {"terrain_bar", "UI_ANIMAL_HABITAT_TERRAIN", bars.terrain_satisfaction},
        {"vegetation_dens_bar", "UI_ANIMAL_HABITAT_VEGETATION_DENSITY", bars.vegetation_density_satisfaction},
        {"vegetation_type_bar", "UI_ANIMAL_HABITAT_VEGETATION_TYPE", bars.vegetation_type_satisfaction},
    };
    if (screen.shelter_row_visible())
        parts.push_back({"shelter_bar", "UI_ANIMAL_HABITAT_SHELTER", bars.shelter_satisfaction});
    if (screen.water_row_visible())
        parts.push_back({"water_bar", "UI_ANIMAL_HABITAT_WATER", bars.water_satisfaction});
    parts.push_back(
        {"favorite_tree_bar", "UI_ANIMAL_HABITAT_FAVORITE_TREE", bars.favorite_tree_satisfaction});
    parts.push_back({"minimum_size_bar", "UI_ANIMAL_HABITAT_MINIMUM_SIZE", bars.minimum_size_satisfaction});
    parts.push_back({"density_bar", "UI_ANIMAL_HABITAT_DENSITY", bars.density_satisfaction});

    const int columns = screen.grid_columns();
    const float gap = frame.px(size::GAP);
    const float column_width =
        (area.GetWidth() - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const auto per_column =
        (parts.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
    float bottom = area.Min.y;
    for (int column = 0; column < columns; ++column) {
        const float left = area.Min.x + static_cast<float>(column) * (column_width + gap);
        RowCursor rows(frame, list, ImRect(left, area.Min.y, left + column_width, area.Max.y));
        for (std::size_t i = column * per_column; i < std::min(parts.size(), (column + 1) * per_column); ++i)
            rows.bar(parts[i].name, zoo::tr(parts[i].label), static_cast<float>(parts[i].value),
                     red_green(parts[i].value));
        bottom = std::max(bottom, rows.take(0.0f).Min.y);
    }
    if (const auto tip = screen.zookeeper_tip()) {
        RowCursor rows(frame, list, ImRect(area.Min.x, bottom, area.Max.x, area.Max.y));
        rows.text_box("Tip", zoo::tr("UI_ANIMAL_ZOOKEEPER_TIP"), zoo::tr(*tip));
    }
}

void draw_health(const PopupFrame& frame, ImDrawList& list, const zoo::AnimalScreen& screen,
                 const ImRect& area) {
    RowCursor rows(frame, list, area);
    if (const auto& cause = screen.cause_of_death_key()) {
        rows.text_box("Death", zoo::tr("UI_ANIMAL_DEAD"), zoo::tr(*cause));
        return;
    }
    const zoo::HealthReport& health = screen.health();
    const ImRect face = rows.take(frame.px(size::kSmile));
    draw_smile(list, face.GetCenter(), face.GetHeight() * 0.5f, health.smile);
    frame.place("HealthSmile", face);
    rows.text_box(health.is_tip ? "HealthTip" : "HealthGood", zoo::tr("UI_ANIMAL_TAB_HEALTH"),
                  zoo::tr(health.text));
}

void draw_debug(const PopupFrame& frame, ImDrawList& list, zoo::AnimalScreen& screen, const ImRect& area) {
    RowCursor rows(frame, list, area);
    struct DebugControl {
        const char* name;
        const char* caption;
        void (zoo::AnimalScreen::*press)();
    };
    static constexpr DebugControl kControls[] = {
        {"DebugPathfinding", "Toggle path", &zoo::AnimalScreen::on_debug_pathfinding_pressed},
        {"DebugDie", "Die", &zoo::AnimalScreen::on_debug_die_pressed},
        {"DebugHungry", "Hungry", &zoo::AnimalScreen::on_debug_hungry_pressed},
        {"DebugTired", "Tired", &zoo::AnimalScreen::on_debug_tired_pressed},
        {"DebugBored", "Bored", &zoo::AnimalScreen::on_debug_bored_pressed},
        {"DebugPoo", "Poo", &zoo::AnimalScreen::on_debug_poo_pressed},
        {"DebugSpawn", "Give birth", &zoo::AnimalScreen::on_debug_spawn_pressed},
    };
    for (const DebugControl& control : kControls)
        if (rows.button(control.name, HudIcon::GEAR, control.caption)) (screen.*control.press)();
}

}  // namespace

void AnimalScreenView::draw(zoo::AnimalScreen& screen, float scale) {
    screen.close_if_animal_gone();
    screen.widget_rects().clear();
    const PopupFrame frame{screen.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const ImRect panel = popup_panel_rect(frame, screen.minimum_size(), screen.grid_columns() == 1);

    const HudIcon sex =
        screen.gender() == zoo::IdRefs::ANIMAL_GENDERS::MALE ? HudIcon::MALE : HudIcon::FEMALE;
    std::vector<TabButton> tabs = {
        {"InfoButton", zoo::tr("UI_ANIMAL_TAB_INFO"), screen.shown_tab() == TABS::INFO},
        {"ActionsButton", zoo::tr("UI_ANIMAL_TAB_ACTIONS"), screen.shown_tab() == TABS::ACTIONS},
        {"HabitatButton", zoo::tr("UI_ANIMAL_TAB_HABITAT"), screen.shown_tab() == TABS::UI_ANIMAL_HABITAT},
        {"HealthButton", zoo::tr("UI_ANIMAL_TAB_HEALTH"), screen.shown_tab() == TABS::HEALTH},
    };
    if (screen.debug_tab_visible())
        tabs.push_back({"DebugButton", zoo::tr("UI_ANIMAL_TAB_DEBUG"), screen.shown_tab() == TABS::Debug});
    const TabbedScreen shown =
        begin_tabbed_screen(frame, panel, {"##AnimalScreen", "AnimalScreen", screen.name_field(), sex}, tabs);
    if (shown.closed) screen.on_close_pressed();
    if (shown.pressed_tab >= 0) screen.on_tab_pressed(static_cast<TABS>(shown.pressed_tab));
    if (shown.list) {
        ImDrawList& list = *shown.list;
        const ImRect& area = shown.area;
        switch (screen.shown_tab()) {
            case TABS::INFO:
                draw_info(frame, list, screen, area);
                break;
            case TABS::ACTIONS:
                draw_actions(frame, list, screen, area);
                break;
            case TABS::UI_ANIMAL_HABITAT:
                draw_habitat(frame, list, screen, area);
                break;
            case TABS::HEALTH:
                draw_health(frame, list, screen, area);
                break;
            case TABS::Debug:
                draw_debug(frame, list, screen, area);
                break;
        }
    }
    ImGui::End();
}

}  // namespace platform
