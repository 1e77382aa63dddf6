/*
 * Turns the fields of one JSON object into record values and collects problems in the load context
 * instead of stopping at the first. Reads go through take, which marks a key as read even when it
 * is absent. error marks a key as failed, and expect stays silent for such keys. finish compares
 * the object with the read marks, so it must come after the reads. References wait in the context
 * until loading is over, because their targets may not exist yet.
 */
#include "core/content/record_reader.h"

#include <algorithm>

namespace zoo::content {

namespace {

// Gives the reader of a missing nested object something to point at; being static, it outlives
// that reader.
const engine::Json& empty_object() {
    static const engine::Json empty = engine::Json::object();
    return empty;
}

// Accepts "ZOO_2" but rejects "", "2_ZOO", "_ZOO" and "Zoo": the first character must be a letter
// from A to Z.
bool is_translation_key(std::string_view text) {
    const auto upper_snake = [](char c) {
        return c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return !text.empty() && text.front() >= 'A' && text.front() <= 'Z' &&
           std::ranges::all_of(text, upper_snake);
}

bool contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

RecordReader::RecordReader(std::string where, const engine::Json& object, LoadContext& context)
    : where_(std::move(where)), object_(&object), context_(&context) {}

void RecordReader::translation_key(std::string_view key, std::string& field, Presence presence) {
    std::string text;
    // read also returns true for an absent optional key, so the second test keeps the default
    // instead of checking an empty text.
    if (!read(key, text, presence) || !object_->contains(key)) return;
    if (!is_translation_key(text)) {
        error(key, "'" + text + "' is not an upper-case translation key");
        return;
    }
    context_->translation_key_used(text, field_where(key));
    field = std::move(text);
}

void RecordReader::translation_keys(std::string_view key, std::vector<std::string>& field) {
    std::vector<std::string> texts;
    if (!read(key, texts, Presence::OPTIONAL)) return;
    // The whole list is checked before any key is noted, so one bad key leaves the field as it
    // was.
    for (const std::string& text : texts) {
        if (!is_translation_key(text)) {
            error(key, "'" + text + "' is not an upper-case translation key");
            return;
        }
    }
    for (const std::string& text : texts) context_->translation_key_used(text, field_where(key));
    field = std::move(texts);
}

void RecordReader::path_references(std::string_view key, std::vector<const ContentRecord*>& field) {
    std::vector<std::string> paths;
    if (!read(key, paths, Presence::OPTIONAL)) return;
    // The link copies the paths but refers to the field, so the record must stay at the same
    // address until the links have run.
    link(key, [&field, paths](const ContentManager& content, const LoadContext::Report& report) {
        field.clear();
        for (const std::string& path : paths) {
            if (const ContentRecord* record = content.record_at(path)) {
                field.push_back(record);
            } else {
                report("no record at '" + path + "'");
            }
        }
    });
}

RecordReader RecordReader::nested(std::string_view key) {
    const engine::Json* value = take(key, Presence::REQUIRED);
    if (value && !value->is_object()) {
        error(key, "expected an object");
        value = nullptr;
    }
    // The nested reader has its own read and failed keys, so it needs its own finish. Under a
    // reader that is already unusable it is unusable too, and adds no further messages.
    RecordReader reader(where_, value ? *value : empty_object(), *context_);
    reader.prefix_ = prefix_ + std::string(key) + ".";
    reader.usable_ = usable_ && value != nullptr;
    return reader;
}

void RecordReader::expect(bool holds, std::string_view key, std::string_view problem) {
    if (!holds && usable_ && !contains(failed_keys_, key)) error(key, problem);
}

void RecordReader::error(std::string_view key, std::string_view problem) {
    failed_keys_.emplace_back(key);
    context_->error(field_where(key) + ": " + std::string(problem));
}

void RecordReader::finish() {
    for (const auto& [key, value] : object_->items()) {
        if (!contains(read_keys_, key)) error(key, "unknown field");
    }
}

const engine::Json* RecordReader::take(std::string_view key, Presence presence) {
    read_keys_.emplace_back(key);
    if (!usable_) return nullptr;
    const auto found = object_->find(key);
    if (found != object_->end()) return &*found;
    if (presence == Presence::REQUIRED) error(key, "missing");
    return nullptr;
}

void RecordReader::link(std::string_view key, LoadContext::Link link) {
    // The location text is built now, so the link does not need this reader later.
    context_->after_loading(field_where(key), std::move(link));
}

std::string RecordReader::field_where(std::string_view key) const {
    return where_ + ": field '" + prefix_ + std::string(key) + "'";
}

}  // namespace zoo::content
