#include <gtest/gtest.h>

#include "core/played_scene.h"
#include "staff/staff_manager.h"
#include "staff/staff_screen.h"

namespace zoo::testing {
namespace {

class StaffScreenScene : public PlayedScene {};

// In the game scene the chief zookeeper's bubble opens its staff screen, and the screen's close button
// brings the in-game screen back.
TEST_F(StaffScreenScene, TheChiefsBubbleOpensItsStaffScreen) {
    enter(false);
    frames(60);
    Staff* chief = staff_manager().find_staff(IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE, 0);
    ASSERT_TRUE(chief);
    chief->info_bubble().on_more_info_pressed();
    auto* screen = dynamic_cast<StaffScreen*>(scene_->popups.opened_popup());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->member(), chief);
    EXPECT_FALSE(scene_->in_game_screen.is_visible());

    screen->on_close_pressed();
    frames(2);
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr);
    EXPECT_TRUE(scene_->in_game_screen.is_visible());
}

}  // namespace
}  // namespace zoo::testing
