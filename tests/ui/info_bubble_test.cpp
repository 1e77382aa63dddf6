/*
 * Opens bubbles on small test objects, advances game time with play() and reads back scale,
 * offset, text and visibility. Two tappable animals share the fixture, so that opening one can be
 * seen to hide the other. Zoom changes travel through the game manager's zoom index and then the
 * zoom signal. Visitor group text is checked apart from these, on the function that builds the
 * lines.
 */
#include "ui/info_bubble.h"

#include <optional>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

// An animal with its bubble.
struct Tappable : engine::Object {
    // The callbacks capture this, so the object has to stay at the address where it was built for
    // as long as its bubble may call them.
    explicit Tappable(std::string name)
        : animal_name(std::move(name)),
          bubble(
              *this,
              [this] {
                  // Reads the name at the time of the call, which lets a test rename the animal
                  // between two taps.
                  return InfoBubbleLines{animal_name, std::nullopt};
              },
              [this] { return position; }) {}

    std::string animal_name;
    engine::Vec2 position{96, 48};
    // Declared last, so the name and position that its callbacks read are built before it and
    // destroyed after it.
    InfoBubble bubble;
};

class InfoBubbleTest : public testing::GameFixture {
  protected:
    void zoom_to(int step) {
        // The signal carries no value, so the index must be in place before it is emitted.
        game_manager().current_camera_zoom_index = step;
        signal_bus().zoom_changed.emit();
    }

    Tappable zebra{"Zara"};
    Tappable lion{"Leo"};
};

TEST_F(InfoBubbleTest, TheZoomTablesSetTheBubblesSizeAndOffset) {
    // Row n holds the scale and offset for zoom step n: step 0 gives 2 and -40, step 5 gives 0.6
    // and -90.
    const std::vector<std::pair<double, double>> table = {{2, -40},   {1.3, -50}, {1, -60},
                                                          {0.8, -70}, {0.7, -80}, {0.6, -90}};
    zebra.bubble.open();
    for (int step = 0; step < 6; ++step) {
        zoom_to(step);
        // The scale moves to its target over time, so the exact comparison needs the full
        // kZoomSeconds first.
        play(InfoBubble::kZoomSeconds);
        const auto [scale, offset] = table[static_cast<std::size_t>(step)];
        EXPECT_EQ(zebra.bubble.scale(), (engine::Vec2{scale, scale})) << step;
        EXPECT_EQ(zebra.bubble.panel_offset(), offset) << step;
    }
}

TEST_F(InfoBubbleTest, ATapHidesTheOtherBubbleAndGrowsItsOwnFromNothing) {
    zebra.bubble.open();
    play(1.0);
    lion.bubble.open();
    EXPECT_FALSE(zebra.bubble.is_visible());
    EXPECT_EQ(zebra.bubble.scale(), engine::Vec2{});
    ASSERT_TRUE(lion.bubble.is_visible());
    EXPECT_EQ(lion.bubble.scale(), engine::Vec2{});
    EXPECT_EQ(lion.bubble.lines().name, "Leo");
    EXPECT_FALSE(lion.bubble.lines().info);
    // After 0.1 s the growth is still under way, so the scale lies strictly between 0 and its
    // target of 1.
    play(0.1);
    EXPECT_GT(lion.bubble.scale().x, 0.0);
    EXPECT_LT(lion.bubble.scale().x, 1.0);
    play(InfoBubble::kZoomSeconds);
    EXPECT_EQ(lion.bubble.scale(), (engine::Vec2{1, 1}));  // the default zoom step 2
}

TEST_F(InfoBubbleTest, ZoomingOutWhileOpenRescalesWithinAQuarterSecond) {
    zebra.bubble.open();
    play(1.0);
    zoom_to(0);
    play(InfoBubble::kZoomSeconds);
    EXPECT_EQ(zebra.bubble.scale(), (engine::Vec2{2, 2}));
    EXPECT_EQ(zebra.bubble.panel_offset(), -40);
}

TEST_F(InfoBubbleTest, TappingTwiceRestartsTheTimerAndTheGrowth) {
    zebra.bubble.open();
    // Leaves one second of the first run, so the second tap lands on a bubble that is still open.
    play(InfoBubble::kVisibleSeconds - 1.0);
    zebra.animal_name = "Zara II";
    zebra.bubble.open();
    EXPECT_EQ(zebra.bubble.scale(), engine::Vec2{});
    EXPECT_EQ(zebra.bubble.lines().name, "Zara II");  // filled anew
    // If kVisibleSeconds is above 1.5, this passes the end of the first run, and only a restarted
    // timer keeps the bubble visible.
    play(InfoBubble::kVisibleSeconds - 0.5);
    EXPECT_TRUE(zebra.bubble.is_visible());
    // Now 0.5 s past the end of the restarted timer.
    play(1.0);
    EXPECT_FALSE(zebra.bubble.is_visible());
    EXPECT_EQ(zebra.bubble.scale(), engine::Vec2{});
}

TEST_F(InfoBubbleTest, MoreInfoHidesTheBubbleAndAsksForTheObjectsScreen) {
    std::vector<engine::Object*> popups;
    SignalBus::OptionalPosition at;
    engine::Connection open =
        signal_bus().open_popup.connect([&](SignalBus::OptionalPosition p, engine::Object* e) {
            popups.push_back(e);
            at = p;
        });
    zebra.bubble.open();
    zebra.bubble.on_more_info_pressed();
    EXPECT_FALSE(zebra.bubble.is_visible());
    EXPECT_EQ(popups, std::vector<engine::Object*>{&zebra});
    EXPECT_EQ(at, zebra.position);
}

TEST_F(InfoBubbleTest, AVisitorGroupShowsItsLatestThoughtIfItHasOne) {
    // The member count follows the translated name as plain digits, here 12.
    const InfoBubbleLines quiet = peep_group_bubble_lines(12, std::nullopt);
    EXPECT_EQ(quiet.name, tr("UI_PEEPGROUP_NAME") + "12");
    EXPECT_FALSE(quiet.info);

    const InfoBubbleLines thinking =
        peep_group_bubble_lines(3, ThoughtText{"THOUGHT_{0}_COSTS_{1}", {"Ice", "$4"}});
    EXPECT_EQ(thinking.info, "THOUGHT_Ice_COSTS_$4");  // an unknown key shows as itself, filled
}

}  // namespace
}  // namespace zoo
