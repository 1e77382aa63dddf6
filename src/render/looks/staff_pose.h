#pragma once

namespace zoo {

// What a staff member does in a column pair of a staff sheet. A keeper works with a broom and carries and
// tips a feed bucket; a social-media member works with a camera at the eye and carries it in hand.
enum class StaffAction { STANDING, WALKING, WORKING, CARRYING, POURING, WAVING, TALKING };

// The row: walking up the screen, seen from behind at three quarters (0), or down it, seen from the front
// (1). Either way the member faces left; the game mirrors it for the right.
enum class StaffFacing { AWAY, TOWARDS };

struct StaffPose {
    StaffAction action = StaffAction::STANDING;
    int phase = 0;  // 0 or 1
    StaffFacing facing = StaffFacing::TOWARDS;
};

// Seven actions of two frames each, in two rows.
inline constexpr int kStaffSheetColumns = 14;
inline constexpr int kStaffSheetRows = 2;

constexpr StaffPose staff_pose_of(int column, int row) {
    return {static_cast<StaffAction>(column / 2), column % 2,
            row == 0 ? StaffFacing::AWAY : StaffFacing::TOWARDS};
}

}  // namespace zoo
