#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/id_refs.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"
#include "world/construction/build_menu_element.h"
#include "world/construction/construction_record_info.h"

namespace zoo {

// The popup in which the player chooses what to build. The popup manager makes one for each of the
// six construction menus. It shows a title, the menu's category buttons and a card for each buildable
// record of the current category; a tapped card shows its name and info lines, and Confirm raises
// `tool_selected` with the card's record and hides the menu, which stays the open popup while the
// tool is in use. The enclosure menu also offers the gate and feed tools directly.
class ConstructionMenu : public PopupScreen {
  public:
    // The menu's own categories, in this order. TERRAIN_PAINT exists only while the game runs.
    enum class CATEGORIES {
        PATH,
        FIXTURE,
        DECORATION,
        FENCE,
        SHELTER,
        TREE,
        VEGETATION,
        ROCK,
        EATERY,
        RESTAURANT,
        ADMINISTRATION,
        SERVICE,
        SHOP,
        TERRAIN,
        TERRAIN_PAINT,
    };

    // "PathButton", "FixtureButton" and so on: the name of the category's button.
    static std::string_view category_button_name(CATEGORIES category);

    // Opens as `menu_type`: its title, its category buttons, the cards of its first category, no card
    // selected, laid out for the current orientation.
    explicit ConstructionMenu(IdRefs::CONSTRUCTION_MENUS menu_type);

    // The minimum size is 75 % of the visible screen in both orientations. Also follows every resize.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;

    // The buttons' actions.
    void change_category(CATEGORIES category);
    // The handler of every card's `element_selected`.
    void select_element(build_menu_element& card);
    void on_confirm_button_pressed();
    // The gate and feed buttons: ENTRANCE or TOGGLE_FEED.
    void apply_tool(IdRefs::TOOLS tool);
    void on_popup_closed();

    IdRefs::CONSTRUCTION_MENUS menu_type() const { return menu_type_; }
    std::optional<CATEGORIES> current_category() const { return current_category_; }
    build_menu_element* selected_element() const { return selected_element_; }

    // What the screen shows.
    const std::string& title() const { return title_; }
    // The category buttons shown, in their order.
    std::span<const CATEGORIES> category_buttons() const { return category_buttons_; }
    bool is_enclosure_options_shown() const { return enclosure_options_shown_; }
    // `ElementList`: the cards of the current category.
    const std::vector<std::unique_ptr<build_menu_element>>& element_list() const { return element_list_; }
    // `InfoContainer` with `ElementName` and `Info1` to `Info3`.
    bool is_info_shown() const { return info_shown_; }
    const std::string& element_name() const { return element_name_; }
    const InfoLines& info_lines() const { return info_lines_; }

    engine::Vec2 minimum_size() const { return minimum_size_; }
    IdRefs::SCREEN_ORIENTATIONS orientation() const { return orientation_; }

    // Where the view last drew the named parts, for the tutorial's highlights.
    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void add_elements();
    void create_element(const ContentRecord* record);
    // The records that the current category (for the lake menu, the menu) lists, in their order.
    std::vector<const ContentRecord*> listed_records() const;

    IdRefs::CONSTRUCTION_MENUS menu_type_;
    std::optional<CATEGORIES> current_category_;
    build_menu_element* selected_element_ = nullptr;
    std::string title_;
    std::span<const CATEGORIES> category_buttons_;
    bool enclosure_options_shown_ = false;
    std::vector<std::unique_ptr<build_menu_element>> element_list_;
    std::vector<engine::Connection> card_connections_;
    bool info_shown_ = false;
    std::string element_name_;
    InfoLines info_lines_;
    engine::Vec2 minimum_size_;
    IdRefs::SCREEN_ORIENTATIONS orientation_ = IdRefs::SCREEN_ORIENTATIONS::LANDSCAPE;
    WidgetRects widget_rects_;
    engine::Connection screen_resized_;
};

}  // namespace zoo
