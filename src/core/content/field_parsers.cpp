/*
 * Converts one JSON value into a typed field; the type of the field picks the overload. Each
 * parser returns an empty text on success and otherwise says what it expected. A field is assigned
 * only after its whole value has been accepted, so a failure leaves its earlier value in place.
 */
#include "core/content/field_parsers.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace zoo::content {

namespace {

std::optional<std::uint32_t> hex_digits(std::string_view digits) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // Parsing must reach the end of the text: "12g4" stops at the g and is refused, as is an empty
    // text.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string parse_field(const engine::Json& value, double& field) {
    const std::optional<double> number = engine::to_real(value);
    if (!number) return "expected a number";
    field = *number;
    return {};
}

std::string parse_field(const engine::Json& value, int& field) {
    const std::optional<int> number = engine::json_as<int>(value);
    if (!number) return "expected a whole number";
    field = *number;
    return {};
}

std::string parse_field(const engine::Json& value, bool& field) {
    const std::optional<bool> flag = engine::to_bool(value);
    if (!flag) return "expected true or false";
    field = *flag;
    return {};
}

std::string parse_field(const engine::Json& value, std::string& field) {
    if (!value.is_string()) return "expected a text";
    field = value.get<std::string>();
    return {};
}

std::string parse_field(const engine::Json& value, engine::Cell& field) {
    // The size is tested before indexing, so [3] and [3, 4, 5] are refused rather than read in
    // part.
    const std::optional<int> x =
        value.is_array() && value.size() == 2 ? engine::json_as<int>(value[0]) : std::nullopt;
    const std::optional<int> y =
        value.is_array() && value.size() == 2 ? engine::json_as<int>(value[1]) : std::nullopt;
    if (!x || !y) return "expected a pair of whole numbers [x, y]";
    field = {*x, *y};
    return {};
}

std::string parse_field(const engine::Json& value, engine::Color& field) {
    constexpr std::string_view expected = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
    if (!value.is_string()) return std::string(expected);
    const std::string_view text = value.get_ref<const std::string&>();
    // The length is settled here, so the substr calls below stay within the text.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::string(expected);
    const std::optional<std::uint32_t> rgb = hex_digits(text.substr(1, 6));
    // Without alpha digits the colour is opaque. "#ff800040" splits into 0xff8000 and alpha 0x40.
    const std::optional<std::uint32_t> alpha = text.size() == 9 ? hex_digits(text.substr(7, 2)) : 0xffu;
    if (!rgb || !alpha) return std::string(expected);
    field = engine::Color::hex(*rgb, static_cast<std::uint8_t>(*alpha));
    return {};
}

// The value must be a text, since it is read as one without a test.
std::string unknown_name_problem(const engine::Json& value) {
    return "unknown name '" + value.get<std::string>() + "'";
}

}  // namespace zoo::content
