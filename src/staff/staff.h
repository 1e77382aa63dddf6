#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/id_refs.h"
#include "engine/nav_agent.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/vec2.h"
#include "services/thought_manager.h"
#include "staff/staff_behavior.h"
#include "staff/staff_data.h"
#include "ui/click_detector.h"
#include "ui/info_bubble.h"

namespace zoo {

class StaffZooKeeper;

// The picture sheets of staff, chosen by kind and picture gender.
enum class STAFF_SHEETS {
    ZOOKEEPER_MALE,
    ZOOKEEPER_FEMALE,
    SOCIAL_MEDIA_MALE,
    SOCIAL_MEDIA_FEMALE,
    CHIEF_ZOOKEEPER
};

// The sheet cell a renderer shows for a member: column `sprite_x` + `frame`, row `sprite_y`, mirrored
// when `flip_h`.
struct StaffSheetCell {
    int sprite_x = 0;
    int sprite_y = 0;
    int frame = 0;
    bool flip_h = false;
};

// The cell turned toward `direction`: mirrored when it points right, row 1 when it points down the screen
// and row 0 up; a level direction keeps the row.
StaffSheetCell faced_towards(StaffSheetCell cell, engine::Vec2 direction);

// A staff member in the zoo: it walks where its behaviour sends it, steps through enclosure gates,
// keeps its newest thoughts, answers taps with its info bubble and is the tutorial's quest giver when it
// is the chief zookeeper. Without a world to walk in (no behaviour given) it only stands and lives its
// months.
class Staff : public engine::Object {
  public:
    static constexpr double base_speed = 30.0;  // pixels per second at skill 1
    static constexpr double kTiredSpeedFactor = 0.6;
    static constexpr engine::Vec2 kResetPoint{-1470.0, 768.0};
    static constexpr double kLeapSeconds = 2.0;
    static constexpr double kFrameSeconds = 0.3;
    static constexpr double kValiditySeconds = 2.0;
    static constexpr double kThoughtSeconds = 30.0;
    static constexpr std::size_t kMostThoughts = 100;
    static constexpr double kTapRadius = 14.0;
    static constexpr double kQuestIconBob = 2.0;  // pixels up and down
    static constexpr double kQuestIconBobSeconds = 2.0;
    static constexpr int kQuestRow = 1;

    Staff(StaffData data, engine::Vec2 at);
    Staff(const Staff&) = delete;
    Staff& operator=(const Staff&) = delete;
    ~Staff() override;

    // The member's start-up in the world: walks on `paths`, decides through `behavior`, is tapped through
    // `click_areas` when given.
    void start(std::unique_ptr<StaffBehavior> behavior, engine::NavGrid& paths,
               ClickDetectorAreas* click_areas);
    // One game step: moving, arriving, the leap, the draw order.
    void physics_process(double delta);

    // To the position, or to the reset point; the behaviour starts over from idle, or from giving the
    // quest or the speech the member is in the middle of.
    void reset_staff(std::optional<engine::Vec2> position = std::nullopt);
    // Raises `staff_fired`, unless this is the chief zookeeper.
    void fire_staff();
    void on_staff_hired() { send_thought(IdRefs::STAFF_THOUGHTS::JUST_HIRED); }
    // A staff thought of the kind joins the member's thoughts, of which the newest kMostThoughts stay.
    void send_thought(IdRefs::STAFF_THOUGHTS kind);
    const std::deque<Thought>& thoughts() const { return thoughts_; }

    // The quest giver's hooks.
    void start_giving_quest();
    void on_quest_giver_clicked();
    void stop_quest_giver();
    void on_start_speech();
    void stop_speech();
    bool is_giving_quest() const { return is_quest_giver_; }
    bool is_giving_speech() const { return is_giving_speech_; }
    // Where the bobbing quest icon is drawn from the member's head; none while it is not shown.
    std::optional<engine::Vec2> quest_icon_offset() const;

    void update_cached_position() { cached_global_position = position; }
    void toggle_pathfinding() { draws_path_ = !draws_path_; }
    bool draws_path() const { return draws_path_; }
    // The cells still to walk, for the debug path.
    std::vector<engine::Cell> path_ahead() const;

    // The position check: back to the reset point off the visitors' walkable area, or to the gate of an
    // enclosure it stands in without its behaviour knowing.
    void check_position();

    // The picture sheet the spawner chose.
    void set_staff_sprite(STAFF_SHEETS sheet) { sheet_ = sheet; }
    STAFF_SHEETS staff_sprite() const { return sheet_; }
    // Out of the roster; freed at the end of the step.
    void mark_removed() { removed_ = true; }
    bool is_removed() const { return removed_; }

    IdRefs::STAFF_TYPES staff_type() const { return staff_data.type; }
    StaffBehavior* staff_behavior() const { return behavior_.get(); }
    StaffZooKeeper* zookeeper() const;
    double speed() const { return speed_; }
    bool is_tired() const { return is_tired_; }
    bool is_moving() const { return is_moving_; }
    bool is_leaping() const { return leap_.has_value(); }
    bool is_visible() const { return is_visible_; }
    void set_visible(bool visible) { is_visible_ = visible; }
    engine::Vec2 direction() const { return direction_; }
    const StaffSheetCell& sheet_cell() const { return sheet_cell_; }
    int z_index() const { return z_index_; }
    InfoBubble& info_bubble() { return info_bubble_; }
    ClickDetector& click_detector() { return click_detector_; }
    engine::NavAgent* agent() const { return agent_.get(); }

    StaffData staff_data;
    engine::Vec2 position;
    engine::Vec2 cached_global_position;

    engine::Signal<Staff&> staff_fired;

  private:
    struct Leap {
        engine::Vec2 from;
        engine::Vec2 to;
        double elapsed = 0.0;
    };

    bool is_zookeeper_type() const;
    void connect_behavior();
    void on_month_passed();
    void on_clicked();
    void on_path_erased(engine::Cell cell);
    void on_destination_updated(engine::Vec2 target);
    void on_leap_towards(engine::Vec2 target, bool entering);
    void finish_leap(bool stop);
    void apply_animation(IdRefs::STAFF_ANIMATIONS animation);
    void apply_facing();
    void set_tired(bool tired);
    void move(double delta);
    void move_tap_area();
    void random_thought();
    void bob_quest_icon(engine::Vec2 from);
    void resume_quest_part();

    STAFF_SHEETS sheet_{};
    bool removed_ = false;
    std::unique_ptr<StaffBehavior> behavior_;
    std::unique_ptr<engine::NavAgent> agent_;
    engine::NavGrid* paths_ = nullptr;
    double speed_ = 0.0;
    bool is_tired_ = false;
    bool is_moving_ = false;
    bool is_visible_ = true;
    bool draws_path_ = false;
    engine::Vec2 direction_;
    StaffSheetCell sheet_cell_;
    int z_index_ = 0;
    std::optional<Leap> leap_;
    std::deque<Thought> thoughts_;
    bool is_quest_giver_ = false;
    bool is_giving_speech_ = false;
    std::optional<engine::Vec2> quest_icon_offset_;
    engine::Tween quest_icon_bob_;
    engine::Timer frame_timer_;
    engine::Timer validity_timer_;
    engine::Timer thought_timer_;
    InfoBubble info_bubble_;
    ClickDetector click_detector_;
    ClickDetectorAreas* click_areas_ = nullptr;
    std::optional<engine::ShapeId> tap_area_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
