#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

// One remark of a visitor group or a staff member, copied from a template; never saved.
struct Thought {
    int id = 0;           // its member of PEEP_THOUGHTS or STAFF_THOUGHTS
    std::string tr_name;  // "THOUGHT_" and the member's name
    bool is_positive = false;
    int bubble_frame = -1;  // picture of the guest's thought bubble; -1 for none
    int text_variations = 1;
    std::string text;  // the key shown: tr_name, "_" and a variation number
    engine::Vec2 global_position;
    std::map<std::string, std::string> string_data;  // placeholder values; guests use "0"

    // A copy with a variation number drawn anew from 1 to text_variations.
    Thought clone() const;
};

// The templates of every guest and staff thought, built once and never changed, and the copies made
// from them.
class ThoughtManager {
  public:
    using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
    using STAFF_THOUGHTS = IdRefs::STAFF_THOUGHTS;
    using StringData = std::map<std::string, std::string>;

    // Frames of the bubble picture strip.
    static constexpr int kNoBubble = -1;
    static constexpr std::array<std::pair<std::string_view, int>, 8> bubbles = {{{"NONE", -1},
                                                                                 {"HAPPY_SMILE", 0},
                                                                                 {"SAD_SMILE", 1},
                                                                                 {"THUMBS_UP", 2},
                                                                                 {"THUMBS_DOWN", 3},
                                                                                 {"NO_TOILET", 4},
                                                                                 {"NO_BENCH", 5},
                                                                                 {"NO_FOOD", 6}}};
    static constexpr int kPeepTemplateCount = 28;
    static constexpr int kStaffTemplateCount = 12;

    ThoughtManager();

    // None for a member without a template (WRONG_LEVEL).
    std::optional<Thought> create_peep_thought(PEEP_THOUGHTS id, StringData string_data = {},
                                               std::optional<engine::Vec2> position = std::nullopt) const;
    Thought create_staff_thought(STAFF_THOUGHTS id, StringData string_data = {},
                                 std::optional<engine::Vec2> position = std::nullopt) const;

    const std::map<PEEP_THOUGHTS, Thought>& peep_thoughts() const { return peep_thoughts_; }
    const std::map<STAFF_THOUGHTS, Thought>& staff_thoughts() const { return staff_thoughts_; }

  private:
    std::map<PEEP_THOUGHTS, Thought> peep_thoughts_;
    std::map<STAFF_THOUGHTS, Thought> staff_thoughts_;
};

// The program's one ThoughtManager, owned by the services owner.
ThoughtManager& thought_manager();

}  // namespace zoo
