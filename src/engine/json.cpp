#include "engine/json.h"

#include "engine/json_document_builder.h"
#include "engine/log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// long long spans [-2^63, 2^63); both bounds are exact doubles.
constexpr double lowest_integer = -9223372036854775808.0;
constexpr double integer_limit = 9223372036854775808.0;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<double> finite_number_from_text(std::string_view text) {
    text = trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string number_to_text(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string json_preview(const Json& value) {
    constexpr std::size_t kLongest = 60;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

int json_nesting_depth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> parse_json(std::string_view text, std::string_view context) {
    if (json_nesting_depth(text) > kMaxJsonDepth) {
        log_line(std::string(context) + ": not read, nested deeper than " + std::to_string(kMaxJsonDepth));
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> document = detail::parse_ordered_document(text, error);
    if (!document) log_line(std::string(context) + ": not valid JSON: " + error);
    return document;
}

std::optional<long long> to_integer(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return static_cast<long long>(number);
    }
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
        if (number < lowest_integer || number >= integer_limit) return std::nullopt;
        return static_cast<long long>(number);
    }
    return std::nullopt;
}

std::optional<double> to_real(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<bool> to_bool(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string> to_string(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<long long> key_to_integer(std::string_view key) {
    const std::string_view digits = key.starts_with('-') ? key.substr(1) : key;
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || key == "-0") return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

std::vector<NumberedItem> numbered_items(const Json& object, std::string_view context) {
    std::vector<NumberedItem> items;
    if (!object.is_object()) {
        if (!object.is_null())
            log_line(std::string(context) + ": expected an object, found " + json_preview(object));
        return items;
    }
    for (const auto& [key, value] : object.items()) {
        if (const std::optional<long long> number = key_to_integer(key)) {
            items.push_back({*number, &value});
        } else {
            log_line(std::string(context) + ": ignoring key \"" + key + "\", not a number");
        }
    }
    std::ranges::sort(items, {}, &NumberedItem::key);
    return items;
}

std::string vec2_to_text(Vec2 v) { return "(" + number_to_text(v.x) + ", " + number_to_text(v.y) + ")"; }

std::optional<Vec2> vec2_from_text(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
    const std::string_view inside = text.substr(1, text.size() - 2);
    const std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> x = finite_number_from_text(inside.substr(0, comma));
    const std::optional<double> y = finite_number_from_text(inside.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

namespace detail {

const Json* find_field(const Json& object, std::string_view key, std::string_view context) {
    if (!object.is_object()) {
        log_line(std::string(context) + ": expected an object holding \"" + std::string(key) + "\", found " +
                 json_preview(object));
        return nullptr;
    }
    const auto field = object.find(key);
    if (field == object.end()) {
        log_line(std::string(context) + ": missing field \"" + std::string(key) + "\"");
        return nullptr;
    }
    return &*field;
}

void log_invalid_field(const Json& value, std::string_view key, std::string_view context) {
    log_line(std::string(context) + ": field \"" + std::string(key) +
             "\" has a wrong type or value: " + json_preview(value));
}

}  // namespace detail

}  // namespace engine
