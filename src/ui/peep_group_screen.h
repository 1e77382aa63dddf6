#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "ui/popup_template.h"
#include "ui/popup_templates.h"
#include "ui/widget_rects.h"

namespace zoo {

class PeepGroup;
class animal_resource;
class product_resource;

// The translation key of a group's cost tolerance: "LOW" above 1.25, "HIGH" below 0.9, else "MEDIUM".
std::string_view cost_tolerance_key(double min_utility_score_tolerance);

// The screen of one visiting group, a picture of the group as it was when the screen opened: its needs,
// what it saw and still wants to see, what it bought, what it thinks; a go-to button, and in debug mode a
// panel of the registry's food places with a stuck check. It holds its group by weak handle and closes
// itself on the first step (or drawn frame) after the group has left or gone.
class PeepGroupScreen : public PopupTemplate {
  public:
    static constexpr TABS kInfoTab = TABS::TAB_A;
    static constexpr TABS kSightingsTab = TABS::TAB_B;
    static constexpr TABS kBudgetTab = TABS::TAB_C;
    static constexpr TABS kThoughtsTab = TABS::TAB_D;
    static constexpr double kLowToleranceAbove = 1.25;
    static constexpr double kHighToleranceBelow = 0.9;
    static constexpr int kPictureSize = 80;

    PeepGroupScreen(const DisplayManager& display, PeepGroup& popup_data_element);

    // The group while it is in the zoo.
    PeepGroup* group() const;
    // Raises `popup_closed`, once, when the group has gone.
    void close_if_group_gone();

    // Controls
    void on_close_pressed();
    // Closes, then the camera follows the group.
    void on_go_to_pressed();
    void on_debug_stuck_check_pressed();

    // Info
    const std::string& group_name() const { return group_name_; }
    int member_count() const { return member_count_; }
    double hunger() const { return hunger_; }  // 0 to 100
    double toilet() const { return toilet_; }
    double rest() const { return rest_; }
    int species_seen_count() const { return static_cast<int>(seen_species_.size()); }
    int destinations_left() const { return destinations_left_; }
    const animal_resource* favorite_species() const { return favorite_species_; }
    const std::string& money_spent_text() const { return money_spent_text_; }
    int product_level_stars() const { return product_level_stars_; }
    std::string_view cost_tolerance() const { return cost_tolerance_key_; }

    // Sightings: species records seen and still wanted.
    const std::vector<const animal_resource*>& seen_species() const { return seen_species_; }
    const std::vector<const animal_resource*>& wanted_species() const { return wanted_species_; }

    // Budget: each product bought once per member, row by row, in `budget_columns()` columns.
    const std::vector<const product_resource*>& budget_pictures() const { return budget_pictures_; }
    int budget_columns() const { return member_count_; }

    // Thoughts, oldest first, translated and filled.
    const std::vector<std::string>& thought_lines() const { return thought_lines_; }

    // The debug panel, shown only in debug mode.
    bool debug_panel_visible() const { return debug_panel_visible_; }
    const std::vector<std::string>& debug_lines() const { return debug_lines_; }

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void close_once();

    engine::Handle<PeepGroup> group_;
    bool closing_ = false;

    std::string group_name_;
    int member_count_ = 0;
    double hunger_ = 0.0;
    double toilet_ = 0.0;
    double rest_ = 0.0;
    int destinations_left_ = 0;
    const animal_resource* favorite_species_ = nullptr;
    std::string money_spent_text_;
    int product_level_stars_ = 0;
    std::string_view cost_tolerance_key_;
    std::vector<const animal_resource*> seen_species_;
    std::vector<const animal_resource*> wanted_species_;
    std::vector<const product_resource*> budget_pictures_;
    std::vector<std::string> thought_lines_;
    bool debug_panel_visible_ = false;
    std::vector<std::string> debug_lines_;

    WidgetRects widget_rects_;
    std::vector<engine::Connection> connections_;
};

// Plugs the group screen (the detail screen of a `PeepGroup`) into the popup manager's templates.
void add_peep_group_screen(PopupTemplates& templates, const DisplayManager& display);

}  // namespace zoo
