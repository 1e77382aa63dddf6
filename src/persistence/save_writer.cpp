/*
 * Makes the text of a snapshot once and writes that same text to the main file and then to the
 * backup, stopping at the first failure and returning how far it got.
 */
#include "persistence/save_writer.h"

#include <optional>
#include <string>

#include "engine/file_io.h"
#include "engine/log.h"

namespace zoo {

namespace {

bool write_into_folder(const std::filesystem::path& path, std::string_view text,
                       const SaveFileWriter& write) {
    // A folder that cannot be made skips the write and counts as a failed one.
    return engine::ensure_dir(path.parent_path()) && write(path, text);
}

}  // namespace

SaveWriteResult write_save(const SaveSnapshot& snapshot, const SaveFiles& files,
                           const SaveFileWriter& write) {
    engine::log_line("starting save");
    const std::optional<std::string> text = save_text(snapshot);
    if (!text || !write_into_folder(files.main, *text, write)) {
        engine::log_line("the save was not written; the files on disk are kept");
        return SaveWriteResult::NOT_WRITTEN;
    }
    if (!write_into_folder(files.backup, *text, write)) {
        engine::log_line("the backup copy of the save was not written");
        return SaveWriteResult::BACKUP_NOT_WRITTEN;
    }
    return SaveWriteResult::WRITTEN;
}

}  // namespace zoo
