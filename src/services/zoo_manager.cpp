/*
 * Keeps the state of the zoo being played: its level, entrance, id counters and registers of
 * enclosures, animals and stations. Each passed month can lead to a check of the current level's
 * goals; when all are met the zoo moves up one level and hands the new level's rewards and unlocks
 * to the services concerned. Add and remove calls keep the registers in step with counts and other
 * services. The save block holds plain values and counters, not the registers; a missing counter
 * is worked out from ids already registered, so the registers must be filled before the block is
 * loaded.
 */
#include "services/zoo_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "animals/animal_storage_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "engine/random.h"
#include "peeps/score_manager.h"
#include "persistence/global_config_manager.h"
#include "progression/expedition/expedition_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_manager.h"

namespace zoo {

using IdRefs::QUEST_REWARDS;
using IdRefs::ZOO_LEVELS;

namespace {

constexpr std::string_view kSaveContext = "zoo_manager_data";
constexpr std::string_view kDefaultZooName = "Zoo Name";
constexpr ZOO_LEVELS kHighestLevel = ZOO_LEVELS::WORLD_CLASS_SANCTUARY;
constexpr double kBasePerceivedValue = 5.0;
constexpr double kRatingValue = 0.008;
constexpr double kStarValue = 2.5;
constexpr double kNeutralStars = 2.0;

bool has_key(const engine::Json& data, std::string_view key) { return data.find(key) != data.end(); }

// A field that old saves may lack: absent gives the default quietly, a bad value gives it with a log line.
template <typename T>
T read_optional(const engine::Json& data, std::string_view key, T fallback) {
    if (!has_key(data, key)) return fallback;
    return engine::read_or<T>(data, key, std::move(fallback), kSaveContext);
}

// An id counter: a whole number from 0 to kMaxIdCounter.
int read_counter(const engine::Json& data, std::string_view key, int fallback) {
    return engine::read_in_range(data, key, fallback, 0, ZooManager::kMaxIdCounter, kSaveContext);
}

// A NaN coordinate fails both comparisons and so counts as off the map.
bool is_world_position(engine::Vec2 position) {
    return std::abs(position.x) <= ZooManager::kWorldPositionLimit &&
           std::abs(position.y) <= ZooManager::kWorldPositionLimit;
}

// Relies on the map being sorted by ascending key, so the last entry has the largest. An empty map
// or one with only negative keys gives 0.
template <typename Map>
int largest_key(const Map& map) {
    return map.empty() ? 0 : std::max(0, map.rbegin()->first);
}

}  // namespace

// Connects to the month signal for as long as the connection member lives, so the time manager
// must be available before this object is built.
ZooManager::ZooManager() : month_passed_(time_manager().on_pass_month.connect([this] { on_pass_month(); })) {}

// Level and milestone belong together: goals are read from the milestone, so a level stored
// without this call would be checked against the old goals.
void ZooManager::set_zoo_level(ZOO_LEVELS level) {
    state_.zoo_level = level;
    load_zoo_milestone(level);
}

void ZooManager::load_zoo_milestone(ZOO_LEVELS level) {
    // The pointer may be null; check_for_level_advancement() and pass_level() both test it before
    // use.
    state_.current_zoo_milestone = content_manager().milestones.find(level, "zoo level");
}

void ZooManager::check_for_level_advancement() {
    const milestone_resource* level = state_.current_zoo_milestone;
    // Without the test for an empty list, 0 goals met out of 0 would count as success and the zoo
    // would rise at every check.
    if (!level || level->objectives.empty()) return;
    const ObjectiveValidator& validator = quest_manager().objective_validator;
    // Every goal is asked, also after one has failed.
    std::size_t met = 0;
    for (const auto& [objective, amount] : level->objectives) {
        if (validator.validate_objective(objective, amount)) ++met;
    }
    // One call moves up one level at most, even if the next level's goals are met as well.
    if (met == level->objectives.size()) pass_level();
}

// Returns whether the level changed. It does not look at the goals itself; that is the caller's
// part. A level without a milestone record is still reached, but opens no popup and brings no
// rewards or unlocks.
bool ZooManager::pass_level() {
    if (state_.zoo_level == kHighestLevel) {
        engine::log_line("pass_level: the zoo is at " + std::string(IdRefs::name_of(kHighestLevel)) +
                         ", the highest level");
        return false;
    }
    // Stepping by the number requires ZOO_LEVELS to be contiguous and in order of rank. This call
    // also replaces the current milestone, so the rewards below are those of the level just
    // reached, not of the one left behind.
    set_zoo_level(static_cast<ZOO_LEVELS>(static_cast<int>(state_.zoo_level) + 1));
    if (const milestone_resource* reached = state_.current_zoo_milestone) {
        PopupData advancement;
        advancement.milestone = reached;
        // The popup is announced before the rewards and unlocks are applied, so its listeners
        // still see the money and the unlocked content as they were.
        signal_bus().open_popup_with_data.emit("Advancement", advancement);
        for (const auto& [reward, amount] : reached->rewards) grant_reward(reward, amount);
        for (const ContentRecord* unlock : reached->unlocks) research_manager().make_unlock(unlock);
    }
    return true;
}

// The amount counts for money, tickets, passes and store slots. The last two cases set a flag and
// ignore it, so granting them twice changes nothing more.
void ZooManager::grant_reward(QUEST_REWARDS reward, int amount) {
    switch (reward) {
        case QUEST_REWARDS::MONEY:
            finance_manager().add_money(amount, IdRefs::PAYMENT_ADD_TYPES::REWARD);
            return;
        case QUEST_REWARDS::EXPEDITION_TICKETS:
            expedition_manager().earn_expedition_tickets(amount);
            return;
        case QUEST_REWARDS::EXPEDITION_PASSES:
            expedition_manager().earn_expedition_passes(amount);
            return;
        case QUEST_REWARDS::STORE_SLOTS:
            animal_storage_manager().store_animals_available_count += amount;
            return;
        case QUEST_REWARDS::ALLOW_BUYING_PASSES:
            expedition_manager().pass_buying_allowed = true;
            return;
        case QUEST_REWARDS::UNLOCK_NEW_GAME_PLUS:
            game_manager().has_unlocked_new_game_plus = true;
            // Written to the global configuration at once, apart from the zoo's own save block,
            // which does not hold this flag.
            global_config_manager().save_config();
            return;
    }
}

void ZooManager::update_entrance_price(double value) {
    // An infinite or NaN price leaves the old one in place. std::clamp would let NaN through,
    // since its comparisons with NaN are false.
    if (!std::isfinite(value)) return;
    state_.entrance_price = std::clamp(value, 0.0, kMaxEntrancePrice);
}

// Starts from 5 and adds 0.008 per rating point and 2.5 per star above two; fewer stars lower it.
// A rating of 500 with 3 stars gives 5 + 4 + 2.5 = 11.5, before the limits are applied. A result
// that is not finite becomes the minimum.
void ZooManager::calculate_entrance_perceived_value() {
    const ScoreManager& score = score_manager();
    const double value = kBasePerceivedValue + score.zoo_rating * kRatingValue +
                         (score.star_score() - kNeutralStars) * kStarValue;
    state_.entrance_perceived_value =
        std::isfinite(value) ? std::clamp(value, kMinPerceivedValue, kMaxPerceivedValue) : kMinPerceivedValue;
}

// Picks one of the entrance spots at random; empty when the pick yields none, so callers must
// handle a zoo without an entrance spot.
std::optional<engine::Vec2> ZooManager::get_entrance_point() const {
    const engine::Vec2* spot = rng().pick(entrance_spots);
    return spot ? std::optional(*spot) : std::nullopt;
}

void ZooManager::set_peep_count(int count) {
    state_.peep_count = count;
    // Raised on every call, also when the count is the same as before.
    peep_count_updated.emit(count);
}

void ZooManager::add_zoo_enclosure(int id, ZooEnclosureEntry entry) {
    // A newly added enclosure starts without an entrance cell, whatever the caller passed;
    // update_zoo_enclosure() stores the entry as given.
    entry.entrance_cell.reset();
    state_.zoo_enclosures.insert_or_assign(id, entry);
    // Raised after the entry is stored, so listeners can already find it. An id registered before
    // is replaced and announced again.
    signal_bus().enclosure_built.emit();
}

// Replaces the whole entry, so the caller must pass all fields, not just the changed ones. An
// unknown id is added. The rating is worked out after the store so that it can take in the new
// entry.
void ZooManager::update_zoo_enclosure(int id, ZooEnclosureEntry entry) {
    state_.zoo_enclosures.insert_or_assign(id, entry);
    score_manager().calculate_animal_rating();
}

void ZooManager::remove_zoo_enclosure(int id) {
    const auto found = state_.zoo_enclosures.find(id);
    if (found == state_.zoo_enclosures.end()) return;
    // The node is read from the entry, so the work list must be cleaned before the entry is
    // erased.
    std::erase(enclosures_needing_work, found->second.node);
    state_.zoo_enclosures.erase(found);
}

// Adding an id the species already has replaces its handle but does not count it again, which
// keeps animal_count equal to the number of registered animals.
void ZooManager::add_animal(IdRefs::ANIMAL_SPECIES species, int animal_id, engine::Handle<Animal> animal) {
    const bool is_new = state_.zoo_animals[species].insert_or_assign(animal_id, animal).second;
    if (is_new) ++state_.animal_count;
}

// An unknown species or id changes nothing, so a second removal cannot lower the count twice. The
// species entry goes with its last animal, so a species left in the map has at least one.
void ZooManager::remove_animal(IdRefs::ANIMAL_SPECIES species, int animal_id) {
    const auto found = state_.zoo_animals.find(species);
    if (found == state_.zoo_animals.end() || found->second.erase(animal_id) == 0) return;
    --state_.animal_count;
    if (found->second.empty()) state_.zoo_animals.erase(found);
}

// A station is listed twice, with the staff manager and in this state, under the same id. Both
// lists must change together, here and in the three methods that follow.
void ZooManager::add_zookeeper_station(int id, PlacedBuilding<StaffStation> data) {
    staff_manager().add_station_to_list(IdRefs::STATION_TYPES::ZOOKEEPER_STATION, id, data.scene);
    state_.zookeeper_stations.add(id, data);
}

void ZooManager::add_social_media_station(int id, PlacedBuilding<StaffStation> data) {
    staff_manager().add_station_to_list(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING, id, data.scene);
    state_.social_media_stations.add(id, data);
}

void ZooManager::remove_zookeeper_station(int id) {
    staff_manager().remove_station_from_list(IdRefs::STATION_TYPES::ZOOKEEPER_STATION, id);
    state_.zookeeper_stations.remove(id);
}

void ZooManager::remove_social_media_station(int id) {
    // A campaign is filed under its station's id and is ended first, while the station is still
    // listed.
    if (marketing_manager().find_campaign(id)) marketing_manager().end_campaign(id);
    staff_manager().remove_station_from_list(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING, id);
    state_.social_media_stations.remove(id);
}

// Moves the counter past a restored id and never back: at 5, restoring group 9 makes it 10, while
// group 3 leaves it at 5. The order in which groups are restored therefore does not matter.
void ZooManager::register_restored_peep_group_id(int id) {
    state_.next_peep_group_id = std::max(state_.next_peep_group_id, id + 1);
}

Staff* ZooManager::get_quest_giver(IdRefs::QUEST_GIVERS quest_giver) const {
    // One giver is supported; another value gives null. The person looked for is the one filed
    // under id 0 of that staff type, and null is also returned while nobody is there.
    if (quest_giver != IdRefs::QUEST_GIVERS::ZOOKEEPER_UNIQUE) return nullptr;
    const StaffManager::StaffList& staff = staff_manager().staff_list();
    const auto chiefs = staff.find(IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE);
    if (chiefs == staff.end()) return nullptr;
    const auto chief = chiefs->second.find(0);
    return chief == chiefs->second.end() ? nullptr : chief->second.get();
}

engine::Vec2 ZooManager::generate_zoo_world_position() const {
    // The regions' places come with the world map box; until it exists the zoo sits at the map's origin.
    return {};
}

// The level is saved without its milestone, which loading looks up again. Keys and enum numbers
// must stay as they are for existing saves to load.
engine::Json ZooManager::to_dict() const {
    engine::Json data = engine::Json::object();
    data["zoo_name"] = zoo_name;
    data["next_enclosure_id"] = state_.next_enclosure_id;
    data["next_animal_id"] = state_.next_animal_id;
    data["next_building_id"] = state_.next_building_id;
    data["next_scenery_id"] = state_.next_scenery_id;
    data["entrance_price"] = state_.entrance_price;
    data["zoo_entrance_open"] = zoo_entrance_open;
    data["zoo_level"] = static_cast<int>(state_.zoo_level);
    data["starting_zoo_expedition"] = static_cast<int>(starting_zoo_expedition);
    data["is_everything_unlocked"] = is_everything_unlocked;
    data["is_sandbox"] = is_sandbox;
    data["zoo_world_position"] = engine::vec2_to_text(zoo_world_position);
    data["next_peep_group_id"] = state_.next_peep_group_id;
    return data;
}

void ZooManager::load_from_dict(const engine::Json& data) {
    if (!data.is_object()) {
        engine::log_line(std::string(kSaveContext) +
                         ": the block is not an object, using a fresh zoo's values");
    }
    static const engine::Json kEmptyBlock = engine::Json::object();
    // A block that is not an object is replaced by an empty one, so each field below takes its
    // default and nothing of the previous zoo's name, level or flags stays.
    const engine::Json& block = data.is_object() ? data : kEmptyBlock;
    zoo_name = read_optional<std::string>(block, "zoo_name", std::string(kDefaultZooName));
    // The fallbacks for missing counters look at the registers as they are now, so enclosures,
    // animals and buildings have to be in place before this call.
    load_counters(block);
    load_entrance_price(read_optional(block, "entrance_price", kInitialEntrancePrice));
    zoo_entrance_open = read_optional(block, "zoo_entrance_open", true);
    set_zoo_level(read_optional(block, "zoo_level", ZOO_LEVELS::VACANT_LOT));
    starting_zoo_expedition =
        read_optional(block, "starting_zoo_expedition", IdRefs::EXPEDITIONS::PANTANAL_EXPLORATION);
    is_everything_unlocked = read_optional(block, "is_everything_unlocked", false);
    is_sandbox = read_optional(block, "is_sandbox", false);
    const std::optional<std::string> position =
        has_key(block, "zoo_world_position") ? engine::json_as<std::string>(block["zoo_world_position"])
                                             : std::nullopt;
    const std::optional<engine::Vec2> saved_position =
        position ? std::optional(Helpers::parse_vector2(*position)) : std::nullopt;
    zoo_world_position = saved_position && is_world_position(*saved_position) ? *saved_position
                                                                              : generate_zoo_world_position();
    // A missing key takes the region's place quietly. A value of the wrong type leaves
    // saved_position empty, which compares as unequal, so it is logged like a position beyond the
    // limit.
    if (has_key(block, "zoo_world_position") && zoo_world_position != saved_position) {
        engine::log_line(std::string(kSaveContext) +
                         ": zoo_world_position is not a position on the map, using the region's place");
    }
}

void ZooManager::load_entrance_price(double price) {
    update_entrance_price(price);
    // Any difference means the price was clamped or refused: -2 becomes 0 and is logged. NaN
    // equals nothing, so it is logged too, with the price that stayed.
    if (state_.entrance_price == price) return;
    engine::log_line(std::string(kSaveContext) + ": entrance_price " + std::to_string(price) +
                     " is out of range, using " + std::to_string(state_.entrance_price));
}

void ZooManager::load_counters(const engine::Json& data) {
    state_.next_enclosure_id = read_counter(data, "next_enclosure_id", largest_enclosure_id());
    state_.next_animal_id = read_counter(data, "next_animal_id", largest_animal_id());
    state_.next_building_id = read_counter(data, "next_building_id", largest_building_id());
    // No register is consulted for scenery, so the fallback is the counter's present value.
    state_.next_scenery_id = read_counter(data, "next_scenery_id", state_.next_scenery_id);
    // Without the saved counter the groups restored before this block have moved it past their ids.
    if (has_key(data, "next_peep_group_id")) {
        state_.next_peep_group_id = read_counter(data, "next_peep_group_id", state_.next_peep_group_id);
    }
}

// Takes the present counter into account as well, so the fallback cannot fall below it: counter 4
// with enclosures 2 and 7 gives 7.
int ZooManager::largest_enclosure_id() const {
    return std::max(state_.next_enclosure_id, largest_key(state_.zoo_enclosures));
}

// Animals in storage and those on offer in the store have ids too but are not in zoo_animals.
// Leaving them out could give a new animal an id that is already taken.
int ZooManager::largest_animal_id() const {
    int largest = state_.next_animal_id;
    for (const auto& [species, animals] : state_.zoo_animals)
        largest = std::max(largest, largest_key(animals));
    const AnimalStorageManager& storage = animal_storage_manager();
    for (const auto* records : {&storage.stored_animals(), &storage.available_animals_in_store()}) {
        for (const auto& [species, animals] : *records) {
            for (const auto& animal : animals) largest = std::max(largest, animal->id);
        }
    }
    return largest;
}

int ZooManager::largest_building_id() const {
    return std::max(state_.next_building_id, largest_key(zoo_buildings));
}

// Replaces the public fields and the state by fresh ones but leaves the month connection alone, so
// the next game still gets its monthly check.
void ZooManager::reset() {
    static_cast<ZooFields&>(*this) = ZooFields{};
    state_ = State{};
}

void ZooManager::on_pass_month() {
    // A check that falls on a busy screen is dropped, not held over; this handler tries again when
    // the next month passes.
    if (!game_manager().is_screen_busy) check_for_level_advancement();
}

}  // namespace zoo
