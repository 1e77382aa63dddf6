/*
 * Reads saves in three layers, text to checked JSON, path to text, and main file with a fall back
 * to its backup, so a caller gets either a document that is_loadable_save accepted or none.
 */
#include "persistence/save_reader.h"

#include <string>

#include "engine/file_io.h"
#include "engine/log.h"
#include "persistence/save_loader.h"

namespace zoo {

std::optional<engine::Json> parse_save_text(std::string_view text, std::string_view context) {
    std::optional<engine::Json> data = engine::parse_json(text, context);
    if (!data || !is_loadable_save(*data)) return std::nullopt;
    return data;
}

std::optional<engine::Json> read_save_document(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::read_file(path);
    if (!text) return std::nullopt;
    return parse_save_text(*text, path.string());
}

std::optional<SaveDocument> read_save_files(const SaveFiles& files) {
    if (std::optional<engine::Json> data = read_save_document(files.main))
        return SaveDocument{*std::move(data), SaveSource::MAIN_FILE};
    engine::log_line("the save " + files.main.string() + " cannot be read; trying its backup");
    // The backup passes through the same checks, and the source tag tells the caller which file
    // the data came from.
    if (std::optional<engine::Json> data = read_save_document(files.backup))
        return SaveDocument{*std::move(data), SaveSource::BACKUP_FILE};
    return std::nullopt;
}

}  // namespace zoo
