#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/content/records/shelter_resource.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/overlap_world.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "ui/click_detector.h"

namespace zoo {

class Enclosure;

// A small building inside one enclosure that gives its animals cover; owned by the shelter manager.
class Shelter : public engine::Object {
  public:
    // Its tap area goes into `click_areas` when given.
    Shelter(const shelter_resource& record, engine::Cell start, IdRefs::DIRECTIONS direction,
            std::vector<engine::Cell> used_coordinates, Enclosure& enclosure,
            ClickDetectorAreas* click_areas = nullptr);
    ~Shelter() override;

    // Takes its place in the world: its draw order, what animals may use (entrances of an enterable one,
    // rest spots), its tap area over the footprint, the pop-in and the sound; its enclosure rebuilds the
    // animals' areas.
    void enter_game_scene();
    // Asks the manager (through `shelter_removed`) to take it away.
    void remove_building() { shelter_removed.emit(*this); }

    const shelter_resource& shelter_res() const { return *shelter_res_; }
    engine::Cell starting_tile() const { return starting_tile_; }
    IdRefs::DIRECTIONS direction() const { return direction_; }
    const std::vector<engine::Cell>& used_coordinates() const { return used_coordinates_; }
    bool covers_any(std::span<const engine::Cell> cells) const;
    // The enclosure that holds it; none once that enclosure is gone.
    Enclosure* enclosure() const;
    // A merge or a split moves it into the enclosure that now holds its cells.
    void set_enclosure(Enclosure* enclosure);

    engine::Vec2 shelter_position() const { return shelter_position_; }
    int shelter_level() const { return shelter_level_; }
    bool is_entereable() const { return is_entereable_; }
    int z_index() const { return z_index_; }
    int shelter_interior_z_index() const { return shelter_interior_z_index_; }
    const std::vector<engine::Vec2>& shelter_entrances() const { return shelter_entrances_; }
    const std::vector<engine::Vec2>& rest_spots() const { return rest_spots_; }
    engine::Vec2 scale() const { return scale_; }
    // A tap opens its screen.
    ClickDetector& click_detector() { return click_detector_; }

    engine::Signal<Shelter&> shelter_removed;

  private:
    void place_tap_area();

    const shelter_resource* shelter_res_;
    engine::Cell starting_tile_;
    IdRefs::DIRECTIONS direction_;
    std::vector<engine::Cell> used_coordinates_;
    engine::Handle<Enclosure> enclosure_;
    engine::Vec2 shelter_position_;
    int shelter_level_;
    bool is_entereable_ = false;
    int z_index_ = 0;
    int shelter_interior_z_index_ = 0;
    std::vector<engine::Vec2> shelter_entrances_;
    std::vector<engine::Vec2> rest_spots_;
    engine::Vec2 scale_{1.0, 1.0};
    ClickDetector click_detector_;
    ClickDetectorAreas* click_areas_;
    std::optional<engine::ShapeId> tap_area_;
};

}  // namespace zoo
