/*
 * Builds the common ground for marketing tests: a path, social-media buildings beside it and
 * members with known skills, so that expected ratings can be worked out by hand. Lookups by id
 * return the loaded content records themselves, which lets tests compare them by address. A
 * building has to come first, since a member takes its station id and its position from it.
 */
#pragma once

#include <algorithm>

#include "core/content_manager.h"
#include "services/game_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_fixture.h"

namespace zoo::testing {

// Social-media buildings north of a path along y = 0, while the game runs (so that payments are taken).
class MarketingFixture : public StaffFixture {
  protected:
    MarketingFixture() {
        lay(rect_cells({-4, 0}, {16, 0}), 1);
        game_manager().game_running = true;
    }

    static const marketing_campaign_resource& reach(IdRefs::MARKETING_CAMPAIGNS id) {
        // The id has to be in the loaded content, because the search result is dereferenced
        // without a check for the end.
        const auto& reaches = content_manager().marketing_campaigns;
        return *std::ranges::find(reaches, id, &marketing_campaign_resource::id);
    }
    static const marketing_focus_resource& focus(IdRefs::MARKETING_FOCUSES id) {
        const auto& focuses = content_manager().marketing_focuses;
        return *std::ranges::find(focuses, id, &marketing_focus_resource::id);
    }

    StaffStation& studio(engine::Cell start) {
        return station_at(start, IdRefs::DIRECTIONS::E, IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING);
    }

    // A social-media member of the building with these skills (the others 1), on the path before it.
    static Staff& social_member(const StaffStation& station, double efficiency, double decision,
                                double speed = 1.0) {
        StaffData record = staff_manager().generate_random_staff(IdRefs::STAFF_TYPES::SOCIAL_MEDIA);
        record.id = staff_manager().get_new_staff_id(record.type);
        record.station_id = station.id;
        // Flattens the random skills first; the three under test are set afterwards, or this loop
        // would overwrite them.
        for (double* skill : record.skills()) *skill = 1.0;
        record.skill_task_efficiency = efficiency;
        record.skill_decision = decision;
        record.skill_task_speed = speed;
        const engine::Cell front{static_cast<int>(station.start_tile.x), 0};
        return *staff_manager().spawn_staff(record, TileMapRef::cell_to_position(front));
    }

    static MarketingManager& marketing() { return marketing_manager(); }
};

}  // namespace zoo::testing
