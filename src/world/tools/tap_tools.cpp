/*
 * Sends a finished tap to the manager that carries out the tool's action, after taking what the
 * action needs from the payload. Nothing is reported back: a missing optional manager, id or
 * fixture record simply ends the call. Most work uses the point where the touch began.
 */
#include "world/tools/tap_tools.h"

#include "animals/animal_manager.h"
#include "core/signal_bus.h"
#include "staff/staff_manager.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/scenery/scenery_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

using IdRefs::TOOLS;

void act_on_tap(TOOLS tool, const ToolData& data, engine::Vec2 start, engine::Vec2 current,
                const ToolTargets& targets) {
    SceneryManager* scenery = targets.scenery_manager;
    switch (tool) {
        case TOOLS::TREE:
            // A payload of another type casts to null, and that null is passed on to the scenery
            // manager, as it is for vegetation and rocks.
            if (scenery) scenery->place_tree(start, dynamic_cast<const tree_resource*>(data.selected_res));
            return;
        case TOOLS::VEGETATION:
            if (scenery)
                scenery->place_vegetation(start, dynamic_cast<const vegetation_resource*>(data.selected_res));
            return;
        case TOOLS::ROCK:
            if (scenery) scenery->place_rock(start, dynamic_cast<const rock_resource*>(data.selected_res));
            return;
        case TOOLS::FIXTURE:
            // The fixture is passed by reference, so the cast has to be checked here first.
            if (const auto* fixture = dynamic_cast<const fixture_resource*>(data.selected_res))
                targets.fixture_manager.place_fixture(start, *fixture, false, std::nullopt);
            return;
        case TOOLS::ANIMAL:
            if (targets.animal_manager && data.stored_animal_id)
                targets.animal_manager->spawn_stored_animal(start, *data.stored_animal_id);
            return;
        case TOOLS::SELECT_STATION:
            if (data.staff_id && data.staff_type)
                staff_manager().set_to_station_at_position(start, *data.staff_id, *data.staff_type);
            return;
        case TOOLS::ENTRANCE:
            targets.enclosure_manager.place_entrance(start);
            return;
        case TOOLS::TOGGLE_FEED: {
            // Feed spots follow the touch's present position, not its start, so sliding before
            // release changes the cell.
            const engine::Cell cell = TileMapRef::position_to_cell(current);
            Enclosure* enclosure = targets.enclosure_manager.get_enclosure_by_cell(cell);
            // Outside an enclosure nothing is toggled and the feed highlight is not raised.
            if (!enclosure) return;
            enclosure->toggle_feed_at_cell(cell);
            signal_bus().highlight_feed_tyles.emit();
            return;
        }
        default:
            return;
    }
}

}  // namespace zoo
