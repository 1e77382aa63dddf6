/*
 * Reads a save back from disk and compares the stamp inside it with the expected one, so that an
 * older save still lying there does not pass for the new one.
 */
#include "persistence/save_validation.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/file_io.h"
#include "engine/log.h"
#include "persistence/save_format.h"
#include "persistence/save_reader.h"

namespace zoo {

namespace {

std::optional<std::int64_t> file_stamp(const engine::Json& data) {
    const auto block = data.find("saveFileData");
    if (block == data.end()) return std::nullopt;
    const auto field = block->find("unixTime");
    if (field == block->end()) return std::nullopt;
    const std::optional<double> stamp = engine::to_real(*field);
    // The range is checked before the cast, since converting a double that the integer type cannot
    // hold is undefined. The cast then drops any fraction.
    if (!stamp || *stamp < 0.0 || *stamp > kLatestSaveStamp) return std::nullopt;
    return static_cast<std::int64_t>(*stamp);
}

}  // namespace

bool validate_save_files(const SaveFiles& files, std::int64_t stamp) {
    const std::optional<std::string> text = engine::read_file(files.main);
    if (!text) {
        engine::log_line("save check: " + files.main.string() + " cannot be read");
        return false;
    }
    std::optional<engine::Json> data = parse_save_text(*text, files.main.string());
    if (!data) data = read_save_document(files.backup);
    const std::optional<std::int64_t> saved_at = data ? file_stamp(*data) : std::nullopt;
    // With the tolerance of 30, an expected stamp of 1000 accepts 970 to 1030 and refuses 969 or
    // 1031.
    if (!saved_at || std::abs(*saved_at - stamp) > kSaveStampTolerance) {
        engine::log_line("save check: the file on disk is not the save just written");
        return false;
    }
    return true;
}

}  // namespace zoo
