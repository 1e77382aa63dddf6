/*
 * Reads a content file down to its list of records and checks the name of each record.
 * load_record_file calls read_record_objects once, then record_name for each element. Both report
 * a problem to the LoadContext and return nothing, so a bad file yields no records and a bad name
 * costs only its own record.
 */
#include "core/content/record_file.h"

#include <algorithm>

#include "engine/file_io.h"

namespace zoo::content {

namespace {

bool is_lower_snake(std::string_view text) {
    const auto lower_snake = [](char c) {
        return c == '_' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    // The first character must be a letter, so "lion_2" passes but "_lion" and "2_lions" do not.
    // The empty() test has to come first, because front() needs at least one character.
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z' &&
           std::ranges::all_of(text, lower_snake);
}

}  // namespace

std::optional<engine::Json> read_record_objects(const std::filesystem::path& folder, std::string_view kind,
                                                LoadContext& context) {
    const std::string file = std::string(kind) + ".json";
    const std::optional<std::string> text = engine::read_file(folder / file);
    if (!text) {
        context.error(file + ": cannot read the file");
        return std::nullopt;
    }
    engine::JsonParse parsed = engine::try_parse_json(*text);
    if (!parsed.value) {
        context.error(file + ": " + parsed.problem);
        return std::nullopt;
    }
    engine::Json& document = *parsed.value;
    // Only an object is searched by key; for other documents end() stands in, and the condition
    // below stops before it dereferences it.
    const auto records = document.is_object() ? document.find("records") : document.end();
    if (!document.is_object() || records == document.end() || !records->is_array()) {
        context.error(file + ": expected an object with a list \"records\"");
        return std::nullopt;
    }
    // Moves the list out of the local document instead of copying every record.
    return std::move(*records);
}

std::optional<std::string> record_name(std::string_view file, std::size_t index, const engine::Json& record,
                                       std::vector<std::string>& seen, LoadContext& context) {
    // Counts from 1 for the reader of the log: index 0 is "record 1".
    const std::string where = std::string(file) + ": record " + std::to_string(index + 1);
    if (!record.is_object()) {
        context.error(where + ": expected an object");
        return std::nullopt;
    }
    const auto name = record.find("name");
    if (name == record.end() || !name->is_string()) {
        context.error(where + ": field 'name': " + (name == record.end() ? "missing" : "expected a text"));
        return std::nullopt;
    }
    const std::string& text = name->get_ref<const std::string&>();
    if (!is_lower_snake(text)) {
        context.error(where + ": field 'name': '" + text + "' is not lower snake case");
        return std::nullopt;
    }
    // The first record with a name keeps it; later ones are reported and skipped.
    if (std::ranges::find(seen, text) != seen.end()) {
        context.error(std::string(file) + ": " + text + ": duplicate name");
        return std::nullopt;
    }
    // Reached only by names that passed every check, so a rejected name never blocks a later
    // record.
    seen.push_back(text);
    return text;
}

}  // namespace zoo::content
