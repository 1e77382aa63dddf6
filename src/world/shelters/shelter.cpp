/*
 * Holds one building's footprint, derives from it what animals and taps need, and links it to an
 * enclosure that may go before it does. The constructor stores its arguments and the start
 * position; enter_game_scene then works out draw order, entrances and rest spots and registers the
 * tap area, which the destructor withdraws. Callers of enclosure() must be ready for null each
 * time.
 */
#include "world/shelters/shelter.h"

#include <algorithm>
#include <utility>

#include "audio/audio_manager.h"
#include "services/effects.h"
#include "services/helpers.h"
#include "world/enclosures/enclosure.h"
#include "world/input_controller.h"
#include "world/tile_map_ref.h"

namespace zoo {

Shelter::Shelter(const shelter_resource& record, engine::Cell start, IdRefs::DIRECTIONS direction,
                 std::vector<engine::Cell> used_coordinates, Enclosure& enclosure,
                 ClickDetectorAreas* click_areas)
    : shelter_res_(&record),
      starting_tile_(start),
      direction_(direction),
      used_coordinates_(std::move(used_coordinates)),
      enclosure_(&enclosure),
      shelter_position_(TileMapRef::cell_to_position(start)),
      shelter_level_(static_cast<int>(record.shelter_level)),
      click_detector_(*this, ClickDetector::ANSWER::OPEN_POPUP),
      click_areas_(click_areas) {}

Shelter::~Shelter() {
    // click_areas_ is a plain pointer, so the areas must outlive a shelter that registered a shape
    // in them.
    if (click_areas_ && tap_area_) click_areas_->remove(*tap_area_);
}

// Animals go in at the start cell and rest on any cell of the footprint.
void Shelter::enter_game_scene() {
    z_index_ = Helpers::get_current_tile_z_index(shelter_position_);
    is_entereable_ = shelter_res_->is_entereable;
    if (is_entereable_) {
        shelter_interior_z_index_ = z_index_ + shelter_res_->interior_z_index_delta;
        shelter_entrances_ = {shelter_position_};
    }
    // Emptied first so that a second entry would not list cells twice. The list must be full
    // before place_tap_area runs, because that averages it.
    rest_spots_.clear();
    for (const engine::Cell cell : used_coordinates_)
        rest_spots_.push_back(TileMapRef::cell_to_position(cell));
    place_tap_area();
    effects().wobble(*this, [this](engine::Vec2 scale) { scale_ = scale; });
    audio_manager().play_fixture_place();
    if (Enclosure* holder = enclosure()) holder->update_navigation_region();
}

bool Shelter::covers_any(std::span<const engine::Cell> cells) const {
    return std::ranges::any_of(cells, [this](engine::Cell cell) {
        return std::ranges::find(used_coordinates_, cell) != used_coordinates_.end();
    });
}

Enclosure* Shelter::enclosure() const {
    Enclosure* holder = enclosure_.get();
    // An enclosure flagged as removed counts as gone even while its object still exists.
    return holder && !holder->is_removed() ? holder : nullptr;
}

void Shelter::set_enclosure(Enclosure* enclosure) { enclosure_ = enclosure; }

// A disc over the middle of the footprint, wide enough for its larger side.
void Shelter::place_tap_area() {
    engine::Vec2 centre;
    for (const engine::Vec2 spot : rest_spots_) centre += spot;
    // The mean of the cell positions: spots at x 8 and x 24 put the detector at x 16. With no
    // spots the start position serves, and the division by zero is avoided.
    click_detector_.position =
        rest_spots_.empty() ? shelter_position_ : centre / static_cast<double>(rest_spots_.size());
    // The detector gets its position even when there are no click areas; the shape itself is added
    // at most once.
    if (!click_areas_ || tap_area_) return;
    tap_area_ = click_areas_->add(click_detector_, footprint_tap_circle(shelter_res_->size),
                                  InputController::kClickDetectorLayers);
    click_areas_->move(*tap_area_, click_detector_.position);
}

}  // namespace zoo
