/*
 * Fills the content catalogue from the record files of one folder and answers lookups by path.
 * Loading goes through fixed stages: empty everything, read each file into its map or list, index
 * the paths, then resolve links between records. The records themselves are owned by `records_`,
 * while the maps, the lists and `by_path_` are given plain pointers to them, so the owner has to
 * be filled and emptied in step with the others.
 */
#include "core/content_manager.h"

#include "core/content/record_file.h"
#include "core/content/record_readers.h"
#include "engine/log.h"

namespace zoo {

namespace {

// A generic lambda, so the `read_record` overload is chosen for each record class when the loader
// is instantiated; an overloaded function name could not be passed as a template argument.
const auto read_fields = [](content::RecordReader& reader, auto& record) {
    content::read_record(reader, record);
};

}  // namespace

ContentLoadReport ContentManager::load_all_resources(const std::filesystem::path& content_folder) {
    clear();
    LoadContext context;
    load_map(animals, content_folder, context, read_fields);
    load_buildings(restaurants, IdRefs::BUILDING_MENU::RESTAURANT, content_folder, context);
    load_buildings(eateries, IdRefs::BUILDING_MENU::EATERY, content_folder, context);
    load_buildings(services, IdRefs::BUILDING_MENU::SERVICE, content_folder, context);
    load_buildings(administration, IdRefs::BUILDING_MENU::ADMINISTRATION, content_folder, context);
    load_buildings(shops, IdRefs::BUILDING_MENU::SHOPS, content_folder, context);
    load_map(products, content_folder, context, read_fields);
    load_map(vegetation, content_folder, context, read_fields);
    load_map(trees, content_folder, context, read_fields);
    load_map(decoration, content_folder, context, read_fields);
    load_map(fixtures, content_folder, context, read_fields);
    load_map(terrains, content_folder, context, read_fields);
    load_map(paths, content_folder, context, read_fields);
    load_map(fences, content_folder, context, read_fields);
    load_map(shelters, content_folder, context, read_fields);
    load_map(lakes, content_folder, context, read_fields);
    load_map(expeditions, content_folder, context, read_fields);
    load_map(milestones, content_folder, context, read_fields);
    load_map(rocks, content_folder, context, read_fields);
    load_list(marketing_campaigns, "marketing_campaigns", content_folder, context);
    load_list(marketing_focuses, "marketing_focuses", content_folder, context);
    load_list(quests, "quests", content_folder, context);

    // Indexed only after all files are read, from the finished maps: a record that lost its id to
    // a later one stays in `records_` but gets no path entry.
    for_each_map([this](const auto& map) { index_paths(map); });
    for_each_list([this](const auto& list) { index_paths(list); });
    // Has to follow all the loads and the indexing, since a link may lead to a file read later:
    // animals are read before products, for instance.
    context.resolve_links(*this);
    return context.take_report();
}

const ContentRecord* ContentManager::find_by_path(std::string_view path) const {
    const ContentRecord* record = record_at(path);
    if (!record) engine::log_line("content: no record at path '" + std::string(path) + "'");
    return record;
}

const ContentRecord* ContentManager::record_at(std::string_view path) const {
    // The transparent hash and `std::equal_to<>` let the view be looked up without building a
    // `std::string`.
    const auto found = by_path_.find(path);
    return found == by_path_.end() ? nullptr : found->second;
}

// Drops the plain pointers first and the owned records last, so no container refers to a destroyed
// record. Pointers that callers kept from before a reload dangle afterwards.
void ContentManager::clear() {
    for_each_map([](auto& map) { map.clear(); });
    for_each_list([](auto& list) { list.records_.clear(); });
    by_path_.clear();
    records_.clear();
}

template <typename Key, typename T, typename Read>
void ContentManager::load_map(OrderedRecordMap<Key, T>& map, const std::filesystem::path& folder,
                              LoadContext& context, Read read) {
    for (std::unique_ptr<T>& record : content::load_record_file<T>(folder, map.kind(), context, read)) {
        // `put` hands back the record that held this id before, or null. That record is still
        // owned by `records_`, so its path can be logged here.
        if (const T* replaced = map.put(record->id, record.get())) {
            engine::log_line("content: " + record->path + " replaces " + replaced->path + " (same id " +
                             describe_content_id(record->id) + ")");
        }
        // Moving the `unique_ptr` does not move the record, so the pointer just put in the map
        // stays valid.
        records_.push_back(std::move(record));
    }
}

template <typename T>
void ContentManager::load_list(RecordList<T>& list, std::string_view kind,
                               const std::filesystem::path& folder, LoadContext& context) {
    for (std::unique_ptr<T>& record : content::load_record_file<T>(folder, kind, context, read_fields)) {
        // There is no id check for lists: two records with the same id are both kept.
        list.records_.push_back(record.get());
        records_.push_back(std::move(record));
    }
}

// The list a building is in decides its map, and the unlock registry files it by its menu: the two agree.
void ContentManager::load_buildings(OrderedRecordMap<IdRefs::BUILDINGS, building_resource>& map,
                                    IdRefs::BUILDING_MENU menu, const std::filesystem::path& folder,
                                    LoadContext& context) {
    load_map(map, folder, context, [&](content::RecordReader& reader, building_resource& record) {
        content::read_record(reader, record);
        // Checked after `read_record`, which fills in `building_menu`. A record in shops.json with
        // the menu EATERY fails with "a building in shops.json must have the menu SHOPS".
        reader.expect(
            record.building_menu == menu, "building_menu",
            "a building in " + map.kind() + ".json must have the menu " + std::string(IdRefs::name_of(menu)));
    });
}

template <typename T>
void ContentManager::index_paths(const T& records) {
    // `emplace` keeps the first record under a path and ignores later ones. The address is stored,
    // so iteration must yield references to the records themselves, not copies.
    for (const auto& record : records) by_path_.emplace(record.path, &record);
}

void ContentManager::log_wrong_kind(std::string_view path) {
    engine::log_line("content: the record at path '" + std::string(path) + "' is not of the kind asked for");
}

}  // namespace zoo
