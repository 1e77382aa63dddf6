/*
 * Checks the engine's JSON helpers from text to typed value: parsing with a depth limit, strict
 * conversions, reads with a fallback, and shortened previews for messages. The conversions and
 * try_parse_json report failure in their result, while the helpers that take a context string also
 * write a log line starting with it. LogCapture collects those lines, so tests can check both the
 * value returned and what was logged. Where a count must start from zero, a fresh capture is made
 * for that step.
 */
#include "engine/json.h"

#include "engine/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::Json;

namespace {

// The members number 0 to 3 in this order, and the numeric values in the tests below rely on that:
// 1 is HAPPY, 2 is ANGRY, 3 is SCARED.
enum class Mood { CALM, HAPPY, ANGRY, SCARED };

}  // namespace

// The specialisation has to be declared before the first use of EnumCount<Mood> in this file, or
// the program is ill-formed.
template <>
struct engine::EnumCount<Mood> {
    // Must match the number of members in Mood. With 4, the value 3 converts and 4 is refused.
    static constexpr int value = 4;
};

TEST(Json, CheckedConversionsAcceptOnlyFittingValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row holds one value and its three expected conversions, with nullopt for a refusal. A
    // real counts as an integer when it is whole and fits: 3.0 gives 3, 3.5 gives nothing. The
    // edges are exact: -9223372036854775808.0 is the smallest long long and passes, while
    // 9223372036854775808.0 is one past the largest and survives only as a real. NaN and infinity
    // are refused even as reals, and neither the text "3" nor true counts as a number.
    const struct {
        Json value;
        std::optional<long long> integer;
        std::optional<double> real;
        std::optional<Mood> mood;
    } cases[] = {
        {3, 3, 3.0, Mood::SCARED},
        {3.0, 3, 3.0, Mood::SCARED},
        {-0.0, 0, -0.0, Mood::CALM},
        {3.5, std::nullopt, 3.5, std::nullopt},
        {4, 4, 4.0, std::nullopt},
        {-1, -1, -1.0, std::nullopt},
        {-9223372036854775808.0, std::numeric_limits<long long>::min(), -9223372036854775808.0, std::nullopt},
        {9223372036854775808.0, std::nullopt, 9223372036854775808.0, std::nullopt},
        {1e300, std::nullopt, 1e300, std::nullopt},
        {std::numeric_limits<unsigned long long>::max(), std::nullopt, 18446744073709551615.0, std::nullopt},
        {nan, std::nullopt, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt, std::nullopt},
        {"3", std::nullopt, std::nullopt, std::nullopt},
        {true, std::nullopt, std::nullopt, std::nullopt},
        {nullptr, std::nullopt, std::nullopt, std::nullopt},
        {Json::array({3}), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::to_integer(c.value), c.integer) << c.value;
        EXPECT_EQ(engine::to_real(c.value), c.real) << c.value;
        EXPECT_EQ(engine::to_enum<Mood>(c.value), c.mood) << c.value;
    }

    // Bool and string conversions do not cross types: 1 is not true, the text "true" is not a
    // bool, and null is not an empty text.
    EXPECT_EQ(engine::to_bool(true), true);
    EXPECT_EQ(engine::to_bool(1), std::nullopt);
    EXPECT_EQ(engine::to_bool("true"), std::nullopt);
    EXPECT_EQ(engine::to_string("lion"), "lion");
    EXPECT_EQ(engine::to_string(5), std::nullopt);
    EXPECT_EQ(engine::to_string(nullptr), std::nullopt);
}

TEST(Json, ParsedRealsNameTheSameEnumMemberAsIntegers) {
    // The parser stores 2.0 as a floating-point number and 2 as an integer, so the two fields
    // reach to_enum as different JSON types.
    const Json saved = Json::parse(R"({"mood": 2.0, "other": 2})");
    EXPECT_EQ(engine::to_enum<Mood>(saved["mood"]), Mood::ANGRY);
    EXPECT_EQ(engine::to_enum<Mood>(saved["mood"]), engine::to_enum<Mood>(saved["other"]));
}

// A key is accepted only in the one form in which its number would be written. So "7" and "007"
// cannot both stand for 7 in the same object, and "-0" cannot double for "0". Surrounding spaces
// are refused too, and 9223372036854775808 overflows by one.
TEST(Json, IntegerKeysHaveOneCanonicalText) {
    const struct {
        const char* key;
        std::optional<long long> expected;
    } cases[] = {
        {"0", 0},
        {"12", 12},
        {"-5", -5},
        {"9223372036854775807", std::numeric_limits<long long>::max()},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"-0", std::nullopt},
        {"+3", std::nullopt},
        {"007", std::nullopt},
        {"1x", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"--1", std::nullopt},
    };
    // The quotes around the key make a leading or trailing space visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(engine::key_to_integer(c.key), c.expected) << '"' << c.key << '"';
}

TEST(Json, NumberedItemsComeInNumericOrder) {
    Json object = Json::object();
    // The keys go in shuffled and include 10 and -1, because sorting them as text would put "10"
    // before "2".
    for (const char* key : {"10", "2", "1", "9", "3", "8", "4", "7", "5", "6", "-1", "name"}) {
        // Each value repeats its key, as in "v10" under "10", so the loop below notices a value
        // paired with the wrong number.
        object[key] = std::string("v") + key;
    }
    engine::LogCapture log;
    const std::vector<engine::NumberedItem> items = engine::numbered_items(object, "save: animals");

    std::vector<long long> keys;
    for (const engine::NumberedItem& item : items) {
        keys.push_back(item.key);
        EXPECT_EQ(*item.value, "v" + std::to_string(item.key));
    }
    EXPECT_EQ(keys, (std::vector<long long>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"save: animals: ignoring key \"name\", not a number"});

    // Both calls return an empty list under the same context, but only the array is logged. The
    // count of 1 therefore covers the two calls together.
    EXPECT_TRUE(engine::numbered_items(Json(), "save: staff").empty());
    EXPECT_TRUE(engine::numbered_items(Json::array({1, 2}), "save: staff").empty());
    EXPECT_EQ(log.count("save: staff: expected an object"), 1) << "null stands for an absent block";
}

// The fallback's type selects the conversion, so the same field can succeed as one type and fail
// as another.
TEST(Json, ReadOrFallsBackAndNamesTheField) {
    const Json animal =
        Json::parse(R"json({"age": 4.0, "name": "Leo", "big": 3e9, "mood": 1, "spot": "(12.5, -3)",
                                         "weight": 80.5, "tame": true, "wild": "yes"})json");
    engine::LogCapture log;
    EXPECT_EQ(engine::read_or(animal, "age", 0, "animal 7"), 4);
    EXPECT_EQ(engine::read_or(animal, "name", std::string("?"), "animal 7"), "Leo");
    EXPECT_EQ(engine::read_or(animal, "mood", Mood::CALM, "animal 7"), Mood::HAPPY);
    EXPECT_EQ(engine::read_or(animal, "spot", engine::Vec2{}, "animal 7"), (engine::Vec2{12.5, -3}));
    EXPECT_EQ(engine::read_or(animal, "weight", 0.0, "animal 7"), 80.5);
    EXPECT_EQ(engine::read_or(animal, "tame", false, "animal 7"), true);
    EXPECT_EQ(engine::read_or(animal, "big", 3e9, "animal 7"), 3e9);
    // 3e9 is above the int maximum of 2147483647 but fits a long long, so the type of the literal
    // matters here.
    EXPECT_EQ(engine::read_or(animal, "big", 3'000'000'000LL, "animal 7"), 3'000'000'000LL);
    // Seen before the failing reads start, this shows that a successful read leaves no log line.
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(engine::read_or(animal, "big", 1, "animal 7"), 1) << "3e9 does not fit an int";
    // The one read in this group that succeeds: 4.0 is whole and fits eight bits. It returns 4
    // rather than the fallback 9 and adds nothing to the log.
    EXPECT_EQ(engine::read_or(animal, "age", std::uint8_t{9}, "animal 7"), 4);
    EXPECT_EQ(engine::read_or(animal, "name", 0, "animal 7"), 0);
    EXPECT_EQ(engine::read_or(animal, "wild", false, "animal 7"), false);
    EXPECT_EQ(engine::read_or(animal, "age", Mood::ANGRY, "animal 7"), Mood::ANGRY)
        << "4 is past the last mood";
    EXPECT_EQ(engine::read_or(animal, "legs", 4, "animal 7"), 4);
    EXPECT_EQ(engine::read_or(Json("not an object"), "legs", 4, "animal 8"), 4);
    // Seven reads leave six lines, in call order. A missing field, a wrong value and a holder that
    // is not an object each have their own wording, and the offending value is shown as JSON, so
    // the real 4.0 keeps its ".0".
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "animal 7: field \"big\" has a wrong type or value: 3000000000.0",
                               "animal 7: field \"name\" has a wrong type or value: \"Leo\"",
                               "animal 7: field \"wild\" has a wrong type or value: \"yes\"",
                               "animal 7: field \"age\" has a wrong type or value: 4.0",
                               "animal 7: missing field \"legs\"",
                               "animal 8: expected an object holding \"legs\", found \"not an object\"",
                           }));
}

TEST(Json, ReadInRangeTakesTheBoundsAndFallsBackOutsideThem) {
    // The numbers sit on or beyond the limits used below: 24.0 and 1 are the ends of the range 1
    // to 24, and 1e300 fits no long long at all.
    const Json loan = Json::parse(R"({"months": 24.0, "low": 1, "negative": -2147483648, "huge": 1e300,
                                      "money": 1e308, "text": "12"})");
    struct Case {
        const char* key;
        long long expected;
        bool logged;
    };
    // Both bounds are inclusive, so 24 and 1 come back unchanged and unlogged. The fallback 7
    // equals none of the stored values, so a 7 in the result can only be the fallback. The text
    // "12" is refused for its type although its number would be in range.
    for (const Case& c : {Case{"months", 24, false}, Case{"low", 1, false}, Case{"negative", 7, true},
                          Case{"huge", 7, true}, Case{"text", 7, true}, Case{"absent", 7, true}}) {
        SCOPED_TRACE(c.key);
        engine::LogCapture log;
        EXPECT_EQ(engine::read_in_range(loan, c.key, 7LL, 1LL, 24LL, "loan"), c.expected);
        EXPECT_EQ(log.count(std::string("\"") + c.key + "\""), c.logged ? 1 : 0);
    }
    engine::LogCapture log;
    // 1e308 is a valid finite double, so the bounds alone turn it away.
    EXPECT_EQ(engine::read_in_range(loan, "money", 10.0, -1e12, 1e12, "account"), 10.0);
    EXPECT_EQ(engine::read_in_range(loan, "months", 0, 0, 100, "loan"), 24);
    EXPECT_EQ(log.count("account: field \"money\""), 1);
}

TEST(Json, ParseJsonReadsWhatTheLibraryReadsKeepingKeyOrder) {
    // Builds k40 down to k1 and then k7 once more. The descending order would expose a parser that
    // sorts keys, and the extra entry also follows the loop's last comma, which keeps the text
    // valid.
    std::string big = "{";
    for (int i = 40; i > 0; --i) big += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    big += "\"k7\": \"again\"}";
    for (const std::string& text :
         {std::string(
              R"({"b": 1, "a": [1, 2.5, -3, 18446744073709551615, true, null, "x", {"c": {}}], "e": []})"),
          std::string(R"({"z": 1, "y": 2, "z": 3})"), big, std::string("[]"), std::string("\"text\""),
          std::string("12")}) {
        SCOPED_TRACE(text);
        const std::optional<Json> parsed = engine::parse_json(text, "test");
        // An assertion rather than an expectation, because the next lines dereference the result.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, Json::parse(text));
        EXPECT_EQ(parsed->dump(), Json::parse(text).dump()) << "the same keys in the same order";
    }
    // Of the 41 entries in the text 40 remain, since the repeated k7 replaces the earlier value
    // instead of adding a member.
    EXPECT_EQ(engine::parse_json(big, "test")->size(), 40u);
    EXPECT_EQ((*engine::parse_json(big, "test"))["k7"], "again") << "a repeated key's later value counts";
}

TEST(Json, ParseJsonRefusesBadTextWithALogLine) {
    // "1e999" is well-formed as a number but overflows a double, so it is refused along with the
    // syntax errors.
    for (const char* text : {"", "{", "{\"a\": 1,}", "[1, 2] x", "1e999", "{\"a\": nan}"}) {
        engine::LogCapture log;
        EXPECT_EQ(engine::parse_json(text, "save.json"), std::nullopt) << text;
        EXPECT_EQ(log.count("save.json: not valid JSON"), 1) << text;
    }
    engine::LogCapture log;
    // The brackets are balanced, so the depth of 65, one over the limit, is the sole reason for
    // the refusal.
    EXPECT_EQ(engine::parse_json(std::string(65, '[') + std::string(65, ']'), "deep.json"), std::nullopt);
    EXPECT_EQ(log.count("deep.json: not read, nested deeper than 64"), 1);
}

TEST(Json, VectorsRoundTripThroughText) {
    // The comparison is exact, so the text must carry enough digits to restore the same double.
    // Thirds and 1e-7 would fail if the output were rounded to a few places.
    for (const engine::Vec2 v : {engine::Vec2{12.5, -3}, engine::Vec2{0.1, 1e-7},
                                 engine::Vec2{-0.0, 123456789.125}, engine::Vec2{1.0 / 3.0, -2.0 / 3.0}}) {
        EXPECT_EQ(engine::vec2_from_text(engine::vec2_to_text(v)), v) << engine::vec2_to_text(v);
    }
    EXPECT_EQ(engine::vec2_to_text({12.5, -3}), "(12.5, -3)");

    EXPECT_EQ(engine::vec2_from_text(" ( 1 ,2 ) "), (engine::Vec2{1, 2}));
    // Refused are a missing or different bracket, a count other than two, an empty part, and any
    // number that is not finite, whether spelled out or overflowing as 1e999 does.
    for (const char* bad : {"", "()", "(1)", "1, 2", "(1, 2", "(1, 2, 3)", "(a, 2)", "(1,, 2)", "(nan, 1)",
                            "(1, inf)", "(1e999, 0)", "[1, 2]"}) {
        EXPECT_EQ(engine::vec2_from_text(bad), std::nullopt) << bad;
    }
}

TEST(Json, ParsingRefusesTextsTheLibraryCannotHoldSafely) {
    // nested(2) gives "[[]]", so the argument is the deepest level reached.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Depth must be counted outside strings only: the row with 200 brackets inside a text parses,
    // and the escaped quote in its middle must not end that text. The NUL row passes its length of
    // 7 explicitly, because building the string from a plain pointer would stop at the NUL.
    const struct {
        std::string label;
        std::string text;
        std::string problem;  // the start of it; empty when the text parses
    } cases[] = {
        {"plain", R"({"a": [1, {"b": "c"}]})", ""},
        {"nested 64 deep", nested(64), ""},
        {"nested 65 deep", nested(65), "not read, nested deeper than 64"},
        {"nested 100 000 deep", nested(100'000), "not read, nested deeper than 64"},
        {"brackets inside texts", "[\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"]", ""},
        {"number out of range", "[1e400]", "not valid JSON: [json.exception.out_of_range.406]"},
        {"truncated", R"({"a": [1,)", "not valid JSON: [json.exception.parse_error.101]"},
        {"NUL byte", std::string("[\"a\0b\"]", 7), "not valid JSON: [json.exception.parse_error.101]"},
        {"two values", "[1] [2]", "not valid JSON: [json.exception.parse_error.101]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::JsonParse parsed = engine::try_parse_json(c.text);
        EXPECT_EQ(parsed.value.has_value(), c.problem.empty());
        // Only the start is compared, as the library appends details of its own. An empty
        // expectation matches any start, so the line after it checks that a parsed text reports no
        // problem.
        EXPECT_TRUE(parsed.problem.starts_with(c.problem)) << parsed.problem;
        EXPECT_EQ(parsed.problem.empty(), c.problem.empty());
    }

    // The library quotes the text it stopped at, here a megabyte.
    const std::string unterminated = "[\"" + std::string(1'000'000, 'x');
    EXPECT_LT(engine::try_parse_json(unterminated).problem.size(), 300u);
}

TEST(Json, ParseJsonLogsOneLineNamingItsContext) {
    engine::LogCapture log;
    // A successful parse logs nothing, so the single line expected below comes from the second
    // call.
    EXPECT_EQ(engine::parse_json(R"({"a": 1})", "settings"), (Json{{"a", 1}}));
    EXPECT_EQ(engine::parse_json("[[[[", "save Lakeside.json"), std::nullopt);
    // Asserted because calling front() on an empty list is undefined.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines().front().starts_with("save Lakeside.json: not valid JSON: "))
        << log.lines().front();
}

TEST(Json, PreviewsShowTheStartOfAValueAtAnySize) {
    Json deep = Json::array();
    Json* innermost = &deep;
    // Each new array goes inside the previous one and the pointer follows it down, which builds
    // 100 000 levels without recursion.
    for (int level = 0; level < 100'000; ++level) innermost = &innermost->emplace_back(Json::array());
    Json wide = Json::array();
    for (int i = 0; i < 100'000; ++i) wide.push_back(i);
    const std::string megabyte(1'000'000, 'x');

    // A preview keeps at most 60 bytes and then adds "...". For the long text that is the opening
    // quote plus 59 letters, for the long key a brace, a quote and 58 letters. A character is
    // never split: after the quote and 58 letters, 59 bytes are used, and the two-byte character
    // would end at 61, so it is dropped whole. The lone byte C3 is invalid UTF-8 and becomes the
    // replacement character EF BF BD.
    const struct {
        std::string label;
        Json value;
        std::string preview;
    } cases[] = {
        {"small object as compact JSON", Json{{"b", {true, nullptr}}, {"a", 1.5}},
         R"({"b":[true,null],"a":1.5})"},
        {"number", 3e9, "3000000000.0"},
        {"invalid UTF-8 replaced", Json("caf\xC3"), "\"caf\xEF\xBF\xBD\""},
        {"control characters escaped", Json("two\nlines"), R"("two\nlines")"},
        {"deep list", std::move(deep), std::string(60, '[') + "..."},
        {"long list", std::move(wide), "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,..."},
        {"long text", megabyte, "\"" + std::string(59, 'x') + "..."},
        {"long key", Json{{megabyte, 1}}, "{\"" + std::string(58, 'x') + "..."},
        {"no character cut in two", Json(std::string(58, 'x') + "\xC3\xA9\xC3\xA9"),
         "\"" + std::string(58, 'x') + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::json_preview(c.value), c.preview) << c.label;
    }

    // Plain text gets the same quoting, escaping and 60-byte cut as a JSON string.
    EXPECT_EQ(engine::text_preview("name"), "\"name\"");
    EXPECT_EQ(engine::text_preview("a\"b\nc"), R"("a\"b\nc")") << "a key cannot forge a log line";
    EXPECT_EQ(engine::text_preview(megabyte), "\"" + std::string(59, 'x') + "...");
}
