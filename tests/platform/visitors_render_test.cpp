#include <gtest/gtest.h>

#include <string>

#include "peeps/score_manager.h"
#include "peeps/visitor_zoo_scene.h"
#include "platform/ui/info_bubble_view.h"
#include "world_pictures.h"

// Visitor groups in the zoo of the visitors' scenario, drawn off screen as the window draws them at zoom
// steps 0 and 5, one guest thinking, one paying and one group's bubble open. The pictures are written under
// "peeps" in the folder the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

class VisitorsRenderTest : public VisitorZooScene {
  protected:
    engine::Image render(const std::string& name, InfoBubble* bubble) {
        return pictures_.take(*scene_, "peeps", name, [&](const engine::View& view) {
            if (bubble) platform::draw_info_bubble(*bubble, view);
        });
    }

    WorldPictures pictures_;
};

// Guests walk the loop and watch the animals; each group that shows learns it is on screen.
TEST_F(VisitorsRenderTest, GroupsOnThePathsAtZoomStepsZeroAndFive) {
    enter(false);
    build_zoo();
    score_manager().calculate_animal_rating();  // as the month's turn does
    zoo_manager().zoo_entrance_open = true;
    zoo_manager().update_entrance_price(10.0);
    const auto inside = [&] {
        int groups = 0;
        for (const auto& group : peeps().peep_groups()) groups += group->has_entered_zoo;
        return groups;
    };
    for (int second = 0; second < 600 && inside() < 4; ++second) frames(60);
    ASSERT_GE(inside(), 4);
    PeepGroup* shown = nullptr;
    for (const auto& group : peeps().peep_groups())
        if (group->has_entered_zoo && !shown) shown = group.get();
    ASSERT_NE(shown, nullptr);
    shown->peeps().front()->add_thought_bubble(0);
    shown->peeps().back()->add_money_bubble(10.0);
    shown->info_bubble().open();
    frames(2);

    look_at({4, 39});
    zoom_to(0);
    render("visitors_zoom_0.png", &shown->info_bubble());
    signal_bus().move_camera_to.emit(shown->position);
    zoom_to(5);
    render("visitors_zoom_5.png", &shown->info_bubble());
    EXPECT_TRUE(shown->peeps().front()->is_on_screen()) << "the drawing tells a group it shows";
}

}  // namespace
}  // namespace zoo::testing
