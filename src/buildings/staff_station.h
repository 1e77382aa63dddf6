#pragma once

#include <optional>
#include <vector>

#include "buildings/building.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/click_detector.h"

namespace zoo {

// A building from which staff work: zookeepers rest at theirs, social-media staff work in theirs. It keeps
// its staff's ids, counts those inside (showing its occupied picture meanwhile) and pays its maintenance
// every month.
class StaffStation : public Building {
  public:
    static constexpr int staff_slots = 2;
    static constexpr double kTapRadius = 28.0;

    // Its tap area goes into `click_areas` when given.
    explicit StaffStation(ClickDetectorAreas* click_areas = nullptr);
    StaffStation(const StaffStation&) = delete;
    StaffStation& operator=(const StaffStation&) = delete;
    ~StaffStation() override;

    // Enters the world once its fields are set: its draw order, the entrances of its facing, its tap
    // area, its month and its placement wobble.
    void start();

    void add_staff(int staff_id) { staff_.push_back(staff_id); }
    void remove_staff(int staff_id) { std::erase(staff_, staff_id); }
    const std::vector<int>& staff() const { return staff_; }
    bool is_full() const { return static_cast<int>(staff_.size()) >= staff_slots; }

    // A member goes in or comes out; the count never goes below 0.
    void peep_entered();
    void peep_exited();
    int number_of_peeps_inside() const { return number_of_peeps_inside_; }
    // Row 1 of its picture: someone is inside and the record has an occupied picture.
    bool shows_occupied() const { return shows_occupied_; }

    // Where staff enter and leave: the centres of its cells on the side it faces.
    const std::vector<engine::Vec2>& enter_positions() const { return enter_positions_; }
    int z_index() const { return z_index_; }
    engine::Vec2 scale() const { return scale_; }
    ClickDetector& click_detector() { return click_detector_; }

  private:
    void on_month_pass() const;

    ClickDetector click_detector_;
    ClickDetectorAreas* click_areas_;
    std::optional<engine::ShapeId> tap_area_;
    std::vector<int> staff_;
    int number_of_peeps_inside_ = 0;
    bool shows_occupied_ = false;
    std::vector<engine::Vec2> enter_positions_;
    int z_index_ = 0;
    engine::Vec2 scale_{1.0, 1.0};
    engine::Connection month_passed_;
};

}  // namespace zoo
