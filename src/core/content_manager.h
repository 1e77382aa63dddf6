#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/content/load_context.h"
#include "core/content/ordered_record_map.h"
#include "core/content/record_list.h"
#include "core/content/records/animal_resource.h"
#include "core/content/records/building_resource.h"
#include "core/content/records/decoration_resource.h"
#include "core/content/records/expedition_resource.h"
#include "core/content/records/fence_resource.h"
#include "core/content/records/fixture_resource.h"
#include "core/content/records/lake_resource.h"
#include "core/content/records/marketing_campaign_resource.h"
#include "core/content/records/marketing_focus_resource.h"
#include "core/content/records/milestone_resource.h"
#include "core/content/records/path_resource.h"
#include "core/content/records/product_resource.h"
#include "core/content/records/quest_res.h"
#include "core/content/records/rock_resource.h"
#include "core/content/records/shelter_resource.h"
#include "core/content/records/terrain_resource.h"
#include "core/content/records/tree_resource.h"
#include "core/content/records/vegetation_resource.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// The content catalogue: every record of the game, loaded once from data/content/*.json and read-only
// afterwards. Each map finds a record by its id and iterates in the order of its data file; the
// marketing records and the quests are plain lists. Saves name records by path, which resolves only
// through the catalogue's own index.
class ContentManager {
  public:
    ContentManager() = default;
    ContentManager(const ContentManager&) = delete;
    ContentManager& operator=(const ContentManager&) = delete;

    // Builds every map and list from the files in `content_folder`, replacing what was loaded before.
    // A record whose id is already in its map replaces the earlier one and takes over its place.
    // Every problem found is reported; the game does not start with any.
    ContentLoadReport load_all_resources(const std::filesystem::path& content_folder);

    // The record at a data-file path ("animals/african_lion"), or null with a log line.
    const ContentRecord* find_by_path(std::string_view path) const;
    // The same, of record class T; a record of another class is null with a log line too.
    template <typename T>
    const T* find_by_path(std::string_view path) const {
        const ContentRecord* record = find_by_path(path);
        const T* typed = dynamic_cast<const T*>(record);
        if (record && !typed) log_wrong_kind(path);
        return typed;
    }
    // The record at a path, or null; says nothing. For checks that report in their own words.
    const ContentRecord* record_at(std::string_view path) const;

    OrderedRecordMap<IdRefs::ANIMAL_SPECIES, animal_resource> animals{"animals"};
    OrderedRecordMap<IdRefs::BUILDINGS, building_resource> restaurants{"restaurants"};
    OrderedRecordMap<IdRefs::BUILDINGS, building_resource> eateries{"eateries"};
    OrderedRecordMap<IdRefs::BUILDINGS, building_resource> services{"services"};
    OrderedRecordMap<IdRefs::BUILDINGS, building_resource> administration{"administration"};
    OrderedRecordMap<IdRefs::BUILDINGS, building_resource> shops{"shops"};
    OrderedRecordMap<IdRefs::PRODUCTS, product_resource> products{"products"};
    OrderedRecordMap<IdRefs::VEGETATION_SPECIES, vegetation_resource> vegetation{"vegetation"};
    OrderedRecordMap<IdRefs::TREE_SPECIES, tree_resource> trees{"trees"};
    OrderedRecordMap<IdRefs::DECORATIONS, decoration_resource> decoration{"decorations"};
    OrderedRecordMap<IdRefs::FIXTURES, fixture_resource> fixtures{"fixtures"};
    OrderedRecordMap<IdRefs::TERRAIN_TYPES, terrain_resource> terrains{"terrains"};
    OrderedRecordMap<int, path_resource> paths{"paths"};
    OrderedRecordMap<IdRefs::FENCE_TYPES, fence_resource> fences{"fences"};
    OrderedRecordMap<IdRefs::SHELTERS, shelter_resource> shelters{"shelters"};
    OrderedRecordMap<IdRefs::LAKES, lake_resource> lakes{"lakes"};
    // In data order this is also the list of regions that the conservation records walk.
    OrderedRecordMap<IdRefs::EXPEDITIONS, expedition_resource> expeditions{"expeditions"};
    OrderedRecordMap<IdRefs::ZOO_LEVELS, milestone_resource> milestones{"milestones"};
    OrderedRecordMap<int, rock_resource> rocks{"rocks"};

    RecordList<marketing_campaign_resource> marketing_campaigns;
    RecordList<marketing_focus_resource> marketing_focuses;
    // The quests in data order: the order in which the tutorial chain offers them.
    RecordList<quest_res> quests;

  private:
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const noexcept {
            return std::hash<std::string_view>{}(path);
        }
    };

    void clear();
    // Call `visit` with each of the 19 maps, or with each of the three lists.
    template <typename Visit>
    void for_each_map(Visit visit) {
        visit(animals);
        visit(restaurants);
        visit(eateries);
        visit(services);
        visit(administration);
        visit(shops);
        visit(products);
        visit(vegetation);
        visit(trees);
        visit(decoration);
        visit(fixtures);
        visit(terrains);
        visit(paths);
        visit(fences);
        visit(shelters);
        visit(lakes);
        visit(expeditions);
        visit(milestones);
        visit(rocks);
    }
    template <typename Visit>
    void for_each_list(Visit visit) {
        visit(marketing_campaigns);
        visit(marketing_focuses);
        visit(quests);
    }
    template <typename Key, typename T, typename Read>
    void load_map(OrderedRecordMap<Key, T>& map, const std::filesystem::path& folder, LoadContext& context,
                  Read read);
    template <typename T>
    void load_list(RecordList<T>& list, std::string_view kind, const std::filesystem::path& folder,
                   LoadContext& context);
    void load_buildings(OrderedRecordMap<IdRefs::BUILDINGS, building_resource>& map,
                        IdRefs::BUILDING_MENU menu, const std::filesystem::path& folder,
                        LoadContext& context);
    template <typename T>
    void index_paths(const T& records);
    static void log_wrong_kind(std::string_view path);

    std::vector<std::unique_ptr<ContentRecord>> records_;  // every record loaded, replaced ones included
    std::unordered_map<std::string, const ContentRecord*, PathHash, std::equal_to<>> by_path_;
};

// The program's one ContentManager, owned by the services owner.
const ContentManager& content_manager();

}  // namespace zoo
