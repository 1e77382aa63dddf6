#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "animals/animal_feed.h"
#include "animals/dropping.h"
#include "core/content/records/animal_resource.h"
#include "core/content/records/fence_resource.h"
#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "world/enclosures/enclosure_cells.h"
#include "world/enclosures/enclosure_fence_manager.h"
#include "world/enclosures/enclosure_trees.h"
#include "world/tile_layer.h"

namespace zoo {

class Animal;
class Shelter;

// A fenced enclosure of the zoo, owned by the enclosure manager: its cells, its fence and gate, and where
// visitors stand to watch it. It keeps its entry in the zoo's registry current.
class Enclosure : public engine::Object {
  public:
    static constexpr std::size_t kMostViewPositions = 5;
    // How long the enclosure waits after its cells change before it counts its habitat and rebuilds its
    // navigation areas, and after a count before it says so.
    static constexpr double kSettleSeconds = 0.15;
    static constexpr int kEnclosureTileSource = 1;
    static constexpr int kStartingFeedDraws = 5;
    static constexpr engine::Vec2 kDroppingOffset{0.0, 4.0};
    static constexpr double kPollutedAbove = 0.03;
    static constexpr double kClearingRadius = 30.0;

    // A tap on the gate reaches the enclosure through `click_areas` when given.
    explicit Enclosure(ClickDetectorAreas* click_areas = nullptr);
    Enclosure(const Enclosure&) = delete;
    Enclosure& operator=(const Enclosure&) = delete;

    // Stores the id and registers the enclosure; before any cell is added.
    void set_id(int id);
    int id() const { return id_; }
    const std::string& enclosure_name() const { return enclosure_name_; }

    // A saved enclosure's name; an empty one keeps the name it has.
    void restore_load_data(const std::string& name);

    // The fence type of the next build.
    void set_fence_res(const fence_resource& fence) { fence_res_ = &fence; }
    // The player's confirmed change of fence type: the fence is built again (nothing more to pay) and the
    // gate goes back on its cell at once.
    void update_fence(const fence_resource& fence);
    // Where the gate goes when the cells are first added (a saved enclosure's).
    void set_entrance_door_cell(engine::Cell cell) { entrance_door_cell_ = cell; }
    const fence_resource* fence_res() const { return fence_res_; }
    // The species living here; none while the enclosure holds no animal.
    const animal_resource* enclosure_species() const { return enclosure_species_; }
    // The animals' arrival and leaving set it; a new species brings its feed to every feed spot.
    void set_enclosure_species(const animal_resource* species);

    // Appends the cells not yet held and rebuilds the fence (charging the newly fenced cells); at the end
    // of the step the gate goes back on its cell, or a random one is looked for; then the centre and the
    // view positions follow the new shape.
    void add_cells(std::span<const engine::Cell> cells);
    // Cells whose fence another enclosure paid for: fencing them here charges nothing.
    void count_fence_as_paid(std::span<const engine::Cell> cells) { fence_.count_as_paid(cells); }

    // Drops the cells (all of them with `remove_all`). An enclosure left without cells is removed; one whose
    // cells no longer hang together keeps the part that holds its first cell and asks for a new enclosure
    // (`create_enclosure`) for each other part, in the order found. The fence, gate, centre and view
    // positions follow the new shape.
    void remove_cells(std::span<const engine::Cell> cells, bool remove_all = false);
    // Takes the enclosure out of the zoo: its gate's cell is freed, its registry entry and queue place go,
    // and `enclosure_removed` tells those who point at it. The enclosure manager then lets it go.
    void remove_enclosure();
    bool is_removed() const { return removed_; }

    // A gate on the cell (or the neighbour the fence takes instead): the cell it stands on is marked in the
    // grid and kept, the old gate cell freed. A refusal leaves the enclosure without a gate.
    bool place_entrance(engine::Cell cell);
    // The entrance tool's request: as place_entrance, but a refusal keeps the gate there is.
    bool move_entrance(engine::Cell cell);
    void remove_entrance();
    // Zookeepers going in or out open the gate's door for a while.
    void open_door() { fence_.open_door(); }
    // The first border cell, in order, with a path beside it that takes a gate.
    void generate_random_entrance();
    // Up to kMostViewPositions path cells beside the fence, drawn at random when there are more.
    void generate_sight_cells();

    // The habitat count: the ground's terrain shares and whether a lake covers a cell; then, after
    // kSettleSeconds, `enclosure_stats_updated`.
    void calculate_enclosure_stats();
    // The same count, at the end of the step (of an enclosure still there then).
    void recount_at_end_of_step();
    // While the game runs, both navigation areas are rebuilt at the end of the step: the land one over the
    // cells that neither a lake nor a shelter animals cannot enter covers, the water one over all of them.
    void update_navigation_region();

    // The animals, living and dead, in order of arrival. The first one names the enclosure and brings
    // its species (and, while the game runs, a zookeeper's visit); the species goes with the last one.
    void add_animal(Animal& animal);
    void remove_animal(Animal& animal);
    // The first animal, in order of arrival, of the other gender that looks for a mate and can mate (not
    // dead, not an egg, not an infant); none without one.
    Animal* find_mate_for_animal(const Animal& animal) const;
    // A dead animal waits among the animals for a zookeeper to take it away.
    void add_dead_animal(Animal& animal);
    const std::vector<engine::Handle<Animal>>& enclosure_animals() const { return enclosure_animals_; }
    const std::vector<engine::Handle<Animal>>& dead_animals() const { return dead_animals_; }

    // The shelters built inside: listing one keeps the highest level among them and announces the new
    // statistics at once.
    void add_shelter(Shelter& shelter);
    void remove_shelter(Shelter& shelter);
    // Every shelter moves into `next`, as when a merge absorbs this enclosure.
    void hand_over_shelters(Enclosure& next);
    const std::vector<Shelter*>& available_shelters() const { return available_shelters_; }
    int highest_shelter_level() const { return highest_shelter_level_; }

    // The zookeepers' queue: joining (once) or leaving it forgets the zookeeper on the way.
    void add_to_work_queue();
    void remove_from_work_queue();
    bool is_in_work_queue() const;
    void assign_zookeeper(engine::Handle<engine::Object> zookeeper) { assigned_zookeeper_ = zookeeper; }
    // Forgets the zookeeper only while the enclosure is queued.
    void unassign_zookeeper();
    const engine::Handle<engine::Object>& assigned_zookeeper() const { return assigned_zookeeper_; }

    // Feed spots, in order of placement. Without data, a spot is placed empty with the species' feed, and an
    // enclosure without animals refuses; an occupied cell always refuses. Refusals show a tooltip while the
    // game runs and are logged while it loads.
    AnimalFeed* add_new_feed_instance(std::optional<engine::Cell> cell, const engine::Json* data = nullptr);
    // The feed tool: the spot on the cell goes (nothing refunded), or an empty one is placed there.
    void toggle_feed_at_cell(engine::Cell cell);
    // A zookeeper's first spot in an enclosure without one: just inside the gate, or on up to
    // kStartingFeedDraws random cells when that cell does not take it.
    void add_starting_feed();
    // The spot goes (at the end of the step) and its cell is freed; a spot not held here is left alone.
    void clear_feed(AnimalFeed& feed);
    const std::vector<std::unique_ptr<AnimalFeed>>& feed_instances() const { return feed_instances_; }
    // Every feed spot and heap moves into `next`, as when a merge absorbs this enclosure.
    void hand_over_feed_and_droppings(Enclosure& next);

    // A new heap kDroppingOffset below the animal, and the pollution counted again.
    Dropping& add_dropping(engine::Vec2 position, IdRefs::DROPPING_SIZES size);
    // A saved heap, exactly where it lay.
    Dropping& restore_dropping(engine::Vec2 position, IdRefs::DROPPING_SIZES size);
    // Droppings per cell, counted again whenever heaps or cells change; above kPollutedAbove the enclosure
    // asks for a zookeeper.
    void update_polution_level();
    double polution_level() const { return polution_level_; }
    // Every heap closer than kClearingRadius x efficiency goes, then the pollution is counted again.
    void clear_droppings_in_range(engine::Vec2 global_pos, double efficiency);
    // The heap nearest the keeper (the earlier on a tie); none without droppings.
    Dropping* get_next_dropping(engine::Vec2 keeper_pos) const;
    // Heaps whose cell left the enclosure move to the centre of a random enclosure cell.
    void reposition_droppings();
    const std::vector<std::unique_ptr<Dropping>>& droppings() const { return droppings_; }
    // The save's records: feed spots numbered from 1, droppings {"x", "y", "size"} in order of creation.
    engine::Json feed_records() const;
    engine::Json dropping_records() const;

    const EnclosureTrees& enclosure_trees() const { return enclosure_trees_; }
    // The trees' summed vegetation weight per cell.
    double vegetation_coverage() const { return vegetation_coverage_; }
    const std::map<int, double>& terrain_coverage() const { return terrain_coverage_; }
    bool water_availability() const { return water_availability_; }
    const engine::NavGrid& land_region() const { return land_region_; }
    const engine::NavGrid& water_region() const { return water_region_; }
    engine::NavGrid& land_region() { return land_region_; }
    engine::NavGrid& water_region() { return water_region_; }

    const EnclosureCells& cells() const { return cells_; }
    // The enclosure's ground: every cell, its border in the fence's three-by-three frame (source 1).
    const TileLayer& enclosure_tiles() const { return enclosure_tiles_; }
    const EnclosureFenceManager& fence() const { return fence_; }
    const std::optional<engine::Cell>& entrance_cell() const { return entrance_cell_; }  // outside the door
    const std::optional<engine::Cell>& entrance_door_cell() const { return entrance_door_cell_; }
    engine::Vec2 enclosure_central_point() const { return central_point_; }
    const std::vector<engine::Cell>& enclosure_adjacent_path_cells() const { return adjacent_path_cells_; }
    const std::vector<engine::Vec2>& enclosure_view_positions() const { return view_positions_; }

    engine::Signal<> entrance_changed;
    engine::Signal<> enclosure_area_changed;
    engine::Signal<> enclosure_removed;
    engine::Signal<> enclosure_stats_updated;

  private:
    void store_every_animal();
    void move_animals_onto_cells();
    void count_trees();
    void update_zoo_enclosure() const;
    void update_central_point();
    void place_entrance_at_end_of_step();
    void follow_new_shape();
    void paint_enclosure_tiles();
    void split_if_apart();
    void remove_shelters_on(std::span<const engine::Cell> cells);
    void hand_over_split_off_shelters();
    void move_shelter(Shelter& shelter, Enclosure& next);
    AnimalFeed* refuse_feed(const char* key, engine::Cell cell) const;
    AnimalFeed& keep_feed(std::unique_ptr<AnimalFeed> feed);
    void clear_feed_off_cells();
    void hand_over_split_off_feed();
    Dropping& keep_dropping(std::unique_ptr<Dropping> dropping);

    int id_ = 0;
    bool removed_ = false;
    std::string enclosure_name_;
    EnclosureCells cells_;
    EnclosureFenceManager fence_;
    TileLayer enclosure_tiles_;
    const fence_resource* fence_res_ = nullptr;
    const animal_resource* enclosure_species_ = nullptr;
    std::optional<engine::Cell> entrance_cell_;
    std::optional<engine::Cell> entrance_door_cell_;
    engine::Vec2 central_point_;
    std::vector<engine::Cell> adjacent_path_cells_;
    std::vector<engine::Vec2> view_positions_;
    engine::Handle<engine::Object> assigned_zookeeper_;
    std::map<int, double> terrain_coverage_;
    EnclosureTrees enclosure_trees_;
    double vegetation_coverage_ = 0.0;
    bool water_availability_ = false;
    std::vector<engine::Handle<Animal>> enclosure_animals_;
    std::vector<engine::Handle<Animal>> dead_animals_;
    std::vector<Shelter*> available_shelters_;
    int highest_shelter_level_ = 0;
    std::vector<std::unique_ptr<AnimalFeed>> feed_instances_;
    std::vector<std::unique_ptr<Dropping>> droppings_;
    double polution_level_ = 0.0;
    engine::NavGrid land_region_;
    engine::NavGrid water_region_;
    engine::Timer settle_timer_;    // after a change of cells: the count and the navigation areas
    engine::Timer announce_timer_;  // after a count: enclosure_stats_updated
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
