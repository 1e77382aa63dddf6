#pragma once

namespace zoo {

// The kinds of remark a staff member makes, in the order their numbers keep.
enum class StaffThoughtKind {
    HAPPY_WITH_RAISE,
    NOT_ENOUGH_RAISE,
    UNHAPPY_WITH_CUT,
    GOOD_HAPPINESS,
    MEDIUM_HAPPINESS,
    BAD_HAPPINESS,
    ABOUT_TO_QUIT,
    CLOSE_TO_RETIREMENT,
    RANDOM_GOOD,
    RANDOM_BAD,
    JUST_HIRED,
    STAFF_RANDOM,
};

}  // namespace zoo
