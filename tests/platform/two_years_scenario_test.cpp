#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animals/animal_storage_box.h"
#include "animals/enclosure_screen.h"
#include "core/engine_services.h"
#include "platform/habitat_scene.h"
#include "progression/conservation/conservation_manager.h"
#include "services/time_manager.h"

namespace zoo::testing {
namespace {

using GENDER = IdRefs::ANIMAL_GENDERS;
using SOURCE = IdRefs::ANIMAL_SOURCES;

constexpr int kTwoYearsSeconds = 24 * TimeManager::default_month_time;
constexpr double kZookeeperRoundSeconds = 10.0;
constexpr int kOldCapybaraMonths = 101;
constexpr int kRoomFor = 15;
constexpr int kBirthScore = 10;  // an animal of a common species born in the zoo, and its release

// What the run saw of one animal.
struct Life {
    std::string name;
    IdRefs::ANIMAL_SPECIES species{};
    bool born_here = false;
    std::optional<double> died_after_month_turn;
    bool was_listed_dead = false;  // among its enclosure's dead when first seen dead
};

// A new sandbox zoo: a capybara habitat and a flamingo habitat built with the tools, four of each
// placed from the storage, two game years played with the test as zookeeper, then the animal screens.
class TwoYearsScenario : public HabitatScene {
  protected:
    TwoYearsScenario()
        : capybaras_(habitat_for(species(SPECIES::CAPYBARA), {0, 0}, kRoomFor)),
          flamingos_(habitat_for(species(SPECIES::AMERICAN_FLAMINGO), {16, 0}, kRoomFor)) {}

    static const animal_resource& species(SPECIES id) { return content_manager().animals.at(id); }

    // A bought adult of the gender, placed on the habitat's cell.
    Animal& adult(SPECIES id, GENDER gender, engine::Cell cell, std::optional<int> months = {}) {
        std::unique_ptr<StoredAnimal> record = bought(id);
        record->animal_gender = gender;
        if (months) record->months_of_life = *months;
        Animal* placed = place(std::move(record), cell);
        EXPECT_NE(placed, nullptr);
        return *placed;
    }

    // Two years, frame by frame: what each animal went through, and a zookeeper's round every 10 s.
    void play_two_years() {
        const int rounds_every = static_cast<int>(kZookeeperRoundSeconds * 60.0);
        for (int frame = 1; frame <= kTwoYearsSeconds * 60; ++frame) {
            score_at_frame_start_ = score();
            births_this_frame_ = 0;
            frames(1);
            for (Animal* animal : animals()) note(*animal);
            if (frame % rounds_every != 0) continue;
            visit_as_zookeeper(enclosure_of(capybaras_));
            visit_as_zookeeper(enclosure_of(flamingos_));
        }
    }
    void note(const Animal& animal) {
        const auto [entry, is_new] = lives_.try_emplace(animal.id);
        Life& life = entry->second;
        if (is_new)
            life = {.name = animal.animal_name,
                    .species = animal.animal_species(),
                    .born_here = animal.source == SOURCE::BORN_IN_ZOO};
        stages_.note(animal, months_passed_);
        if (animal.is_dead && !life.died_after_month_turn) {
            life.died_after_month_turn = game_clock().now() - last_month_turn_;
            const auto& dead = animal.enclosure()->dead_animals();
            life.was_listed_dead =
                std::ranges::any_of(dead, [&](const auto& held) { return held.get() == &animal; });
        }
    }

    const StoredAnimal* stored(int id) const {
        for (const auto& [kind, records] : animal_storage_manager().stored_animals())
            for (const auto& record : records)
                if (record->id == id) return record.get();
        return nullptr;
    }
    template <typename Screen>
    Screen& opened() {
        auto* screen = dynamic_cast<Screen*>(scene_->popups.opened_popup());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static int score() { return conservation_manager().conservation_score(); }

    HabitatPlan capybaras_;
    HabitatPlan flamingos_;
    std::map<int, Life> lives_;
    LifeStages stages_;
    int months_passed_ = 0;
    double last_month_turn_ = 0.0;
    int score_at_frame_start_ = 0;
    int births_this_frame_ = 0;
};

TEST_F(TwoYearsScenario, CapybarasAndFlamingosBreedAgeAndDieThenTheScreensMoveThem) {
    std::vector<double> renewals;
    engine::Connection renewed = animal_storage_manager().store_animals_updated.connect(
        [&] { renewals.push_back(game_clock().now()); });
    enter(false, {.infinite_money = true});
    build_habitat(capybaras_);
    build_habitat(flamingos_);

    const Animal& old_capybara = adult(SPECIES::CAPYBARA, GENDER::MALE, {2, -8}, kOldCapybaraMonths);
    const int old_id = old_capybara.id;
    const std::string old_name = old_capybara.animal_name;
    adult(SPECIES::CAPYBARA, GENDER::MALE, {3, -6});
    adult(SPECIES::CAPYBARA, GENDER::FEMALE, {2, -4});
    adult(SPECIES::CAPYBARA, GENDER::FEMALE, {4, -2});
    for (const auto& [gender, cell] :
         {std::pair{GENDER::FEMALE, engine::Cell{18, -8}}, std::pair{GENDER::FEMALE, engine::Cell{19, -6}},
          std::pair{GENDER::MALE, engine::Cell{18, -4}}, std::pair{GENDER::MALE, engine::Cell{20, -2}}})
        adult(SPECIES::AMERICAN_FLAMINGO, gender, cell);
    feed_spot(capybaras_).fill();
    feed_spot(flamingos_).fill();
    frames(60);
    ASSERT_EQ(animals().size(), 8u);
    for (Animal* animal : animals()) {
        SCOPED_TRACE(animal->animal_name);
        EXPECT_DOUBLE_EQ(animal->habitat_calculator().habitat_happiness(), 1.0);
    }

    // Each birth is announced once it is booked.
    std::vector<std::string> notices;
    const std::string born_text = filled("NOTIFICATION_ANIMAL_BORN", "");
    engine::Connection noticed =
        signal_bus().notification.connect([&](const std::string& text, engine::Vec2) {
            notices.push_back(text);
            if (text.ends_with(born_text))
                EXPECT_EQ(score(), score_at_frame_start_ + kBirthScore * ++births_this_frame_) << text;
        });
    engine::Connection month = time_manager().on_pass_month.connect([this] {
        ++months_passed_;
        last_month_turn_ = game_clock().now();
    });
    const auto wall_start = std::chrono::steady_clock::now();
    play_two_years();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;
    std::printf("two game years of %zu animals took %.1f s of wall time\n", animals().size(), wall.count());

    // Births: each announced once (and booked as it was announced).
    std::map<IdRefs::ANIMAL_SPECIES, int> births;
    for (const auto& [id, life] : lives_) {
        if (!life.born_here) continue;
        ++births[life.species];
        EXPECT_EQ(std::ranges::count(notices, filled("NOTIFICATION_ANIMAL_BORN", life.name)), 1) << life.name;
    }
    // Matings are rare (a seeker must decide with every need met while a partner also wishes), so how
    // many are born, hatch and grow up in two years is chance; the run reports it.
    std::printf("born: %d capybaras, %d flamingos; %d eggs hatched, %d young grown up; deaths of hunger %d\n",
                births[SPECIES::CAPYBARA], births[SPECIES::AMERICAN_FLAMINGO], stages_.eggs_hatched(),
                stages_.grown_up(), conservation_manager().deaths(IdRefs::CAUSE_OF_DEATH::HUNGER));
    EXPECT_GE(stages_.births(), 1);

    // The old capybara: one death of old age, within the month after a turn, lying among the dead.
    const Life& old = lives_.at(old_id);
    ASSERT_TRUE(old.died_after_month_turn.has_value());
    EXPECT_GE(*old.died_after_month_turn, Animal::kShortestWaitSeconds);
    EXPECT_LE(*old.died_after_month_turn, Animal::kLongestWaitSeconds);
    EXPECT_TRUE(old.was_listed_dead);
    EXPECT_EQ(conservation_manager().deaths(IdRefs::CAUSE_OF_DEATH::OLD_AGE), 1);
    EXPECT_EQ(std::ranges::count(notices, filled("NOTIFICATION_ANIMAL_DEAD", old_name)), 1);
    EXPECT_EQ(animal_with_id(old_id), nullptr) << "the zookeeper took it away";

    // The shop: renewed at the start, then every 150 s.
    ASSERT_FALSE(renewals.empty());
    const auto within_two_years = std::ranges::count_if(renewals, [&](double at) {
        return at > renewals.front() && at <= renewals.front() + kTwoYearsSeconds;
    });
    EXPECT_EQ(within_two_years, 19);
    for (std::size_t i = 1; i < renewals.size(); ++i)
        EXPECT_NEAR(renewals[i] - renewals[i - 1], AnimalStorageManager::renew_timer_default_wait_time, 1e-6);

    // Through the screens: the enclosure screen of the youngest animal born here stores it, and two
    // adults beside it, the one most worth releasing among them.
    Animal* youngest = nullptr;
    for (Animal* animal : animals())
        if (animal->source == SOURCE::BORN_IN_ZOO && animal->is_infant &&
            (!youngest || animal->months_of_life < youngest->months_of_life))
            youngest = animal;
    ASSERT_NE(youngest, nullptr) << "no young one in the zoo after two years";
    Animal& cub = *youngest;
    Enclosure& home = *cub.enclosure();
    std::vector<Animal*> adults;
    for (const auto& held : home.enclosure_animals())
        if (!held->is_dead && !held->is_infant && !held->is_elderly) adults.push_back(held.get());
    ASSERT_GE(adults.size(), 2u);
    std::ranges::sort(adults, std::ranges::greater{}, [](const Animal* animal) { return animal->source; });
    const int cub_id = cub.id;
    const int released_id = adults[0]->id;  // born here if any adult was
    const int placed_id = adults[1]->id;
    signal_bus().open_popup.emit(home.enclosure_central_point(), &home);
    frames(1);
    EnclosureScreen& screen = opened<EnclosureScreen>();
    for (Animal* animal : {&cub, adults[0], adults[1]}) {
        ASSERT_TRUE(EnclosureScreen::can_store(*animal));
        screen.on_store_animal_pressed(*animal);
    }
    EXPECT_EQ(screen.animal_count(), static_cast<int>(home.enclosure_animals().size()));
    frames(1);
    for (const int id : {cub_id, released_id, placed_id}) {
        EXPECT_EQ(animal_with_id(id), nullptr);
        EXPECT_NE(stored(id), nullptr);
    }

    // The storage box sorts them by age and places the bought one with the ANIMAL tool.
    signal_bus().open_box.emit(IdRefs::UI_BOXES::ANIMAL_STORAGE);
    frames(1);
    AnimalStorageBox& box = opened<AnimalStorageBox>();
    ASSERT_EQ(box.stored_groups().size(), 1u) << "one species stored";
    box.sort_stored_group(0, ANIMAL_SORTS::AGE);
    const std::vector<const StoredAnimal*>& rows = box.stored_groups()[0].rows;
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &StoredAnimal::months_of_life));
    EXPECT_EQ(rows.front()->id, cub_id);
    box.on_place_animal_pressed(*stored(placed_id));
    const engine::Cell spot =
        (home.enclosure_species()->id == SPECIES::CAPYBARA ? capybaras_ : flamingos_).at(3, 7);
    look_at(spot);
    tap(spot);
    ASSERT_NE(animal_with_id(placed_id), nullptr);
    EXPECT_EQ(animal_with_id(placed_id)->enclosure(), &home);
    EXPECT_EQ(stored(placed_id), nullptr);

    // It releases the other adult for its score, and sends the cub away for nothing.
    signal_bus().open_box.emit(IdRefs::UI_BOXES::ANIMAL_STORAGE);
    frames(1);
    ConservationManager& conservation = conservation_manager();
    const StoredAnimal& grown = *stored(released_id);
    EXPECT_EQ(conservation.is_animal_releaseable(grown), ConservationManager::RELEASE_STATUS::RELEASEABLE);
    const int release_score = conservation.get_release_score(grown);
    EXPECT_EQ(release_score, grown.source == SOURCE::BORN_IN_ZOO ? kBirthScore : 0);
    std::printf("released %s for %d points\n", grown.animal_name.c_str(), release_score);
    int before = score();
    opened<AnimalStorageBox>().on_release_animal_pressed(grown);
    EXPECT_EQ(score(), before + release_score);
    const StoredAnimal& young = *stored(cub_id);
    EXPECT_EQ(conservation.is_animal_releaseable(young), ConservationManager::RELEASE_STATUS::IS_INFANT);
    before = score();
    opened<AnimalStorageBox>().on_release_animal_pressed(young);
    EXPECT_EQ(score(), before);
    EXPECT_TRUE(opened<AnimalStorageBox>().stored_groups().empty());
    EXPECT_EQ(animal_storage_manager().current_stored_count(), 0);
}

}  // namespace
}  // namespace zoo::testing
