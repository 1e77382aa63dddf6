#pragma once

namespace zoo {

// What a guest does in a column pair of the guests' sheet.
enum class GuestAction { STANDING, WALKING, WATCHING, SITTING };

// The row of a look: walking up the screen, seen from behind at three quarters, or down it, seen from the
// front. Either way the guest faces left; the game mirrors it for the right.
enum class GuestFacing { AWAY, TOWARDS };

struct GuestPose {
    GuestAction action = GuestAction::STANDING;
    int phase = 0;  // 0 or 1
    GuestFacing facing = GuestFacing::TOWARDS;
    bool holding = false;  // a snack in hand
};

// The first column of each pose; the phase adds 0 or 1.
inline constexpr int kGuestIdleColumn = 0;
inline constexpr int kGuestWalkColumn = 2;
inline constexpr int kGuestWatchColumn = 4;
inline constexpr int kGuestRestColumn = 6;
inline constexpr int kGuestIdleHoldingColumn = 8;
inline constexpr int kGuestWalkHoldingColumn = 10;
inline constexpr int kGuestSheetColumns = 12;

// Four looks of two rows each (seen from behind, then from the front): two grown-ups, then two children.
inline constexpr int kGuestLooks = 4;
inline constexpr int kGuestSheetRows = 2 * kGuestLooks;

constexpr GuestPose guest_pose_of(int column, GuestFacing facing) {
    const int pair = column / 2;
    const bool holding = pair >= kGuestIdleHoldingColumn / 2;
    const auto action =
        holding ? (pair == kGuestIdleHoldingColumn / 2 ? GuestAction::STANDING : GuestAction::WALKING)
                : static_cast<GuestAction>(pair);
    return {action, column % 2, facing, holding};
}

}  // namespace zoo
