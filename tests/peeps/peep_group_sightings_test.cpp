/*
 * Checks what a peep group records when it sees an animal and how those records become review
 * elements when it leaves. The fixture sets up one enclosure with two zebras, and visitor()
 * supplies groups that still want to see them. Most tests report a sighting through
 * on_animal_seen() or write the observed totals directly, then read the species list, sums, state
 * and review; the walking test lets the game clock bring the group to the animals instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "peeps/group_fixture.h"
#include "peeps/peep_group.h"
#include "peeps/score_manager.h"

namespace zoo::testing {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
using SPECIES = IdRefs::ANIMAL_SPECIES;

class SightingsTest : public GroupFixture {
  protected:
    SightingsTest() {
        zebras_ = &enclosure_east(34);
        first_ = place(SPECIES::ZEBRA, {4, 36}, 1);
        second_ = place(SPECIES::ZEBRA, {5, 37}, 2);
    }
    // An inside group that wants to see the zebras.
    PeepGroup& visitor() {
        PeepGroup& group = new_group();
        group.has_entered_zoo = true;
        // While this flag is set, get_new_destination() chooses the entrance even for a group with
        // destinations, so the walking test would not get GOING_TO_ENCLOSURE.
        group.moving_towards_entrance = false;
        // The three wish lists name the same enclosure and species, because a single zebra
        // sighting is expected to empty all of them.
        group.desired_enclosure_ids = {zebras_->id()};
        group.group_desired_destinations = {
            {zebras_->id(), SPECIES::ZEBRA, zebras_->enclosure_view_positions().front()}};
        group.group_desired_animals = {SPECIES::ZEBRA};
        group.observed_animals.clear();
        group.thoughts.clear();
        return group;
    }
    static int zebra_rating() { return content_manager().animals.at(SPECIES::ZEBRA).animal_rating; }

    Enclosure* zebras_ = nullptr;
    Animal* first_ = nullptr;
    Animal* second_ = nullptr;
};

TEST_F(SightingsTest, ASpeciesCountsOnceAndFulfilsItsDestinations) {
    // ASSERT macros cannot be used in a constructor, so the placements made there are checked
    // here, before either pointer is dereferenced.
    ASSERT_TRUE(first_ && second_);
    PeepGroup& group = visitor();
    group.on_animal_seen(*first_);
    // The second zebra must change nothing: the rating sum stays at one zebra rating and the
    // happiness sum stays at that of the first animal seen.
    group.on_animal_seen(*second_);
    EXPECT_EQ(group.observed_animals, std::vector<SPECIES>{SPECIES::ZEBRA});
    EXPECT_DOUBLE_EQ(group.observed_species_rating_sum, zebra_rating());
    EXPECT_DOUBLE_EQ(group.observed_animals_happiness_sum, first_->habitat_calculator().habitat_happiness());
    EXPECT_DOUBLE_EQ(group.souvenir_desireability(), 0.1) << "a common species";
    EXPECT_EQ(group.group_state, group_states::OBSERVING);
    EXPECT_TRUE(group.group_desired_destinations.empty());
    EXPECT_TRUE(group.group_desired_animals.empty());
    EXPECT_TRUE(group.desired_enclosure_ids.empty());
    EXPECT_TRUE(group.peeps().front()->look_direction.has_value());
}

TEST_F(SightingsTest, ADeadAnimalIsNoSightingButFulfilsItsSpeciesDestinations) {
    PeepGroup& group = visitor();
    first_->is_dead = true;
    first_->months_dead = 4;
    group.on_animal_seen(*first_);
    // Unlike a living species, which counts once, the same dead animal adds to the review at each
    // sighting, giving 2.0 here.
    group.on_animal_seen(*first_);
    EXPECT_DOUBLE_EQ(group.review().count_of(E::SAW_DEAD_ANIMAL), 2.0) << "counted at every sighting";
    EXPECT_TRUE(group.observed_animals.empty());
    EXPECT_DOUBLE_EQ(group.observed_species_rating_sum, 0.0);
    EXPECT_DOUBLE_EQ(group.souvenir_desireability(), 0.0);
    EXPECT_NE(group.group_state, group_states::OBSERVING);
    EXPECT_TRUE(group.group_desired_destinations.empty());

    PeepGroup& other = visitor();
    // The animal stays dead but is moved to the other side of the limit: 4 months is remarked, 3
    // is not. A second group is needed because the first one's review already holds the element.
    first_->months_dead = 3;
    other.on_animal_seen(*first_);
    EXPECT_FALSE(other.review().contains(E::SAW_DEAD_ANIMAL)) << "dead for only 3 months";
}

TEST_F(SightingsTest, BusyGroupsIgnoreAnimals) {
    PeepGroup& group = visitor();
    group.change_state(group_states::GOING_TO_ENTRANCE);
    group.on_animal_seen(*first_);
    EXPECT_TRUE(group.observed_animals.empty());
}

TEST_F(SightingsTest, TheFavouriteAndAnUnhappyLongKeptAnimalAreRemarked) {
    PeepGroup& group = visitor();
    group.favorite_animal = SPECIES::ZEBRA;
    first_->months_in_zoo = 4;
    first_->animal_name = "Stripes";
    group.on_animal_seen(*first_);
    // The habitat's happiness comes from the fixture's enclosure, so the test works out which
    // outcome applies rather than assuming one. When unhappy, that thought comes first and the
    // favourite's comes last.
    const bool unhappy = first_->habitat_calculator().habitat_happiness() < PeepGroup::kUnhappyAnimalBelow;
    ASSERT_FALSE(group.thoughts.empty());
    EXPECT_EQ(group.thoughts.back().id, static_cast<int>(PEEP_THOUGHTS::SEEN_FAVORITE_ANIMAL));
    // The favourite is named by its translated species, whereas the unhappy thought uses the
    // animal's own name.
    EXPECT_EQ(group.thoughts.back().string_data.at("0"), tr("ANIMAL_ZEBRA"));
    EXPECT_EQ(group.review().contains(E::SAW_UNHAPPY_ANIMAL), unhappy);
    if (unhappy) EXPECT_EQ(group.thoughts.front().string_data.at("0"), "Stripes");
}

TEST_F(SightingsTest, AGroupWalkingPastStopsToWatch) {
    PeepGroup& group = visitor();
    group.get_new_destination();
    ASSERT_EQ(group.group_state, group_states::GOING_TO_ENCLOSURE);
    // The loop ends at the first recorded sighting; the step limit makes a group that never gets
    // there fail the checks below instead of hanging the test.
    for (int step = 0; step < 3600 && group.observed_animals.empty(); ++step)
        play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(group.observed_animals, std::vector<SPECIES>{SPECIES::ZEBRA});
    EXPECT_EQ(group.group_state, group_states::OBSERVING);
}

// An element in neither list is not checked for that case, as with SEEN_TOO_FEW_ANIMALS at 9
// species.
struct ClosingCase {
    int species_seen;
    std::vector<E> present;
    std::vector<E> absent;
};

TEST_F(SightingsTest, LeavingClosesTheReviewByWhatWasSeen) {
    // The counts sit on both sides of each limit: 2 is too few and 3 is not, while 9 is still not
    // a lot and 10 is enough.
    const std::vector<ClosingCase> cases = {
        {2, {E::SEEN_TOO_FEW_ANIMALS}, {E::NOT_SEEN_A_LOT_OF_ANIMALS}},
        {3, {E::NOT_SEEN_A_LOT_OF_ANIMALS}, {E::SEEN_TOO_FEW_ANIMALS}},
        {9, {E::NOT_SEEN_A_LOT_OF_ANIMALS}, {}},
        {10, {}, {E::SEEN_TOO_FEW_ANIMALS, E::NOT_SEEN_A_LOT_OF_ANIMALS}},
    };
    for (const ClosingCase& closing : cases) {
        PeepGroup& group = visitor();
        // With no destinations left, the group closes with SEEN_ALL_DESIRED_ANIMALS; the threshold
        // test keeps them and gets LEFT_BEFORE_SEEING_ALL_DESIRED_ANIMALS.
        group.group_desired_destinations.clear();
        for (int i = 0; i < closing.species_seen; ++i)
            group.observed_animals.push_back(static_cast<SPECIES>(i));
        // Read again for each case, since every departure adds one review to the shared list.
        const std::size_t stored = score_manager().review_list().size();
        group.leave_zoo();
        const GroupReviewController& review = group.review();
        for (const E element : closing.present) EXPECT_TRUE(review.contains(element)) << closing.species_seen;
        for (const E element : closing.absent) EXPECT_FALSE(review.contains(element)) << closing.species_seen;
        EXPECT_TRUE(review.contains(E::SEEN_ALL_DESIRED_ANIMALS));
        EXPECT_TRUE(review.contains(E::HAD_ALL_NEEDS_MET));
        ASSERT_EQ(score_manager().review_list().size(), stored + 1) << "the score holds the group's review";
        EXPECT_EQ(score_manager().review_list().back().review_elements, review.ordered_elements());
    }
}

TEST_F(SightingsTest, HappinessAndRatingThresholdsAreStrict) {
    struct Case {
        double happiness_sum, rating_sum;
        bool happy, great;
    };
    for (const Case threshold : {Case{0.7, 2500.0, false, false}, Case{0.71, 2501.0, true, true}}) {
        PeepGroup& group = visitor();
        // With one species observed, the happiness sum is also the mean, so 0.7 and 0.71 test the
        // limit directly.
        group.observed_animals = {SPECIES::ZEBRA};
        group.observed_animals_happiness_sum = threshold.happiness_sum;
        group.observed_species_rating_sum = threshold.rating_sum;
        group.leave_zoo();
        EXPECT_EQ(group.review().contains(E::ONLY_SAW_HAPPY_ANIMALS), threshold.happy);
        EXPECT_EQ(group.review().contains(E::GREAT_ANIMAL_SELECTION), threshold.great);
        EXPECT_TRUE(group.review().contains(E::LEFT_BEFORE_SEEING_ALL_DESIRED_ANIMALS));
    }
    PeepGroup& unseen = visitor();
    unseen.leave_zoo();
    EXPECT_FALSE(unseen.review().contains(E::ONLY_SAW_HAPPY_ANIMALS)) << "no species seen, no mean";
}

}  // namespace
}  // namespace zoo::testing
