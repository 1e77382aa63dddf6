/*
 * Checks the row of animal cards in two layers. The first works on a carousel alone, with numbered
 * cards: it presses the step buttons, plays the scroll out on the game clock and compares index
 * and offset. The second works on the whole in-game screen: animals go into the storage, opening
 * the animal mode turns them into cards, and touches and placements are followed through the
 * screen's regions and the log of bus events. There the animals are stored before the mode is
 * opened.
 */
#include <gtest/gtest.h>

#include "ui/in_game_screen_fixture.h"

namespace zoo::testing {
namespace {

using R = ScreenRegion;
using Strings = std::vector<std::string>;

class AnimalCarouselTest : public GameFixture {
  protected:
    // Only the id is set, counting from 1, so card 0 of the row has id 1. A count of 0 gives an
    // empty row.
    static std::vector<CarouselCard> cards(int count) {
        std::vector<CarouselCard> row;
        for (int id = 1; id <= count; ++id) {
            CarouselCard card;
            card.animal_id = id;
            row.push_back(card);
        }
        return row;
    }
    // Runs on the clock that play advances, so a scroll moves only while a test plays time. As a
    // member of the derived fixture it is destroyed before the services that own that clock.
    AnimalCarousel carousel{services().game_clock};
};

TEST_F(AnimalCarouselTest, StartsAtTheFarEndOfItsRow) {
    carousel.set_viewport_width(300.0);
    carousel.set_cards(cards(6));
    // The row is one spacing and six panels long, less the part the viewport shows: 10 + 6 * 122 -
    // 300 = 442.
    EXPECT_DOUBLE_EQ(carousel.far_end(),
                     AnimalCarousel::kCardSpacing + 6 * AnimalCarousel::PANEL_WIDTH - 300.0);
    EXPECT_DOUBLE_EQ(carousel.scroll_offset(), carousel.far_end());
}

TEST_F(AnimalCarouselTest, StepsOneCardWidthFromTheCardShownFirst) {
    carousel.set_viewport_width(300.0);
    carousel.set_cards(cards(6));  // the far end shows card 4 first (442 of 122 per card)
    // One step back from index 4 leads to index 3 at 3 * 122 = 366. The scroll lands on a card's
    // edge; going back one width from the offset itself would give 442 - 122 = 320.
    carousel._on_prev_button_pressed();
    // The extra 0.02 seconds play past the end of the scroll, so the offset compared is its final
    // one.
    play(AnimalCarousel::kScrollSeconds + 0.02);
    EXPECT_EQ(carousel.index(), 3u);
    EXPECT_DOUBLE_EQ(carousel.scroll_offset(), 3 * AnimalCarousel::PANEL_WIDTH);

    // Each press counts from the index already aimed at, not from the offset reached so far: 3 - 2
    // = 1, at 122.
    carousel._on_prev_button_pressed();
    carousel._on_prev_button_pressed();  // while the first step still scrolls
    play(AnimalCarousel::kScrollSeconds + 0.02);
    EXPECT_DOUBLE_EQ(carousel.scroll_offset(), 1 * AnimalCarousel::PANEL_WIDTH);

    // Six steps from index 1 would lead to 7. The index stops at 5, the last card, and the offset
    // at 442 instead of 5 * 122 = 610.
    for (int i = 0; i < 6; ++i) carousel._on_next_button_pressed();
    play(AnimalCarousel::kScrollSeconds + 0.02);
    EXPECT_EQ(carousel.index(), 5u);
    EXPECT_DOUBLE_EQ(carousel.scroll_offset(), carousel.far_end());  // never past the end of the row
}

TEST_F(AnimalCarouselTest, AnEmptyRowScrollsNowhere) {
    carousel._on_next_button_pressed();
    carousel._on_prev_button_pressed();
    play(AnimalCarousel::kScrollSeconds + 0.02);
    EXPECT_EQ(carousel.index(), 0u);
    EXPECT_DOUBLE_EQ(carousel.scroll_offset(), 0.0);
}

TEST_F(AnimalCarouselTest, FewerCardsKeepTheIndexOnTheRow) {
    carousel.set_cards(cards(5));
    carousel._on_next_button_pressed();
    EXPECT_EQ(carousel.index(), 4u);
    // Index 4 has no card in a row of two, so it has to drop to 1, the last that has one.
    carousel.set_cards(cards(2));
    EXPECT_EQ(carousel.index(), 1u);
}

// These tests hand no cards to the carousel themselves; they fill the storage and let the screen
// build the row.
class AnimalPanel : public InGameScreenFixture {
  protected:
    // Stores a new animal of the species and returns its id.
    int store(IdRefs::ANIMAL_SPECIES species) {
        AnimalStorageManager& storage = services().animal_storage_manager;
        auto animal = storage.create_animal(services().content_manager.animals.at(species),
                                            IdRefs::ANIMAL_SOURCES::STORE);
        // Read before the move below, after which the local pointer must no longer be used.
        const int id = animal->id;
        storage.add_animal_data(std::move(animal), false);
        return id;
    }
    // Keeps the order of the cards, so comparing the result checks their order as well as their
    // number.
    std::vector<int> card_ids() const {
        std::vector<int> ids;
        for (const CarouselCard& card : screen.carousel().cards()) ids.push_back(card.animal_id);
        return ids;
    }
};

TEST_F(AnimalPanel, CardsFollowTheStorageInSpeciesOrder) {
    const int fox = store(IdRefs::ANIMAL_SPECIES::RED_FOX);
    const int capybara = store(IdRefs::ANIMAL_SPECIES::CAPYBARA);
    const int second_fox = store(IdRefs::ANIMAL_SPECIES::RED_FOX);
    screen.toggle_animal_mode();
    // Stored as fox, capybara, fox and shown as capybara, fox, fox: the species decides first, and
    // within a species the order of storing holds.
    EXPECT_EQ(card_ids(), (std::vector<int>{capybara, fox, second_fox}));
}

TEST_F(AnimalPanel, ATouchedCardBecomesTheAnimalToolAndShowsItsSpecies) {
    store(IdRefs::ANIMAL_SPECIES::CAPYBARA);
    const int lion = store(IdRefs::ANIMAL_SPECIES::AFRICAN_LION);
    screen.toggle_animal_mode();
    // Drops what was raised up to here, so the exact comparison below sees the touch alone.
    events.clear();

    // The number is the card's place in the row, not an animal's id; place 1 is the lion, after
    // the capybara.
    screen.on_carousel_card_touched(1);
    EXPECT_EQ(events.events(), Strings{"tool_selected(ANIMAL, with record)"});
    EXPECT_TRUE(screen.regions().is_shown(R::SELECTED_ANIMAL_INFO_CONTAINER));
    EXPECT_EQ(screen.selected_animal_res(),
              &services().content_manager.animals.at(IdRefs::ANIMAL_SPECIES::AFRICAN_LION));
    EXPECT_FALSE(screen.carousel().cards()[0].selected);
    EXPECT_TRUE(screen.carousel().cards()[1].selected);
    EXPECT_TRUE(screen.regions().is_shown(R::ANIMAL_MODE_MARGIN));  // the panel stays

    screen.on_open_animal_info_pressed();
    EXPECT_EQ(events.events().back(), "open_popup_with_data(AnimalInfo)");
    EXPECT_TRUE(screen.is_visible());

    // Placing the chosen animal also takes its card away, which leaves one of the two.
    signal_bus().animal_placed.emit(lion);
    EXPECT_EQ(events.events().back(), "tool_deselected");
    EXPECT_FALSE(screen.regions().is_shown(R::SELECTED_ANIMAL_INFO_CONTAINER));
    EXPECT_EQ(card_ids().size(), 1u);
}

TEST_F(AnimalPanel, CardsNameTheirSpeciesWithSpacesForDashesAndTintTheChosenOne) {
    store(IdRefs::ANIMAL_SPECIES::CAPYBARA);
    store(IdRefs::ANIMAL_SPECIES::LEMUR);
    screen.toggle_animal_mode();
    // Kept as a reference so the checks read the tints after each touch; a copy would keep those
    // from before.
    const auto& cards = screen.carousel().cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].species_name, "Ring tailed Lemur");
    // Two dashes in one name show that the replacement does not stop at the first.
    EXPECT_EQ(carousel_species_name("a-b-c"), "a b c");

    screen.on_carousel_card_touched(1);
    EXPECT_EQ(cards[1].tint(), engine::Color::hex(0x8bfb5f));
    screen.on_carousel_card_touched(0);
    EXPECT_EQ(cards[1].tint(), engine::Color::hex(0xffffff)) << "the others are deselected";
    EXPECT_EQ(cards[0].tint(), CarouselCard::kSelectedTint);
}

TEST_F(AnimalPanel, SpeciesInfoAsksForNothingBeforeACardIsChosen) {
    screen.on_open_animal_info_pressed();
    EXPECT_EQ(events.events(), Strings{});
}

TEST_F(AnimalPanel, AnAnimalPlacedDuringAToolDropsItButKeepsThePanel) {
    choose_path_tool();
    // This test stores no animal, so the tool has to be dropped without a card for id 7.
    signal_bus().animal_placed.emit(7);
    EXPECT_EQ(events.events(), Strings{"tool_deselected"});
    EXPECT_TRUE(screen.regions().is_shown(R::CONSTRUCT_UI));
    EXPECT_EQ(screen.stored_tool(), IdRefs::TOOLS::PATH);
}

}  // namespace
}  // namespace zoo::testing
