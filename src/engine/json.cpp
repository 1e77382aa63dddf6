/*
 * Turns untrusted text into JSON values and JSON values into plain C++ ones, reporting a misfit as
 * nullopt or null instead of throwing. Text passes a nesting check before it reaches the parser,
 * and the readers test a value's stored type before calling get, which would throw on a mismatch.
 * The log lines about bad values and keys go through the preview functions, which bound their
 * length. Results that hold a Json pointer refer into the caller's value and do not own it.
 */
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
    // For "  4.5 " the first kept index is 2 and the last is 4, so the length is 4 - 2 + 1 = 3.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<double> finite_number_from_text(std::string_view text) {
    text = trimmed(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12abc" is caught by the end check.
    // It also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string number_to_text(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes the shortest text that reads back as the same double, without a closing
    // null, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

constexpr std::size_t kPreviewLength = 60;
// The JSON library's messages quote the token they stopped at, which may be a whole file.
constexpr std::size_t kLongestReason = 200;

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most the first `longest` bytes of `text`, a cut marked with "..." and never inside a UTF-8 character.
std::string cut(std::string text, std::size_t longest) {
    if (text.size() <= longest) return text;
    while (longest > 0 && is_continuation_byte(text[longest])) --longest;
    // longest now sits on the start of a character. If a three-byte character fills bytes 59 to 61
    // and the limit is 60, the loop steps back to 59 and the whole character is dropped. The
    // marker comes on top of the limit.
    text.resize(longest);
    return text + "...";
}

// `text` as a JSON string. Only its first `longest` characters are sure to be shown as they are: a few
// bytes more are kept so that a character cut in two falls past them.
std::string quoted_start(std::string_view text, std::size_t longest) {
    const Json start(std::string(text.substr(0, longest + 4)));
    // The replace handler puts a substitute character where the UTF-8 is broken, including a
    // character split by the substr; the default handler would throw.
    return start.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes a value's compact JSON text, stopping once it holds more than `longest` characters. Each level
// of nesting writes a bracket first, so the walk goes no deeper than the text it writes.
class PreviewWriter {
  public:
    explicit PreviewWriter(std::size_t longest) : longest_(longest) {}

    void write(const Json& value) {
        if (full()) return;
        if (value.is_object()) {
            write_members(value);
        } else if (value.is_array()) {
            write_items(value);
        } else if (value.is_string()) {
            text_ += quoted_start(value.get_ref<const std::string&>(), longest_);
        } else {
            // Numbers, booleans and null come here.
            text_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

    // Moves the text out, hence callable only on an rvalue: the writer is spent afterwards.
    std::string text() && { return cut(std::move(text_), longest_); }

  private:
    // Strictly more than the limit, so that cut can tell a text that ends exactly there from one
    // that goes on and needs the "...".
    bool full() const { return text_.size() > longest_; }

    void write_members(const Json& object) {
        text_ += '{';
        for (auto member = object.begin(); member != object.end() && !full(); ++member) {
            if (member != object.begin()) text_ += ',';
            text_ += quoted_start(member.key(), longest_);
            text_ += ':';
            write(member.value());
        }
        // Added even when the loop stopped early; the text is then already past the limit, so cut
        // drops this bracket.
        text_ += '}';
    }

    void write_items(const Json& list) {
        text_ += '[';
        for (auto item = list.begin(); item != list.end() && !full(); ++item) {
            if (item != list.begin()) text_ += ',';
            write(*item);
        }
        text_ += ']';
    }

    std::size_t longest_;
    std::string text_;
};

}  // namespace

// For a list of 100 zeros the text reaches 60 characters at the thirtieth zero. The next comma
// makes it 61, the writer is full and the other items are not visited; the result is those 60
// characters and "...".
std::string json_preview(const Json& value) {
    PreviewWriter writer(kPreviewLength);
    writer.write(value);
    return std::move(writer).text();
}

std::string text_preview(std::string_view text) {
    return cut(quoted_start(text, kPreviewLength), kPreviewLength);
}

// One pass with no recursion, so deep text cannot exhaust the stack here. Kinds of bracket are not
// matched against each other, which is left to the parser. {"a":[1,"]"]} gives 2, as the quoted
// bracket is skipped.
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

JsonParse try_parse_json(std::string_view text) {
    // A depth of exactly 64 still passes; 65 is refused.
    if (json_nesting_depth(text) > kMaxJsonDepth)
        return {std::nullopt, "not read, nested deeper than " + std::to_string(kMaxJsonDepth)};
    std::string error;
    std::optional<Json> document = detail::parse_ordered_document(text, error);
    if (!document) return {std::nullopt, "not valid JSON: " + cut(std::move(error), kLongestReason)};
    return {std::move(document), {}};
}

std::optional<Json> parse_json(std::string_view text, std::string_view context) {
    JsonParse parsed = try_parse_json(text);
    if (!parsed.value) log_line(std::string(context) + ": " + parsed.problem);
    // A member of a local is not moved implicitly, so without std::move the whole document would
    // be copied.
    return std::move(parsed.value);
}

std::optional<long long> to_integer(const Json& value) {
    // Must come before the is_number_integer test, which is also true for unsigned values:
    // 18446744073709551615 would pass there and turn into -1.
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
        // The upper bound is excluded because 2^63 is one more than long long can hold, and
        // casting a double outside the range is undefined.
        if (number < lowest_integer || number >= integer_limit) return std::nullopt;
        return static_cast<long long>(number);
    }
    return std::nullopt;
}

std::optional<double> to_real(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Integers are converted too, and beyond 2^53 they may round: 9007199254740993 reads as
    // 9007199254740992.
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
    // Refuses "", "-", "007", "-05" and "-0" but lets a single "0" through. "+3" and "--5" get
    // past this line and fail in from_chars, as does a number too large for long long.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || key == "-0") return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// The items point at values inside `object`, so it must outlive them and not gain or lose members
// meanwhile; a temporary must not be passed if the result is kept.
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
            log_line(std::string(context) + ": ignoring key " + text_preview(key) + ", not a number");
        }
    }
    // Json keeps the written order, so keys "10" and "2" arrive that way round and need sorting by
    // number.
    std::ranges::sort(items, {}, &NumberedItem::key);
    return items;
}

std::string vec2_to_text(Vec2 v) { return "(" + number_to_text(v.x) + ", " + number_to_text(v.y) + ")"; }

std::optional<Vec2> vec2_from_text(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
    // The two end characters differ, so the text has at least two and the length cannot wrap below
    // zero.
    const std::string_view inside = text.substr(1, text.size() - 2);
    const std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> x = finite_number_from_text(inside.substr(0, comma));
    // A second comma stays in this half: "(1,2,3)" leaves "2,3", which is not read to its end and
    // is refused.
    const std::optional<double> y = finite_number_from_text(inside.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

namespace detail {

// The pointer leads into `object` and lasts no longer than it. A field stored as null counts as
// found and is left for the type conversion to refuse.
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

// Called by read_or and read_in_range once find_field has succeeded, so one failed read logs one
// line, either from there or from here.
void log_invalid_field(const Json& value, std::string_view key, std::string_view context) {
    log_line(std::string(context) + ": field \"" + std::string(key) +
             "\" has a wrong type or value: " + json_preview(value));
}

}  // namespace detail

}  // namespace engine
