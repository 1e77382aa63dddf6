#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/load_context.h"
#include "core/content/record_reader.h"
#include "engine/json.h"

namespace zoo::content {

// The record objects of "<folder>/<kind>.json", a file of the form {"records": [ {...}, ... ]}, or
// nothing (reported) when the file is missing or malformed.
std::optional<engine::Json> read_record_objects(const std::filesystem::path& folder, std::string_view kind,
                                                LoadContext& context);

// The record's "name": lower snake case and unique in its file (`seen` holds the names so far).
// Nothing (reported) when it is not.
std::optional<std::string> record_name(std::string_view file, std::size_t index, const engine::Json& record,
                                       std::vector<std::string>& seen, LoadContext& context);

// Loads every record of one kind, in file order. Each record's path is "<kind>/<name>"; `read` fills
// the fields: read(RecordReader&, T&).
template <typename T, typename Read>
std::vector<std::unique_ptr<T>> load_record_file(const std::filesystem::path& folder, std::string_view kind,
                                                 LoadContext& context, Read read) {
    std::vector<std::unique_ptr<T>> records;
    const std::optional<engine::Json> objects = read_record_objects(folder, kind, context);
    if (!objects) return records;
    const std::string file = std::string(kind) + ".json";
    std::vector<std::string> seen;
    for (std::size_t index = 0; index < objects->size(); ++index) {
        const engine::Json& object = (*objects)[index];
        const std::optional<std::string> name = record_name(file, index, object, seen, context);
        if (!name) continue;
        auto record = std::make_unique<T>();
        record->path = std::string(kind) + "/" + *name;
        RecordReader reader(file + ": " + *name, object, context);
        std::string checked_name;
        reader.required("name", checked_name);  // already checked; marks the field as read
        read(reader, *record);
        reader.finish();
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace zoo::content
