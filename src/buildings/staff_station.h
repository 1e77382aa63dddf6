#pragma once

#include <vector>

#include "buildings/building.h"

namespace zoo {

// A building from which staff work: zookeepers rest at theirs, social-media staff work in theirs. It keeps
// its staff's ids and pays its facility maintenance every month.
class StaffStation : public Building {
  public:
    static constexpr int staff_slots = 2;

    using Building::Building;

    void add_staff(int staff_id) { staff_.push_back(staff_id); }
    void remove_staff(int staff_id) { std::erase(staff_, staff_id); }
    const std::vector<int>& staff() const { return staff_; }
    bool is_full() const { return static_cast<int>(staff_.size()) >= staff_slots; }

    // Only the facility maintenance: a station sells nothing.
    void on_month_pass() override;

  private:
    std::vector<int> staff_;
};

}  // namespace zoo
