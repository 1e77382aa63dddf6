#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "persistence/save_files.h"
#include "persistence/save_snapshot.h"

namespace zoo {

// Puts a save's text into a file, true when all of it is on disk: engine::write_file_atomic, unless a
// test puts another in its place. Called on the save's worker thread.
using SaveFileWriter = std::function<bool(const std::filesystem::path& path, std::string_view text)>;

enum class SaveWriteResult {
    WRITTEN,             // the main file and its backup
    BACKUP_NOT_WRITTEN,  // the main file only
    NOT_WRITTEN,         // nothing: the text was refused, or the main file could not be written
};

// The worker's part of a save: logs "starting save", turns the snapshot into text, writes the main file,
// then the backup (making their folders when missing). When the main file fails, the backup is left as
// it was. Safe on any thread.
SaveWriteResult write_save(const SaveSnapshot& snapshot, const SaveFiles& files, const SaveFileWriter& write);

}  // namespace zoo
