/*
 * Moves and shows one staff member: its behaviour raises events saying where to go and what to
 * show, and the member turns them into a route, a position, a sheet cell and visibility. The
 * constructor prepares the timers and the game-wide signals; start() then adds the behaviour and
 * the navigation agent, without which the member only stands. A game step either carries a gate
 * crossing forward or walks along the agent's route, and an arrival or a closed way is reported
 * back to the behaviour. Walking steps, landings and resets bring the agent, the cached position
 * and the tap area along with the member.
 */
#include "staff/staff.h"

#include <algorithm>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "staff/staff_zookeeper.h"
#include "world/enclosures/enclosure.h"
#include "world/input_controller.h"
#include "world/paths/peep_navigation.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using IdRefs::STAFF_ANIMATIONS;

struct SheetColumn {
    int column;
    std::optional<int> row;  // none: the row of the facing stays
};

// The columns lie two apart because the frame timer flips `frame` between 0 and 1 on top of them:
// walking starts at column 2 and so alternates between columns 2 and 3.
SheetColumn sheet_column(STAFF_ANIMATIONS animation) {
    switch (animation) {
        case STAFF_ANIMATIONS::STOPPED:
            return {0, std::nullopt};
        case STAFF_ANIMATIONS::WALKING:
            return {2, std::nullopt};
        case STAFF_ANIMATIONS::CLEANING:
        case STAFF_ANIMATIONS::TAKING_PICTURES:
            return {4, std::nullopt};
        case STAFF_ANIMATIONS::GIVING_QUEST:
            return {10, Staff::kQuestRow};
        case STAFF_ANIMATIONS::GIVING_SPEECH:
            return {12, Staff::kQuestRow};
    }
    return {0, std::nullopt};
}

// The direction as a length of 1, so a gap of (3, 4) gives (0.6, 0.8). Equal points give the zero
// vector instead of a division by zero.
engine::Vec2 unit_towards(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 gap = to - from;
    const double length = gap.length();
    return length > 0.0 ? gap / length : engine::Vec2{};
}

}  // namespace

Staff::Staff(StaffData data, engine::Vec2 at)
    : staff_data(std::move(data)),
      position(at),
      cached_global_position(at),
      quest_icon_bob_(game_clock()),
      frame_timer_(
          game_clock(), kFrameSeconds, [this] { sheet_cell_.frame = 1 - sheet_cell_.frame; },
          engine::TimerMode::REPEATING),
      validity_timer_(
          game_clock(), kValiditySeconds, [this] { check_position(); }, engine::TimerMode::REPEATING),
      thought_timer_(
          game_clock(), kThoughtSeconds, [this] { random_thought(); }, engine::TimerMode::REPEATING),
      info_bubble_(
          *this,
          [this] {
              return InfoBubbleLines{staff_data.personal_name, std::nullopt};
          },
          [this] { return position; }),
      click_detector_(*this, ClickDetector::ANSWER::TELL_OWNER) {
    // Pixels per second: a moving skill of 0.8 gives 30 * 0.8 = 24.
    speed_ = base_speed * staff_data.skill_moving_speed;
    SignalBus& bus = signal_bus();
    connections_.push_back(time_manager().on_pass_month.connect([this] { on_month_passed(); }));
    connections_.push_back(bus.update_cached_positions.connect([this] { update_cached_position(); }));
    // The bus tells every member that a speech ended; the flag keeps those who were not speaking
    // out of it.
    connections_.push_back(bus.speech_ended.connect([this] {
        if (is_giving_speech_) stop_speech();
    }));
    connections_.push_back(bus.path_erased.connect([this](engine::Cell cell) { on_path_erased(cell); }));
    connections_.push_back(click_detector_.clicked.connect([this] { on_clicked(); }));
    // The bob ends at its high point, so the next round starts from there without a jump. Once the
    // icon's offset is gone the loop is not started again.
    connections_.push_back(quest_icon_bob_.finished.connect([this] {
        if (quest_icon_offset_) bob_quest_icon({0.0, -kQuestIconBob});
    }));
}

// The registered area refers to this member's own click detector, so it must not outlive the
// member.
Staff::~Staff() {
    if (click_areas_ && tap_area_) click_areas_->remove(*tap_area_);
}

// The order matters: the agent, the event connections, `staff_data` and `member_position` must all
// be in place before the behaviour starts, as it may ask for a destination or its position at
// once.
void Staff::start(std::unique_ptr<StaffBehavior> behavior, engine::NavGrid& paths,
                  ClickDetectorAreas* click_areas) {
    behavior_ = std::move(behavior);
    paths_ = &paths;
    agent_ = std::make_unique<engine::NavAgent>(paths, TileMapRef::cell_to_position,
                                                TileMapRef::position_to_cell(position), engine::OwnerMoves{});
    agent_->set_position(position);
    connections_.push_back(agent_->arrived.connect([this] {
        if (agent_->stopped_short()) return;  // the step's check reports it to the behaviour
        // Cleared before the behaviour hears of the arrival, because it may answer with a new
        // destination that sets the flag again; clearing it afterwards would cancel that walk.
        is_moving_ = false;
        behavior_->destination_reached();
    }));
    frame_timer_.start();
    validity_timer_.start();
    thought_timer_.start();
    connect_behavior();
    behavior_->staff_data = &staff_data;
    behavior_->member_position = [this] { return position; };
    click_areas_ = click_areas;
    if (click_areas_)
        tap_area_ = click_areas_->add(click_detector_, engine::CircleShape{kTapRadius},
                                      InputController::kClickDetectorLayers);
    // The area was added without a position, so it is brought to the member here.
    move_tap_area();
    speed_ = base_speed * staff_data.skill_moving_speed;
    behavior_->start();
    // Checks the spawn position now instead of at the validity timer's first tick, and after the
    // behaviour's start because a reset calls back into it.
    check_position();
}

void Staff::connect_behavior() {
    StaffBehavior& behavior = *behavior_;
    connections_.push_back(behavior.destination_updated.connect(
        [this](engine::Vec2 target) { on_destination_updated(target); }));
    connections_.push_back(behavior.stopped.connect([this] { is_moving_ = false; }));
    connections_.push_back(
        behavior.reset_staff.connect([this](std::optional<engine::Vec2> target) { reset_staff(target); }));
    connections_.push_back(
        behavior.apply_animation.connect([this](STAFF_ANIMATIONS animation) { apply_animation(animation); }));
    connections_.push_back(behavior.set_direction.connect([this](engine::Vec2 to) { direction_ = to; }));
    connections_.push_back(behavior.set_visible.connect([this](bool visible) { is_visible_ = visible; }));
    // Only the zookeeper kinds cross gates and get tired, so for the others these three events
    // stay unconnected.
    if (!is_zookeeper_type()) return;
    connections_.push_back(behavior.leap_towards.connect(
        [this](engine::Vec2 target, bool entering) { on_leap_towards(target, entering); }));
    connections_.push_back(behavior.become_tired.connect([this] { set_tired(true); }));
    connections_.push_back(behavior.remove_tired.connect([this] { set_tired(false); }));
}

bool Staff::is_zookeeper_type() const {
    return staff_type() == IdRefs::STAFF_TYPES::ZOOKEEPER ||
           staff_type() == IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE;
}

// Null before start() and for a member with another behaviour, so callers test the result before
// using it.
StaffZooKeeper* Staff::zookeeper() const { return dynamic_cast<StaffZooKeeper*>(behavior_.get()); }

void Staff::physics_process(double delta) {
    // Without an agent the member was never started and has nothing to walk on.
    if (!agent_) return;
    z_index_ = Helpers::get_current_tile_z_index(position) + 1;
    if (leap_) {
        leap_->elapsed += delta;
        // The share of the crossing done: 0.5 of the 2 seconds gives 0.25, a quarter of the line.
        // The cap keeps a long step from carrying the member past the target.
        const double progress = std::min(1.0, leap_->elapsed / kLeapSeconds);
        position = leap_->from + (leap_->to - leap_->from) * progress;
        move_tap_area();
        if (progress >= 1.0) finish_leap(true);
        return;
    }
    if (is_moving_) move(delta);
}

void Staff::move(double delta) {
    // The check comes before the agent's update, so the behaviour hears of the closed way on each
    // step until it picks another target or stops.
    if (agent_->stopped_short()) {
        behavior_->target_unreacheable();
        return;
    }
    const engine::Handle<Staff> self(this);
    agent_->update(delta);  // an arrival may change everything, up to firing the member
    // The handle is tested first, since the other two are fields of a member that may be gone. An
    // arrival may also have stopped the walk or begun a crossing, and then this step must not move
    // the member further.
    if (!self || !is_moving_ || leap_) return;
    direction_ = agent_->direction();
    // At 24 pixels per second a step of 0.05 seconds covers 1.2 pixels. The agent is then told the
    // new place, since the member does the moving and the agent only steers.
    position += direction_ * (speed_ * delta);
    agent_->set_position(position);
    apply_facing();
    update_cached_position();
    move_tap_area();
}

void Staff::on_destination_updated(engine::Vec2 target) {
    // The agent already stands on the grid of the far side, so a crossing in progress is completed
    // at once; a route from halfway would not match that grid. The walking animation stays, as the
    // member goes straight on.
    if (leap_) finish_leap(false);
    is_moving_ = true;
    agent_->set_target(TileMapRef::position_to_cell(target));
}

// The gate's crossing: the agent moves over to the grid on the other side at once, the member follows in
// a straight line.
void Staff::on_leap_towards(engine::Vec2 target, bool entering) {
    const engine::Cell cell = TileMapRef::position_to_cell(target);
    Enclosure* enclosure = entering ? tile_map_ref().get_enclosure_by_cell(cell) : nullptr;
    if (entering && !enclosure) engine::log_line("ERROR - Staff leap into no enclosure");
    // Leaving, or entering where no enclosure is found, puts the agent on the visitors' paths.
    agent_->set_grid(enclosure ? enclosure->land_region() : *paths_, cell);
    agent_->stop();
    apply_animation(STAFF_ANIMATIONS::WALKING);
    direction_ = unit_towards(position, target);
    apply_facing();
    leap_ = Leap{position, target};
}

void Staff::finish_leap(bool stop) {
    // Needs a crossing in progress, and reads its end before the reset on the next line discards
    // it.
    position = leap_->to;
    leap_.reset();
    agent_->set_position(position);
    update_cached_position();
    move_tap_area();
    if (stop) apply_animation(STAFF_ANIMATIONS::STOPPED);
}

// A crossing in progress is dropped without landing. The agent goes back to the visitors' paths
// even if the member stood in an enclosure, and the behaviour is told only after the move, so that
// whatever it decides starts from the new place.
void Staff::reset_staff(std::optional<engine::Vec2> target) {
    leap_.reset();
    position = target.value_or(kResetPoint);
    is_visible_ = true;
    if (agent_) {
        agent_->set_grid(*paths_, TileMapRef::position_to_cell(position));
        agent_->stop();
        agent_->set_position(position);
    }
    update_cached_position();
    move_tap_area();
    if (behavior_) behavior_->reset_state();
    // Comes last, because the behaviour's own reset would otherwise override the standing still of
    // a quest giver or speaker.
    resume_quest_part();
}

// A reset moves the member, not its part in the tutorial: a quest giver waits again with its icon where
// it now stands, a speaker stands still until its speech ends.
void Staff::resume_quest_part() {
    if (is_quest_giver_) {
        start_giving_quest();
    } else if (is_giving_speech_) {
        on_start_speech();
    }
}

void Staff::check_position() {
    // During a crossing the member may be between cells that would fail the check.
    if (leap_) return;
    const engine::Cell cell = TileMapRef::position_to_cell(position);
    const bool walkable = PeepNavigation::is_walkable_cell(cell);
    // This holds for every kind of staff; the stricter checks below concern zookeepers only, so
    // another member may stand on a valid position that is not walkable.
    if (!walkable && !TileMapRef::is_valid_position(position)) {
        reset_staff();
        return;
    }
    const StaffZooKeeper* keeper = zookeeper();
    if (!keeper) return;
    if (Enclosure* enclosure = tile_map_ref().get_enclosure_by_cell(cell)) {
        // The behaviour agrees that the keeper is inside. Otherwise the keeper goes to the gate,
        // or to the reset point when the enclosure has no entrance.
        if (keeper->is_inside_enclosure()) return;
        const std::optional<engine::Cell> entrance = enclosure->entrance_cell();
        reset_staff(entrance ? std::optional(TileMapRef::cell_to_position(*entrance)) : std::nullopt);
        return;
    }
    if (walkable) return;
    engine::log_line("ERROR - Invalid path tile, reseting staff");
    reset_staff();
}

void Staff::on_path_erased(engine::Cell cell) {
    // Each member hears of every erased cell, and only one standing on that very cell is reset.
    if (agent_ && cell == TileMapRef::position_to_cell(position)) reset_staff();
}

void Staff::fire_staff() {
    if (staff_type() == IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE) return;
    staff_fired.emit(*this);
}

void Staff::send_thought(IdRefs::STAFF_THOUGHTS kind) {
    thoughts_.push_back(thought_manager().create_staff_thought(kind));
    // One thought is added per call, so dropping one is enough: the 101st pushes out the oldest.
    if (thoughts_.size() > kMostThoughts) thoughts_.pop_front();
}

void Staff::on_month_passed() {
    const StaffMonthOutcome outcome = staff_data.on_month_passed(position);
    for (const IdRefs::STAFF_THOUGHTS kind : outcome.thoughts) send_thought(kind);
    // Firing is the last step because its listeners may take the member off the roster.
    if (outcome.quits) fire_staff();
}

// Each draw is of 0 to 100: above 80 no thought; then above 60 one about the mood; then above 50 a random
// good or bad one by the mood; else a plain one.
void Staff::random_thought() {
    constexpr int kNoThoughtAbove = 80;
    constexpr int kHappinessAbove = 60;
    constexpr int kMoodAbove = 50;
    constexpr double kGoodMoodAbove = 1.0;
    // The draws are separate, so about 20 percent of the calls give no thought, 32 percent one
    // about the mood, 24 percent a random good or bad one and 24 percent a plain one. A happiness
    // of exactly 1.0 counts as bad.
    if (rng().randi_range(0, 100) > kNoThoughtAbove) return;
    if (rng().randi_range(0, 100) > kHappinessAbove) {
        send_thought(staff_data.generate_happiness_thought());
    } else if (rng().randi_range(0, 100) > kMoodAbove) {
        send_thought(staff_data.current_happiness() > kGoodMoodAbove ? IdRefs::STAFF_THOUGHTS::RANDOM_GOOD
                                                                     : IdRefs::STAFF_THOUGHTS::RANDOM_BAD);
    } else {
        send_thought(IdRefs::STAFF_THOUGHTS::STAFF_RANDOM);
    }
}

void Staff::on_clicked() {
    if (is_quest_giver_) {
        on_quest_giver_clicked();
        return;
    }
    info_bubble_.open();
}

void Staff::start_giving_quest() {
    if (StaffZooKeeper* keeper = zookeeper()) keeper->start_quest_giver();
    is_quest_giver_ = true;
    // A reset calls this again for a member already waiting; its icon then keeps bobbing instead
    // of starting over.
    if (!quest_icon_offset_) bob_quest_icon({});
    sheet_cell_.sprite_y = kQuestRow;
    sheet_cell_.flip_h = false;
    is_moving_ = false;
}

void Staff::on_quest_giver_clicked() {
    signal_bus().quest_activated.emit();
    on_start_speech();
    // The animation is cleared before the offset, since one still running would write a new offset
    // and so show the icon again.
    quest_icon_bob_.clear();
    quest_icon_offset_.reset();
    is_quest_giver_ = false;
}

// Unlike a tap on the quest giver, this starts no speech and ends one in progress.
void Staff::stop_quest_giver() {
    quest_icon_bob_.clear();
    quest_icon_offset_.reset();
    is_quest_giver_ = false;
    stop_speech();
}

void Staff::on_start_speech() {
    is_giving_speech_ = true;
    if (StaffZooKeeper* keeper = zookeeper()) keeper->start_speech();
    is_moving_ = false;
}

void Staff::stop_speech() {
    is_giving_speech_ = false;
    if (behavior_) behavior_->stop_speech();
}

std::optional<engine::Vec2> Staff::quest_icon_offset() const { return quest_icon_offset_; }

// Down to kQuestIconBob, then up to -kQuestIconBob, eased, for ever.
void Staff::bob_quest_icon(engine::Vec2 from) {
    // Having an offset is what marks the icon as shown, so it appears with this call. The first
    // round runs from 0 to 2 to -2, later ones from -2 to 2 to -2, with 2 seconds for each leg.
    quest_icon_offset_ = from;
    const auto set = [this](engine::Vec2 offset) { quest_icon_offset_ = offset; };
    const engine::Vec2 low{0.0, kQuestIconBob};
    const engine::Vec2 high{0.0, -kQuestIconBob};
    quest_icon_bob_.clear();
    quest_icon_bob_.animate(set, from, low, kQuestIconBobSeconds, engine::Ease::SINE)
        .animate(set, low, high, kQuestIconBobSeconds, engine::Ease::SINE)
        .play();
}

std::vector<engine::Cell> Staff::path_ahead() const {
    return agent_ ? agent_->path_ahead() : std::vector<engine::Cell>{};
}

void Staff::apply_animation(STAFF_ANIMATIONS animation) {
    const SheetColumn cell = sheet_column(animation);
    sheet_cell_.sprite_x = cell.column;
    // Standing, walking, cleaning and taking pictures leave the row alone, so the member keeps
    // looking up or down as before.
    if (cell.row) sheet_cell_.sprite_y = *cell.row;
}

StaffSheetCell faced_towards(StaffSheetCell cell, engine::Vec2 direction) {
    // Straight up or down clears the mirroring. A direction of (0.6, -0.8) gives a mirrored cell
    // in row 0.
    cell.flip_h = direction.x > 0.0;
    if (direction.y > 0.0) cell.sprite_y = 1;
    if (direction.y < 0.0) cell.sprite_y = 0;
    return cell;
}

void Staff::apply_facing() { sheet_cell_ = faced_towards(sheet_cell_, direction_); }

void Staff::set_tired(bool tired) {
    is_tired_ = tired;
    // Worked out anew from the skill, so repeated calls do not add up: at skill 0.8 a tired member
    // walks at 14.4 and a rested one at 24.
    speed_ = base_speed * staff_data.skill_moving_speed * (tired ? kTiredSpeedFactor : 1.0);
}

void Staff::move_tap_area() {
    // The detector's own position is kept current even when no tap area was registered.
    click_detector_.position = position;
    if (click_areas_ && tap_area_) click_areas_->move(*tap_area_, position);
}

}  // namespace zoo
