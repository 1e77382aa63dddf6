#pragma once

#include <memory>
#include <vector>

#include "engine/nav_grid.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "staff/staff.h"
#include "staff/staff_data.h"

namespace zoo {

class ClickDetectorAreas;

// The game scene's staff spawner: it makes walking members with the behaviour of their kind, walking on
// the visitors' paths, and steps every listed member each game step. While it exists the roster spawns
// through it; when it goes the roster's members go with it.
class StaffController {
  public:
    explicit StaffController(engine::NavGrid& paths);
    StaffController(const StaffController&) = delete;
    StaffController& operator=(const StaffController&) = delete;
    ~StaffController();

    void set_click_detector_areas(ClickDetectorAreas* areas) { click_areas_ = areas; }

    // A started member for the record at the position.
    std::unique_ptr<Staff> spawn_staff(StaffData data, engine::Vec2 position);

    static STAFF_SHEETS sheet_for(const StaffData& record);

  private:
    void step(double delta);

    engine::NavGrid& paths_;
    ClickDetectorAreas* click_areas_ = nullptr;
    std::vector<engine::Handle<Staff>> stepping_;  // this step's members, kept between steps
    engine::Connection stepped_;
};

}  // namespace zoo
