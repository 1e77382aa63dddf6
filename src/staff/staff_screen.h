#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/id_refs.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/vec2.h"
#include "staff/staff_screen_parts.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class Staff;

// One row of stars: its label's key and its number of full stars.
struct SkillStarsRow {
    std::string label_key;
    int stars = 0;
};

// The screen of one walking staff member: who it is, its pay with buttons to change it, energy, mood,
// what it does, its skills as stars and its thoughts; it fires the member or sends it back to the reset
// point. What a member's record gives is taken when it opens, the energy, mood and state live; once the
// member has gone the screen touches it no more.
class StaffScreen : public PopupScreen {
  public:
    enum class TABS { INFO, ACTIONS, STATS, THOUGHTS, DEBUG };
    static constexpr int kSalaryStep = 25;
    static constexpr std::size_t kSkillRows = 6;

    explicit StaffScreen(Staff& popup_data_element);

    // The portrait popup size in PORTRAIT, the landscape one otherwise.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;
    engine::Vec2 minimum_size() const { return minimum_size_; }
    bool is_portrait() const { return portrait_; }

    Staff* member() const;

    // Controls
    void on_tab_pressed(TABS tab) { shown_tab_ = tab; }
    void on_close_pressed();
    // The salary by kSalaryStep, as the record clamps it; paid from the next month.
    void on_salary_down_pressed() { change_salary(-kSalaryStep); }
    void on_salary_up_pressed() { change_salary(kSalaryStep); }
    // Back to the reset point, the behaviour idle again (also the debug tab's reset).
    void on_return_pressed();
    // Fires at once, without asking, and closes.
    void on_fire_pressed();
    void on_debug_path_pressed();

    // What it shows from the opening
    TABS shown_tab() const { return shown_tab_; }
    const StaffPortrait& portrait() const { return portrait_picture_; }
    const std::string& title_key() const { return title_key_; }
    const std::string& name() const { return name_; }
    // The salary as money, or the chief zookeeper's text.
    const std::string& pay_text() const { return pay_text_; }
    bool salary_buttons_visible() const { return salary_buttons_visible_; }
    bool fire_button_visible() const { return fire_button_visible_; }
    bool state_line_visible() const { return zookeeper_kind_; }
    bool energy_bar_visible() const { return zookeeper_kind_; }
    bool debug_tab_visible() const { return debug_tab_visible_; }
    const std::string& experience_text() const { return experience_text_; }
    const std::string& hired_text() const { return hired_text_; }
    // Overall (the plain mean), moving speed, energy, efficiency, decision, work speed.
    const std::array<SkillStarsRow, kSkillRows>& skill_rows() const { return skill_rows_; }
    // Translated, oldest first.
    const std::vector<std::string>& thoughts() const { return thoughts_; }

    // What it shows every frame while the member exists
    // The energy as a share of the maximum, and the bar's colour; none without a zookeeper behaviour.
    std::optional<double> energy_fraction() const;
    engine::Color energy_color() const;
    HAPPINESS_PICTURES happiness() const { return happiness_; }
    // The key of the behaviour's state line, "UI_STAFF_STATETEXT_IDLE" and so on.
    const std::string& state_key() const { return state_key_; }
    // The live values, read from the member while it exists.
    void update();

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void change_salary(int change);
    void write_pay_text();
    void fill_stats();

    engine::Handle<Staff> member_;
    TABS shown_tab_ = TABS::INFO;
    engine::Vec2 minimum_size_;
    bool portrait_ = true;

    StaffPortrait portrait_picture_;
    std::string title_key_;
    std::string name_;
    std::string pay_text_;
    bool chief_ = false;
    bool zookeeper_kind_ = false;
    bool salary_buttons_visible_ = false;
    bool fire_button_visible_ = false;
    bool debug_tab_visible_ = false;
    std::string experience_text_;
    std::string hired_text_;
    std::array<SkillStarsRow, kSkillRows> skill_rows_;
    std::vector<std::string> thoughts_;

    std::optional<double> energy_;
    HAPPINESS_PICTURES happiness_ = HAPPINESS_PICTURES::MEDIUM;
    std::string state_key_;

    WidgetRects widget_rects_;
};

}  // namespace zoo
