#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/content/records/fence_resource.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "world/enclosures/enclosure.h"
#include "world/enclosures/enclosure_data.h"

namespace zoo {

// What a new or rebuilt enclosure is made from: a dragged rectangle's cells, a split-off part, or a saved
// enclosure.
struct EnclosureRequest {
    std::optional<int> id;  // none: a new id from the zoo registry
    std::vector<engine::Cell> cells;
    std::optional<engine::Cell> door;
    const fence_resource* fence = nullptr;  // none: the last fence chosen
    bool in_work_queue = false;
    std::vector<engine::Cell> paid_fence_cells;  // already paid where they come from: not charged again
    std::optional<std::string> name;             // a saved enclosure's; none or empty keeps the new name
};

// Makes, extends, merges and shrinks the zoo's enclosures, which it owns, in the order they were made; it
// places their gates for the entrance tool and answers which enclosure holds a cell.
class EnclosureManager {
  public:
    // The grid answers for the enclosures of the manager made last.
    EnclosureManager();
    ~EnclosureManager();
    EnclosureManager(const EnclosureManager&) = delete;
    EnclosureManager& operator=(const EnclosureManager&) = delete;

    // A new enclosure over the cells, or, when they touch enclosures, those merged into one with the cells:
    // the one with a species (or the first) takes everything. A change of fence is asked of the player.
    void build_enclosure(const EnclosureRequest& request);
    // The saved enclosures again, in the save's order, each with its id, cells, gate, fence, name and queue
    // place. Built before the game runs, their fences cost nothing.
    void restore_enclosures(std::span<const SavedEnclosure> saved);
    // A saved feed spot goes to its enclosure (by id); a record without a whole cell is skipped, logged.
    void restore_enclosure_feed(int enclosure_id, const engine::Json& record);
    // Saved heaps go back exactly where they lay; a record without a position is skipped, logged.
    void restore_droppings(int enclosure_id, const engine::Json& records);
    Enclosure* get_enclosure_by_id(int id) const;
    // Every enclosure copied into plain values for a save, in the order they were made.
    std::vector<SavedEnclosure> saved_enclosures() const;
    // The cells leave every enclosure that holds them.
    void remove_enclosure_cells(std::span<const engine::Cell> cells);
    // The gate of the enclosure at the position's cell or, failing that, at a neighbour's (east, south,
    // west, north). A refused request keeps the gate there is.
    void place_entrance(engine::Vec2 position);

    Enclosure* get_enclosure_by_cell(engine::Cell cell) const;
    // Each enclosure holding any of the cells once, in the order they were made.
    std::vector<Enclosure*> get_existing_enclosures(std::span<const engine::Cell> cells) const;
    // Each enclosure met by the cells that the grid flags as enclosure cells, in the order first met.
    std::vector<Enclosure*> get_existing_enclosures_in_area(std::span<const engine::Cell> cells) const;
    // Whether the grid flags any of the cells as an enclosure cell.
    bool get_enclosure_overlap(std::span<const engine::Cell> cells) const;
    // The cells of the enclosures met in the area, enclosure after enclosure, each cell once.
    std::vector<engine::Cell> get_all_cells_for_enclosures_in_area(std::span<const engine::Cell> cells) const;
    // Every enclosure, in the order they were made.
    const std::vector<std::unique_ptr<Enclosure>>& enclosures() const { return enclosures_; }

    // Where the gates of enclosures made from now on answer taps.
    void set_click_detector_areas(ClickDetectorAreas* areas) { click_areas_ = areas; }

    const fence_resource* selected_fence() const { return selected_fence_; }
    std::size_t enclosure_count() const { return enclosures_.size(); }

  private:
    Enclosure& make_enclosure(const EnclosureRequest& request);
    void merge(const std::vector<Enclosure*>& touched, std::span<const engine::Cell> cells);
    void ask_for_fence_change(Enclosure& enclosure);
    void forget_removed();
    void renew_sight_cells_beside(std::span<const engine::Cell> changed);

    std::vector<std::unique_ptr<Enclosure>> enclosures_;
    const fence_resource* selected_fence_ = nullptr;
    ClickDetectorAreas* click_areas_ = nullptr;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
