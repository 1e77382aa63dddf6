#pragma once

#include <utility>

#include "engine/object.h"
#include "engine/vec2.h"
#include "staff/staff_data.h"

namespace zoo {

// A staff member in the zoo. For now it holds its record and place, and the chief zookeeper's part as
// the tutorial's quest giver: the quest icon it shows and the tap that opens the quest's speech.
class Staff : public engine::Object {
  public:
    Staff(StaffData data, engine::Vec2 at) : staff_data(std::move(data)), position(at) {}

    // Shows the quest icon and waits for the player's tap.
    void start_giving_quest() { is_giving_quest_ = true; }
    // The player's tap on the icon: the quest's speech opens.
    void on_quest_giver_clicked();
    // Takes the quest icon away.
    void stop_quest_giver() { is_giving_quest_ = false; }
    bool is_giving_quest() const { return is_giving_quest_; }

    StaffData staff_data;
    engine::Vec2 position;

  private:
    bool is_giving_quest_ = false;
};

}  // namespace zoo
