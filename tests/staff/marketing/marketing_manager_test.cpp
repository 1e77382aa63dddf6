/*
 * Checks the arithmetic of a campaign and the marketing service around it. A campaign scales its
 * base values by two staff factors, one from task efficiency and one from decision, and its focus
 * decides what they yield; the service adds the running campaigns up into one rating and two
 * whole-number chances. Some tests call update_campaign on a bare campaign with chosen inputs,
 * others go through create_campaign with spawned staff and the month signal. The expected sums
 * rest on loaded content: the web ad has a base rating of 50 and costs 350 a month, the pamphlets
 * 20 and 120.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/log.h"
#include "peeps/score_manager.h"
#include "progression/conservation/conservation_manager.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_fixture.h"

namespace zoo {
namespace {

using IdRefs::MARKETING_CAMPAIGNS;
using IdRefs::MARKETING_FOCUSES;

class MarketingManagerTest : public testing::MarketingFixture {
  protected:
    static double marketing_paid() {
        // The lookup gives null while no campaign has been paid for in the current month; that
        // counts as 0, which the checks before the first and after the last billing rely on.
        const double* paid = finance_manager().current_month_stats().expenditures.find(
            IdRefs::PAYMENT_REMOVE_TYPES::MARKETING_CAMPAIGN);
        return paid ? *paid : 0.0;
    }
    // Emits the month signal by hand; the tests read payments and sums straight after it, with no
    // game time in between.
    static void pass_month() { time_manager().on_pass_month.emit(); }
};

// Makes a loose record that is not spawned and belongs to no station; skills other than these two
// keep the defaults of StaffData.
StaffData skilled(double efficiency, double decision) {
    StaffData record;
    record.skill_task_efficiency = efficiency;
    record.skill_decision = decision;
    return record;
}

TEST_F(MarketingManagerTest, StaffFactorsFollowTheMembersSkillsAndNumber) {
    const StaffData low = skilled(0.8, 0.6);
    const StaffData high = skilled(1.0, 1.0);
    struct Case {
        std::string name;
        std::vector<const StaffData*> staff;
        double rating_factor;
        double focus_factor;
    };
    // Efficiency drives the rating factor and decision the focus factor, both as the members'
    // mean. A second member adds a quarter on top: (0.8 + 1.0) / 2 = 0.9, times 1.25 is 1.125.
    // Without staff the factor is 0.1 and not 0, so an unstaffed campaign still has some effect.
    const std::vector<Case> cases = {
        {"no staff", {}, 0.1, 0.1},
        {"one member", {&low}, 0.8, 0.6},
        {"two members", {&low, &high}, 0.9 * 1.25, 0.8 * 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketingCampaign campaign;
        campaign.reach = &reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN);
        campaign.focus = &focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY);
        campaign.update_campaign(c.staff, {});
        EXPECT_DOUBLE_EQ(campaign.staff_skill_rating_multiplier, c.rating_factor);
        EXPECT_DOUBLE_EQ(campaign.staff_skill_focus_multiplier, c.focus_factor);
        // 50 is the web ad's base rating and 40 the base chance of the product focus: one member
        // gives 50 × 0.8 = 40 and 40 × 0.6 = 24.
        EXPECT_DOUBLE_EQ(campaign.campaign_rating, 50.0 * c.rating_factor);
        EXPECT_DOUBLE_EQ(campaign.minimum_product_level_chance, 40.0 * c.focus_factor);
    }
}

TEST_F(MarketingManagerTest, AnIdWithoutAMemberIsLoggedAndLeftOut) {
    StaffStation& building = studio({2, -1});
    social_member(building, 0.8, 0.8);
    // Puts an id on the building's list without spawning anyone for it, so the lookup during
    // create_campaign fails for this entry.
    building.add_staff(7);
    engine::LogCapture log;
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_MEALS), building.id);
    // A lower bound, so the test does not fix how often the factors are worked out during
    // creation.
    EXPECT_GE(log.count("ERROR - No staff data for marketing campaign"), 1);
    // The missing member must stay out of the head count too, as a second head would bring in the
    // 1.25 bonus.
    EXPECT_DOUBLE_EQ(marketing().active_campaigns().front().staff_skill_rating_multiplier, 0.8)
        << "one member counted, not two";
}

// Quality gains from four stars up: 4.5 gives 50 × 1.5 = 75, and 1.0 costs nothing. Animals scale
// by rating / 1000 without a ceiling at 1000, so 2000 gives 100. Conservation adds score / 1000 to
// a factor of 1, so a score of 0 keeps the 50. Low prices give 50 + 50 + 500 = 600.
TEST_F(MarketingManagerTest, FocusEffectsOfEveryFocus) {
    const StaffData member = skilled(1.0, 1.0);
    struct Case {
        std::string name;
        MARKETING_FOCUSES focus;
        MarketingCampaign::FocusInputs inputs;
        double rating;
        // These effects default to 0, so a case that leaves them out also checks that its focus
        // has no such side effect.
        double product_chance = 0.0;
        double restaurant_chance = 0.0;
        double utility_decrease = 0.0;
    };
    // A base rating of 50 with both staff factors 1.
    const std::vector<Case> cases = {
        {"quality at four stars", MARKETING_FOCUSES::ZOO_QUALITY, {.star_score = 4.0}, 50.0},
        {"quality below four stars", MARKETING_FOCUSES::ZOO_QUALITY, {.star_score = 1.0}, 50.0},
        {"quality at four and a half", MARKETING_FOCUSES::ZOO_QUALITY, {.star_score = 4.5}, 75.0},
        {"quality at five stars", MARKETING_FOCUSES::ZOO_QUALITY, {.star_score = 5.0}, 100.0},
        {"animals at 500", MARKETING_FOCUSES::ZOO_ANIMALS, {.animal_rating = 500}, 25.0},
        {"animals at 0", MARKETING_FOCUSES::ZOO_ANIMALS, {.animal_rating = 0}, 0.0},
        {"animals at 2000", MARKETING_FOCUSES::ZOO_ANIMALS, {.animal_rating = 2000}, 100.0},
        {"conservation at 0", MARKETING_FOCUSES::ZOO_CONSERVATION, {.conservation_score = 0}, 50.0},
        {"conservation at 500", MARKETING_FOCUSES::ZOO_CONSERVATION, {.conservation_score = 500}, 75.0},
        {"conservation at 1000", MARKETING_FOCUSES::ZOO_CONSERVATION, {.conservation_score = 1000}, 100.0},
        {"product quality", MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY, {}, 50.0, 40.0},
        {"meals", MARKETING_FOCUSES::ZOO_MEALS, {}, 50.0, 0.0, 50.0},
        {"low prices", MARKETING_FOCUSES::ZOO_LOW_PRICES, {}, 600.0, 0.0, 0.0, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketingCampaign campaign;
        campaign.reach = &reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN);
        campaign.focus = &focus(c.focus);
        campaign.update_campaign({&member}, c.inputs);
        EXPECT_DOUBLE_EQ(campaign.campaign_rating, c.rating);
        EXPECT_DOUBLE_EQ(campaign.minimum_product_level_chance, c.product_chance);
        EXPECT_DOUBLE_EQ(campaign.minimum_prefer_restaurants_chance, c.restaurant_chance);
        EXPECT_DOUBLE_EQ(campaign.marketing_utility_score_decrease, c.utility_decrease);
    }
}

// Staff scale one part of the rating: with nobody the factor is 0.1, so 50 × 0.1 = 5, while the
// added 50 + 500 stays whole. The utility decrease is scaled as well, 0.15 × 0.1 = 0.015.
TEST_F(MarketingManagerTest, LowPricesAddTheBasePlusFiveHundredWhateverTheStaff) {
    MarketingCampaign campaign;
    campaign.reach = &reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN);
    campaign.focus = &focus(MARKETING_FOCUSES::ZOO_LOW_PRICES);
    campaign.update_campaign({}, {});
    EXPECT_DOUBLE_EQ(campaign.campaign_rating, 5.0 + 550.0) << "a tenth of the base, then b + 500";
    EXPECT_DOUBLE_EQ(campaign.marketing_utility_score_decrease, 0.015);
}

TEST_F(MarketingManagerTest, TheServiceReadsTheScoreAndTheConservationScore) {
    StaffStation& building = studio({2, -1});
    social_member(building, 1.0, 1.0);
    // Set before the campaign is created, because the sum is read right afterwards with no month
    // in between. A score of 500 gives 50 × (1 + 0.5) = 75.
    conservation_manager().set_conservation_score(500);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_CONSERVATION), building.id);
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 75.0);
    score_manager().animal_rating = 500;
    marketing().end_campaign(building.id);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_ANIMALS), building.id);
    // The animal focus scales with the rating itself, 50 × 500 / 1000 = 25; the earlier 75 has
    // left the sum with its campaign.
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 25.0);
}

TEST_F(MarketingManagerTest, WholeNumberSumsAreCutAndHeldWithinZeroToNinety) {
    struct Case {
        double assigned;
        int held;
    };
    // Fractions are cut, not rounded, so 45.9 holds 45. NaN fails ordinary range comparisons and
    // has no defined conversion to int, so it needs a result of its own, 0, while infinity takes
    // the upper limit.
    for (const Case& c : std::vector<Case>{{45.9, 45},
                                           {-0.5, 0},
                                           {-12.0, 0},
                                           {90.0, 90},
                                           {125.0, 90},
                                           {std::numeric_limits<double>::quiet_NaN(), 0},
                                           {std::numeric_limits<double>::infinity(), 90}}) {
        SCOPED_TRACE(c.assigned);
        MarketingChance chance;
        chance = c.assigned;
        EXPECT_EQ(static_cast<int>(chance), c.held);
    }
    StaffStation& building = studio({2, -1});
    social_member(building, 2.0, 2.0);
    social_member(building, 2.0, 2.0);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS),
                                focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), building.id);
    // Two members at 2.0 give a factor of 2.0 × 1.25 = 2.5, and 40 × 2.5 = 100. The campaign keeps
    // the full value as a double; the limit applies to the service's sum.
    EXPECT_DOUBLE_EQ(marketing().active_campaigns().front().minimum_product_level_chance, 100.0);
    EXPECT_EQ(marketing().minimum_product_level_chance, 90) << "however skilled the staff";
}

TEST_F(MarketingManagerTest, TwoCampaignsReachTheGuestSumsInEitherOrder) {
    StaffStation& a = studio({2, -1});
    StaffStation& b = studio({8, -1});
    social_member(a, 1.0, 1.0);
    social_member(b, 1.0, 1.0);
    const auto product = [&] {
        marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS),
                                    focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), a.id);
    };
    const auto meals = [&] {
        marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS),
                                    focus(MARKETING_FOCUSES::ZOO_MEALS), b.id);
    };
    for (const bool product_first : {true, false}) {
        SCOPED_TRACE(product_first ? "product first" : "meals first");
        // Without this the second round would replace the old campaigns in their places, and
        // building a would stay in front although b came first.
        marketing().reset();
        if (product_first) {
            product();
            meals();
        } else {
            meals();
            product();
        }
        EXPECT_EQ(marketing().active_campaigns().front().building_id, product_first ? a.id : b.id)
            << "kept in the order of creation";
        EXPECT_EQ(marketing().minimum_product_level_chance, 40);
        EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 50);
        // Both pamphlet campaigns bring their base of 20 at a staff factor of 1, and neither focus
        // changes the rating.
        EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 40.0);
    }
}

// The third call names building a again. The list stays at two entries with a at index 0, so
// replacing neither appends nor shifts b, and reach and cost both come from the new choice.
TEST_F(MarketingManagerTest, ANewCampaignOfABuildingReplacesItsOldOneInPlace) {
    StaffStation& a = studio({2, -1});
    StaffStation& b = studio({8, -1});
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_MEALS),
                                a.id);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_QUALITY),
                                b.id);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::TV_COMMERCIAL),
                                focus(MARKETING_FOCUSES::ZOO_LOW_PRICES), a.id);
    ASSERT_EQ(marketing().active_campaigns().size(), 2u);
    EXPECT_EQ(marketing().active_campaigns()[0].building_id, a.id);
    EXPECT_EQ(marketing().active_campaigns()[0].reach->id, MARKETING_CAMPAIGNS::TV_COMMERCIAL);
    EXPECT_EQ(marketing().active_campaigns()[0].monthly_cost, 1300);
}

// A campaign starts with 12 remaining months yet is billed on 13 turns, as it is still paid for on
// the turn that ends it. Both campaigns end on that same turn, so removing one must not make the
// service pass over the other.
TEST_F(MarketingManagerTest, BillingRunsThirteenTurnsAndTwoCampaignsEndTogether) {
    StaffStation& a = studio({2, -1});
    StaffStation& b = studio({8, -1});
    social_member(a, 0.8, 0.8);
    std::vector<std::pair<std::string, engine::Vec2>> notices;
    const engine::Connection noticed =
        signal_bus().notification.connect([&](const std::string& text, engine::Vec2 at) {
            // Collects the ended message alone, so other notifications during the month changes do
            // not disturb the counts; the positions tell the two buildings apart.
            if (text == tr("NOTIFICATION_CAMPAIGN_ENDED")) notices.emplace_back(text, at);
        });
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), a.id);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_MEALS),
                                b.id);
    EXPECT_EQ(marketing_paid(), 0.0) << "nothing at creation";
    for (int turn = 1; turn <= 13; ++turn) {
        SCOPED_TRACE(turn);
        pass_month();
        // 350 for the web ad plus 120 for the pamphlets. The figure stays at 470 instead of
        // growing from turn to turn, because the stats cover the current month alone.
        EXPECT_DOUBLE_EQ(marketing_paid(), 470.0) << "one payment for both";
        EXPECT_EQ(notices.size(), turn == 13 ? 2u : 0u);
        EXPECT_EQ(marketing().active_campaigns().size(), turn == 13 ? 0u : 2u);
    }
    EXPECT_EQ(notices[0].first, tr("NOTIFICATION_CAMPAIGN_ENDED"));
    // The notices come in the order of creation, and each points at its own building.
    EXPECT_EQ(notices[0].second, zoo_manager().social_media_stations().find(a.id)->position);
    EXPECT_EQ(notices[1].second, zoo_manager().social_media_stations().find(b.id)->position);
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 0.0);
    EXPECT_EQ(marketing().minimum_product_level_chance, 0);
    EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 0);
    pass_month();
    EXPECT_EQ(marketing_paid(), 0.0) << "the 14th turn bills nothing";
}

TEST_F(MarketingManagerTest, EndingACampaignThatDoesNotRunChangesNothing) {
    StaffStation& a = studio({2, -1});
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_MEALS),
                                a.id);
    engine::LogCapture log;
    // No campaign has this id: one error is logged and the running campaign stays. The valid call
    // below then shows that the refused one left the service working.
    marketing().end_campaign(a.id + 100);
    EXPECT_EQ(log.count("ERROR - Campaign id invalid"), 1);
    EXPECT_EQ(marketing().active_campaigns().size(), 1u);
    marketing().end_campaign(a.id);
    EXPECT_TRUE(marketing().active_campaigns().empty());
    // With no staff the meals focus stood at 50 × 0.1 = 5, so 0 means that its share was really
    // taken out.
    EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 0);
}

TEST_F(MarketingManagerTest, RemovingTheBuildingEndsItsCampaign) {
    StaffStation& a = studio({2, -1});
    StaffStation& b = studio({8, -1});
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_MEALS),
                                a.id);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_QUALITY),
                                b.id);
    a.remove_building();
    // Game time runs for a moment between the removal and the checks, so the test does not demand
    // that the campaign ends within the call itself.
    play(0.1);
    ASSERT_EQ(marketing().active_campaigns().size(), 1u);
    EXPECT_EQ(marketing().active_campaigns().front().building_id, b.id);
    // The share of building a has to go with it; the quality campaign of b adds nothing to this
    // chance.
    EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 0);
}

TEST_F(MarketingManagerTest, AHireRefreshesFactorsAtOnceAndTheSumsAtTheNextApplication) {
    StaffStation& a = studio({2, -1});
    const Staff& first = social_member(a, 0.8, 0.8);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), a.id);
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 40.0);
    Staff& second = social_member(a, 1.0, 1.0, 0.75);
    // (0.8 + 1.0) / 2 × 1.25 = 1.125. The campaign's own factors follow the hire, while the
    // service's sums keep 50 × 0.8 = 40 and 40 × 0.8 = 32 until they are next applied.
    EXPECT_DOUBLE_EQ(marketing().active_campaigns().front().staff_skill_rating_multiplier, 1.125);
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 40.0) << "the sums wait";
    EXPECT_EQ(marketing().minimum_product_level_chance, 32);
    // The month change applies the new factors: 50 × 1.125 = 56.25 and 40 × 1.125 = 45.
    pass_month();
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 56.25);
    EXPECT_EQ(marketing().minimum_product_level_chance, 45);
    second.fire_staff();
    // Reads the member's live skill, since 0.8 no longer holds. With one member left the bonus is
    // gone and the factor is that skill itself.
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 50.0 * first.staff_data.skill_task_efficiency)
        << "a member leaving applies at once (the first one's skills grew with the month)";
}

TEST_F(MarketingManagerTest, AMovedMemberCountsInItsNewBuildingAtOnce) {
    StaffStation& a = studio({2, -1});
    StaffStation& b = studio({8, -1});
    Staff& member = social_member(a, 1.0, 1.0);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_MEALS), a.id);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS),
                                focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), b.id);
    // Building b has no staff yet, so its pamphlets give 20 × 0.1 = 2.
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 50.0 + 2.0);
    staff_manager().set_to_station_at_position(TileMapRef::cell_to_position(b.used_coordinates.back()),
                                               member.staff_data.id, IdRefs::STAFF_TYPES::SOCIAL_MEDIA);
    ASSERT_EQ(member.staff_data.station_id, b.id);
    // The move changes both buildings: a falls back to 50 × 0.1 = 5 and b rises to 20 × 1.0 = 20.
    // The meals chance of a drops from 50 to 5 in the same way.
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 5.0 + 20.0);
    EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 5);
}

TEST_F(MarketingManagerTest, LeavingTheGameSceneEndsEveryCampaign) {
    StaffStation& a = studio({2, -1});
    social_member(a, 1.0, 1.0);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_MEALS), a.id);
    signal_bus().exiting_game_scene.emit();
    EXPECT_TRUE(marketing().active_campaigns().empty());
    EXPECT_DOUBLE_EQ(marketing().marketing_rating_increase, 0.0);
    EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 0);
    // Payments are taken while the game runs, so it is switched on again; otherwise the zero below
    // could come from payments not being taken and not from an empty campaign list.
    game_manager().game_running = true;
    pass_month();
    EXPECT_EQ(marketing_paid(), 0.0) << "the next zoo pays for none";
}

TEST_F(MarketingManagerTest, TheZooRatingAddsTheMarketingRatingAtItsNextRecompute) {
    StaffStation& a = studio({2, -1});
    social_member(a, 0.8, 0.8);
    score_manager().calculate_animal_rating();
    // Read after the recalculation, so that it can serve as the baseline for the zoo rating.
    const int animal_rating = score_manager().animal_rating;
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), a.id);
    // Creating the campaign leaves the zoo rating alone; the 50 × 0.8 = 40 comes in when that
    // rating is computed anew.
    EXPECT_EQ(score_manager().zoo_rating, animal_rating);
    score_manager().calculate_zoo_rating();
    EXPECT_EQ(score_manager().zoo_rating, animal_rating + 40);
}

TEST_F(MarketingManagerTest, RestoringSkipsCampaignsThatCannotRunAndFixesANegativeCost) {
    StaffStation& a = studio({2, -1});
    StaffStation& b = studio({8, -1});
    StaffStation& keepers = station_at({13, -1});
    const std::string web = reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN).path;
    const std::string meals = focus(MARKETING_FOCUSES::ZOO_MEALS).path;
    // Keeps b busy for the case of a building that already runs a campaign.
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_QUALITY),
                                b.id);
    struct Case {
        std::string name;
        engine::Json record;
        bool restored;
    };
    // The good record has to stand last: once it is restored, building a runs a campaign, and the
    // other records that name a could be refused for that reason instead of their own.
    const std::vector<Case> cases = {
        {"unknown reach",
         {{"reach", "marketing_campaigns/billboards"}, {"focus", meals}, {"building_id", a.id}},
         false},
        {"no focus", {{"reach", web}, {"building_id", a.id}}, false},
        {"a focus record as reach", {{"reach", meals}, {"focus", meals}, {"building_id", a.id}}, false},
        {"no building", {{"reach", web}, {"focus", meals}}, false},
        {"a zookeeper station", {{"reach", web}, {"focus", meals}, {"building_id", keepers.id}}, false},
        {"a building running one", {{"reach", web}, {"focus", meals}, {"building_id", b.id}}, false},
        {"not a record", engine::Json::array(), false},
        {"a good one",
         {{"reach", web}, {"focus", meals}, {"building_id", a.id}, {"monthly_cost", -40.0}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(marketing().restore_campaign_from_save(c.record), c.restored);
        // A refusal must leave this word in the log and a success must not, so neither a silent
        // skip nor a false message passes.
        EXPECT_EQ(log.count("skipped") > 0, !c.restored);
    }
    ASSERT_EQ(marketing().active_campaigns().size(), 2u);
    const MarketingCampaign& restored = *marketing().find_campaign(a.id);
    EXPECT_EQ(restored.monthly_cost, 350) << "a cost below 0 takes the reach's";
    // The record names no month count, so the full 12 apply.
    EXPECT_EQ(restored.remaining_months, 12);
    // Building a has no staff, so the restored meals focus counts 50 × 0.1 = 5, without waiting
    // for a month.
    EXPECT_EQ(marketing().minimum_prefer_restaurants_chance, 5) << "applied at once";
}

TEST_F(MarketingManagerTest, ACampaignRecordKeepsItsElevenKeys) {
    StaffStation& a = studio({2, -1});
    social_member(a, 0.8, 0.8);
    marketing().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), a.id);
    const engine::Json record = marketing().active_campaigns().front().to_dict();
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    // The comparison covers order as well as names. The expected list is not alphabetical, so the
    // record has to keep its keys in the order of writing.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "reach", "focus", "monthly_cost", "remaining_months", "building_id",
                        "campaign_rating", "minimum_product_level_chance", "marketing_utility_score_decrease",
                        "minimum_prefer_restaurants_chance", "staff_skill_rating_multiplier",
                        "staff_skill_focus_multiplier"}));
    // Reach and focus are stored as content paths, and from_dict finds the records again through
    // the content it is given.
    EXPECT_EQ(record["reach"], reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN).path);
    EXPECT_EQ(record["monthly_cost"], 350);
    EXPECT_DOUBLE_EQ(record["campaign_rating"].get<double>(), 40.0);

    // With the two paths alone, defaults fill the rest, and the cost is 0 instead of the reach's
    // 350. A missing building is accepted here, whereas restore_campaign_from_save refuses such a
    // record.
    const std::optional<MarketingCampaign> bare = MarketingCampaign::from_dict(
        {{"reach", record["reach"]}, {"focus", record["focus"]}}, content_manager(), "test");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->monthly_cost, 0);
    EXPECT_EQ(bare->remaining_months, 12);
    EXPECT_EQ(bare->building_id, -1);
    EXPECT_DOUBLE_EQ(bare->campaign_rating, 50.0) << "the reach's base rating";
    EXPECT_DOUBLE_EQ(bare->staff_skill_rating_multiplier, 1.0);
}

}  // namespace
}  // namespace zoo
