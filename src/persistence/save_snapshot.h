#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "persistence/save_world.h"
#include "world/tilemap_data.h"

namespace zoo {

// One block of the file: its JSON, made by the writer's thread from the plain values the maker holds, or
// given ready by an owner whose block is small.
struct SavedBlock {
    SavedBlock(std::string_view block_key, std::function<engine::Json()> make_data)
        : key(block_key), data(std::move(make_data)) {}
    SavedBlock(std::string_view block_key, engine::Json ready)
        : key(block_key), data([ready = std::move(ready)] { return ready; }) {}

    std::string_view key;
    std::function<engine::Json()> data;  // may run more than once; each run gives the same block
};

// Everything one save writes, copied on the main thread into plain values, so that play goes on while a
// worker turns it into text and writes it; nothing later done in the game reaches it.
struct SaveSnapshot {
    TilemapSnapshot tilemap;
    std::vector<SavedBlock> blocks;  // the blocks after "tilemapData", in the file's order
    std::int64_t unix_time = 0;      // the stamp of "saveFileData": the validation looks for it
    // Fields outside the blocks' JSON holding a number that is not finite: a bug somewhere, so the save
    // is refused (the blocks are checked as their text is made).
    std::vector<std::string> non_finite_fields;
};

// The main thread's part of a save: the world's tile layers, the world managers' blocks (none without a
// world) and the blocks of the services that save. A later block is one more entry here (and one load
// step).
SaveSnapshot take_save_snapshot(const WorldLayers& layers, const SaveWorld& world);

// The file's text, one JSON object, the blocks made here; none, with a log line per field, when the
// snapshot holds a number that is not finite. Safe on any thread.
std::optional<std::string> save_text(const SaveSnapshot& snapshot);

}  // namespace zoo
