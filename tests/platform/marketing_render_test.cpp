#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/staff_station.h"
#include "core/signal_bus.h"
#include "peeps/visitor_zoo_scene.h"
#include "services/finance_manager.h"
#include "staff/social_media_staff.h"
#include "staff/staff_manager.h"
#include "world/world_fixture.h"
#include "world_pictures.h"

// Social-media staff at work in the zoo of the visitors' scenario, drawn off screen as the window draws them
// at zoom steps 0 and 5: a member taking a photo at an enclosure's view point while the other works in the
// studio, which shows its occupied look, and the studio again once empty. The pictures are written under
// "marketing" in the folder the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using States = IdRefs::SocialMediaStates;

class MarketingRenderTest : public VisitorZooScene {
  protected:
    void render(const std::string& name) { pictures_.take(*scene_, "marketing", name); }

    // Two members of a studio east of the loop, hired from its popup.
    void open_studio() {
        finance_manager().add_money(50000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
        main().path_manager.build_path(rect_cells({10, 34}, {15, 36}), 1);  // a square east of the loop
        studio_ = dynamic_cast<StaffStation*>(main().building_manager.build_building(
            &content_manager().administration.at(IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING), {15, 33},
            IdRefs::DIRECTIONS::S));
        ASSERT_NE(studio_, nullptr);
        for (const IdRefs::GENDERS gender : {IdRefs::GENDERS::MALE, IdRefs::GENDERS::FEMALE}) {
            StaffData candidate;
            candidate.generate_new_staff(IdRefs::STAFF_TYPES::SOCIAL_MEDIA, 0);
            candidate.gender_icon = gender;
            signal_bus().hire_staff.emit(&candidate, studio_);
            members_.push_back(
                staff_manager().find_staff(IdRefs::STAFF_TYPES::SOCIAL_MEDIA, studio_->staff().back()));
        }
        frames(2);
    }

    static States state_of(const Staff& member) {
        return dynamic_cast<const SocialMediaStaff&>(*member.staff_behavior()).current_state();
    }
    // Plays until one member has just begun a photo while the other works in the studio; that member.
    Staff* play_until_photo_beside_the_occupied_studio() {
        for (double t = 0.0; t < 3600.0; t += engine::GameClock::kStepSeconds) {
            play(engine::GameClock::kStepSeconds);
            for (std::size_t i = 0; i < members_.size(); ++i) {
                Staff* other = members_[1 - i];
                if (state_of(*members_[i]) == States::TAKING_PICTURES &&
                    state_of(*other) == States::WORKING_AT_OFFICE)
                    return members_[i];
            }
        }
        ADD_FAILURE() << "no photo while the studio was occupied";
        return nullptr;
    }
    static engine::Cell cell_of(const Staff& member) { return TileMapRef::position_to_cell(member.position); }

    StaffStation* studio_ = nullptr;
    std::vector<Staff*> members_;
    WorldPictures pictures_;
};

TEST_F(MarketingRenderTest, APhotoAndTheOccupiedStudioAtZoomStepsZeroAndFive) {
    enter(false);
    build_zoo();
    open_studio();

    look_at({7, 38});
    zoom_to(0);
    ASSERT_TRUE(play_until_photo_beside_the_occupied_studio());
    EXPECT_TRUE(studio_->shows_occupied());
    render("marketing_zoom_0.png");

    zoom_to(5);
    Staff* photographer = play_until_photo_beside_the_occupied_studio();
    ASSERT_NE(photographer, nullptr);
    look_at(cell_of(*photographer));  // two of the photo's five seconds
    EXPECT_EQ(state_of(*photographer), States::TAKING_PICTURES);
    render("photo_zoom_5.png");
    look_at(TileMapRef::position_to_cell(studio_->position) - engine::Cell{1, 1});
    EXPECT_TRUE(studio_->shows_occupied());
    render("studio_zoom_5.png");
    for (double t = 0.0; t < 600.0 && studio_->number_of_peeps_inside() > 0; t += 0.5) play(0.5);
    EXPECT_FALSE(studio_->shows_occupied()) << "once its last member is out";
    render("studio_empty_zoom_5.png");
}

}  // namespace
}  // namespace zoo::testing
