#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/content/looks.h"
#include "core/enum_map.h"
#include "core/id_refs.h"
#include "engine/color.h"
#include "engine/json.h"
#include "engine/vec2.h"

// Conversions of content-file values into record fields. Each returns what is wrong with the value, or an
// empty text when it fits; the field is written only when it fits.
namespace zoo::content {

std::string parse_field(const engine::Json& value, double& field);
std::string parse_field(const engine::Json& value, int& field);
std::string parse_field(const engine::Json& value, bool& field);
std::string parse_field(const engine::Json& value, std::string& field);
// [x, y]
std::string parse_field(const engine::Json& value, engine::Cell& field);
// "#rrggbb" or "#rrggbbaa"
std::string parse_field(const engine::Json& value, engine::Color& field);

std::string unknown_name_problem(const engine::Json& value);

// An id enum member by its name: "AFRICAN_LION".
template <IdRefs::IdEnum E>
std::string parse_field(const engine::Json& value, E& field) {
    if (!value.is_string()) return "expected a member name";
    const std::optional<E> member = IdRefs::from_name<E>(value.get_ref<const std::string&>());
    if (!member) return unknown_name_problem(value);
    field = *member;
    return {};
}

// A look's shape word: "big_cat".
template <LookEnum E>
std::string parse_field(const engine::Json& value, E& field) {
    if (!value.is_string()) return "expected a shape word";
    const std::optional<E> shape = look_from_word<E>(value.get_ref<const std::string&>());
    if (!shape) return "unknown shape word '" + value.get<std::string>() + "'";
    field = *shape;
    return {};
}

template <typename T>
std::string parse_field(const engine::Json& value, std::vector<T>& field) {
    if (!value.is_array()) return "expected a list";
    std::vector<T> items(value.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (std::string problem = parse_field(value[index], items[index]); !problem.empty()) {
            return "item " + std::to_string(index + 1) + ": " + problem;
        }
    }
    field = std::move(items);
    return {};
}

// An object keyed by member names: {"SAVANNA": 60, "DIRT": 25}.
template <IdRefs::IdEnum Key, typename Value>
std::string parse_field(const engine::Json& value, EnumMap<Key, Value>& field) {
    if (!value.is_object()) return "expected an object keyed by member names";
    EnumMap<Key, Value> entries;
    for (const auto& [name, item] : value.items()) {
        Key key{};
        if (std::string problem = parse_field(engine::Json(name), key); !problem.empty()) return problem;
        Value parsed{};
        if (std::string problem = parse_field(item, parsed); !problem.empty()) return name + ": " + problem;
        entries.set(key, std::move(parsed));
    }
    field = std::move(entries);
    return {};
}

}  // namespace zoo::content
