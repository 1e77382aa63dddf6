/*
 * Plays a zoo with two marketing campaigns, saves it, then loads it in a second headless run over
 * the same user folder to check that the campaigns return and go on billing. Only the file's name
 * passes from the first run to the second, so the restored state has to come from disk. Months are
 * passed by emitting on_pass_month instead of playing them out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/staff_station.h"
#include "core/content_manager.h"
#include "scene/main.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using IdRefs::MARKETING_CAMPAIGNS;
using IdRefs::MARKETING_FOCUSES;
using IdRefs::STAFF_TYPES;
using testing::HeadlessRun;

// The lookup gives null while nothing has been booked under this type in the current month, which
// counts as zero.
double marketing_paid() {
    const double* paid = finance_manager().current_month_stats().expenditures.find(
        IdRefs::PAYMENT_REMOVE_TYPES::MARKETING_CAMPAIGN);
    return paid ? *paid : 0.0;
}

// The id must exist in the loaded content, as the search result is dereferenced directly; the same
// holds for focus below.
const marketing_campaign_resource& reach(MARKETING_CAMPAIGNS id) {
    return *std::ranges::find(content_manager().marketing_campaigns, id, &marketing_campaign_resource::id);
}
const marketing_focus_resource& focus(MARKETING_FOCUSES id) {
    return *std::ranges::find(content_manager().marketing_focuses, id, &marketing_focus_resource::id);
}

// What outlasts a load of each campaign.
struct CampaignState {
    // Ids are kept in place of record pointers, so states can be compared with values written out
    // in a test.
    MARKETING_CAMPAIGNS reach;
    MARKETING_FOCUSES focus;
    int monthly_cost;
    int remaining_months;
    int building_id;
    bool operator==(const CampaignState&) const = default;
};

std::vector<CampaignState> campaign_states() {
    std::vector<CampaignState> states;
    for (const MarketingCampaign& c : marketing_manager().active_campaigns())
        states.push_back({c.reach->id, c.focus->id, c.monthly_cost, c.remaining_months, c.building_id});
    return states;
}

// A new zoo with two studios on a path, a member hired into the first, a campaign in each, five months on.
std::string play_new_zoo(const std::filesystem::path& user_root) {
    // Ends when this function returns, so the first run is gone before the caller starts the one
    // that loads.
    HeadlessRun run(user_root);
    game_manager().is_new_game = true;
    game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
    Main& main = run.enter_game_scene();
    run.finish_cover();
    main.path_manager.build_path(testing::rect_cells({0, 31}, {14, 31}), 1);
    run.play(2.0);
    finance_manager().add_money(30000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
    std::vector<StaffStation*> studios;
    // The studios stand on row 30, directly beside the path on row 31.
    for (const int x : {2, 8})
        studios.push_back(dynamic_cast<StaffStation*>(main.building_manager.build_building(
            &content_manager().administration.at(IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING), {x, 30},
            IdRefs::DIRECTIONS::S)));
    // EXPECT is used because gtest's ASSERT macros need a function that returns void. The check
    // below then leaves with an empty name instead of using a null studio.
    EXPECT_NE(studios[0], nullptr);
    if (!studios[0] || !studios[1]) return {};
    run.play(1.0);
    // Only the first studio gets a member; the second stays unstaffed, which gives the test one
    // campaign of each kind.
    staff_manager().on_hire_staff(&staff_manager().available_to_hire().at(STAFF_TYPES::SOCIAL_MEDIA)[0],
                                  studios[0]);
    marketing_manager().create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                                        focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), studios[0]->id);
    marketing_manager().create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS),
                                        focus(MARKETING_FOCUSES::ZOO_MEALS), studios[1]->id);
    for (int month = 0; month < 5; ++month) time_manager().on_pass_month.emit();
    return run.save_game();
}

TEST(SaveMarketingRoundTrip, CampaignsComeBackWithTheirMonthsAndGoOnBilling) {
    TempFolder user_root;
    const std::string file_name = play_new_zoo(user_root.path());
    HeadlessRun run(user_root.path());
    run.enter_saved_game(file_name);
    const std::vector<CampaignState> restored = campaign_states();
    // Stops the test here if a campaign is missing, since the lines below index both.
    ASSERT_EQ(restored.size(), 2u);
    // After five passed months, seven remain. The building id must match the first social media
    // station of the loaded zoo, so the campaign is tied to a building that exists there.
    EXPECT_EQ(restored[0],
              (CampaignState{MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN, MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY,
                             350, 7, zoo_manager().social_media_stations().begin()->first}));
    EXPECT_EQ(restored[1].reach, MARKETING_CAMPAIGNS::PAMPHLETS);
    EXPECT_EQ(restored[1].remaining_months, 7);
    const MarketingCampaign& staffed = marketing_manager().active_campaigns()[0];
    EXPECT_GT(staffed.staff_skill_rating_multiplier, MarketingCampaign::kUnstaffedFactor)
        << "the restored member counts at once";
    EXPECT_DOUBLE_EQ(marketing_manager().active_campaigns()[1].campaign_rating, 2.0);
    run.finish_cover();
    int payments = 0;
    for (int month = 0; month < 10; ++month) {
        time_manager().on_pass_month.emit();
        // Counts months with a payment, not single payments: a month in which both campaigns are
        // billed adds one.
        if (marketing_paid() > 0.0) ++payments;
    }
    // Seven remaining months give eight billed ones, so the count reaches zero before the last
    // bill. The other two of the ten months show no payment, and by then both campaigns are gone.
    EXPECT_EQ(payments, 8);
    EXPECT_TRUE(marketing_manager().active_campaigns().empty());
}

}  // namespace
}  // namespace zoo
