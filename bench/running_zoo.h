#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "buildings/staff_station.h"
#include "core/content_manager.h"
#include "herds.h"
#include "new_zoo.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_manager.h"
#include "stocked_shop.h"
#include "world/tile_map_ref.h"

namespace bench {

// A new savanna zoo in the game scene, running: its scattered trees and plants, the whole square
// criss-crossed by paths every sixth row and column, and the ground between painted in blocks of gravel,
// laid while the cover still shows (at once and free, as a loaded zoo's); every third block fenced as an
// enclosure with a lake and a shelter, every third a building's block (each shop stocked with its first
// products), the first empty blocks a studio's while there are fewer than kCampaignStudios, benches and
// lamps along the paths;
// then the cover's two seconds played, and herds placed once the gates stand: capybaras in the first
// enclosure, zebras in the next ones whose fences hold them, each herd with a feed spot kept full; and
// kHiredKeepers zookeepers at its stations beside the chief, unless asked for without staff. The one
// place that builds the large zoo of the whole-game benchmarks: what the game gains (visitors, animals,
// staff) is added here.
class RunningZoo : public NewZoo {
  public:
    static constexpr int kPathSpacing = 6;
    static constexpr int kEnclosureSpacing = 3;
    static constexpr int kCapybaras = 4;
    static constexpr int kZebraHerds = 4;
    static constexpr int kZebrasEach = 3;
    static constexpr int kHiredKeepers = 29;
    static constexpr int kVisitorGroups = 100;
    // The mixed staff: with the chief 20 keepers, and two social-media members in each of 5 studios,
    // each studio running a campaign.
    static constexpr int kMixedKeepers = 19;
    static constexpr int kCampaignStudios = 5;
    static constexpr int kSocialMediaMembers = 2 * kCampaignStudios;

    enum class STAFF { HIRED, CHIEF_ONLY, MIXED };

    explicit RunningZoo(STAFF staff = STAFF::HIRED) : NewZoo("zoo-bench-running") {
        lay_paths_and_paint();
        fill_blocks();
        line_paths_with_fixtures();
        finish_cover();
        place_herds();
        admit_visitors();
        if (staff == STAFF::HIRED) hire(zoo::IdRefs::STAFF_TYPES::ZOOKEEPER, kHiredKeepers);
        if (staff == STAFF::MIXED) {
            hire(zoo::IdRefs::STAFF_TYPES::ZOOKEEPER, kMixedKeepers);
            hire(zoo::IdRefs::STAFF_TYPES::SOCIAL_MEDIA, kSocialMediaMembers, kCampaignStudios);
            start_campaigns();
        }
    }

  private:
    void lay_paths_and_paint() {
        std::vector<engine::Cell> paths;
        std::vector<engine::Cell> ground;
        for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index) {
            const engine::Cell cell = zoo::TileMapRef::kSquare.cell_at(index);
            const bool on_path = cell.x % kPathSpacing == 0 || cell.y % kPathSpacing == 0;
            (on_path ? paths : ground).push_back(cell);
        }
        main_.path_manager.build_path(paths, 1);
        std::vector<engine::Cell> painted;
        for (const engine::Cell cell : ground) {
            if (((cell.x + 45) / kPathSpacing + (cell.y + 45) / kPathSpacing) % 2 == 0)
                painted.push_back(cell);
        }
        main_.terrain_manager.build_terrain(
            painted, zoo::content_manager().terrains.at(zoo::IdRefs::TERRAIN_TYPES::GRAVEL));
    }

    // Blocks between the paths by their top-left cell, the kEnclosureSpacing-th ones fenced as enclosures
    // of each type in turn with a lake and a shelter, the next ones each given a building.
    // The blocks left empty take studios until there are kCampaignStudios.
    void fill_blocks() {
        const auto& fences = zoo::content_manager().fences;
        int fenced = 0;
        std::vector<engine::Cell> empty;
        for (int x = -42; x + kPathSpacing - 1 <= 45; x += kPathSpacing) {
            for (int y = -42; y + kPathSpacing - 1 <= 45; y += kPathSpacing) {
                const int kind = (x + y) / kPathSpacing % kEnclosureSpacing;
                if (kind == 0) {
                    const auto fence = std::next(fences.begin(), fenced++ % static_cast<int>(fences.size()));
                    fence_block({x, y}, *fence);
                } else if (kind == 1) {
                    build_in_block({x, y}, *buildings_[built_++ % buildings_.size()]);
                } else {
                    empty.push_back({x, y});
                }
            }
        }
        const zoo::building_resource& studio =
            zoo::content_manager().administration.at(zoo::IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING);
        for (auto block = empty.begin();
             block != empty.end() && zoo::zoo_manager().social_media_stations().size() < kCampaignStudios;
             ++block)
            build_in_block(*block, studio);
    }

    void fence_block(engine::Cell corner, const zoo::fence_resource& fence) {
        std::vector<engine::Cell> block;
        for (int bx = corner.x + 1; bx < corner.x + kPathSpacing; ++bx) {
            for (int by = corner.y + 1; by < corner.y + kPathSpacing; ++by) block.push_back({bx, by});
        }
        main_.enclosure_manager.build_enclosure({.cells = block, .fence = &fence});
        // A lake through the edge cells' centres of the block's first 3 x 3 cells, a shelter in its far
        // corner.
        std::vector<engine::Vec2> outline;
        for (const engine::Cell cell : {engine::Cell{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}})
            outline.push_back(zoo::TileMapRef::cell_to_position({corner.x + cell.x, corner.y + cell.y}));
        main_.water_manager.restore_water_body(outline);
        main_.shelter_manager.build_shelter(
            &zoo::content_manager().shelters.at(zoo::IdRefs::SHELTERS::WOODEN_SMALL),
            {corner.x + 5, corner.y + 5}, zoo::IdRefs::DIRECTIONS::E);
    }

    // The block's buildings in turn, standing in its corner by the paths, as a saved zoo's; each shop
    // offers the first products its slots take.
    void build_in_block(engine::Cell corner, const zoo::building_resource& record) {
        zoo::Building* building = main_.building_manager.build_building(
            &record, {corner.x + record.size.x, corner.y + record.size.y}, zoo::IdRefs::DIRECTIONS::E,
            zoo::BuildingLoadData{zoo::zoo_manager().generate_building_id()});
        if (building && record.is_shop) stock_first_products(*building);
    }

    // The first `station_count` stations of the member's kind take members in turn, each paid as a hire
    // is.
    static void hire(zoo::IdRefs::STAFF_TYPES type, int count, std::size_t station_count = SIZE_MAX) {
        zoo::StaffManager& roster = zoo::staff_manager();
        const auto kind = type == zoo::IdRefs::STAFF_TYPES::SOCIAL_MEDIA
                              ? zoo::IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING
                              : zoo::IdRefs::STATION_TYPES::ZOOKEEPER_STATION;
        const auto& stations = roster.station_list().at(kind);
        const auto last = std::next(stations.begin(),
                                    static_cast<std::ptrdiff_t>(std::min(station_count, stations.size())));
        auto station = stations.begin();
        for (int i = 0; i < count && !stations.empty(); ++i) {
            if (station == last) station = stations.begin();
            zoo::StaffData candidate = roster.generate_random_staff(type);
            candidate.id = roster.get_new_staff_id(type);
            candidate.station_id = station->first;
            candidate.set_current_salary(candidate.expected_salary + zoo::StaffManager::kHiringRaise);
            roster.spawn_staff(candidate, station->second->position);
            ++station;
        }
    }

    // The campaign studios each run a campaign of the reaches in turn and a focus of its own.
    static void start_campaigns() {
        const auto& reaches = zoo::content_manager().marketing_campaigns;
        const auto& focuses = zoo::content_manager().marketing_focuses;
        auto reach = reaches.begin();
        auto focus = focuses.begin();
        const auto& studios =
            zoo::staff_manager().station_list().at(zoo::IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING);
        for (auto studio = studios.begin(); studio != studios.end() && focus != focuses.end(); ++studio) {
            if (std::distance(studios.begin(), studio) >= kCampaignStudios) break;
            zoo::marketing_manager().create_campaign(*reach, *focus++, studio->first);
            if (++reach == reaches.end()) reach = reaches.begin();
        }
    }

    // Visitor groups on their way up the road from the spawn point.
    void admit_visitors() {
        for (int group = 0; group < kVisitorGroups; ++group) main_.peep_manager.instantiate_peep_group();
    }
    void place_herds() {
        using SPECIES = zoo::IdRefs::ANIMAL_SPECIES;
        const auto& enclosures = main_.enclosure_manager.enclosures();
        auto next = enclosures.begin();
        if (next != enclosures.end()) stock(**next++, SPECIES::CAPYBARA, kCapybaras);
        const int zebra_fence = zoo::content_manager().animals.at(SPECIES::ZEBRA).minimum_fence_level;
        for (int herds = 0; herds < kZebraHerds && next != enclosures.end(); ++next) {
            if (static_cast<int>((*next)->fence_res()->fence_level) < zebra_fence) continue;
            stock(**next, SPECIES::ZEBRA, kZebrasEach);
            ++herds;
        }
    }

    void stock(zoo::Enclosure& enclosure, zoo::IdRefs::ANIMAL_SPECIES species, int count) {
        place_herd(main_, enclosure, species, count);
        refills_.push_back(keep_fed(enclosure));
    }

    // Every building record, the kinds in turn.
    static std::vector<const zoo::building_resource*> building_records() {
        const zoo::ContentManager& content = zoo::content_manager();
        std::vector<const zoo::building_resource*> all;
        for (const auto* list : {&content.eateries, &content.restaurants, &content.services, &content.shops,
                                 &content.administration}) {
            for (const auto& record : *list) all.push_back(&record);
        }
        return all;
    }

    // A bench on every fourth cell of the east-west paths and a lamp on every eighth of the north-south ones.
    void line_paths_with_fixtures() {
        const auto& fixtures = zoo::content_manager().fixtures;
        for (int a = -45; a <= 44; ++a) {
            for (int b = -42; b <= 44; b += kPathSpacing) {
                if ((a + 45) % 4 == 0)
                    main_.fixture_manager.place_fixture(zoo::TileMapRef::cell_to_position({a, b}),
                                                        fixtures.at(zoo::IdRefs::FIXTURES::WOODEN_BENCH),
                                                        true, std::nullopt);
                if ((a + 45) % 8 == 4)
                    main_.fixture_manager.place_fixture(zoo::TileMapRef::cell_to_position({b, a}),
                                                        fixtures.at(zoo::IdRefs::FIXTURES::STEEL_LAMP), true,
                                                        std::nullopt);
            }
        }
    }

    std::vector<const zoo::building_resource*> buildings_ = building_records();
    std::size_t built_ = 0;
    std::vector<engine::Connection> refills_;
};

}  // namespace bench
