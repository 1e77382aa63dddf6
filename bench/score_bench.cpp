#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "animals/animal.h"
#include "bench_services.h"
#include "peeps/score_manager.h"
#include "scene/services.h"

namespace {

using zoo::IdRefs::ANIMAL_SPECIES;
using E = zoo::IdRefs::REVIEW_ELEMENT_IDS;

// A running game at the first level with a zoo rating, so that each new star score also recomputes the
// attractiveness and the entrance's perceived value.
void start_rated_game() {
    zoo::zoo_manager().load_zoo_milestone(zoo::IdRefs::ZOO_LEVELS::VACANT_LOT);
    zoo::game_manager().game_running = true;
    zoo::score_manager().zoo_rating = 200;
}

// One visitor's review stored while 26 are kept: the oldest goes, the mean of 26, the attractiveness and
// the three events.
void score_stores_a_review_with_26_kept(benchmark::State& state) {
    zoo::Services services(bench::services_options("zoo-bench-score"));
    start_rated_game();
    zoo::ScoreManager& score = zoo::score_manager();
    const zoo::Review review{.star_score = 4,
                             .review_elements = {E::FREE_FOOD_ITEM, E::SEEN_FAVORITE_ANIMAL,
                                                 E::GOOD_ENTRANCE_PRICE, E::NOT_SEEN_A_LOT_OF_ANIMALS},
                             .reason_for_leaving = zoo::IdRefs::GROUP_REASON_TO_LEAVE::TIRED};
    for (std::size_t i = 0; i < zoo::ScoreManager::kKeptReviews; ++i) score.store_peep_group_review(review);
    for (auto _ : state) {
        score.store_peep_group_review(review);
        benchmark::DoNotOptimize(score.star_score());
    }
    state.SetLabel("target <= 20 us");
}
BENCHMARK(score_stores_a_review_with_26_kept)->Unit(benchmark::kMicrosecond);

// The month's animal rating over 300 animals of 20 species, every fourth an infant and every seventh an
// albino, with the zoo rating and the attractiveness that follow it.
void score_rates_300_animals(benchmark::State& state) {
    constexpr int kAnimals = 300;
    constexpr int kSpecies = 20;
    zoo::Services services(bench::services_options("zoo-bench-score"));
    start_rated_game();
    std::vector<std::unique_ptr<zoo::Animal>> animals;
    for (int id = 0; id < kAnimals; ++id) {
        auto& animal = animals.emplace_back(std::make_unique<zoo::Animal>());
        animal->is_infant = id % 4 == 0;
        animal->is_albino = id % 7 == 0;
        zoo::zoo_manager().add_animal(static_cast<ANIMAL_SPECIES>(id % kSpecies), id, animal.get());
    }
    for (auto _ : state) {
        zoo::score_manager().calculate_animal_rating();
        benchmark::DoNotOptimize(zoo::score_manager().zoo_attractiveness);
    }
    state.counters["animal_rating"] = zoo::score_manager().animal_rating;
    state.SetLabel("target <= 20 us");
}
BENCHMARK(score_rates_300_animals)->Unit(benchmark::kMicrosecond);

}  // namespace
