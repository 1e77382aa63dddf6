#pragma once

#include <charconv>

#include <string>
#include <string_view>
#include <vector>

#include "core/content/field_parsers.h"
#include "core/content/load_context.h"
#include "core/content/ordered_record_map.h"
#include "core/content_manager.h"
#include "engine/json.h"

namespace zoo::content {

enum class Presence { OPTIONAL, REQUIRED };

// Reads the fields of one record object into a record, reporting every problem with the file, the
// record and the field: "animals.json: african_lion: field 'cost': expected a number". An optional field
// that is absent keeps the default of the record's class. References to other records are checked, and
// resolved to pointers, once every file has loaded.
class RecordReader {
  public:
    // `where` names the record in messages ("animals.json: african_lion").
    RecordReader(std::string where, const engine::Json& object, LoadContext& context);

    template <typename T>
    void required(std::string_view key, T& field) {
        read(key, field, Presence::REQUIRED);
    }
    template <typename T>
    void optional(std::string_view key, T& field) {
        read(key, field, Presence::OPTIONAL);
    }

    // Translation keys: upper snake case, noted for the translation check.
    void translation_key(std::string_view key, std::string& field, Presence presence);
    void translation_keys(std::string_view key, std::vector<std::string>& field);

    // An enum member name that must name a record of `map`; the field becomes a pointer to it.
    template <typename Key, typename T>
    void reference(std::string_view key, const T*& field, OrderedRecordMap<Key, T> ContentManager::*map) {
        Key id{};
        if (!read(key, id, Presence::REQUIRED)) return;
        link(key, [&field, id, map](const ContentManager& content, const LoadContext::Report& report) {
            field = (content.*map).find(id);
            if (!field) report(missing_record(content.*map, id));
        });
    }

    // A list of member names, each naming a record of `map`. A required list names at least one.
    template <typename Key, typename T>
    void references(std::string_view key, std::vector<const T*>& field,
                    OrderedRecordMap<Key, T> ContentManager::*map, Presence presence) {
        std::vector<Key> ids;
        if (!read(key, ids, presence)) return;
        expect_listed(key, ids, presence);
        link(key, [&field, ids, map](const ContentManager& content, const LoadContext::Report& report) {
            field.clear();
            for (Key id : ids) {
                if (const T* record = (content.*map).find(id)) {
                    field.push_back(record);
                } else {
                    report(missing_record(content.*map, id));
                }
            }
        });
    }

    // Ids that stay ids in the record but must name records of `map`; a required list names at least one.
    // An absent optional field keeps its default, which must name a record too.
    template <typename Key, typename T>
    void checked_ids(std::string_view key, std::vector<Key>& field,
                     OrderedRecordMap<Key, T> ContentManager::*map, Presence presence) {
        if (!read(key, field, presence)) return;
        expect_listed(key, field, presence);
        check_ids_exist(key, field, map);
    }
    template <typename Key, typename T>
    void checked_id(std::string_view key, Key& field, OrderedRecordMap<Key, T> ContentManager::*map,
                    Presence presence) {
        if (!read(key, field, presence)) return;
        check_ids_exist(key, std::vector<Key>{field}, map);
    }

    // A record path ("quests/tutorial_enclosure") to a record of class T.
    template <typename T>
    void path_reference(std::string_view key, const T*& field) {
        std::string path;
        if (!read(key, path, Presence::OPTIONAL) || path.empty()) return;
        link(key, [&field, path](const ContentManager& content, const LoadContext::Report& report) {
            const ContentRecord* record = content.record_at(path);
            field = dynamic_cast<const T*>(record);
            if (!field)
                report(record ? "'" + path + "' is a record of another kind" : "no record at '" + path + "'");
        });
    }
    // A list of record paths, of any kind.
    void path_references(std::string_view key, std::vector<const ContentRecord*>& field);

    // A nested object, read with its own reader whose messages name "key.field". A missing object is
    // reported once and its reader reads nothing.
    RecordReader nested(std::string_view key);

    // A required number that must lie between the bounds, both included.
    template <typename T>
    void required_in_range(std::string_view key, T& field, T lowest, T highest) {
        required(key, field);
        expect(field >= lowest && field <= highest, key,
               "must lie between " + number_text(lowest) + " and " + number_text(highest));
    }
    // A list read already that must not be empty; `element` names what it lists ("direction").
    template <typename List>
    void expect_not_empty(std::string_view key, const List& list, std::string_view element) {
        expect(!list.empty(), key, "must name at least one " + std::string(element));
    }

    // Reports `problem` for the field unless the field already has a problem.
    void expect(bool holds, std::string_view key, std::string_view problem);
    void error(std::string_view key, std::string_view problem);

    // Reports the fields of the object that nothing read: misspelt or unknown fields.
    void finish();

  private:
    template <typename Number>
    static std::string number_text(Number number) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        return std::string(buffer, result.ptr);
    }

    template <typename T>
    bool read(std::string_view key, T& field, Presence presence) {
        const engine::Json* value = take(key, presence);
        if (!value) return presence == Presence::OPTIONAL && usable_;
        if (std::string problem = parse_field(*value, field); !problem.empty()) {
            error(key, problem);
            return false;
        }
        return true;
    }

    template <typename Key>
    void expect_listed(std::string_view key, const std::vector<Key>& ids, Presence presence) {
        expect(presence == Presence::OPTIONAL || !ids.empty(), key, "must name at least one record");
    }

    template <typename Key, typename T>
    void check_ids_exist(std::string_view key, std::vector<Key> ids,
                         OrderedRecordMap<Key, T> ContentManager::*map) {
        link(key,
             [ids = std::move(ids), map](const ContentManager& content, const LoadContext::Report& report) {
                 for (Key id : ids) {
                     if (!(content.*map).contains(id)) report(missing_record(content.*map, id));
                 }
             });
    }

    template <typename Key, typename T>
    static std::string missing_record(const OrderedRecordMap<Key, T>& map, Key id) {
        return "no " + map.kind() + " record with id " + describe_content_id(id);
    }

    // The field's value, marked as read; null when absent (reported when required).
    const engine::Json* take(std::string_view key, Presence presence);
    void link(std::string_view key, LoadContext::Link link);
    std::string field_where(std::string_view key) const;

    std::string where_;
    std::string prefix_;  // "look." for a nested reader
    const engine::Json* object_;
    LoadContext* context_;
    bool usable_ = true;  // false for the reader of a missing nested object
    std::vector<std::string> read_keys_;
    std::vector<std::string> failed_keys_;
};

}  // namespace zoo::content
