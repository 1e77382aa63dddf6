#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/id_refs.h"
#include "core/tool_data.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/animal_carousel.h"
#include "ui/cancel_area.h"
#include "ui/date_panel.h"
#include "ui/screen_regions.h"
#include "ui/star_display.h"
#include "ui/tap_only_button.h"
#include "ui/tool_border.h"
#include "ui/widget_rects.h"

namespace zoo {

class animal_resource;
class DisplayManager;

// The in-game screen (`UI_V`): the layer of controls over the zoo. It shows money, date, visitors,
// stars and the quest icon; it turns the player's choices into tool events that the input controller
// carries out, and box and menu requests that the popup manager serves. It has no mode variable: its
// mode is the set of regions shown and the remembered tool.
class InGameScreen : public engine::Object {
  public:
    struct BoxButton {
        std::string_view name;
        IdRefs::UI_BOXES box;
    };
    struct MenuButton {
        std::string_view name;
        IdRefs::CONSTRUCTION_MENUS menu;
    };
    struct BulldozerButton {
        std::string_view name;
        IdRefs::TOOLS tool;
    };

    // The buttons that open a box.
    static constexpr std::array<BoxButton, 7> kBoxButtons = {{
        {"BottomPanelButton", IdRefs::UI_BOXES::MANAGEMENT},
        {"OptionsButton", IdRefs::UI_BOXES::OPTIONS_MENU},
        {"LedgerButton", IdRefs::UI_BOXES::LEDGER},
        {"ExpeditionsButton", IdRefs::UI_BOXES::WORLD_MAP},
        {"AnimalStoreButton", IdRefs::UI_BOXES::ANIMAL_STORE},
        {"AnimalStorageButton", IdRefs::UI_BOXES::ANIMAL_STORAGE},
        {"ConservationButton", IdRefs::UI_BOXES::CONSERVATION},
    }};
    // The construction bar's tap-only buttons, in their order on the bar.
    static constexpr std::array<MenuButton, 6> kConstructionMenuButtons = {{
        {"EnclosureMenuButton", IdRefs::CONSTRUCTION_MENUS::ENCLOSURE},
        {"PathMenuButton", IdRefs::CONSTRUCTION_MENUS::PATH},
        {"BuildingMenuButton", IdRefs::CONSTRUCTION_MENUS::BUILDING},
        {"SceneryMenuButton", IdRefs::CONSTRUCTION_MENUS::SCENERY},
        {"TerrainMenuButton", IdRefs::CONSTRUCTION_MENUS::TERRAIN},
        {"LakeMenuButton", IdRefs::CONSTRUCTION_MENUS::LAKE},
    }};
    // The bulldozer panel's buttons, in their order on the panel.
    static constexpr std::array<BulldozerButton, 5> kBulldozerButtons = {{
        {"SceneryBulldozer", IdRefs::TOOLS::BULLDOZER_SCENERY},
        {"EnclosureBulldozer", IdRefs::TOOLS::BULLDOZER_ENCLOSURE},
        {"PathBulldozer", IdRefs::TOOLS::BULLDOZER_PATH},
        {"FixtureBulldozer", IdRefs::TOOLS::BULLDOZER_FIXTURE},
        {"LakeBulldozer", IdRefs::TOOLS::BULLDOZER_WATER},
    }};
    // The buttons that the tutorial highlights, reached by these names.
    static constexpr std::array<std::string_view, 5> kTutorialButtons = {
        "BuildModeButton", "PathMenuButton", "EnclosureMenuButton", "AnimalModeButton", "ExpeditionsButton"};

    // Lays itself out on every resize of `display`.
    explicit InGameScreen(DisplayManager& display);

    // Layouts and modes
    void show_ui();  // the default layout
    void on_build_mode_button_toggled(bool on);
    void on_hide_UI();
    void on_cam_pressed();  // the clean view on or off
    void toggle_animal_mode();
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation);

    // Tools
    void on_open_construction_menu(IdRefs::CONSTRUCTION_MENUS menu);
    void on_tool_selected(IdRefs::TOOLS tool, const std::optional<ToolData>& payload);
    void on_deselect_tool();
    void on_go_back();
    void on_bulldozer_tool();  // opens the bulldozer panel
    void on_bulldozer_tool_selected(IdRefs::TOOLS tool);
    void on_contextual_bulldozer(bool on);
    void toggle_free_camera(bool on);
    void on_rotate_pressed();
    // Raises `building_built` while the Build button is enabled.
    void on_build_pressed();
    // The input controller's verdict on the footprint being placed.
    void set_build_button_enabled(bool enabled) { build_button_enabled_ = enabled; }
    void on_highlight(bool started);
    void on_cancel_entered(bool entered);
    void update_area_size_label(engine::Vec2 area);

    // Boxes and the animal panel
    void on_box_button_pressed(IdRefs::UI_BOXES box);
    void on_close_animal_mode_pressed();
    void update_animal_carousel();
    // A card touched: the animal becomes the tool, and its species is shown in the selection box.
    void on_carousel_card_touched(std::size_t index);
    void on_open_animal_info_pressed();
    void on_animal_placed(int animal_id);

    // Displays
    void on_money_changed(double amount);
    // The date in the current locale: at creation, at every month's pass and when the locale changes.
    void update_date_texts();
    void on_star_score_update(double star_score);
    void toggle_quest_icon();

    // What the view shows
    bool is_visible() const { return visible_; }
    bool is_shown(ScreenRegion region) const { return visible_ && regions_.is_shown(region); }
    const ScreenRegions& regions() const { return regions_; }
    bool is_build_mode_button_pressed() const { return build_mode_button_pressed_; }
    bool is_contextual_bulldozer_pressed() const { return contextual_bulldozer_pressed_; }
    bool is_build_button_enabled() const { return build_button_enabled_; }
    std::optional<IdRefs::TOOLS> pressed_bulldozer() const { return pressed_bulldozer_; }
    bool animal_mode_button_expands() const { return animal_mode_button_expands_; }

    IdRefs::TOOLS stored_tool() const { return stored_tool_; }
    const ToolData& stored_tool_data() const { return stored_tool_data_; }
    IdRefs::TOOLS contextual_bulldozer_tool() const { return contextual_bulldozer_tool_; }
    const animal_resource* selected_animal_res() const { return selected_animal_res_; }

    std::string_view tool_label_key() const { return tool_label_key_; }      // `ToolLabel`
    const std::string& area_label() const { return area_label_; }            // `AreaLabel`
    const std::string& money_text() const { return money_text_; }            // `Money`
    const std::string& date_month_key() const { return date_month_key_; }    // `DateMonth`
    const std::string& date_year_text() const { return date_year_text_; }    // `DateYear`
    const std::string& peep_count_text() const { return peep_count_text_; }  // `PeepCountLabel`
    const StarRow& stars() const { return stars_; }                          // `ReputationStars`
    engine::Color border_color() const { return border_.color(); }

    const CancelArea& cancel_area() const { return cancel_area_; }
    const DatePanel& date_panel() const { return date_panel_; }
    AnimalCarousel& carousel() { return carousel_; }
    const AnimalCarousel& carousel() const { return carousel_; }
    TapOnlyButton& construction_menu_button(std::size_t index) { return menu_buttons_.at(index); }
    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void connect_events();
    void finish_creation();
    void remember_tool(IdRefs::TOOLS tool, const std::optional<ToolData>& payload);
    void forget_tool();
    void select_stored_tool() const;
    void show_tool_panel_entry(IdRefs::TOOLS tool);
    void rebuild_carousel_without(std::optional<int> placed_animal_id);
    void on_animal_carousel_element_selected(std::size_t index);

    DisplayManager& display_;
    ScreenRegions regions_;
    ToolBorder border_;
    CancelArea cancel_area_;
    AnimalCarousel carousel_;
    DatePanel date_panel_;
    std::array<TapOnlyButton, kConstructionMenuButtons.size()> menu_buttons_;
    WidgetRects widget_rects_;

    bool visible_ = true;
    bool build_mode_button_pressed_ = false;
    bool contextual_bulldozer_pressed_ = false;
    bool build_button_enabled_ = false;
    std::optional<IdRefs::TOOLS> pressed_bulldozer_;
    bool animal_mode_button_expands_ = true;

    IdRefs::TOOLS stored_tool_ = IdRefs::TOOLS::NONE;
    ToolData stored_tool_data_;
    IdRefs::TOOLS contextual_bulldozer_tool_ = IdRefs::TOOLS::BULLDOZER_PATH;
    const animal_resource* selected_animal_res_ = nullptr;

    std::string_view tool_label_key_;
    std::string area_label_;
    std::string money_text_;
    std::string date_month_key_;
    std::string date_year_text_;
    std::string peep_count_text_ = "0";
    StarRow stars_{};

    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
