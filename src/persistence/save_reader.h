#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/json.h"
#include "persistence/save_files.h"

namespace zoo {

// A save's text as the loader takes it: it parses (engine::parse_json) and is_loadable_save accepts it.
// None, with log lines naming `context`, otherwise.
std::optional<engine::Json> parse_save_text(std::string_view text, std::string_view context);

// The file as a save; none when it is missing, cannot be read (or is over engine::read_file's cap), or its
// text is no loadable save.
std::optional<engine::Json> read_save_document(const std::filesystem::path& path);

enum class SaveSource { MAIN_FILE, BACKUP_FILE, NONE };

struct SaveDocument {
    engine::Json data;
    SaveSource source = SaveSource::NONE;
};

// The main file, or its backup when the main file is missing or no loadable save; none when neither
// reads.
std::optional<SaveDocument> read_save_files(const SaveFiles& files);

}  // namespace zoo
