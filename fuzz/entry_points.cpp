/*
 * Turns raw bytes into the files the game would find on disk and runs its own readers over them.
 * Saves and settings go through the shared game services, which must be up before the call; a
 * translation table gets a translator of its own. An input overwrites the file of the one before
 * it, and one that cannot be written is skipped.
 */
#include "fuzz/entry_points.h"

#include "engine/file_io.h"
#include "persistence/save_files.h"
#include "scene/services.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/scenery/scenery_manager.h"
#include "world/terrain/terrain_manager.h"

#include <fstream>
#include <string>
#include <vector>

namespace zoo::fuzz {

namespace {

constexpr std::string_view kSaveName = "fuzzed_zoo.json";
constexpr std::string_view kTranslationFile = "texts.csv";
constexpr std::string_view kSampleKey = "GAME_SAVED";  // a key that every corpus table holds

// Plain writes: syncing each input to disk would slow the fuzzer down a hundredfold.
bool write_input(const std::filesystem::path& file, std::string_view bytes) {
    // Truncating drops the tail of a longer earlier input, and binary mode keeps the bytes
    // unchanged.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

void load_save(std::string_view bytes) {
    const std::filesystem::path folder = user_folders().data_root() / kSaveFolder;
    if (!engine::ensure_dir(folder) || !write_input(folder / kSaveName, bytes)) return;
    // The world managers of a game scene, made fresh for each input as the scene makes them.
    TerrainManager terrain_manager;
    PathManager path_manager;
    PeepNavigation peep_navigation;
    EnclosureManager enclosure_manager;
    FixtureManager fixture_manager;
    SceneryManager scenery_manager;
    const SaveWorld world{.path_manager = &path_manager,
                          .enclosure_manager = &enclosure_manager,
                          .fixture_manager = &fixture_manager,
                          .scenery_manager = &scenery_manager};
    // The managers live in this stack frame, so the save manager must let go of them before the
    // function returns.
    save_manager().attach_world(world);
    save_manager().set_save_file(kSaveName);
    save_manager().load_game();
    // Sent before detaching, so that its handlers run while the managers are still alive and
    // attached.
    signal_bus().exiting_game_scene.emit();
    save_manager().detach_world(world);
}

void load_settings(std::string_view bytes) {
    const std::filesystem::path folder = user_folders().data_root();
    if (!engine::ensure_dir(folder) || !write_input(folder / GlobalConfigManager::kConfigFile, bytes)) return;
    global_config_manager().load_config();
}

void load_translations(std::string_view bytes, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kTranslationFile;
    if (!write_input(file, bytes)) return;
    engine::Translator translator;
    translator.load(file);
    const std::vector<std::string> locales = translator.loaded_locales();
    // Looks up one key in each locale the table yielded, so that lookup runs over the parsed data
    // too.
    for (const std::string& locale : locales) {
        translator.set_locale(locale);
        translator.tr(kSampleKey);
    }
}

}  // namespace zoo::fuzz
