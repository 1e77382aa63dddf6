/*
 * Plays a stocked zoo of ten habitats through ten game years and checks that its population stays
 * within bounds and its records agree. The test builds and stocks the habitats, then steps the
 * clock itself at the fast-forward scale. After each step it checks how long animals have been
 * meeting a mate and notes their life stages, and at fixed intervals it visits the habitats as the
 * zookeeper. A month signal raises a flag during the step, and the books are checked once that
 * step is over. Births, hatchings and growing up must each have happened by the end, while the
 * deaths are just printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "platform/habitat_scene.h"
#include "progression/conservation/conservation_manager.h"
#include "services/fast_forward_hold.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"

namespace zoo::testing {
namespace {

using S = ANIMAL_STATES;
using GENDER = IdRefs::ANIMAL_GENDERS;

constexpr int kYears = 10;
constexpr int kHerd = 10;
constexpr int kRoomFor = 15;
// In game seconds, not wall time: the step count between rounds is worked out from the scaled step
// below.
constexpr double kZookeeperRoundSeconds = 10.0;
// The zoo starts with 100 animals, so the herd may halve or grow to two and a half times its size
// before a month's check fails.
constexpr int kLeastLiving = 50;
constexpr int kMostLiving = 250;
constexpr int kGapColumns = 4;  // between two habitats of a row

// Two rows of five habitats, each north of its own path: egg layers and species that may be born
// albino among them.
constexpr IdRefs::ANIMAL_SPECIES kRows[2][5] = {
    {IdRefs::ANIMAL_SPECIES::AMERICAN_FLAMINGO, IdRefs::ANIMAL_SPECIES::INDIAN_PEAFOWL,
     IdRefs::ANIMAL_SPECIES::EMU, IdRefs::ANIMAL_SPECIES::ADELIE_PENGUIN, IdRefs::ANIMAL_SPECIES::CAPYBARA},
    {IdRefs::ANIMAL_SPECIES::RED_KANGAROO, IdRefs::ANIMAL_SPECIES::COYOTE, IdRefs::ANIMAL_SPECIES::RED_FOX,
     IdRefs::ANIMAL_SPECIES::WHITETAILED_DEER, IdRefs::ANIMAL_SPECIES::BLACK_BUCK}};
constexpr int kPathRows[2] = {0, 15};
constexpr int kWestmost = -44;

// What the ten years saw.
struct Tally {
    // Starts far above any real count, so the first month's figure replaces it.
    int fewest_living = 1 << 30;
    int most_living = 0;
    std::map<IdRefs::CAUSE_OF_DEATH, int> deaths;
};

// A new sandbox zoo with ten habitats built with the tools, each sized for fifteen animals and stocked
// with ten from the storage, played for ten years at the fast-forward's speed with the test as the
// zookeeper; the zoo's books are checked every month.
class TenYearsScenario : public HabitatScene {
  protected:
    // All habitats are built before the first animal is placed, so the early herds don't live and
    // breed while later habitats are still going up.
    void build_and_stock() {
        for (int row = 0; row < 2; ++row) {
            int west = kWestmost;
            for (const SPECIES id : kRows[row]) {
                const animal_resource& species = content_manager().animals.at(id);
                habitats_.push_back({&species, habitat_for(species, {west, kPathRows[row]}, kRoomFor)});
                build_habitat(habitats_.back().plan);
                // Moves east past this habitat and the gap. If the first plan were 8 wide, the
                // next habitat would start at -44 + 8 + 4 = -32.
                west += habitats_.back().plan.width + kGapColumns;
            }
        }
        for (const auto& [species, plan] : habitats_) {
            for (int i = 0; i < kHerd; ++i) {
                std::unique_ptr<StoredAnimal> record = bought(species->id);
                // Alternating gives five females and five males, so each herd can breed.
                record->animal_gender = i % 2 == 0 ? GENDER::FEMALE : GENDER::MALE;
                // The first animal, a female, gets the colour number just past the ordinary ones
                // where the species allows an albino: with 3 variations she gets 4.
                if (i == 0 && species->can_be_albino)
                    record->animal_color_variation = species->possible_sprite_variations + 1;
                // Two rows of five, every animal on its own cell: i from 0 to 4 gives columns 1 to
                // 5 in row 8, and i from 5 to 9 the same columns in row 6. For i = 7 that is (3,
                // 6).
                place_at_once(std::move(record), plan.at(1 + i % 5, 8 - 2 * (i / 5)));
            }
            feed_spot(plan).fill();
        }
    }

    // As the ANIMAL tool places a stored animal, without the camera's glide: a hundred glides would let
    // the first placed breed before the last.
    void place_at_once(std::unique_ptr<StoredAnimal> record, engine::Cell cell) {
        // Read before the move below, which leaves the pointer empty.
        const int id = record->id;
        animal_storage_manager().add_animal_data(std::move(record), true);
        EXPECT_NE(main().animal_manager.spawn_stored_animal(TileMapRef::cell_to_position(cell), id), nullptr)
            << "cell " << cell.x << " " << cell.y;
    }

    // Every step: no animal waits for a mate, or walks to one, longer than the wait allows.
    void watch_mate_waits() {
        const double now = game_clock().now();
        for (Animal* animal : animals()) {
            const bool meeting =
                animal->current_state() == S::WAITING || animal->current_state() == S::MOVING_TOWARDS_MATE;
            if (!meeting) {
                // Forgetting the animal once it stops meeting makes its next wait start from zero.
                meeting_since_.erase(animal->id);
                continue;
            }
            // Inserts the current time and mate just when the animal has no entry yet; an existing
            // entry keeps its start time.
            const auto [since, fresh] = meeting_since_.try_emplace(animal->id, now, animal->found_mate.get());
            // A new mate starts a new wait, so two short waits in a row aren't added up into one
            // that is too long.
            if (!fresh && since->second.second != animal->found_mate.get())
                since->second = {now, animal->found_mate.get()};
            // One step is allowed on top of the limit, because the waits are looked at once a step
            // and may run over by that much.
            ASSERT_LE(now - since->second.first, Animal::kMateWaitSeconds + game_clock().step_delta())
                << animal->animal_name << " in state " << static_cast<int>(animal->current_state());
        }
    }
    // The month's books: the living within bounds, the registry, the world and the enclosures agreeing,
    // the dead listed, no enclosure queued twice, ids unique everywhere, and the storage's count right.
    void check_books(Tally& tally, int month) {
        SCOPED_TRACE("month " + std::to_string(month));
        // Includes the dead whose bodies are still in the world, which is why the living are
        // counted separately.
        const std::vector<Animal*> world = animals();
        const int living = static_cast<int>(
            std::ranges::count_if(world, [](const Animal* animal) { return !animal->is_dead; }));
        tally.fewest_living = std::min(tally.fewest_living, living);
        tally.most_living = std::max(tally.most_living, living);
        EXPECT_GE(living, kLeastLiving);
        EXPECT_LE(living, kMostLiving);

        std::size_t listed = 0;
        // Counted per animal because the totals alone can hide an error: one animal listed twice
        // and another not at all still add up to the right sum.
        std::map<const Animal*, int> listings;
        for (const auto& enclosure : main().enclosure_manager.enclosures()) {
            listed += enclosure->enclosure_animals().size();
            for (const auto& held : enclosure->enclosure_animals()) ++listings[held.get()];
            for (const auto& held : enclosure->dead_animals()) EXPECT_TRUE(held && held->is_dead);
        }
        EXPECT_EQ(static_cast<std::size_t>(zoo_manager().animal_count()), world.size());
        EXPECT_EQ(main().animal_manager.animal_count(), world.size());
        EXPECT_EQ(listed, world.size());
        for (const Animal* animal : world) {
            SCOPED_TRACE(animal->animal_name);
            const Enclosure* home = animal->enclosure();
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(listings[animal], 1);
            // Compares addresses, so both must refer to the same species record and not just to
            // equal ones.
            EXPECT_EQ(home->enclosure_species(), &animal->animal_res());
            // A dead animal stays in the enclosure's main list, as the count above requires, and
            // must be in its list of the dead as well.
            if (animal->is_dead)
                EXPECT_TRUE(std::ranges::any_of(home->dead_animals(),
                                                [&](const auto& held) { return held.get() == animal; }));
        }

        const auto& queue = zoo_manager().enclosures_needing_work;
        std::set<const Enclosure*> queued;
        for (const auto& enclosure : queue)
            EXPECT_TRUE(queued.insert(enclosure.get()).second) << "queued twice";

        // One set for the world, the storage and the shop, so an id used in two of these places is
        // caught too.
        std::set<int> ids;
        for (const Animal* animal : world)
            EXPECT_TRUE(ids.insert(animal->id).second) << "world id " << animal->id;
        int stored = 0;
        for (const auto& [kind, records] : animal_storage_manager().stored_animals()) {
            stored += static_cast<int>(records.size());
            for (const auto& record : records)
                EXPECT_TRUE(ids.insert(record->id).second) << "stored id " << record->id;
        }
        // The shop's animals need unique ids as well but aren't added to the stored count.
        for (const auto& [kind, records] : animal_storage_manager().available_animals_in_store())
            for (const auto& record : records)
                EXPECT_TRUE(ids.insert(record->id).second) << "shop id " << record->id;
        EXPECT_EQ(animal_storage_manager().current_stored_count(), stored);
    }

    struct Habitat {
        const animal_resource* species;
        HabitatPlan plan;
    };
    std::vector<Habitat> habitats_;
    // By animal id: the game time at which the present wait began and the mate it began with. The
    // mate is kept for comparison and isn't dereferenced.
    std::map<int, std::pair<double, const Animal*>> meeting_since_;
    LifeStages stages_;
    int months_ = 0;  // month turns so far
};

TEST_F(TenYearsScenario, TenHabitatsBreedForTenYearsAtEightTimesTheSpeedAndTheBooksAgreeEveryMonth) {
    enter(false, {.infinite_money = true});
    build_and_stock();
    // Two rows of five habitats with ten animals each.
    ASSERT_EQ(animals().size(), 100u);

    Tally tally;
    bool month_turned = false;
    // The handler just counts and raises a flag, since it runs in the middle of a step, when the
    // records may be only partly updated.
    engine::Connection month = time_manager().on_pass_month.connect([&] {
        ++months_;
        month_turned = true;
    });
    // Steps between two rounds, cut to a whole number. With steps of 1/60 s at scale 8, one step
    // covers about 0.133 game seconds and a round comes about every 75 steps. A scaled step longer
    // than the round would give 0 and break the modulo below.
    const int rounds_every = static_cast<int>(kZookeeperRoundSeconds /
                                              (engine::GameClock::kStepSeconds * FastForwardHold::kScale));
    game_clock().set_time_scale(FastForwardHold::kScale);
    const auto wall_start = std::chrono::steady_clock::now();
    for (int step = 1; months_ < kYears * TimeManager::kMonthsPerYear; ++step) {
        services().game_clock.step();
        watch_mate_waits();
        // A fatal assertion inside the helper leaves just the helper, so the test has to stop
        // itself here or it would report the same long wait step after step.
        if (HasFatalFailure()) return;
        for (const Animal* animal : animals()) stages_.note(*animal, months_);
        if (step % rounds_every == 0)
            for (const Habitat& habitat : habitats_) visit_as_zookeeper(enclosure_of(habitat.plan));
        if (!month_turned) continue;
        month_turned = false;
        check_books(tally, months_);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;
    game_clock().set_time_scale(1.0);
    // Read once at the end, as the conservation manager keeps the running totals by cause.
    for (const auto cause : {IdRefs::CAUSE_OF_DEATH::OLD_AGE, IdRefs::CAUSE_OF_DEATH::HUNGER,
                             IdRefs::CAUSE_OF_DEATH::LOW_HEALTH})
        tally.deaths[cause] = conservation_manager().deaths(cause);
    std::printf(
        "ten game years at scale 8 took %.1f s of wall time: %d births (%d albino), %d eggs hatched, "
        "living %d..%d, deaths of old age %d, hunger %d, low health %d\n",
        wall.count(), stages_.births(), stages_.albino_births(), stages_.eggs_hatched(), tally.fewest_living,
        tally.most_living, tally.deaths[IdRefs::CAUSE_OF_DEATH::OLD_AGE],
        tally.deaths[IdRefs::CAUSE_OF_DEATH::HUNGER], tally.deaths[IdRefs::CAUSE_OF_DEATH::LOW_HEALTH]);
    EXPECT_GT(stages_.births(), 0);
    EXPECT_GT(stages_.eggs_hatched(), 0);
    EXPECT_GT(stages_.grown_up(), 0);
}

}  // namespace
}  // namespace zoo::testing
