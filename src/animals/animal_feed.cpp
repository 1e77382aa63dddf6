/*
 * Keeps the meals of one feed spot and derives its sprite and refill price from their count.
 * Eating takes one meal and signals a low stock, while filling charges for the missing meals and
 * restores the full count. Every change of the count goes through set_meal_count, whose clamp
 * holds the range.
 */
#include "animals/animal_feed.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

AnimalFeed::AnimalFeed(engine::Cell cell, IdRefs::FEED_TYPES type, int meal_count)
    : type_(type), cell_(cell) {
    set_type(type);
    set_meal_count(meal_count);
}

void AnimalFeed::set_type(IdRefs::FEED_TYPES type) {
    type_ = type;
    feed_cost_ = cost_of_feed_types[static_cast<std::size_t>(type)];
}

int AnimalFeed::sprite_column() const {
    if (meal_count_ > kFullLookAbove) return 0;
    return meal_count_ > 0 ? 1 : 2;
}

engine::Vec2 AnimalFeed::position() const { return TileMapRef::cell_to_position(cell_); }

void AnimalFeed::set_meal_count(int meals) { meal_count_ = std::clamp(meals, 0, kFullMealCount); }

void AnimalFeed::eat_meal() {
    set_meal_count(meal_count_ - 1);
    // Emitted again at each meal from four left downwards, even when the spot was already empty.
    if (meal_count_ < kRunningOutBelow) running_out.emit();
}

double AnimalFeed::fill() {
    // Worked out before the count is reset: 4 meals left at a full price of 350 cost 350 * 6 * 0.1
    // = 210.
    const double amount = feed_cost_ * (kFullMealCount - meal_count_) * 0.1;
    finance_manager().remove_money(amount, IdRefs::PAYMENT_REMOVE_TYPES::FEED);
    if (game_manager().game_running) signal_bus().money_tooltip.emit(amount, false, position());
    set_meal_count(kFullMealCount);
    return amount;
}

engine::Json AnimalFeed::to_dict() const {
    return {{"x", cell_.x}, {"y", cell_.y}, {"meal_count", meal_count_}, {"type", static_cast<int>(type_)}};
}

}  // namespace zoo
