/*
 * Loads a CSV table of translations, answers lookups from it and fills placeholders in texts. The
 * parser splits the file into records and errors, the header gives the locale columns, and each
 * later record is checked and stored as a row of cells in header order. The members are replaced
 * only once the header is accepted, so a failed load keeps the old table. Lookups index rows by
 * column without a check, relying on rows padded to the number of locales and on column indexes
 * renewed with each load or switch.
 */
#include "engine/translator.h"

#include "engine/file_io.h"
#include "engine/log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct CsvRecord {
    int line = 0;  // where the record starts
    std::vector<std::string> fields;
};

struct CsvError {
    int line = 0;
    std::string message;
};

struct CsvTable {
    std::vector<CsvRecord> records;  // blank lines left out
    std::vector<CsvError> errors;    // each for a record that was left out
};

// Splits RFC 4180 text into records. Lines end with "\n" or "\r\n"; inside quotes "\r\n" becomes "\n".
class CsvParser {
  public:
    // Only a view is kept, so the text must outlive the parser.
    explicit CsvParser(std::string_view text) : text_(text) {
        constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
        // Left in place, the mark would become part of the first header field, which then would
        // not equal "key".
        if (text_.starts_with(byte_order_mark)) pos_ = byte_order_mark.size();
    }

    CsvTable parse() {
        CsvTable table;
        while (pos_ < text_.size()) {
            // The line is taken before reading, since a quoted field can move line_ on.
            CsvRecord record{line_, {}};
            if (std::optional<std::string> error = read_record(record.fields)) {
                table.errors.push_back({record.line, *std::move(error)});
                // Parsing resumes on the line after the error. An unterminated quote has already
                // read to the end of the text, so nothing is left to skip.
                skip_rest_of_line();
            } else if (std::ranges::any_of(record.fields, [](const std::string& f) { return !f.empty(); })) {
                // A record of nothing but empty fields, such as ",,", counts as blank too.
                table.records.push_back(std::move(record));
            }
        }
        return table;
    }

  private:
    bool at_end() const { return pos_ >= text_.size(); }
    // Needs pos_ inside the text. A "\r" without a "\n" after it is ordinary text.
    bool at_line_end() const {
        return text_[pos_] == '\n' ||
               (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }
    // The end is tested first because the other two tests read the current character.
    bool at_field_end() const { return at_end() || text_[pos_] == ',' || at_line_end(); }

    void consume_line_end() {
        if (text_[pos_] == '\r') ++pos_;
        ++pos_;
        ++line_;
    }

    void skip_rest_of_line() {
        while (!at_end() && !at_line_end()) ++pos_;
        if (!at_end()) consume_line_end();
    }

    // Reads fields up to the end of the record; the error, if any, leaves the reader inside the record.
    std::optional<std::string> read_record(std::vector<std::string>& fields) {
        // Each pass adds one field, so a record read without error has at least one and front() is
        // valid on it. After a comma another pass always follows: "a," at the end of the text
        // gives "a" and an empty field.
        while (true) {
            std::string field;
            if (!at_end() && text_[pos_] == '"') {
                if (std::optional<std::string> error = read_quoted(field)) return error;
                if (!at_field_end()) return "unexpected text after a closing quote";
            } else {
                while (!at_field_end()) field += text_[pos_++];
            }
            fields.push_back(std::move(field));
            if (at_end()) return std::nullopt;
            // The field has ended, but neither at the end of the text nor at a comma, so a line
            // end is next, as consume_line_end() requires.
            if (text_[pos_] != ',') break;
            ++pos_;
        }
        consume_line_end();
        return std::nullopt;
    }

    std::optional<std::string> read_quoted(std::string& field) {
        ++pos_;  // the opening quote
        while (!at_end()) {
            if (text_[pos_] == '"') {
                ++pos_;
                // A quote followed by another stands for one quote character; any other quote
                // closes the field. The quoted text "a""b" reads as a"b.
                if (at_end() || text_[pos_] != '"') return std::nullopt;
                field += '"';
                ++pos_;
            } else if (at_line_end()) {
                consume_line_end();
                field += '\n';
            } else {
                field += text_[pos_++];
            }
        }
        return "unterminated quoted field";
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// The locale columns of a usable header: "key", then distinct non-empty names with "en" among them.
std::optional<std::vector<std::string>> header_locales(const CsvRecord& header) {
    if (header.fields.front() != "key") return std::nullopt;
    std::vector<std::string> locales(header.fields.begin() + 1, header.fields.end());
    // The checks need sorted names, but the file order must survive in locales, because a name's
    // position there is its column in every row.
    std::vector<std::string> sorted = locales;
    std::ranges::sort(sorted);
    const bool usable = std::ranges::binary_search(sorted, "en") && !std::ranges::binary_search(sorted, "") &&
                        std::ranges::adjacent_find(sorted) == sorted.end();
    if (!usable) return std::nullopt;
    return locales;
}

// Why a row cannot join the table, or empty when it can.
std::string row_problem(const CsvRecord& row, std::size_t locale_count, bool key_taken) {
    // Only surplus fields are refused; a short row is accepted and padded later by load().
    if (row.fields.size() > locale_count + 1) return "more fields than the header";
    if (row.fields.front().empty()) return "empty key";
    if (key_taken) return "duplicate key " + row.fields.front();
    return "";
}

std::optional<std::size_t> placeholder_index(std::string_view digits) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole text must be one number: "1x" stops before the end, "-1" does not parse as
    // unsigned, and a value too large for size_t reports an error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return index;
}

}  // namespace

bool Translator::load(const std::filesystem::path& path) {
    const std::optional<std::string> text = read_file(path);
    if (!text) {
        log_line("cannot read translations from " + path.string());
        return false;
    }
    const std::string source = path.filename().string();
    const auto report = [&source](int line, std::string_view message) {
        log_line(source + ":" + std::to_string(line) + ": " + std::string(message));
    };

    CsvTable csv = CsvParser(*text).parse();
    for (const CsvError& error : csv.errors) report(error.line, error.message);
    bool clean = csv.errors.empty();

    if (csv.records.empty()) {
        report(1, "no header");
        return false;
    }
    std::optional<std::vector<std::string>> locales = header_locales(csv.records.front());
    if (!locales) {
        report(csv.records.front().line,
               "the header must be key, then distinct locale names with en among them");
        return false;
    }

    TextsByKey texts;
    for (auto row = csv.records.begin() + 1; row != csv.records.end(); ++row) {
        // The key is looked up among the rows accepted so far, so the first row with a key wins
        // and later ones are reported.
        const std::string problem = row_problem(*row, locales->size(), texts.contains(row->fields.front()));
        if (!problem.empty()) {
            report(row->line, problem);
            clean = false;
            continue;
        }
        std::vector<std::string> cells(std::make_move_iterator(row->fields.begin() + 1),
                                       std::make_move_iterator(row->fields.end()));
        // Cells missing at the end of a row become empty, which makes tr() fall back to English
        // for them.
        cells.resize(locales->size());
        texts.emplace(std::move(row->fields.front()), std::move(cells));
    }

    // Nothing below rejects the file. The locales must be in place first, since column_of()
    // searches them.
    locales_ = *std::move(locales);
    texts_ = std::move(texts);
    english_column_ = column_of("en");
    // The chosen locale survives a reload if the new table has it, though its column may have
    // moved.
    if (column_of(locale_) == locales_.size()) {
        log_line("locale " + locale_ + " is not in " + source + ", using en");
        locale_ = "en";
    }
    locale_column_ = column_of(locale_);
    return clean;
}

bool Translator::set_locale(std::string_view locale) {
    const std::size_t column = column_of(locale);
    // Before a first successful load the list is empty, so every name is unknown here.
    if (column == locales_.size()) {
        log_line("unknown locale: " + std::string(locale));
        return false;
    }
    const bool changed = column != locale_column_;
    locale_ = locale;
    locale_column_ = column;
    // Emitted after the locale and its column are set, so handlers that call tr() get the new
    // texts.
    if (changed) locale_changed.emit();
    return true;
}

const std::string& Translator::tr(std::string_view key) {
    if (const auto row = texts_.find(key); row != texts_.end()) {
        const std::string& text = row->second[locale_column_];
        return text.empty() ? row->second[english_column_] : text;
    }
    // The set both limits logging to once per key and owns the returned string. Its elements do
    // not move when it grows, so earlier references hold. Loading does not empty it, but texts_ is
    // searched first, so a key that a later table supplies is found there.
    if (const auto known = missing_.find(key); known != missing_.end()) return *known;
    log_line("missing translation: " + std::string(key));
    return *missing_.emplace(key).first;
}

// Returns locales_.size() for a name that is not listed; callers compare against that.
std::size_t Translator::column_of(std::string_view locale) const {
    return static_cast<std::size_t>(std::ranges::find(locales_, locale) - locales_.begin());
}

std::string format(std::string_view text, std::span<const std::string> values) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '{') {
            const std::size_t close = text.find('}', pos + 1);
            // With the values "5" and "9", "{0} of {3}" becomes "5 of {3}", as index 3 has no
            // value.
            const std::optional<std::size_t> index =
                close == std::string_view::npos ? std::nullopt
                                                : placeholder_index(text.substr(pos + 1, close - pos - 1));
            if (index && *index < values.size()) {
                result += values[*index];
                pos = close + 1;
                continue;
            }
        }
        // Only one character is copied, so a brace that opens no placeholder does not hide one
        // after it: "{{0}" with the value "x" gives "{x".
        result += text[pos++];
    }
    return result;
}

}  // namespace engine
