#include <gtest/gtest.h>

#include <string>

#include "peeps/score_manager.h"
#include "peeps/shops_zoo_scene.h"
#include "world_pictures.h"

// The shops' zoo drawn off screen as the window draws it at zoom steps 0 and 5, once a group sits on a bench
// and others have bought. The pictures are written under "shops" in the folder the test runs in.
namespace zoo::testing {
namespace {

class ShopsRenderTest : public ShopsZooScene {
  protected:
    void render(const std::string& name) { pictures_.take(*scene_, "shops", name); }
    const PeepGroup* group_in(group_states state) {
        for (const auto& group : peeps().peep_groups())
            if (group->is_initialized() && group->group_state == state) return group.get();
        return nullptr;
    }

    WorldPictures pictures_;
};

TEST_F(ShopsRenderTest, GroupsBuyAndOneSitsOnABenchAtZoomStepsZeroAndFive) {
    enter(false);
    build_zoo();
    build_shops();
    score_manager().calculate_animal_rating();
    zoo_manager().update_entrance_price(10.0);
    zoo_manager().zoo_entrance_open = true;
    for (int second = 0;
         second < 900 && !(group_in(group_states::RESTING) && stall->shop_earning_data().lifetime > 0);
         ++second)
        frames(60);
    const PeepGroup* resting = group_in(group_states::RESTING);
    ASSERT_NE(resting, nullptr);
    EXPECT_GT(stall->shop_earning_data().lifetime, 0.0);

    look_at({5, 39});
    zoom_to(0);
    render("shops_zoom_0.png");
    signal_bus().move_camera_to.emit(resting->position);
    zoom_to(5);
    render("shops_zoom_5.png");
}

}  // namespace
}  // namespace zoo::testing
