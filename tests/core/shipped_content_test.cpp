// Checks the content the game ships with: data/content and data/translations/texts.csv.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/color_refs.h"
#include "core/content_manager.h"
#include "engine/file_io.h"
#include "engine/log.h"

namespace zoo {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path data_folder = ZOO_DATA_DIR;

// The rows of an RFC 4180 table: quoted fields may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> csv_rows(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first header cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Begins with one open row, so `rows.back()` is valid from the first character on.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // `std::exchange` hands over the finished text and leaves `field` empty for the next
            // cell.
            rows.back().push_back(std::exchange(field, {}));
        } else if (c == '\n') {
            rows.back().push_back(std::exchange(field, {}));
            rows.emplace_back();
        } else if (c != '\r') {
            // Carriage returns are dropped outside quotes, which makes CRLF files read like LF
            // ones; inside quotes they are kept.
            field += c;
        }
    }
    // Stores the last field when the text does not end in a line break. After `a,` the row already
    // holds one cell, so the empty second cell is still added.
    if (!field.empty() || !rows.back().empty()) rows.back().push_back(field);
    // Removes the open row left by a final line break, and blank lines, which parse as a single
    // empty cell.
    std::erase_if(rows, [](const auto& row) { return row.empty() || (row.size() == 1 && row[0].empty()); });
    return rows;
}

// Translation key -> its texts, by locale column name.
std::map<std::string, std::map<std::string, std::string>> translation_table() {
    const std::optional<std::string> text = engine::read_file(data_folder / "translations" / "texts.csv");
    // An unreadable file gives an empty table, which the translation test reports by itself
    // instead of listing every text as missing.
    if (!text) return {};
    const std::vector<std::vector<std::string>> rows = csv_rows(*text);
    std::map<std::string, std::map<std::string, std::string>> table;
    // Row 0 holds the locale names and column 0 the keys, so both loops start at 1. A short row
    // simply lacks its last locales, and cells beyond the header are ignored.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (std::size_t column = 1; column < rows[r].size() && column < rows[0].size(); ++column) {
            table[rows[r][0]][rows[0][column]] = rows[r][column];
        }
    }
    return table;
}

// The content is loaded once for the whole suite and then only read, so the tests share the
// records, the load report and the log in static members. Load errors do not stop the set-up;
// separate tests report them.
class ShippedContent : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The capture has to exist before the load starts, and its lines are copied out because it
        // ends with this function.
        engine::LogCapture log;
        content_ = std::make_unique<ContentManager>();
        report_ = content_->load_all_resources(data_folder / "content");
        load_log_ = log.lines();
    }
    // Frees the content at the end of the suite rather than during static destruction at program
    // exit.
    static void TearDownTestSuite() { content_.reset(); }

    static const ContentManager& content() { return *content_; }

    static std::unique_ptr<ContentManager> content_;
    static ContentLoadReport report_;
    static std::vector<std::string> load_log_;
};

std::unique_ptr<ContentManager> ShippedContent::content_;
ContentLoadReport ShippedContent::report_;
std::vector<std::string> ShippedContent::load_log_;

// The members of E that `has_record` finds no record for.
template <typename E, typename HasRecord>
std::vector<std::string> members_without_record(HasRecord has_record) {
    std::vector<std::string> missing;
    // Relies on the enum's values running without gaps from 0 to its count minus one.
    for (int value = 0; value < engine::EnumCount<E>::value; ++value) {
        if (!has_record(static_cast<E>(value))) missing.emplace_back(IdRefs::name_of(static_cast<E>(value)));
    }
    return missing;
}

// A keyed map holds at most one record per id, so this can find missing ones only; duplicates show
// up in the load log instead.
template <typename Key, typename T>
std::vector<std::string> missing_from(const OrderedRecordMap<Key, T>& map) {
    return members_without_record<Key>([&](Key id) { return map.contains(id); });
}

// Members that a list holds no record for, or more than one.
template <typename E, typename T>
std::vector<std::string> not_exactly_once(const RecordList<T>& list) {
    // A list keeps records that share an id, so they are counted: 0 means missing, 2 or more means
    // duplicated, and both are reported.
    return members_without_record<E>([&](E id) {
        return std::ranges::count_if(list, [&](const T& record) { return record.id == id; }) == 1;
    });
}

std::string one_per_line(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST_F(ShippedContent, LoadsWithoutErrors) { EXPECT_TRUE(report_.ok()) << one_per_line(report_.errors); }

TEST_F(ShippedContent, ColoursLoadWithoutErrors) {
    ColorRefs colors;
    EXPECT_THAT(colors.load(data_folder / "content" / "colors.json"), IsEmpty());
}

TEST_F(ShippedContent, EveryMemberOfEveryEnumKeyedKindHasExactlyOneRecord) {
    // A second record with an id would replace the first one (and say so in the log).
    const auto replacements = std::ranges::count_if(
        load_log_, [](const std::string& line) { return line.find(" replaces ") != std::string::npos; });
    EXPECT_EQ(replacements, 0) << ::testing::PrintToString(load_log_);

    EXPECT_THAT(missing_from(content().animals), IsEmpty());
    EXPECT_THAT(missing_from(content().products), IsEmpty());
    EXPECT_THAT(missing_from(content().vegetation), IsEmpty());
    EXPECT_THAT(missing_from(content().trees), IsEmpty());
    EXPECT_THAT(missing_from(content().decoration), IsEmpty());
    EXPECT_THAT(missing_from(content().fixtures), IsEmpty());
    EXPECT_THAT(missing_from(content().terrains), IsEmpty());
    EXPECT_THAT(missing_from(content().fences), IsEmpty());
    EXPECT_THAT(missing_from(content().shelters), IsEmpty());
    EXPECT_THAT(missing_from(content().lakes), IsEmpty());
    EXPECT_THAT(missing_from(content().expeditions), IsEmpty());
    EXPECT_THAT(missing_from(content().milestones), IsEmpty());
    EXPECT_THAT((not_exactly_once<IdRefs::MARKETING_CAMPAIGNS>(content().marketing_campaigns)), IsEmpty());
    EXPECT_THAT((not_exactly_once<IdRefs::MARKETING_FOCUSES>(content().marketing_focuses)), IsEmpty());
    EXPECT_THAT((not_exactly_once<IdRefs::QUEST_IDS>(content().quests)), IsEmpty());

    // Each building is in exactly one of the five building lists.
    const auto building_maps = {&content().restaurants, &content().eateries, &content().services,
                                &content().administration, &content().shops};
    EXPECT_THAT(members_without_record<IdRefs::BUILDINGS>([&](IdRefs::BUILDINGS id) {
                    return std::ranges::count_if(building_maps,
                                                 [&](const auto* map) { return map->contains(id); }) == 1;
                }),
                IsEmpty());
}

// Picks the reference errors out of the load report by their wording. A change to those messages
// in the loader has to be matched here, or the filter finds nothing.
TEST_F(ShippedContent, EveryCrossReferenceResolves) {
    std::vector<std::string> unresolved;
    std::ranges::copy_if(report_.errors, std::back_inserter(unresolved), [](const std::string& error) {
        return error.find(": no ") != std::string::npos || error.find("another kind") != std::string::npos;
    });
    EXPECT_TRUE(unresolved.empty()) << one_per_line(unresolved);
}

TEST_F(ShippedContent, EveryTranslationKeyHasEnglishAndPortugueseTexts) {
    const auto table = translation_table();
    ASSERT_FALSE(table.empty()) << "data/translations/texts.csv is missing or empty";
    // A set, so the same key reported twice from the same place is listed once, and the output is
    // sorted.
    std::set<std::string> missing;
    for (const TranslationKeyUse& use : report_.translation_keys) {
        const auto row = table.find(use.key);
        for (const char* locale : {"en", "pt"}) {
            // The order of the conditions matters: `row` may be the end iterator, and `at` throws
            // for a locale the row lacks. A cell that exists but is empty counts as missing.
            const bool has_text =
                row != table.end() && row->second.contains(locale) && !row->second.at(locale).empty();
            if (!has_text) missing.insert(use.key + " (" + locale + ") named by " + use.where);
        }
    }
    EXPECT_THAT(missing, IsEmpty()) << missing.size() << " texts missing";
}

// A paint terrain has no ground picture: as a region's ground it would leave holes in a new zoo.
TEST_F(ShippedContent, EveryRegionFillsItsGroundWithGroundTerrains) {
    std::vector<std::string> painted;
    for (const expedition_resource& region : content().expeditions) {
        for (const terrain_resource* terrain : {region.main_terrain, region.secondary_terrain}) {
            // A region's terrain may be null, which is skipped here and not counted as painted.
            if (terrain && terrain->is_decoration) painted.push_back(region.path + ": " + terrain->path);
        }
    }
    EXPECT_THAT(painted, IsEmpty());
}

// Collects species from both sources, level unlocks and the regions' possible animals; one that
// appears in neither could not be obtained by these routes.
TEST_F(ShippedContent, EverySpeciesIsReachableThroughALevelOrARegion) {
    std::set<IdRefs::ANIMAL_SPECIES> reachable;
    for (const milestone_resource& level : content().milestones) {
        for (const ContentRecord* unlock : level.unlocks) {
            // Unlocks mix records of several kinds; the cast gives null for those that are not
            // species.
            if (const auto* species = dynamic_cast<const animal_resource*>(unlock))
                reachable.insert(species->id);
        }
    }
    for (const expedition_resource& region : content().expeditions) {
        reachable.insert(region.possible_animals.begin(), region.possible_animals.end());
    }
    EXPECT_THAT(members_without_record<IdRefs::ANIMAL_SPECIES>(
                    [&](IdRefs::ANIMAL_SPECIES id) { return reachable.contains(id); }),
                IsEmpty());
}

TEST_F(ShippedContent, EverySpeciesFavouriteTreeGrowsInItsBiome) {
    std::vector<std::string> misplaced;
    for (const animal_resource& species : content().animals) {
        const tree_resource* tree = content().trees.find(species.favorite_tree);
        // A favourite tree without a record is reported too, and testing for it first keeps the
        // null pointer from being read.
        if (!tree || std::ranges::find(tree->biomes, species.biome) == tree->biomes.end()) {
            misplaced.push_back(species.path + ": " + std::string(IdRefs::name_of(species.favorite_tree)) +
                                " outside " + std::string(IdRefs::name_of(species.biome)));
        }
    }
    EXPECT_THAT(misplaced, IsEmpty());
}

}  // namespace
}  // namespace zoo
