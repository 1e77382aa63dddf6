/*
 * Hires two zookeepers in a new zoo, saves it, and checks over two load and save rounds that the
 * staff, the zookeeper hire list and the station's own list come back. The expected member states
 * are taken next to each save and compared straight after the next load, before the cover ends and
 * play can change them. The hire list is recorded once, so both rounds must match the first save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/staff_station.h"
#include "core/content_manager.h"
#include "engine/file_io.h"
#include "persistence/save_manager.h"
#include "scene/main.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_manager.h"
#include "staff/staff_saved_state.h"
#include "staff/staff_zookeeper.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "world/tile_map_ref.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using IdRefs::STAFF_TYPES;
using testing::HeadlessRun;
using testing::member_states;
using testing::MemberState;
using testing::zookeeper_candidates;

// A new zoo with a path, a station beside it and two zookeepers hired from the list.
class SaveStaffRoundTrip : public ::testing::Test {
  protected:
    std::string play_new_zoo() {
        HeadlessRun run(user_root.path());
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        Main& main = run.enter_game_scene();
        run.finish_cover();
        main.path_manager.build_path(testing::rect_cells({0, 31}, {10, 31}), 1);
        run.play(2.0);
        // The cast gives null if nothing was built or the building is of another kind, which the
        // check below reports.
        const auto* station = dynamic_cast<StaffStation*>(main.building_manager.build_building(
            &content_manager().administration.at(IdRefs::BUILDINGS::ZOOKEEPER_STATION), {5, 30},
            IdRefs::DIRECTIONS::S));
        EXPECT_NE(station, nullptr);
        run.play(1.0);
        // The front candidate is looked up afresh for each hire, so no reference into the list is
        // kept across a call that may change it.
        for (int i = 0; i < 2; ++i)
            staff_manager().on_hire_staff(&staff_manager().available_to_hire().at(STAFF_TYPES::ZOOKEEPER)[0],
                                          const_cast<StaffStation*>(station));
        run.play(5.0);
        EXPECT_EQ(staff_manager().staff_list().at(STAFF_TYPES::ZOOKEEPER).size(), 2u);
        const std::string file_name = run.save_game();
        // Read while this run still exists and with no play since the save, so they match what the
        // file holds.
        saved = member_states();
        saved_candidates = zookeeper_candidates();
        return file_name;
    }

    TempFolder user_root;
    std::vector<MemberState> saved;
    engine::Json saved_candidates;
};

TEST_F(SaveStaffRoundTrip, MembersAndTheZookeeperHireListComeBackIdleThroughTheFileTwice) {
    std::string file_name = play_new_zoo();
    // The chief is listed under ZOOKEEPER_UNIQUE, which is why the count of ZOOKEEPER members
    // above is 2 and this one is 3.
    ASSERT_EQ(saved.size(), 3u) << "the chief and two keepers";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        HeadlessRun run(user_root.path());
        run.enter_saved_game(file_name);
        EXPECT_EQ(member_states(), saved);
        EXPECT_EQ(zookeeper_candidates(), saved_candidates);
        EXPECT_TRUE(staff_manager().available_to_hire().at(STAFF_TYPES::SOCIAL_MEDIA).empty());
        const StaffStation& station = *zoo_manager().zookeeper_stations().begin()->second.scene;
        // Two entries for three members: the chief is not on the station's list.
        EXPECT_EQ(station.staff(), (std::vector<int>{0, 1})) << "the station's list is rebuilt";
        for (const auto& [type, members] : staff_manager().staff_list())
            for (const auto& [id, member] : members) {
                // Every member is asked for its zookeeper part, which works because this zoo
                // employs no other kind of staff.
                EXPECT_EQ(member->zookeeper()->current_state(), IdRefs::zookeeper_states::IDLE);
                EXPECT_TRUE(member->thoughts().empty()) << "no just-hired thought while loading";
            }
        run.finish_cover();
        EXPECT_EQ(staff_manager().staff_list().at(STAFF_TYPES::ZOOKEEPER_UNIQUE).size(), 1u);
        // The cover has run since the load, so the states are taken again for the next round to
        // compare with.
        saved = member_states();
        file_name = run.save_game();
    }
}

}  // namespace
}  // namespace zoo
