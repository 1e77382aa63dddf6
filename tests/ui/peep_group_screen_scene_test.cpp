#include <gtest/gtest.h>

#include "core/played_scene.h"
#include "peeps/peep_manager.h"
#include "ui/peep_group_screen.h"

namespace zoo::testing {
namespace {

class PeepGroupScreenScene : public PlayedScene {};

// The bubble of a tapped group opens its screen in the game scene; the screen goes with the group.
TEST_F(PeepGroupScreenScene, TheGroupsBubbleOpensItsScreen) {
    enter(false);
    PeepGroup* group = scene_->main.peep_manager.instantiate_peep_group();
    frames(60);
    ASSERT_TRUE(group && group->is_initialized());
    group->info_bubble().on_more_info_pressed();
    const auto* screen = dynamic_cast<const PeepGroupScreen*>(scene_->popups.opened_popup());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->group(), group);
    EXPECT_FALSE(scene_->in_game_screen.is_visible());

    scene_->main.peep_manager.debug_clear_peeps();
    frames(2);
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr);
    EXPECT_TRUE(scene_->in_game_screen.is_visible());
}

// Go-to closes the screen and the camera keeps the group in the middle as it walks.
TEST_F(PeepGroupScreenScene, GoToHasTheCameraFollowTheGroup) {
    enter(false);
    PeepGroup* group = scene_->main.peep_manager.instantiate_peep_group();
    frames(60);
    ASSERT_TRUE(group && group->is_initialized());
    group->info_bubble().on_more_info_pressed();
    auto* screen = dynamic_cast<PeepGroupScreen*>(scene_->popups.opened_popup());
    ASSERT_TRUE(screen);
    screen->on_go_to_pressed();
    frames(240);
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr);
    EXPECT_LT(scene_->camera.position().distance_to(group->position), 40.0);
}

}  // namespace
}  // namespace zoo::testing
