/*
 * Checks the working cycle of a single social-media member: idling, walking to a view point,
 * taking a photo, then going on to another photo or back to the office, with staff reviews posted
 * on a timer alongside. The base fixture steps the game until a wanted state is reached and fixes
 * the random draw that follows a photo, so a test can choose the branch it wants. A second fixture
 * adds the enclosure and studio that the full cycle needs. Many checks look just before and just
 * after a time limit to pin down the moment of a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "engine/random.h"
#include "peeps/score_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_fixture.h"
#include "staff/social_media_staff.h"

namespace zoo {
namespace {

using States = IdRefs::SocialMediaStates;

class SocialMediaStaffTest : public testing::MarketingFixture {
  protected:
    static SocialMediaStaff& behavior(const Staff& member) {
        return *dynamic_cast<SocialMediaStaff*>(member.staff_behavior());
    }
    // Plays until the member is in the state, at most `seconds`.
    bool play_until(const Staff& member, States state, double seconds = 120.0) {
        // Steps of 0.05 s mean that the state is noticed at most one step after it begins; the
        // margins of 0.1 s used below rely on this. If the member is already in the state, no time
        // is played.
        for (double t = 0.0; t < seconds && behavior(member).current_state() != state; t += 0.05) play(0.05);
        return behavior(member).current_state() == state;
    }
    // The generator's next whole number from 0 to 100 becomes `value`.
    static void next_draw_is(int value) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.randi_range(0, 100) == value) {
                rng().seed(seed);
                return;
            }
        }
    }
    // Through a photo at a view point, with the draw after it scripted.
    void photo_then_draw(const Staff& member, int draw) {
        ASSERT_TRUE(play_until(member, States::TAKING_PICTURES));
        // Stops shortly before the photo ends and sets the seed there, which leaves little time
        // for other draws to take the scripted number. The 0.2 s that follow then cross the end of
        // the photo.
        play(SocialMediaStaff::kPhotoSeconds - 0.1);
        next_draw_is(draw);
        play(0.2);
    }
    // Also checks each entry in the list, so it suits tests in which no visitor posts a review.
    static std::size_t staff_reviews() {
        std::size_t count = 0;
        for (const Review& review : score_manager().review_list()) {
            EXPECT_TRUE(review.staff_review);
            EXPECT_EQ(review.star_score, 5);
            EXPECT_EQ(review.review_elements,
                      std::vector<IdRefs::REVIEW_ELEMENT_IDS>{IdRefs::REVIEW_ELEMENT_IDS::STAFF_REVIEW});
            ++count;
        }
        return count;
    }
};

// An enclosure north of the path and a studio east of it.
class SocialMediaCycleTest : public SocialMediaStaffTest {
  protected:
    // The references are set in the order of their declaration, so the enclosure stands before the
    // studio is built.
    SocialMediaCycleTest() : enclosure(build({0, -6}, {5, -1})), office(studio({10, -1})) {}

    Enclosure& enclosure;
    StaffStation& office;
};

TEST_F(SocialMediaStaffTest, WithoutEnclosuresItStandsAndRetriesEveryThreeSecondsWhilePostingReviews) {
    StaffStation& office = studio({2, -1});
    Staff& member = social_member(office, 1.0, 1.0, 1.2);
    int stops = 0;
    const engine::Connection stopped = member.staff_behavior()->stopped.connect([&] { ++stops; });
    const engine::Vec2 start = member.position;
    // Retries fall at 3, 6 and 9 s; the extra step makes sure that the third is included.
    play(9.0 + 0.05);
    EXPECT_EQ(stops, 3) << "one retry every 3 s";
    EXPECT_EQ(behavior(member).current_state(), States::IDLE);
    EXPECT_EQ(member.position, start);
    // Brings the total to 249.9 s and the next call to 250.1 s, on either side of the period of
    // 300 / 1.2 = 250 s.
    play(250.0 - 9.05 - 0.1);
    EXPECT_EQ(staff_reviews(), 0u);
    play(0.2);
    EXPECT_EQ(staff_reviews(), 1u);
}

TEST_F(SocialMediaStaffTest, TheReviewPeriodComesFromTheSpeedSkillAtTheStart) {
    StaffStation& office = studio({2, -1});
    struct Case {
        double speed;
        double period;
    };
    // The periods are 300 s divided by the speed: 300 / 0.75 = 400 and 300 / 0.8 = 375.
    for (const Case& c : std::vector<Case>{{1.2, 250.0}, {0.75, 400.0}, {0.8, 375.0}, {1.0, 300.0}}) {
        SCOPED_TRACE(c.speed);
        Staff& member = social_member(office, 1.0, 1.0, c.speed);
        EXPECT_DOUBLE_EQ(behavior(member).review_period(), c.period);
        // A period worked out afresh would now be 150 s, so an unchanged value shows that it was
        // fixed at the start.
        member.staff_data.skill_task_speed = 2.0;
        EXPECT_DOUBLE_EQ(behavior(member).review_period(), c.period) << "kept after the skill grows";
        // The member goes at the end of a step, so a short play clears it away before the next
        // case hires another.
        member.fire_staff();
        play(0.1);
    }
}

TEST_F(SocialMediaCycleTest, APhotoFacesTheEnclosureCentreFromAViewPoint) {
    Staff& member = social_member(office, 1.0, 1.0);
    ASSERT_TRUE(play_until(member, States::TAKING_PICTURES));
    const auto& views = enclosure.enclosure_view_positions();
    EXPECT_NE(std::ranges::find_if(
                  views, [&](engine::Vec2 view) { return view.distance_to(member.position) < 4.0; }),
              views.end())
        << "at one of the view points";
    const engine::Vec2 towards = enclosure.enclosure_central_point() - member.position;
    const engine::Vec2 facing = behavior(member).pictures_direction();
    EXPECT_NEAR(facing.length(), 1.0, 1e-9);
    // For a unit vector the cross product is the length of `towards` times the sine of the angle
    // between them, so this allows a sine of up to 0.4, about 23 degrees. The slack is needed
    // because the angle is measured from the member's position, which may lie off the view point.
    // The dot product below rules out facing the opposite way.
    EXPECT_NEAR(facing.x * towards.y - facing.y * towards.x, 0.0, 4.0 * towards.length() * 0.1);
    EXPECT_GT(facing.x * towards.x + facing.y * towards.y, 0.0);
    EXPECT_EQ(member.direction(), facing);
    EXPECT_EQ(member.sheet_cell().sprite_x, 4) << "the photo pose's column";
}

TEST_F(SocialMediaCycleTest, AfterAPhotoADrawAboveSeventyFiveSendsTheMemberToItsOffice) {
    struct Case {
        int draw;
        States next;
    };
    // Both sides of the limit and both ends of the range: 0 to 75 means another photo, 76 to 100
    // the office, which is 25 of 101 draws.
    for (const Case& c : std::vector<Case>{{75, States::GOING_TO_TAKE_PICTURES},
                                           {0, States::GOING_TO_TAKE_PICTURES},
                                           {76, States::GOING_BACK_TO_STATION},
                                           {100, States::GOING_BACK_TO_STATION}}) {
        SCOPED_TRACE(c.draw);
        Staff& member = social_member(office, 1.0, 1.0);
        photo_then_draw(member, c.draw);
        EXPECT_EQ(behavior(member).current_state(), c.next);
        // A destination building is set only on the way to the office; a walk to a photo leaves it
        // null.
        EXPECT_EQ(behavior(member).destination_building(),
                  c.next == States::GOING_BACK_TO_STATION ? &office : nullptr);
        member.fire_staff();
        play(0.1);
    }
}

TEST_F(SocialMediaCycleTest, TheOfficeLooksOccupiedExactlyWhileTheMemberWorksInside) {
    Staff& member = social_member(office, 1.0, 1.0);
    photo_then_draw(member, 76);
    ASSERT_TRUE(play_until(member, States::WORKING_AT_OFFICE));
    EXPECT_EQ(office.number_of_peeps_inside(), 1);
    EXPECT_TRUE(office.shows_occupied());
    EXPECT_FALSE(member.is_visible());
    // Still inside 0.1 s before the stay ends, and out again once the next 0.2 s have passed.
    play(SocialMediaStaff::kOfficeSeconds - 0.1);
    EXPECT_EQ(office.number_of_peeps_inside(), 1);
    play(0.2);
    EXPECT_EQ(office.number_of_peeps_inside(), 0);
    EXPECT_FALSE(office.shows_occupied());
    EXPECT_TRUE(member.is_visible());
    EXPECT_EQ(behavior(member).current_state(), States::IDLE);
}

// Another occupant keeps the count above 0, so that a second exit would show.
TEST_F(SocialMediaCycleTest, LeavingTheOfficeEarlyExitsItOnce) {
    StaffStation& other = studio({14, -1});
    struct Case {
        std::string name;
        // Plain function pointers are enough because the lambdas capture nothing; what they need
        // comes in as arguments.
        void (*leave)(Staff& member, const StaffStation& other);
    };
    const std::vector<Case> cases = {
        {"reset", [](Staff& member, const StaffStation&) { member.reset_staff(); }},
        {"fired", [](Staff& member, const StaffStation&) { member.fire_staff(); }},
        {"moved",
         [](Staff& member, const StaffStation& to) {
             staff_manager().set_to_station_at_position(
                 TileMapRef::cell_to_position(to.used_coordinates.back()), member.staff_data.id,
                 IdRefs::STAFF_TYPES::SOCIAL_MEDIA);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Staff& member = social_member(office, 1.0, 1.0);
        // Tells whether the member still exists. After the firing case it turns empty, and the
        // member reference must not be used any more.
        const engine::Handle<Staff> handle = &member;
        photo_then_draw(member, 76);
        ASSERT_TRUE(play_until(member, States::WORKING_AT_OFFICE));
        // Raises the count to 2. One exit brings it to 1, whereas a second would bring it to 0 and
        // fail the checks.
        office.peep_entered();
        c.leave(member, other);
        play(0.05);  // a fired member goes at the end of the step
        EXPECT_EQ(office.number_of_peeps_inside(), 1);
        if (handle) {
            EXPECT_TRUE(handle->is_visible()) << "shown at once";
        }
        // Plays past the time at which the interrupted stay would have ended, so a timer left
        // running would show as another exit.
        play(SocialMediaStaff::kOfficeSeconds + 0.1);
        EXPECT_EQ(office.number_of_peeps_inside(), 1) << "the minute's end exits nothing more";
        EXPECT_TRUE(office.shows_occupied());
        EXPECT_EQ(other.number_of_peeps_inside(), 0);
        // Clears away the member and the extra occupant, so the next case starts with an empty
        // office.
        if (handle) handle->fire_staff();
        office.peep_exited();
        play(0.1);
    }
}

TEST_F(SocialMediaCycleTest, AnOfficeRemovedWithTheMemberInsideIsLeftAlone) {
    Staff& member = social_member(office, 1.0, 1.0);
    photo_then_draw(member, 76);
    ASSERT_TRUE(play_until(member, States::WORKING_AT_OFFICE));
    // The studio reference is not used after this; the remaining checks ask the member alone.
    office.remove_building();
    play(0.1);
    EXPECT_TRUE(member.is_visible()) << "put back on the paths, out of the office";
    EXPECT_FALSE(behavior(member).is_in_office());
    play(SocialMediaStaff::kOfficeSeconds);
    EXPECT_TRUE(member.is_visible());
}

TEST_F(SocialMediaCycleTest, AGoneOrUnreachableTargetSendsTheMemberBackToIdle) {
    Staff& member = social_member(office, 1.0, 1.0);
    ASSERT_TRUE(play_until(member, States::GOING_TO_TAKE_PICTURES));
    behavior(member).target_unreacheable();
    EXPECT_EQ(behavior(member).current_state(), States::IDLE);
    EXPECT_FALSE(member.is_moving());
    // Little more than the idle time is allowed, so the member has to try again at the first
    // chance.
    ASSERT_TRUE(play_until(member, States::GOING_TO_TAKE_PICTURES, SocialMediaStaff::kIdleSeconds + 0.1))
        << "a new try 3 s later";

    office.remove_building();
    play(0.1);
    // Draw 76 would normally send the member to its office. With the office gone it has to fall
    // back to idle and keep no destination.
    photo_then_draw(member, 76);
    EXPECT_EQ(behavior(member).current_state(), States::IDLE) << "no office to go back to";
    EXPECT_EQ(behavior(member).destination_building(), nullptr);
}

TEST_F(SocialMediaCycleTest, TheEndOfASpeechLeavesTheMemberAsItWas) {
    Staff& member = social_member(office, 1.0, 1.0);
    ASSERT_TRUE(play_until(member, States::GOING_TO_TAKE_PICTURES));
    // Ending a speech must not cancel a walk under way, so both the state and the movement are
    // checked.
    member.stop_speech();
    EXPECT_EQ(behavior(member).current_state(), States::GOING_TO_TAKE_PICTURES);
    EXPECT_TRUE(member.is_moving());
}

}  // namespace
}  // namespace zoo
