/*
 * Checks the short texts that float up over the game: where they appear, how they fade, rise and
 * vanish, and how amounts are written. The tests emit tooltip signals on the bus and read the
 * resulting labels from the layer, playing time where the animation matters.
 */
#include "ui/floating_text_layer.h"

#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

class FloatingTextLayerTest : public testing::GameFixture {
  protected:
    const FloatingLabel& only_label() const {
        // Call this only while a label is alive: the size check reports a wrong count but does not
        // stop the test, and front() needs a non-empty list.
        EXPECT_EQ(layer.labels().size(), 1u);
        return layer.labels().front();
    }

    engine::Vec2 touch_start{400, 200};
    // The callable reads touch_start when it is called, so a test may move the touch later. Keep
    // touch_start declared above the layer so that it is initialised first.
    FloatingTextLayer layer{[this] { return touch_start; }};
};

TEST_F(FloatingTextLayerTest, ATooltipShowsWhereItHappenedOrWhereTheTouchBegan) {
    signal_bus().tooltip.emit("TOOLTIP_OCCUPIED_TILE", engine::Vec2{100, 60});
    // Without a position the label falls back to the touch start, here 400, 200 plus the shift.
    signal_bus().tooltip.emit("TOOLTIP_NOT_ENOUGH_MONEY", std::nullopt);
    ASSERT_EQ(layer.labels().size(), 2u);
    EXPECT_EQ(layer.labels().front().text(), "TOOLTIP_OCCUPIED_TILE");
    EXPECT_EQ(layer.labels().front().position(), (engine::Vec2{100, 60} + FloatingTextLayer::kLabelShift));
    EXPECT_EQ(layer.labels().back().position(), touch_start + FloatingTextLayer::kLabelShift);
    EXPECT_EQ(layer.labels().back().color(), FloatingTextLayer::kTooltipColor);
}

TEST_F(FloatingTextLayerTest, ALabelFadesOverTwoSecondsRisesFiftyPixelsAndGoesAfterThree) {
    signal_bus().tooltip.emit("TOOLTIP_OCCUPIED_TILE", engine::Vec2{0, 0});
    const engine::Vec2 start = FloatingTextLayer::kLabelShift;
    play(1.0);
    // The fade and the rise have different lengths: after one second alpha is 1 - 1/2 = 0.5, while
    // the label has risen 50 * 1/3, about 16.7 pixels. Y shrinks as the label goes up.
    EXPECT_NEAR(only_label().alpha(), 0.5, 0.02);
    EXPECT_NEAR(only_label().position().y, start.y - 50.0 / 3.0, 0.5);
    play(1.0);
    EXPECT_EQ(only_label().alpha(), 0.0);
    EXPECT_NEAR(only_label().position().y, start.y - 100.0 / 3.0, 0.5);
    EXPECT_EQ(only_label().position().x, start.x);
    play(1.0);
    EXPECT_TRUE(layer.labels().empty());
}

TEST_F(FloatingTextLayerTest, MoneyTextsShowOnlyWhileTheGameRuns) {
    signal_bus().money_tooltip.emit(10.0, false, {0, 0});  // a saved zoo being rebuilt
    EXPECT_TRUE(layer.labels().empty());
}

TEST_F(FloatingTextLayerTest, MoneyTextsShowRealsAsTheGameWritesThemInTheirColour) {
    game_manager().game_running = true;
    struct Case {
        double value;
        bool earned;
        std::string text;
    };
    // 0.1 + 0.2 is slightly more than 0.3 as a double, so that row fails if all digits are
    // printed. Whole amounts keep one decimal, and a minus sign follows the dollar sign.
    for (const Case& c : std::vector<Case>{{10.0, false, "$10.0"},
                                           {12.5, true, "$12.5"},
                                           {0.1 + 0.2, true, "$0.3"},
                                           {-250.0, false, "$-250.0"},
                                           {1234.56, true, "$1234.56"}}) {
        signal_bus().money_tooltip.emit(c.value, c.earned, {50, 50});
        // No time is played between the cases, so earlier labels are still alive and the newest
        // one is at the back.
        const FloatingLabel& label = layer.labels().back();
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.color(), c.earned ? color_refs().positive_green : color_refs().negative_red);
        EXPECT_EQ(label.position(), (engine::Vec2{50, 50} + FloatingTextLayer::kLabelShift));
    }
}

}  // namespace
}  // namespace zoo
