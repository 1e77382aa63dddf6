#pragma once

#include <optional>
#include <vector>

#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

class ContentManager;
class product_resource;

// A visitor group as a save keeps it: copied into plain values on the main thread, and on a load the
// checked record from which the group is rebuilt.
struct PeepGroupRecord {
    static constexpr int kMaxPeepCount = 6;

    int id = 0;
    engine::Vec2 spawn_location;  // the cached position
    int peep_count = 0;
    double needs_rest = 100.0;
    double needs_hunger = 100.0;
    double needs_toilet = 100.0;
    std::vector<IdRefs::ANIMAL_SPECIES> observed_animals;
    std::vector<int> desired_enclosure_ids;
    IdRefs::ANIMAL_SPECIES favorite_animal = IdRefs::ANIMAL_SPECIES::CAPYBARA;
    int min_product_level = 1;
    double souvenir_desireability = 2.0;
    std::optional<double> min_utility_score_tolerance;  // none: drawn anew
    double spent_money = 0.0;
    double observed_species_rating_sum = 0.0;
    double observed_animals_happiness_sum = 0.0;
    bool has_entered_zoo = true;
    std::vector<const product_resource*> bought_items;
    bool prefers_restaurants = false;
    std::vector<int> visited_buildings;
    engine::Json review_data;  // null: none yet
};

// The "peepGroupData" block: the groups numbered from 1 in the order given.
engine::Json peep_group_data_block(const std::vector<PeepGroupRecord>& groups);

// The block read back in numeric order. Records that are no object, or have no id, are skipped; counts
// above 6 become 6, product levels are kept to 1..3, reals that are not finite take their defaults, and
// unknown species, products and building ids are left out, each with a log line.
std::vector<PeepGroupRecord> read_peep_group_data(const engine::Json& block, const ContentManager& catalogue);

}  // namespace zoo
