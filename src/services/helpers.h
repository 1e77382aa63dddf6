#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/id_refs.h"
#include "engine/image.h"
#include "engine/vec2.h"

namespace zoo {

// Functions that many parts share: grid neighbours and footprints, draw order, money, date and clock
// texts, the utility score by which visitors judge a price, objective texts and staff names. Holds the
// three smiles that show an animal's health and happiness, and no game state.
class Helpers {
  public:
    // Which smile to show.
    enum class LEVELS : int { GOOD, AVERAGE, BAD };

    static constexpr int kSmileSize = 32;

    Helpers();

    // Grid and geometry

    // East, south, west and north, the order of IdRefs::DIRECTIONS.
    static std::array<engine::Cell, 4> get_adjacent(engine::Cell cell);
    // The draw order of the cell under the position: cells further down the screen draw in front.
    static int get_current_tile_z_index(engine::Vec2 position);
    static engine::Vec2 get_global_pos_of_cell(engine::Cell cell);
    // A point at `distance` from the origin in a random direction.
    static engine::Vec2 generate_random_position_at_distance_from_origin(engine::Vec2 origin,
                                                                         double distance);
    // The quarter of its cell that the position lies in; the exact centre is S.
    static IdRefs::DIRECTIONS get_cell_quadrant(engine::Vec2 position);
    // A footprint of `size` cells reaching from `start` toward smaller x and y, turned a quarter when
    // facing S or N.
    static std::vector<engine::Cell> get_building_cells(engine::Cell size, engine::Cell start,
                                                        IdRefs::DIRECTIONS direction);
    // The path cells next to any of the cells, each once, in the order first met.
    static std::vector<engine::Cell> get_adjacent_cells_with_paths(std::span<const engine::Cell> cells);
    // The cells of a disc, x in the outer loop, both ascending.
    static std::vector<engine::Cell> get_circle_coords(engine::Cell centre, int radius);

    // Texts

    // A real as the game writes it: "10.0", "12.5", "-250.0", "0.3" for 0.1 + 0.2.
    static std::string real_text(double value);
    // "$10" for a whole number, "$12.5" or "$10.0" for a real, "999999+" above 999999, "NAN" for NaN.
    static std::string money_text(double value);
    template <std::integral T>
    static std::string money_text(T value) {
        return integer_money_text(static_cast<long long>(value));
    }
    // "1 YEAR AND 1 MONTH" in the player's language; empty for 0.
    static std::string format_months_to_years_and_months(int months);
    // "00:02:05" for 125 seconds.
    static std::string format_seconds_to_clock(int seconds);
    static std::string get_objective_description(IdRefs::QUEST_OBJECTIVES objective, int amount);
    // A first name fitting the gender and a surname, drawn at random.
    static std::string generate_personal_name(IdRefs::GENDERS gender);

    // Other functions

    // How good a buy looks: the value for the price, a bonus for the product level and a factor for
    // how well the level suits the buyer. A price of 0 or less counts as one cent, so a free entrance
    // is simply good value.
    static double get_utility_score(double perceived_value, double current_price, int product_level,
                                    int level_difference);
    // "(x, y)" back to a position; anything but two parts gives (0, 0).
    static engine::Vec2 parse_vector2(std::string_view text);
    // The smile of the level; null for a value outside LEVELS.
    const engine::Image* get_smile_texture(LEVELS level) const;

    // Nothing to reset: the helpers hold no game state.
    void reset() {}

  private:
    static std::string integer_money_text(long long value);

    engine::Image happy_smile;
    engine::Image average_smile;
    engine::Image bad_smile;
};

// The program's one Helpers, owned by the services owner.
Helpers& helpers();

}  // namespace zoo
