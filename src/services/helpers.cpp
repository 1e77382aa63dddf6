/*
 * Gathers stateless calculations on cells, texts, names and prices, plus three face images painted
 * once at construction. Grid functions translate between positions and cells through TileMapRef,
 * and the path search also reads the map's layers. Text functions build on a few small local ones
 * and take their words from the translator. Random results draw from the shared generator, so each
 * call advances it.
 */
#include "services/helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/grid_directions.h"
#include "engine/image_painter.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/translator.h"
#include "world/tile_map_ref.h"

namespace zoo {

using engine::Cell;
using engine::Vec2;
using IdRefs::DIRECTIONS;
using IdRefs::QUEST_OBJECTIVES;

namespace {

// Compared with the unrounded value: 999999.0 is still written out, 999999.5 becomes "999999+".
constexpr double kMaxMoneyShown = 999999.0;
constexpr std::string_view kMoneyAboveMax = "999999+";
// Reals are written with up to this many significant digits and at least one decimal.
constexpr int kSignificantDigits = 14;
constexpr int kMonthsPerYear = 12;
// The name counts bound the random numbers that complete the translation keys, so keys numbered 1
// to the count must exist for both genders and for the surnames.
constexpr int kFirstNameCount = 20;
constexpr int kSurnameCount = 40;
constexpr double kSmallestPrice = 0.01;
constexpr double kProductLevelBonus = 0.05;
constexpr double kMatchingLevelFactor = 1.25;
constexpr double kLevelDifferencePenalty = 0.05;

std::string trimmed_text(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Blank or empty text has to leave here, because `substr` throws when its start is npos.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// The number, lenient as the texts in saves are: anything that is not one reads as 0.
double real_of(std::string_view text) {
    // `from_chars` accepts no leading blanks, so they are cut off first.
    const std::string part = trimmed_text(text);
    double value = 0.0;
    const auto parsed = std::from_chars(part.data(), part.data() + part.size(), value);
    // `from_chars` also reads "inf" and "nan"; the finite test turns those into 0, as the error
    // code does for text without a number or a value out of range.
    return parsed.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

std::string two_digits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

// "1 MONTH", "3 MONTHS", or nothing for 0.
std::string count_text(int count, std::string_view singular_key, std::string_view plural_key) {
    // The empty text lets format_months_to_years_and_months append both parts without testing them
    // again.
    if (count <= 0) return {};
    return std::to_string(count) + " " + tr(count == 1 ? singular_key : plural_key);
}

std::string filled(std::string_view key, const std::string& value) {
    return engine::format(tr(key), std::span<const std::string>(&value, 1));
}

// Names a level by its milestone's translated name, or by its bare number when the catalogue has
// no milestone for it.
std::string level_name(int level_id) {
    const auto level = static_cast<IdRefs::ZOO_LEVELS>(level_id);
    if (const milestone_resource* record = content_manager().milestones.find(level, "objective text")) {
        return tr(record->milestone_name);
    }
    return std::to_string(level_id);
}

// A round face with two eyes and a mouth bent by `mouth_bend` pixels: up for a smile, down for a frown.
engine::Image paint_smile(engine::Color face, double mouth_bend) {
    constexpr double size = Helpers::kSmileSize;
    constexpr engine::Color outline = engine::Color::hex(0x3b2f2a);
    engine::Image image(Helpers::kSmileSize, Helpers::kSmileSize);
    engine::ImagePainter painter(image);
    const Vec2 centre{size / 2.0, size / 2.0};
    // The face is painted over a slightly larger dark disc, which leaves a ring 1.5 pixels wide as
    // its outline.
    painter.fill_ellipse(centre, {size / 2.0 - 1.0, size / 2.0 - 1.0}, outline);
    painter.fill_ellipse(centre, {size / 2.0 - 2.5, size / 2.0 - 2.5}, face);
    painter.fill_ellipse({size * 0.36, size * 0.40}, {2.0, 3.0}, outline);
    painter.fill_ellipse({size * 0.64, size * 0.40}, {2.0, 3.0}, outline);
    std::vector<Vec2> mouth;
    constexpr int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // A parabola: 0 at both corners of the mouth and 1 in its middle. With a bend of 4 the
        // corners lie at y 19.76 and the middle at 23.76, lower in the image, which makes the
        // smile; a bend of 0 gives a straight line.
        const double bend = 1.0 - (2.0 * t - 1.0) * (2.0 * t - 1.0);
        mouth.push_back({size * (0.3 + 0.4 * t), size * 0.68 - mouth_bend / 2.0 + mouth_bend * bend});
    }
    painter.stroke_polyline(mouth, 2.0, outline);
    return image;
}

}  // namespace

Helpers::Helpers()
    : happy_smile(paint_smile(engine::Color::hex(0x7cc35a), 4.0)),
      average_smile(paint_smile(engine::Color::hex(0xf2c94c), 0.0)),
      bad_smile(paint_smile(engine::Color::hex(0xe0664a), -4.0)) {}

std::array<Cell, 4> Helpers::get_adjacent(Cell cell) {
    std::array<Cell, 4> neighbours;
    std::ranges::transform(kGridSides, neighbours.begin(),
                           [cell](DIRECTIONS side) { return neighbour_of(cell, side); });
    return neighbours;
}

int Helpers::get_current_tile_z_index(Vec2 position) {
    const Cell cell = TileMapRef::position_to_cell(position);
    // A step in x adds 5 and a step in y adds 4. Cell (2, 3) gives 22 and (3, 2) gives 23, so
    // cells with the same x + y still get different values, the larger x ranking higher.
    return (cell.x + cell.y) * 4 + cell.x;
}

Vec2 Helpers::get_global_pos_of_cell(Cell cell) { return TileMapRef::cell_to_position(cell); }

Vec2 Helpers::generate_random_position_at_distance_from_origin(Vec2 origin, double distance) {
    const double angle = rng().randf() * 2.0 * std::numbers::pi;
    return origin + Vec2{std::cos(angle), std::sin(angle)} * distance;
}

DIRECTIONS Helpers::get_cell_quadrant(Vec2 position) {
    const Vec2 offset = position - TileMapRef::cell_to_position(TileMapRef::position_to_cell(position));
    // Offsets on an axis need a fixed side too: (3, 0) counts as N, (0, -1) as W and (0, 0) as S.
    if (offset.x > 0.0) return offset.y > 0.0 ? DIRECTIONS::E : DIRECTIONS::N;
    return offset.y < 0.0 ? DIRECTIONS::W : DIRECTIONS::S;
}

std::vector<Cell> Helpers::get_building_cells(Cell size, Cell start, DIRECTIONS direction) {
    // Turning swaps the two extents. A size of (2, 3) from (10, 10) covers x 9 to 10 and y 8 to
    // 10, but x 8 to 10 and y 9 to 10 when turned. The start cell comes first either way, the sign
    // of the size is ignored, and a zero extent gives no cells.
    const bool turned = direction == DIRECTIONS::S || direction == DIRECTIONS::N;
    std::vector<Cell> cells;
    for (int x = 0; x < std::abs(size.x); ++x) {
        for (int y = 0; y < std::abs(size.y); ++y) {
            cells.push_back(turned ? Cell{start.x - y, start.y - x} : Cell{start.x - x, start.y - y});
        }
    }
    return cells;
}

std::vector<Cell> Helpers::get_adjacent_cells_with_paths(std::span<const Cell> cells) {
    const TileMapRef& grid = tile_map_ref();
    std::vector<Cell> path_cells;
    std::unordered_set<Cell, engine::CellHash> seen;
    for (const Cell cell : cells) {
        for (const Cell neighbour : get_adjacent(cell)) {
            const bool is_path = grid.layers().path.has_cell(neighbour) && grid.is_path_tile(neighbour);
            // `insert` reports true only for a cell not seen before, which keeps the list free of
            // duplicates while the vector keeps the order. The given cells are not excluded: one
            // that is a path beside another given cell is returned as well.
            if (is_path && seen.insert(neighbour).second) path_cells.push_back(neighbour);
        }
    }
    return path_cells;
}

std::vector<Cell> Helpers::get_circle_coords(Cell centre, int radius) {
    std::vector<Cell> cells;
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y) {
            // Squared distances keep the test in whole numbers. Radius 0 gives the centre alone,
            // radius 1 five cells, radius 2 thirteen, and a negative radius none.
            if (x * x + y * y <= radius * radius) cells.push_back(centre + Cell{x, y});
        }
    }
    return cells;
}

std::string Helpers::real_text(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == 0.0) value = 0.0;  // no "-0.0"
    const double magnitude = std::abs(value);
    // The position of the leading digit decides how many decimals make up 14 significant digits.
    // For 0.1 + 0.2 the exponent is -1, so 14 decimals are written, "0.30000000000000", and the
    // rounding error is gone before the zeros are cut.
    const int exponent = magnitude > 0.0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    const int decimals = std::clamp(kSignificantDigits - 1 - exponent, 1, kSignificantDigits + 3);
    // Large enough for every finite double: the longest has 309 digits before the point, and such
    // values get one decimal. That is why the result's error code is not looked at.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    // Trailing zeros go, but the digit after the point stays: "12.500000000000" becomes "12.5" and
    // "10.000000000000" becomes "10.0".
    const std::size_t last_kept = std::max(text.find_last_not_of('0'), text.find('.') + 1);
    text.erase(last_kept + 1);
    return text;
}

std::string Helpers::money_text(double value) {
    // Tested first, because NaN compares false with the maximum and would fall through to the "$"
    // text.
    if (std::isnan(value)) return "NAN";
    if (value > kMaxMoneyShown) return std::string(kMoneyAboveMax);
    return "$" + real_text(value);
}

std::string Helpers::integer_money_text(long long value) {
    if (value > static_cast<long long>(kMaxMoneyShown)) return std::string(kMoneyAboveMax);
    return "$" + std::to_string(value);
}

std::string Helpers::format_months_to_years_and_months(int months) {
    const int years = months / kMonthsPerYear;
    const int rest = months % kMonthsPerYear;
    std::string text = count_text(years, "YEAR", "YEARS");
    // The joining word appears only between two parts: 13 months give both, 24 only the years, 5
    // only the months.
    if (years > 0 && rest > 0) text += " " + tr("AND") + " ";
    return text + count_text(rest, "MONTH", "MONTHS");
}

std::string Helpers::format_seconds_to_clock(int seconds) {
    // Negative times show as 00:00:00. Hours do not wrap at a day: 90000 seconds read "25:00:00".
    seconds = std::max(seconds, 0);
    return two_digits(seconds / 3600) + ":" + two_digits(seconds % 3600 / 60) + ":" +
           two_digits(seconds % 60);
}

std::string Helpers::get_objective_description(QUEST_OBJECTIVES objective, int amount) {
    const std::string number = std::to_string(amount);
    switch (objective) {
        case QUEST_OBJECTIVES::BUILD_PATHS:
            return filled("QUEST_OBJECTIVES_BUILD_PATHS", number);
        case QUEST_OBJECTIVES::BUILD_ENCLOSURE:
            // The text has no place for a number, so it serves only an amount of 1; other amounts
            // give an empty description. UNLOCK_ANIMALS below works the same way.
            return amount == 1 ? tr("QUEST_OBJECTIVES_BUILD_ENCLOSURE") : "";
        case QUEST_OBJECTIVES::PLACE_ANIMALS:
            return filled("QUEST_OBJECTIVES_PLACE_ANIMALS", number);
        case QUEST_OBJECTIVES::HAVE_HAPPY_ANIMALS:
            return filled("QUEST_OBJECTIVES_HAVE_HAPPY_ANIMALS", number);
        case QUEST_OBJECTIVES::UNLOCK_ANIMALS:
            return amount == 1 ? tr("QUEST_OBJECTIVES_UNLOCK_ANIMAL") : "";
        case QUEST_OBJECTIVES::HAVE_SPECIES_COUNT:
            return filled("QUEST_OBJECTIVES_HAVE_SPECIES_COUNT", number);
        case QUEST_OBJECTIVES::HAVE_ANIMALS_COUNT:
            return filled("QUEST_OBJECTIVES_HAVE_ANIMALS_COUNT", number);
        case QUEST_OBJECTIVES::HAVE_GUEST_COUNT:
            return filled("QUEST_OBJECTIVES_HAVE_GUEST_COUNT", number);
        case QUEST_OBJECTIVES::HAVE_MIN_INCOME:
            return filled("QUEST_OBJECTIVES_HAVE_MIN_INCOME", number);
        case QUEST_OBJECTIVES::HAVE_MIN_ZOO_CONSERVATION:
            return filled("QUEST_OBJECTIVES_HAVE_MIN_ZOO_CONSERVATION", number);
        case QUEST_OBJECTIVES::HAVE_MIN_CONCESSION_INCOME:
            // `amount` is an int, so the whole-number overload is chosen: 500 reads "$500", not
            // "$500.0".
            return filled("QUEST_OBJECTIVES_HAVE_MIN_CONCESSION_INCOME", money_text(amount));
        case QUEST_OBJECTIVES::HAVE_MIN_ZOO_LEVEL:
            // Here the amount is a level id, not a quantity.
            return filled("QUEST_OBJECTIVES_HAVE_MIN_ZOO_LEVEL", level_name(amount));
        case QUEST_OBJECTIVES::HAVE_MIN_RATING:
        case QUEST_OBJECTIVES::HAVE_MIN_REPUTATION:
            return "MISSING DESCRIPTION";
    }
    return {};
}

std::string Helpers::generate_personal_name(IdRefs::GENDERS gender) {
    const std::string first_number = std::to_string(rng().randi_range(1, kFirstNameCount));
    const std::string surname_number = std::to_string(rng().randi_range(1, kSurnameCount));
    bool is_male = gender == IdRefs::GENDERS::MALE;
    // Any other gender draws a fair coin for the first-name list, one random draw more than the
    // two above.
    if (gender != IdRefs::GENDERS::MALE && gender != IdRefs::GENDERS::FEMALE) is_male = rng().chance(0.5);
    const std::string first_name_key = (is_male ? "COMMON_NAME_MALE_" : "COMMON_NAME_FEMALE_") + first_number;
    return tr(first_name_key) + " " + tr("SURNAME_" + surname_number);
}

double Helpers::get_utility_score(double perceived_value, double current_price, int product_level,
                                  int level_difference) {
    // The random spread scales only the level bonus, which is 0 at level 1, so a level 1 product
    // scores without chance.
    const double level_spread = rng().randf_range(0.8, 1.2);
    // The lower bound also keeps the division below away from zero.
    const double price = current_price > kSmallestPrice ? current_price : kSmallestPrice;
    const double score = perceived_value / price + kProductLevelBonus * (product_level - 1) * level_spread;
    // With value 10, price 5, level 3 and a spread of 1, the score is 2 + 0.1 = 2.1. A matching
    // level makes it 2.625; a difference of 2 either way takes off 10 %, leaving 1.89.
    if (level_difference == 0) return score * kMatchingLevelFactor;
    return score * (1.0 - std::abs(level_difference) * kLevelDifferencePenalty);
}

Vec2 Helpers::parse_vector2(std::string_view text) {
    std::string inside = trimmed_text(text);
    // Each bracket is optional, so "3, 4" reads like "(3, 4)". Blanks around the comma are trimmed
    // by real_of, and a part that is no number becomes 0 without spoiling the other.
    if (inside.starts_with('(')) inside.erase(0, 1);
    if (inside.ends_with(')')) inside.pop_back();
    const std::size_t comma = inside.find(',');
    if (comma == std::string::npos || inside.find(',', comma + 1) != std::string::npos) return {};
    return {real_of(std::string_view(inside).substr(0, comma)),
            real_of(std::string_view(inside).substr(comma + 1))};
}

// The pointer leads into this object, which keeps ownership of the image.
const engine::Image* Helpers::get_smile_texture(LEVELS level) const {
    switch (level) {
        case LEVELS::GOOD:
            return &happy_smile;
        case LEVELS::AVERAGE:
            return &average_smile;
        case LEVELS::BAD:
            return &bad_smile;
    }
    return nullptr;
}

}  // namespace zoo
