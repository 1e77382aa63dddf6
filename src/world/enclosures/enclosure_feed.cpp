// The enclosure's feed spots and droppings.
#include <algorithm>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "persistence/save_format.h"
#include "services/game_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

// The cell just inside the gate: across the gate from the cell outside it.
engine::Cell inside_of(const FenceGate& gate) {
    // Mirrors the outside cell through the gate: a gate at (5, 4) with (5, 3) outside gives (5,
    // 5), whichever side the gate faces.
    return {2 * gate.cell.x - gate.outside.x, 2 * gate.cell.y - gate.outside.y};
}

// A saved whole number, or `fallback` with a log line.
int saved_int(const engine::Json& data, const char* key, int fallback) {
    // Data that is no object is treated like a missing key, so it takes the fallback too.
    const auto field = data.is_object() ? data.find(key) : data.end();
    const std::optional<int> value = field == data.end() ? std::nullopt : engine::json_as<int>(*field);
    if (value) return *value;
    engine::log_line(std::string("enclosure_feed: no whole ") + key + " in " + engine::json_preview(data) +
                     ", taking " + std::to_string(fallback));
    return fallback;
}

IdRefs::FEED_TYPES saved_feed_type(const engine::Json& data) {
    // Takes the last type from the number of member names, which holds while the members count up
    // from 0 without gaps. With four names the last is 3, so a saved 7 becomes 3 and a saved -2
    // becomes 0.
    constexpr int kLastType = static_cast<int>(IdRefs::member_names<IdRefs::FEED_TYPES>.size()) - 1;
    const int type = saved_int(data, "type", 0);
    if (type < 0 || type > kLastType)
        engine::log_line("enclosure_feed: feed type " + std::to_string(type) + " outside 0.." +
                         std::to_string(kLastType) + ", clamped");
    return static_cast<IdRefs::FEED_TYPES>(std::clamp(type, 0, kLastType));
}

}  // namespace

void Enclosure::set_enclosure_species(const animal_resource* species) {
    // Must be worked out before the species is overwritten. Feed spots are retyped only when
    // another species moves in; clearing the species leaves them with the type they had.
    const bool new_species = species && species != enclosure_species_;
    enclosure_species_ = species;
    if (!new_species) return;
    for (const auto& feed : feed_instances_) feed->set_type(species->feed);
}

// The result is null in every case, so a caller can refuse and return in one statement. The player
// sees a tooltip while the game runs; otherwise the reason goes to the log.
AnimalFeed* Enclosure::refuse_feed(const char* key, engine::Cell cell) const {
    if (game_manager().game_running) {
        signal_bus().tooltip.emit(tr(key), TileMapRef::cell_to_position(cell));
    } else {
        engine::log_line("enclosure " + std::to_string(id_) + ": no feed spot on " +
                         TileMapRef::cell_text(cell) + " (" + key + ")");
    }
    return nullptr;
}

AnimalFeed* Enclosure::add_new_feed_instance(std::optional<engine::Cell> cell, const engine::Json* data) {
    if (!cell) return nullptr;
    // A saved spot carries its own type, so it can be restored before the enclosure has a species.
    // A new spot takes its type from the species, which is why this test comes before that pointer
    // is read.
    if (!data && !enclosure_species_) return refuse_feed("TOOLTIP_ENCLOSURE_EMPTY", *cell);
    if (tile_map_ref().is_occupied_tile(*cell)) return refuse_feed("TOOLTIP_OCCUPIED_TILE", *cell);
    auto feed =
        data ? std::make_unique<AnimalFeed>(*cell, saved_feed_type(*data), saved_int(*data, "meal_count", 0))
             : std::make_unique<AnimalFeed>(*cell, enclosure_species_->feed, 0);
    // Marking the tile is what makes a later attempt on the same cell be refused; clear_feed takes
    // the mark away again.
    tile_map_ref().add_occupied_tiles({&*cell, 1}, TileMapRef::TILES::FEED);
    return &keep_feed(std::move(feed));
}

AnimalFeed& Enclosure::keep_feed(std::unique_ptr<AnimalFeed> feed) {
    // The handler captures this enclosure, so a spot that changes owner has to come through here
    // again to queue the right one.
    feed->owner_link = feed->running_out.connect([this] { add_to_work_queue(); });
    return *feed_instances_.emplace_back(std::move(feed));
}

void Enclosure::toggle_feed_at_cell(engine::Cell cell) {
    const auto standing =
        std::ranges::find_if(feed_instances_, [cell](const auto& feed) { return feed->cell() == cell; });
    if (standing != feed_instances_.end()) {
        clear_feed(**standing);
    } else {
        add_new_feed_instance(cell);
    }
}

void Enclosure::add_starting_feed() {
    if (!feed_instances_.empty() || !fence_.entrance_node()) return;
    std::optional<engine::Cell> cell = inside_of(*fence_.entrance_node());
    // Tries the cell inside the gate first, then up to kStartingFeedDraws random cells. When the
    // draws run out the cell becomes empty, which ends the loop and makes the call below do
    // nothing.
    for (int draw = 0; cell && tile_map_ref().is_invalid_enclosure_tile(*cell); ++draw) {
        cell = draw < kStartingFeedDraws ? std::optional(*rng().pick(cells_.ordered())) : std::nullopt;
    }
    add_new_feed_instance(cell);
}

void Enclosure::clear_feed(AnimalFeed& feed) {
    const auto held =
        std::ranges::find_if(feed_instances_, [&feed](const auto& kept) { return kept.get() == &feed; });
    if (held == feed_instances_.end()) return;
    // The tile is released and the signal disconnected before the spot is given up. The clock
    // frees it later, so code further up the call that still refers to the spot can finish; the
    // emptied entry is then erased.
    const engine::Cell cell = feed.cell();
    tile_map_ref().remove_occupied_tiles({&cell, 1});
    feed.owner_link.disconnect();
    game_clock().defer_free(std::move(*held));
    feed_instances_.erase(held);
}

void Enclosure::hand_over_feed_and_droppings(Enclosure& next) {
    // The spots keep their cells, so their tiles stay marked as occupied and only the signal links
    // change. Moving leaves null pointers behind, hence the clear after each loop.
    for (auto& feed : feed_instances_) next.keep_feed(std::move(feed));
    feed_instances_.clear();
    for (auto& dropping : droppings_) next.keep_dropping(std::move(dropping));
    droppings_.clear();
}

// A spot whose cell left the enclosure goes with it.
void Enclosure::clear_feed_off_cells() {
    // Collected first because clear_feed erases from feed_instances_, which would upset a loop
    // still running over it.
    std::vector<AnimalFeed*> off;
    for (const auto& feed : feed_instances_) {
        if (!cells_.contains(feed->cell())) off.push_back(feed.get());
    }
    for (AnimalFeed* feed : off) clear_feed(*feed);
}

// After a split, a spot on a part that left goes with the enclosure made from that part.
void Enclosure::hand_over_split_off_feed() {
    // The tile map must already assign the cells that left to their new enclosures. A spot on a
    // cell that no enclosure holds is kept for the moment, so that clear_feed_off_cells can
    // release its tile and free it properly.
    std::vector<std::unique_ptr<AnimalFeed>> kept;
    for (auto& feed : feed_instances_) {
        if (cells_.contains(feed->cell())) {
            kept.push_back(std::move(feed));
        } else if (Enclosure* holder = tile_map_ref().get_enclosure_by_cell(feed->cell())) {
            holder->keep_feed(std::move(feed));
        } else {
            kept.push_back(std::move(feed));
        }
    }
    feed_instances_ = std::move(kept);
    clear_feed_off_cells();
}

Dropping& Enclosure::add_dropping(engine::Vec2 position, IdRefs::DROPPING_SIZES size) {
    // The offset is added only to a fresh dropping. Saved positions already include it, so
    // restore_dropping takes them unchanged; adding it again would shift the dropping with every
    // load.
    Dropping& dropping = keep_dropping(std::make_unique<Dropping>(position + kDroppingOffset, size));
    update_polution_level();
    return dropping;
}

Dropping& Enclosure::restore_dropping(engine::Vec2 position, IdRefs::DROPPING_SIZES size) {
    Dropping& dropping = keep_dropping(std::make_unique<Dropping>(position, size));
    update_polution_level();
    return dropping;
}

Dropping& Enclosure::keep_dropping(std::unique_ptr<Dropping> dropping) {
    // A signal from one dropping clears the others within range as well, not just the sender.
    dropping->owner_link = dropping->getting_cleared.connect(
        [this](engine::Vec2 at, double efficiency) { clear_droppings_in_range(at, efficiency); });
    return *droppings_.emplace_back(std::move(dropping));
}

void Enclosure::update_polution_level() {
    // Droppings per cell: 3 droppings on 12 cells give 0.25. Without cells the level is 0, which
    // avoids dividing by zero. It has to be worked out again whenever either count changes.
    polution_level_ =
        cells_.empty() ? 0.0 : static_cast<double>(droppings_.size()) / static_cast<double>(cells_.size());
    if (polution_level_ > kPollutedAbove) add_to_work_queue();
}

void Enclosure::clear_droppings_in_range(engine::Vec2 global_pos, double efficiency) {
    // Efficiency scales the reach, so 0.5 halves it. A dropping exactly at the radius stays, and
    // an efficiency of 0 clears none.
    const double radius = kClearingRadius * efficiency;
    for (auto& dropping : droppings_) {
        if (dropping->position().distance_to(global_pos) >= radius) continue;
        dropping->owner_link.disconnect();
        // The dropping whose signal led here may be among those cleared, so freeing is put off
        // until its call has returned. The move leaves a null entry, and these are erased after
        // the loop to keep its iterators valid.
        game_clock().defer_free(std::move(dropping));
    }
    std::erase(droppings_, nullptr);
    update_polution_level();
}

Dropping* Enclosure::get_next_dropping(engine::Vec2 keeper_pos) const {
    Dropping* nearest = nullptr;
    double best = 0.0;
    for (const auto& dropping : droppings_) {
        const double distance = dropping->position().distance_to(keeper_pos);
        // The first dropping is taken at whatever distance; later ones must be strictly nearer, so
        // a tie goes to the older entry. Without droppings the result is null.
        if (nearest && distance >= best) continue;
        nearest = dropping.get();
        best = distance;
    }
    return nearest;
}

void Enclosure::reposition_droppings() {
    for (const auto& dropping : droppings_) {
        if (cells_.contains(TileMapRef::position_to_cell(dropping->position()))) continue;
        // If no cell can be picked, the dropping stays where it is.
        if (const engine::Cell* cell = rng().pick(cells_.ordered()))
            dropping->set_position(TileMapRef::cell_to_position(*cell));
    }
    // Needed even when nothing moved, since the level also depends on the number of cells.
    update_polution_level();
}

engine::Json Enclosure::feed_records() const {
    std::vector<engine::Json> records;
    for (const auto& feed : feed_instances_) records.push_back(feed->to_dict());
    return numbered_object(std::move(records));
}

engine::Json Enclosure::dropping_records() const {
    // A plain array, unlike the numbered feed records, because enclosure_from accepts droppings
    // only in that form.
    engine::Json records = engine::Json::array();
    for (const auto& dropping : droppings_) {
        records.push_back({{"x", dropping->position().x},
                           {"y", dropping->position().y},
                           {"size", static_cast<int>(dropping->size())}});
    }
    return records;
}

}  // namespace zoo
