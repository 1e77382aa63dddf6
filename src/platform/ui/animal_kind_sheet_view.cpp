#include "platform/ui/animal_kind_sheet_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "core/engine_services.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"

namespace platform {

namespace {

using TABS = zoo::SpeciesSheet::TABS;
namespace color = theme::color;

namespace size {
constexpr float GAP = 10.0f;
constexpr float kBack = 46.0f;
}  // namespace size

void draw_requirements(const PopupFrame& frame, ImDrawList& list, const zoo::SpeciesSheet& sheet,
                       const ImRect& area) {
    RowCursor rows(frame, list, area);
    const std::string terrain = zoo::tr("UI_ANIMAL_INFO_TERRAIN");
    for (std::size_t i = 0; i < sheet.terrain_labels().size(); ++i)
        rows.label_value("TerrainLabels/" + std::to_string(i), i == 0 ? std::string_view(terrain) : "",
                         sheet.terrain_labels()[i]);
    if (sheet.needs_water_visible())
        rows.label_value("NeedsWaterLabel", zoo::tr("UI_ANIMAL_INFO_NEEDS_WATER"), "");
    rows.label_value("BiomeLabel", zoo::tr("UI_ANIMAL_INFO_BIOME"), sheet.biome());
    rows.label_value("EnclosureSizeLabel", zoo::tr("UI_ANIMAL_INFO_SIZE"), sheet.enclosure_size());
    rows.label_value("HerdSizeLabel", zoo::tr("UI_ANIMAL_INFO_HERD"), sheet.herd_size());
    rows.label_value("VegetationDensityLabel", zoo::tr("UI_ANIMAL_INFO_VEGETATION"),
                     sheet.vegetation_density());
    rows.label_value("FavoriteTreeLabel", zoo::tr("UI_ANIMAL_INFO_FAVORITE_TREE"), sheet.favorite_tree());
    rows.label_value("FenceLevelLabel", zoo::tr("UI_ANIMAL_INFO_FENCE"), sheet.fence_level());
    rows.label_value("ShelterLevelLabel", zoo::tr("UI_ANIMAL_INFO_SHELTER"), sheet.shelter_level());
}

void draw_facts(const PopupFrame& frame, ImDrawList& list, const zoo::SpeciesSheet& sheet,
                const ImRect& area) {
    RowCursor rows(frame, list, area);
    rows.label_value("Rarity", zoo::tr("UI_ANIMAL_INFO_RARITY"), sheet.rarity(),
                     im_color(sheet.rarity_color()));
    rows.label_value("FeedTypeLabel", zoo::tr("UI_ANIMAL_INFO_FEED"), sheet.feed_type());
    rows.label_value("LifetimeLabel", zoo::tr("UI_ANIMAL_INFO_LIFETIME"), sheet.lifetime());
    rows.label_value("PregnancyLabel", zoo::tr("UI_ANIMAL_INFO_PREGNANCY"), sheet.pregnancy());
    rows.label_value("AdulthoodLabel", zoo::tr("UI_ANIMAL_INFO_ADULTHOOD"), sheet.adulthood());
    rows.label_value("RatingLabel", zoo::tr("UI_ANIMAL_INFO_RATING"), sheet.rating());
    rows.text_box("Curiosity", "", sheet.curiosity());
}

}  // namespace

void SpeciesSheetView::draw(zoo::SpeciesSheet& sheet, float scale) {
    sheet.widget_rects().clear();
    const PopupFrame frame{sheet.widget_rects(), scale, ImGui::GetIO().DisplaySize};
    const bool portrait = frame.display.y > frame.display.x;
    const ImRect panel = popup_panel_rect(frame, sheet.minimum_size(), portrait);

    if (ImDrawList* drawn = hud::begin_screen_panel("##SpeciesSheet", panel, scale)) {
        ImDrawList& list = *drawn;
        frame.place("SpeciesSheet", panel);
        const TabbedRegions regions = tabbed_regions(frame, panel);
        const float back = frame.px(size::kBack);
        const float centre_y = regions.header.GetCenter().y;
        const ImRect back_rect(regions.header.Min.x, centre_y - back * 0.5f, regions.header.Min.x + back,
                               centre_y + back * 0.5f);
        frame.place("GoBackButton", back_rect);
        const hud::ButtonLook back_look{
            .icon = HudIcon::BACK, .kind = theme::ButtonKind::NEUTRAL, .round = true};
        if (hud::button("GoBackButton", back_rect, back_look, hud::Trigger::CLICK, scale).acted)
            sheet.on_go_back_pressed();
        const ImRect header(back_rect.Max.x + frame.px(size::GAP), regions.header.Min.y, regions.header.Max.x,
                            regions.header.Max.y);
        if (draw_popup_header(frame, list, header, sheet.name(), HudIcon::PAW, "CloseButton"))
            sheet.on_close_pressed();

        const TabButton tabs[] = {
            {"EnclosureRequirementsButton", zoo::tr("UI_ANIMAL_INFO_TAB_REQUIREMENTS"),
             sheet.shown_tab() == TABS::ENCLOSURE_REQUIREMENTS},
            {"AnimalInfoButton", zoo::tr("UI_ANIMAL_INFO_TAB_FACTS"), sheet.shown_tab() == TABS::ANIMAL_INFO},
        };
        if (const int pressed = draw_tab_row(frame, regions.tabs, tabs); pressed >= 0)
            sheet.on_tab_pressed(static_cast<TABS>(pressed));

        const ImRect& area = regions.area;
        if (sheet.shown_tab() == TABS::ENCLOSURE_REQUIREMENTS) {
            draw_requirements(frame, list, sheet, area);
        } else {
            draw_facts(frame, list, sheet, area);
        }
    }
    ImGui::End();
}

}  // namespace platform
