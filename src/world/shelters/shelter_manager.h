#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/content/records/shelter_resource.h"
#include "core/id_refs.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "world/shelters/shelter.h"
#include "world/shelters/shelter_data.h"

namespace zoo {

// Places the zoo's shelters inside enclosures, which it owns in the order they were built, and takes them
// away again.
class ShelterManager {
  public:
    ShelterManager() = default;
    ShelterManager(const ShelterManager&) = delete;
    ShelterManager& operator=(const ShelterManager&) = delete;

    // Where the shelters built from now on put their tap areas.
    void set_click_detector_areas(ClickDetectorAreas* areas) { click_areas_ = areas; }

    // One shelter whose footprint reaches from `start` (get_building_cells), all of it inside the
    // enclosure that holds `start` and on free cells; while the game runs it is paid first. A refusal says
    // why at the cell concerned and charges nothing; a start outside every enclosure ends quietly. The
    // shelter built, or null.
    Shelter* build_shelter(const shelter_resource* record, engine::Cell start, IdRefs::DIRECTIONS direction);
    // Frees the shelter's cells, takes it out of its enclosure (if that still exists) and destroys it at
    // the end of the step. Nothing is refunded.
    void on_shelter_removed(Shelter& shelter);

    // The saved shelters again, in the save's order; one outside every enclosure is skipped with a log
    // line.
    void restore_shelters(std::span<const SavedShelter> saved);
    // Every shelter copied into plain values for a save, in the order they were built.
    std::vector<SavedShelter> saved_shelters() const;

    // Every shelter, in the order they were built.
    std::vector<Shelter*> shelters() const;

  private:
    bool refuses_footprint(const Enclosure& enclosure, std::span<const engine::Cell> footprint) const;

    struct Placed {
        std::unique_ptr<Shelter> shelter;
        engine::Connection removed;
    };
    std::vector<Placed> shelters_;
    ClickDetectorAreas* click_areas_ = nullptr;
};

}  // namespace zoo
