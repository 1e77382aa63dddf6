#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/signal.h"

namespace engine {

// The game's texts by key, in the locale the player chose.
//
// The table is a CSV file (RFC 4180: fields with commas, quotes or line breaks are quoted, a quote inside
// is doubled) whose header is `key` followed by one column per locale, "en" among them. A UTF-8 byte
// order mark and blank lines are allowed. Texts hold positional placeholders "{0}", "{1}"... that
// format() fills; there are no backslash escapes, a line break is a real line break inside quotes.
class Translator {
  public:
    // Replaces the table. Problems are logged with their line number and the rows around them still load;
    // false when anything was wrong, and the previous table stays when the file or its header is unusable.
    // References returned by tr() stay valid until the next load.
    bool load(const std::filesystem::path& path);

    // Switches to one of loaded_locales(); an unknown locale is logged and leaves the current one.
    // `locale_changed` follows a switch to another locale: whatever keeps translated texts looks them up
    // again.
    bool set_locale(std::string_view locale);
    Signal<> locale_changed;
    const std::string& locale() const { return locale_; }
    // The locale columns of the table, in file order.
    const std::vector<std::string>& loaded_locales() const { return locales_; }

    // The text in the current locale, the "en" text when that cell is empty, or the key itself when the
    // key is unknown (logged once per key as "missing translation: KEY").
    const std::string& tr(std::string_view key);

  private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    using TextsByKey = std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>>;

    std::size_t column_of(std::string_view locale) const;

    std::vector<std::string> locales_;
    TextsByKey texts_;  // key -> one text per locale column
    std::string locale_ = "en";
    std::size_t locale_column_ = 0;
    std::size_t english_column_ = 0;
    std::unordered_set<std::string, StringHash, std::equal_to<>> missing_;
};

// `text` with each "{N}" replaced by values[N]. The values are inserted as they are and never read as a
// format, so player-typed text containing "{0}" stays literal. A placeholder with no value is kept as
// written.
std::string format(std::string_view text, std::span<const std::string> values);

}  // namespace engine
