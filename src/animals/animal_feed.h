#pragma once

#include <array>

#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// One feed spot on one enclosure cell, holding up to kFullMealCount meals of one feed type; owned by its
// enclosure. Zookeepers refill it at a price.
class AnimalFeed : public engine::Object {
  public:
    static constexpr int kFullMealCount = 10;
    // A meal that leaves fewer meals than this says the spot is running out.
    static constexpr int kRunningOutBelow = 5;
    // The sprite's full column shows above this many meals.
    static constexpr int kFullLookAbove = 7;
    // The price of a full refill, by feed type.
    static constexpr std::array<int, IdRefs::member_names<IdRefs::FEED_TYPES>.size()> cost_of_feed_types = {
        350, 200, 350, 250, 400, 300, 400};

    AnimalFeed(engine::Cell cell, IdRefs::FEED_TYPES type, int meal_count);

    IdRefs::FEED_TYPES type() const { return type_; }
    // A new species moving in brings its own feed, at its own price.
    void set_type(IdRefs::FEED_TYPES type);
    int sprite_y() const { return static_cast<int>(type_); }
    // 0 (full) above kFullLookAbove meals, 2 (empty) at none, 1 between.
    int sprite_column() const;
    engine::Cell cell() const { return cell_; }
    // The centre of its cell.
    engine::Vec2 position() const;
    int feed_cost() const { return feed_cost_; }
    int meal_count() const { return meal_count_; }
    // Clamped to 0..kFullMealCount.
    void set_meal_count(int meals);

    // One meal fewer (never below none); `running_out` when fewer than kRunningOutBelow are left.
    void eat_meal();
    // Pays for the missing meals as feed, a tenth of the full price for each, and fills the spot. Answers
    // the amount (no money moves, and no tooltip shows, while the game is not running).
    double fill();
    // {"x", "y", "meal_count", "type"}.
    engine::Json to_dict() const;

    engine::Signal<> running_out;
    // The owning enclosure's handling of `running_out`; a new owner replaces it.
    engine::Connection owner_link;

  private:
    IdRefs::FEED_TYPES type_;
    engine::Cell cell_;
    int feed_cost_ = 0;
    int meal_count_ = kFullMealCount;
};

}  // namespace zoo
