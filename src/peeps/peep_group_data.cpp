/*
 * Turns visitor groups into a numbered JSON block for a save and builds checked records from such
 * a block. Writing copies each record field by field, while reading tests values before they enter
 * a record. On a load, read_peep_group_data walks the numbered entries, read_group handles one
 * entry and the list helpers drop single bad elements, so a bad value mostly costs that value and
 * not the group. An entry that is no object, is empty or has no usable id is lost as a whole.
 * Nothing is kept between calls, and the catalogue is asked just to confirm species and products.
 */
#include "peeps/peep_group_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/content_manager.h"
#include "engine/log.h"

namespace zoo {

namespace {

// Ids arrive as long long and are narrowed to int or an enum, so each is held against this bound
// before its narrowed form is used; with 32 bits, 4294967299 would otherwise wrap to 3 and name a
// different id.
constexpr long long kLargestId = std::numeric_limits<int>::max();

// Serves enum and int lists alike, since each element is cast to int. Order and duplicates stay,
// and an empty list gives an empty array, not null.
engine::Json id_list(const auto& ids) {
    engine::Json list = engine::Json::array();
    for (const auto value : ids) list.push_back(static_cast<int>(value));
    return list;
}

// The keys have to match those read_group looks up, because a key missing there yields a default.
// Products are stored by id, as a pointer means nothing in a later run; the pointers in
// bought_items must not be null.
engine::Json group_entry(const PeepGroupRecord& group) {
    engine::Json bought = engine::Json::array();
    for (const product_resource* product : group.bought_items)
        bought.push_back(static_cast<int>(product->id));
    engine::Json entry = {{"id", group.id},
                          {"x_pos", group.spawn_location.x},
                          {"y_pos", group.spawn_location.y},
                          {"peep_count", group.peep_count},
                          {"needs_rest", group.needs_rest},
                          {"needs_hunger", group.needs_hunger},
                          {"needs_toilet", group.needs_toilet},
                          {"observed_animals", id_list(group.observed_animals)},
                          {"desired_enclosure_ids", id_list(group.desired_enclosure_ids)},
                          {"favorite_animal", static_cast<int>(group.favorite_animal)},
                          {"min_product_level", group.min_product_level},
                          {"souvenir_desireability", group.souvenir_desireability},
                          {"min_utility_score_tolerance", group.min_utility_score_tolerance.value_or(1.0)},
                          {"spent_money", group.spent_money},
                          {"observed_species_rating_sum", group.observed_species_rating_sum},
                          {"observed_animals_happiness_sum", group.observed_animals_happiness_sum},
                          {"has_entered_zoo", group.has_entered_zoo},
                          {"bought_items", bought},
                          {"prefers_restaurants", group.prefers_restaurants},
                          {"visited_buildings", id_list(group.visited_buildings)}};
    // A missing review is left out of the entry; read_group takes an object and nothing else, so
    // the absent key comes back as a null review.
    if (!group.review_data.is_null()) entry["review_data"] = group.review_data;
    return entry;
}

// A real that is present, finite and within the bounds, else the default with a log line.
double read_real(const engine::Json& entry, const char* key, double fallback, double lowest, double highest,
                 const std::string& context) {
    if (!entry.contains(key)) return fallback;
    return engine::read_in_range(entry, key, fallback, lowest, highest, context);
}

// The whole numbers of a list; anything else is left out with a log line.
std::vector<long long> whole_numbers(const engine::Json& entry, const char* key, const std::string& context) {
    // The entry must already be known to be an object, which read_group checks first. Ranges are
    // left to the callers: -4 or 5000000000 passes through here and is dropped by them.
    std::vector<long long> numbers;
    const auto list = entry.find(key);
    if (list == entry.end()) return numbers;
    if (!list->is_array()) {
        engine::log_line(context + ": " + key + " is not a list: " + engine::json_preview(*list));
        return numbers;
    }
    for (const engine::Json& value : *list) {
        if (const std::optional<long long> number = engine::to_integer(value)) {
            numbers.push_back(*number);
        } else {
            engine::log_line(context + ": " + key + " entry " + engine::json_preview(value) + " skipped");
        }
    }
    return numbers;
}

std::vector<IdRefs::ANIMAL_SPECIES> species_list(const engine::Json& entry, const ContentManager& catalogue,
                                                 const std::string& context) {
    std::vector<IdRefs::ANIMAL_SPECIES> species;
    for (const long long number : whole_numbers(entry, "observed_animals", context)) {
        const auto id = static_cast<IdRefs::ANIMAL_SPECIES>(number);
        // The range test stands first so that a wrapped id never reaches the lookup.
        if (number >= 0 && number <= kLargestId && catalogue.animals.find(id, context)) species.push_back(id);
    }
    return species;
}

std::vector<const product_resource*> product_list(const engine::Json& entry, const ContentManager& catalogue,
                                                  const std::string& context) {
    std::vector<const product_resource*> products;
    for (const long long number : whole_numbers(entry, "bought_items", context)) {
        if (number < 0 || number > kLargestId) continue;
        // The record borrows the pointer that find returns, so the product has to outlive the
        // record. An id bought twice stays in the list twice.
        if (const auto* product = catalogue.products.find(static_cast<IdRefs::PRODUCTS>(number), context))
            products.push_back(product);
    }
    return products;
}

std::vector<int> id_numbers(const engine::Json& entry, const char* key, const std::string& context) {
    std::vector<int> ids;
    // Ids are checked for range alone, so one may name an enclosure or building the zoo does not
    // have; initialize_peep_group_destinations skips such enclosures later.
    for (const long long number : whole_numbers(entry, key, context)) {
        if (number >= 0 && number <= kLargestId) {
            ids.push_back(static_cast<int>(number));
        } else {
            engine::log_line(context + ": " + key + " id " + std::to_string(number) + " skipped");
        }
    }
    return ids;
}

std::optional<PeepGroupRecord> read_group(const engine::Json& entry, const ContentManager& catalogue,
                                          const std::string& context) {
    if (!entry.is_object()) {
        engine::log_line(context + " is not an object, skipped");
        return std::nullopt;
    }
    // An empty object is dropped without a log line, unlike the refusals around it.
    if (entry.empty()) return std::nullopt;
    PeepGroupRecord group;
    const std::optional<int> id = entry.contains("id") ? engine::json_as<int>(entry["id"]) : std::nullopt;
    // Zero is a valid id. Without an id the group is refused, not given a made-up one.
    if (!id || *id < 0) {
        engine::log_line(context + ": no id, skipped");
        return std::nullopt;
    }
    group.id = *id;
    group.spawn_location = {read_real(entry, "x_pos", 0.0, -1e9, 1e9, context),
                            read_real(entry, "y_pos", 0.0, -1e9, 1e9, context)};
    const int count = engine::read_or<int>(entry, "peep_count", 0, context);
    if (count > PeepGroupRecord::kMaxPeepCount)
        engine::log_line(context + ": peep_count " + std::to_string(count) + " becomes 6");
    // A count of 9 becomes 6 and a count of -2 becomes 0.
    group.peep_count = std::clamp(count, 0, PeepGroupRecord::kMaxPeepCount);
    group.needs_rest = read_real(entry, "needs_rest", 100.0, -1e9, 1e9, context);
    group.needs_hunger = read_real(entry, "needs_hunger", 100.0, -1e9, 1e9, context);
    group.needs_toilet = read_real(entry, "needs_toilet", 100.0, -1e9, 1e9, context);
    group.observed_animals = species_list(entry, catalogue, context);
    group.desired_enclosure_ids = id_numbers(entry, "desired_enclosure_ids", context);
    if (entry.contains("favorite_animal")) {
        const int favourite = engine::read_or<int>(entry, "favorite_animal", 0, context);
        // A number the catalogue does not know leaves the record's default favourite in place.
        if (catalogue.animals.find(static_cast<IdRefs::ANIMAL_SPECIES>(favourite), context))
            group.favorite_animal = static_cast<IdRefs::ANIMAL_SPECIES>(favourite);
    }
    if (entry.contains("min_product_level")) {
        const int level = engine::read_or<int>(entry, "min_product_level", 1, context);
        if (level < 1 || level > 3) engine::log_line(context + ": min_product_level kept to 1..3");
        // A level of 5 becomes 3 and a level of 0 becomes 1, while an unreadable value has already
        // fallen back to 1.
        group.min_product_level = std::clamp(level, 1, 3);
    }
    group.souvenir_desireability = read_real(entry, "souvenir_desireability", 2.0, -1e9, 1e9, context);
    if (entry.contains("min_utility_score_tolerance")) {
        // No fallback number is given here: a value that does not convert leaves the optional
        // empty, which is how the record says that a tolerance must be drawn.
        group.min_utility_score_tolerance = engine::json_as<double>(entry["min_utility_score_tolerance"]);
        if (!group.min_utility_score_tolerance)
            engine::log_line(context + ": min_utility_score_tolerance drawn anew");
    }
    group.spent_money = read_real(entry, "spent_money", 0.0, -1e12, 1e12, context);
    group.observed_species_rating_sum =
        read_real(entry, "observed_species_rating_sum", 0.0, -1e12, 1e12, context);
    group.observed_animals_happiness_sum =
        read_real(entry, "observed_animals_happiness_sum", 0.0, -1e12, 1e12, context);
    if (entry.contains("has_entered_zoo"))
        group.has_entered_zoo = engine::read_or<bool>(entry, "has_entered_zoo", true, context);
    group.bought_items = product_list(entry, catalogue, context);
    if (entry.contains("prefers_restaurants"))
        group.prefers_restaurants = engine::read_or<bool>(entry, "prefers_restaurants", false, context);
    group.visited_buildings = id_numbers(entry, "visited_buildings", context);
    if (const auto review = entry.find("review_data"); review != entry.end() && review->is_object())
        group.review_data = *review;
    return group;
}

}  // namespace

engine::Json peep_group_data_block(const std::vector<PeepGroupRecord>& groups) {
    engine::Json block = engine::Json::object();
    int number = 0;
    // The increment comes before the use, so three groups get the keys "1", "2" and "3". The keys
    // are text, and sorted as text "10" stands before "2", which is why the reading side orders
    // them by number.
    for (const PeepGroupRecord& group : groups) block[std::to_string(++number)] = group_entry(group);
    return block;
}

std::vector<PeepGroupRecord> read_peep_group_data(const engine::Json& block,
                                                  const ContentManager& catalogue) {
    std::vector<PeepGroupRecord> groups;
    for (const engine::NumberedItem& item : engine::numbered_items(block, "save: peepGroupData")) {
        const std::string context = "save: peep group " + std::to_string(item.key);
        // A refused entry does not stop the loop, so the result can be shorter than the block.
        // Positions in the vector then no longer match the keys, and the id is what identifies a
        // group.
        if (std::optional<PeepGroupRecord> group = read_group(*item.value, catalogue, context))
            groups.push_back(std::move(*group));
    }
    return groups;
}

}  // namespace zoo
