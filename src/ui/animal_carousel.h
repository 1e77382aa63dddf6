#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/id_refs.h"
#include "engine/color.h"
#include "engine/game_clock.h"
#include "engine/tween.h"

namespace zoo {

// A stored animal as its carousel card shows it.
struct CarouselCard {
    int animal_id = 0;
    IdRefs::ANIMAL_SPECIES species_id = IdRefs::ANIMAL_SPECIES::CAPYBARA;
    std::string animal_name;
    IdRefs::ANIMAL_GENDERS animal_gender = IdRefs::ANIMAL_GENDERS::FEMALE;
    std::string species_name;  // as the card shows it: translated, each "-" a space
    bool selected = false;

    static constexpr engine::Color kSelectedTint = engine::Color::hex(0x8bfb5f);
    static constexpr engine::Color kTint = engine::Color::hex(0xffffff);
    engine::Color tint() const { return selected ? kSelectedTint : kTint; }
};

// The species' translated name with every "-" replaced by a space.
std::string carousel_species_name(std::string translated_name);

// The animal panel's carousel: a row of cards that scrolls one card per step. Sizes are in the
// interface's reference pixels; the view draws them at its scale. The row starts scrolled to its far
// end, and a step moves one card on from the card the row shows first (or from the card it is already
// scrolling to).
class AnimalCarousel {
  public:
    static constexpr double kCardWidth = 112.0;
    static constexpr double kCardHeight = 128.0;
    static constexpr double kCardSpacing = 10.0;  // between cards and at both ends of the row
    static constexpr double PANEL_WIDTH = kCardWidth + kCardSpacing;  // the scroll per card
    static constexpr double kScrollSeconds = 0.5;

    explicit AnimalCarousel(engine::GameClock& clock);

    // The cards anew; the scroll stays where it was, within the new row.
    void set_cards(std::vector<CarouselCard> cards);
    const std::vector<CarouselCard>& cards() const { return cards_; }
    // Marks this card selected and every other one not.
    void select(std::size_t index);

    // How wide the visible part of the row is.
    void set_viewport_width(double width) { viewport_width_ = width; }

    // One card back or on; an empty row does not move.
    void _on_prev_button_pressed() { step_by(-1); }
    void _on_next_button_pressed() { step_by(+1); }

    // Within 0 and the far end of the row.
    double scroll_offset() const;
    double far_end() const;
    // The card that the last step scrolled to.
    std::size_t index() const { return index_; }

  private:
    static constexpr double kFarEnd = 9999.0;

    void step_by(int step);

    engine::Tween scroll_;
    std::vector<CarouselCard> cards_;
    std::size_t index_ = 0;
    double offset_ = kFarEnd;  // starts scrolled to the far end
    double viewport_width_ = 0.0;
};

}  // namespace zoo
