#pragma once

#include "engine/enum_traits.h"
#include "engine/vec2.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Keeps the order in which keys were written.
using Json = nlohmann::ordered_json;

// Deepest nesting of objects and lists that a stored text may have. Deeper texts are refused before
// they are parsed: the JSON library copies and compares values recursively.
inline constexpr int kMaxJsonDepth = 64;

// A parsed text, or why it was refused.
struct JsonParse {
    std::optional<Json> value;
    std::string problem;  // "not valid JSON: ..." or "not read, nested deeper than 64"; empty with a value
};

// Parses a whole text as JSON. Never throws: a text that does not parse, nests deeper than
// kMaxJsonDepth or holds a number out of range gives no value and a short reason.
JsonParse try_parse_json(std::string_view text);

// try_parse_json with the reason logged as one line naming `context` (usually the file).
std::optional<Json> parse_json(std::string_view text, std::string_view context);

// The deepest nesting of objects and lists in a JSON text, brackets inside strings not counted.
int json_nesting_depth(std::string_view text);

// A short picture of a stored value for log lines: its compact JSON text, cut after 60 characters.
// Costs no more than the characters shown, however large the value.
std::string json_preview(const Json& value);
// The same for a text from a file (an object key): quoted and escaped like a JSON string.
std::string text_preview(std::string_view text);

// Checked reads of stored values. None of them throws; nullopt means the value does not fit.
// Saves give whole numbers back as reals, so an integer may also come as a real with no fraction.
std::optional<long long> to_integer(const Json& value);
// Any finite number.
std::optional<double> to_real(const Json& value);
std::optional<bool> to_bool(const Json& value);
std::optional<std::string> to_string(const Json& value);

template <CountedEnum E>
std::optional<E> to_enum(const Json& value) {
    const std::optional<long long> number = to_integer(value);
    if (!number || *number < 0 || *number >= EnumCount<E>::value) return std::nullopt;
    return static_cast<E>(*number);
}

// Object keys that stand for integers, written as a plain decimal: "0", "12", "-5". Anything else is
// rejected, including "+3", "007", "-0" and spaces, so that every integer has exactly one key.
std::optional<long long> key_to_integer(std::string_view key);

struct NumberedItem {
    long long key;
    const Json* value;
};

// The members of an object whose keys are integers, in numeric order ("2" before "10"). Other keys are
// skipped with a log line naming `context`. A value that is not an object gives nothing (with a log line
// unless it is null, which stands for an absent block).
std::vector<NumberedItem> numbered_items(const Json& object, std::string_view context);

// Vectors are stored as text: "(12.5, -3)".
std::string vec2_to_text(Vec2 v);
std::optional<Vec2> vec2_from_text(std::string_view text);

// Reads a value as T (bool, an integer type, a floating-point type, std::string, a counted enum or Vec2).
template <typename T>
std::optional<T> json_as(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return to_bool(value);
    } else if constexpr (CountedEnum<T>) {
        return to_enum<T>(value);
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<long long> number = to_integer(value);
        if (!number || !std::in_range<T>(*number)) return std::nullopt;
        return static_cast<T>(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> number = to_real(value);
        if (!number) return std::nullopt;
        return static_cast<T>(*number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return to_string(value);
    } else {
        static_assert(std::is_same_v<T, Vec2>, "json_as: unsupported type");
        const std::optional<std::string> text = to_string(value);
        return text ? vec2_from_text(*text) : std::nullopt;
    }
}

namespace detail {
// The field, or null with a log line naming `context` and `key` when it or the object is missing.
const Json* find_field(const Json& object, std::string_view key, std::string_view context);
void log_invalid_field(const Json& value, std::string_view key, std::string_view context);
}  // namespace detail

// The field `key` of `object` read as T, or `fallback` with a log line naming the field when the field
// is missing, of the wrong type or out of range. `context` says where the object sits ("save: animal 12").
template <typename T>
T read_or(const Json& object, std::string_view key, T fallback, std::string_view context) {
    const Json* field = detail::find_field(object, key, context);
    if (!field) return fallback;
    if (std::optional<T> value = json_as<T>(*field)) return *std::move(value);
    detail::log_invalid_field(*field, key, context);
    return fallback;
}

// As read_or, and a value outside [lowest, highest] also gives `fallback` with a log line.
template <typename T>
T read_in_range(const Json& object, std::string_view key, T fallback, T lowest, T highest,
                std::string_view context) {
    const Json* field = detail::find_field(object, key, context);
    if (!field) return fallback;
    const std::optional<T> value = json_as<T>(*field);
    if (value && *value >= lowest && *value <= highest) return *value;
    detail::log_invalid_field(*field, key, context);
    return fallback;
}

}  // namespace engine
