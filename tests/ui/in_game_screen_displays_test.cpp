/*
 * Checks what the in-game screen displays: stars, money, date, visitor count, quest icon and month
 * progress. Most tests change a service or emit its signal and then read the text back from the
 * screen, without playing a frame in between. The date panel is the exception, as its first label
 * comes after a delay. The expected values also fix how numbers are rounded or cut.
 */
#include <gtest/gtest.h>

#include "ui/in_game_screen_fixture.h"

namespace zoo::testing {
namespace {

using R = ScreenRegion;
using Strings = std::vector<std::string>;
// One-letter names let each expected row read like the picture on the screen.
constexpr StarPicture O = StarPicture::NONE;
constexpr StarPicture H = StarPicture::HALF;
constexpr StarPicture F = StarPicture::FULL;

class InGameScreenDisplays : public InGameScreenFixture {};

TEST(StarPictures, RoundToTheNearestHalfStar) {
    // Scores go to the nearest half, and a score midway between two halves goes up: 3.24 gives 3
    // stars, 3.25 gives 3.5 and 3.75 gives 4. The rows sit on both sides of these borders.
    const struct {
        double score;
        StarRow stars;
    } cases[] = {
        {0.0, {O, O, O, O, O}},  {0.24, {O, O, O, O, O}}, {0.25, {H, O, O, O, O}},
        {3.24, {F, F, F, O, O}}, {3.25, {F, F, F, H, O}}, {3.75, {F, F, F, F, O}},
        {4.74, {F, F, F, F, H}}, {4.75, {F, F, F, F, F}}, {5.0, {F, F, F, F, F}},
    };
    for (const auto& [score, stars] : cases) EXPECT_EQ(star_pictures(score), stars) << score;
}

TEST_F(InGameScreenDisplays, StarsFollowTheScoreFromCreationOn) {
    EXPECT_EQ(screen.stars(), (StarRow{F, F, F, F, F}));  // a new zoo's score
    services().score_manager.star_score_updated.emit(3.25);
    EXPECT_EQ(screen.stars(), (StarRow{F, F, F, H, O}));
}

TEST_F(InGameScreenDisplays, MoneyShowsTheWholeAmountAndHidesWithInfiniteMoney) {
    // The fraction is cut off towards zero, not rounded or floored: 123.9 shows 123, and -42.7
    // shows -42, where a floor would give -43.
    signal_bus().money_changed.emit(123.9);
    EXPECT_EQ(screen.money_text(), Helpers::money_text(123));
    EXPECT_TRUE(screen.regions().is_shown(R::MONEY_CONTAINER));
    signal_bus().money_changed.emit(-42.7);
    EXPECT_EQ(screen.money_text(), Helpers::money_text(-42));

    services().zoo_manager.is_sandbox = true;
    // The region is checked after a money change that follows the flag, not after setting the flag
    // alone.
    signal_bus().money_changed.emit(10.0);
    EXPECT_FALSE(screen.regions().is_shown(R::MONEY_CONTAINER));
}

TEST_F(InGameScreenDisplays, CreationShowsTheBalanceAndTheDate) {
    EXPECT_EQ(screen.money_text(),
              Helpers::money_text(static_cast<long long>(services().finance_manager.current_money())));
    EXPECT_EQ(screen.date_month_key(), "MONTH_1");
    EXPECT_EQ(screen.date_year_text(), tr("YEAR") + " 0");
}

TEST_F(InGameScreenDisplays, DateAndVisitorsFollowTheirServices) {
    services().time_manager.on_month_pass();
    EXPECT_EQ(screen.date_month_key(), "MONTH_2");
    services().zoo_manager.set_peep_count(17);
    EXPECT_EQ(screen.peep_count_text(), "17");
}

TEST_F(InGameScreenDisplays, QuestIconHidesWithoutAnActiveQuest) {
    signal_bus().quest_finalized.emit();
    EXPECT_FALSE(screen.regions().is_shown(R::QUEST_WARNING));
}

TEST_F(InGameScreenDisplays, DatePanelLabelsTheMonthAQuarterSecondAfterItIsMade) {
    const DatePanel panel;
    EXPECT_EQ(panel.time_label(), "");
    // Only the first label waits. The month change below shows in the label at once, with no time
    // played.
    play(DatePanel::kFirstLabelSeconds + 0.02);
    EXPECT_EQ(panel.time_label(), tr("JAN") + ", " + tr("YEAR") + " 0");
    services().time_manager.on_month_pass();
    EXPECT_EQ(panel.time_label(), tr("FEB") + ", " + tr("YEAR") + " 0");
}

// The screen is made before the settings set the language: what it keeps follows a later switch.
TEST_F(InGameScreenDisplays, KeptTextsFollowALocaleSwitch) {
    const DatePanel panel;
    play(DatePanel::kFirstLabelSeconds + 0.02);
    // The literal texts below hold only for English, so the test stops here under another locale.
    ASSERT_EQ(translator().locale(), "en");
    EXPECT_EQ(screen.date_year_text(), "Year 0");
    EXPECT_EQ(panel.time_label(), "Jan, Year 0");
    // No date signal follows the switch, so the texts have to be translated anew from what they
    // keep. The month reads "Jan" in both languages; only the word for the year shows the change.
    ASSERT_TRUE(translator().set_locale("pt"));
    EXPECT_EQ(screen.date_year_text(), "Ano 0");
    EXPECT_EQ(panel.time_label(), "Jan, Ano 0");
}

TEST_F(InGameScreenDisplays, MonthBarMeasuresAWholeMonthEvenForASavedRemainder) {
    services().time_manager.set_timer_time_left(30.0);  // a loaded game's first month
    EXPECT_EQ(MonthProgressBar::maximum(), TimeManager::default_month_time);
    // With 30 seconds left the bar stands at 90, so progress is counted against the whole month of
    // 120 and not against the shorter remainder. Starting the timer begins a full month, which
    // puts the bar back to 0.
    EXPECT_DOUBLE_EQ(MonthProgressBar::value(), 90.0);
    services().time_manager.start_timer();
    EXPECT_DOUBLE_EQ(MonthProgressBar::value(), 0.0);
}

}  // namespace
}  // namespace zoo::testing
