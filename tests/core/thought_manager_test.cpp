/*
 * Thoughts are created from templates and carry a translation key rather than finished text, made
 * of the template's name and a variation number. The tests check that key, the values that travel
 * with it, and that the translator has a text for each key that can be built.
 */
#include "services/thought_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
using STAFF_THOUGHTS = IdRefs::STAFF_THOUGHTS;

class ThoughtManagerTest : public testing::GameFixture {};

TEST_F(ThoughtManagerTest, GuestThoughtsShowTheirOnlyTextAndCarryTheirValues) {
    // The value under "0" travels beside the key and is not merged into it, so text stays the bare
    // key ending in _1.
    const std::optional<Thought> seen = thought_manager().create_peep_thought(
        PEEP_THOUGHTS::SEEN_FAVORITE_ANIMAL, {{"0", "Zebra"}}, engine::Vec2{3.0, 4.0});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text, "THOUGHT_SEEN_FAVORITE_ANIMAL_1");
    EXPECT_TRUE(seen->is_positive);
    EXPECT_EQ(seen->bubble_frame, 0);
    EXPECT_EQ(seen->string_data.at("0"), "Zebra");
    EXPECT_EQ(seen->global_position, (engine::Vec2{3.0, 4.0}));
    EXPECT_FALSE(thought_manager().create_peep_thought(PEEP_THOUGHTS::WRONG_LEVEL)) << "no template";
    EXPECT_EQ(thought_manager().create_peep_thought(PEEP_THOUGHTS::FILLED_NEEDS)->bubble_frame,
              ThoughtManager::kNoBubble);
}

TEST_F(ThoughtManagerTest, StaffThoughtsDrawEveryVariationOfTheirCount) {
    std::set<std::string> texts;
    // The variation is drawn at random, so the test draws often and lets the set drop repeats.
    // With ten equally likely texts, the chance of missing one in 400 draws is negligible.
    for (int i = 0; i < 400; ++i)
        texts.insert(thought_manager().create_staff_thought(STAFF_THOUGHTS::STAFF_RANDOM).text);
    EXPECT_EQ(texts.size(), 10u);
    EXPECT_TRUE(texts.contains("THOUGHT_STAFF_RANDOM_1"));
    EXPECT_TRUE(texts.contains("THOUGHT_STAFF_RANDOM_10"));
}

TEST_F(ThoughtManagerTest, EveryShownKeyHasATextInBothLanguages) {
    std::vector<std::string> keys;
    for (const auto& [id, thought] : thought_manager().peep_thoughts())
        keys.push_back(thought.tr_name + "_1");
    for (const auto& [id, thought] : thought_manager().staff_thoughts()) {
        for (int n = 1; n <= thought.text_variations; ++n)
            keys.push_back(thought.tr_name + "_" + std::to_string(n));
    }
    // Fixed totals keep the loop below from passing on empty or shortened template lists: 28 guest
    // keys and 46 staff keys.
    EXPECT_EQ(thought_manager().peep_thoughts().size(), 28u);
    EXPECT_EQ(keys.size(), 28u + 46u);
    for (const std::string_view locale : {"en", "pt"}) {
        // Stops the test if the switch fails, since the lookups would then not be testing this
        // language.
        ASSERT_TRUE(translator().set_locale(locale));
        // A key that comes back unchanged is taken as having no text.
        for (const std::string& key : keys) EXPECT_NE(tr(key), key) << locale << " lacks " << key;
    }
}

}  // namespace
}  // namespace zoo
