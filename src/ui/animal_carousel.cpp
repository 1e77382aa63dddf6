/*
 * Scrolls a row of cards by tweening a raw offset that is clamped only when read, so new cards or
 * a new viewport width take effect without touching it.
 */
#include "ui/animal_carousel.h"

#include <algorithm>
#include <cmath>

namespace zoo {

std::string carousel_species_name(std::string translated_name) {
    std::ranges::replace(translated_name, '-', ' ');
    return translated_name;
}

AnimalCarousel::AnimalCarousel(engine::GameClock& clock) : scroll_(clock) {
    scroll_.set_pauses_with_game(false);
}

void AnimalCarousel::set_cards(std::vector<CarouselCard> cards) {
    cards_ = std::move(cards);
    if (!cards_.empty()) index_ = std::min(index_, cards_.size() - 1);
}

void AnimalCarousel::select(std::size_t index) {
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i].selected = i == index;
}

// Five cards take 10 + 5 * 122 = 620; in a viewport of 400 the far end is 220. A row that fits
// gives 0.
double AnimalCarousel::far_end() const {
    if (cards_.empty()) return 0.0;
    const double row = kCardSpacing + static_cast<double>(cards_.size()) * PANEL_WIDTH;
    return std::max(0.0, row - viewport_width_);
}

double AnimalCarousel::scroll_offset() const { return std::clamp(offset_, 0.0, far_end()); }

void AnimalCarousel::step_by(int step) {
    if (cards_.empty()) return;
    const int last = static_cast<int>(cards_.size()) - 1;
    // While scrolling, steps count from the last target, so quick presses add up. At rest they
    // count from the offset: 220 / 122 rounds to card 2, and a step back goes to 122.
    const int from = scroll_.is_running() ? static_cast<int>(index_)
                                          : static_cast<int>(std::lround(scroll_offset() / PANEL_WIDTH));
    index_ = static_cast<std::size_t>(std::clamp(from + step, 0, last));
    const double target = std::min(static_cast<double>(index_) * PANEL_WIDTH, far_end());
    scroll_.clear();
    scroll_
        .animate([this](double offset) { offset_ = offset; }, scroll_offset(), target, kScrollSeconds,
                 engine::Ease::EXPO, engine::EaseMode::IN_OUT)
        .play();
}

}  // namespace zoo
