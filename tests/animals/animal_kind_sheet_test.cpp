/*
 * Checks the species sheet: the vegetation level chosen for a coverage, the terrain lines, the
 * texts filled from a species record and the events its buttons raise. The sheet is built from a
 * record and then read through its accessors. The tests edit a copy of a real record, which makes
 * the expected texts independent of the game's content.
 */
#include "animals/animal_kind_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color_refs.h"
#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using SpeciesSheetTest = testing::GameFixture;

TEST(VegetationLevel, BoundariesBelongToTheLevelAbove) {
    struct Case {
        double coverage;
        std::string_view key;
    };
    // The levels change at 0.2, 0.35 and 0.65, each limit belonging to the higher level. Coverage
    // above 1 is still HIGH.
    const Case cases[] = {{0.0, "MINIMAL"}, {0.19, "MINIMAL"}, {0.2, "LOW"},   {0.34, "LOW"},
                          {0.35, "MEDIUM"}, {0.64, "MEDIUM"},  {0.65, "HIGH"}, {1.5, "HIGH"}};
    for (const Case& c : cases) EXPECT_EQ(vegetation_level_key(c.coverage), c.key) << c.coverage;
}

TEST_F(SpeciesSheetTest, EveryTerrainHasANumberedNameAndSharesAreTruncated) {
    for (int terrain = 0; terrain < 12; ++terrain) {
        const std::string key = "TERRAIN_" + std::to_string(terrain);
        // A key that comes back unchanged counts as having no translation.
        EXPECT_NE(tr(key), key) << key;
    }
    EXPECT_EQ(terrain_line(IdRefs::TERRAIN_TYPES::SAND, 33.9), "33% " + tr("TERRAIN_1"));
    EXPECT_EQ(tr("TERRAIN_1"), "Sand");
}

TEST_F(SpeciesSheetTest, TheSheetFillsItsPartsFromTheRecord) {
    // Copied by value, so the edits below leave the shared content as it was for other users.
    animal_resource species = content_manager().animals.at(IdRefs::ANIMAL_SPECIES::ZEBRA);
    // Emptied first, so that only the two shares set next can appear as labels.
    species.terrain_preference = {};
    species.terrain_preference.set(IdRefs::TERRAIN_TYPES::SAVANNA, 60.5);
    species.terrain_preference.set(IdRefs::TERRAIN_TYPES::GRASS, 39.5);
    species.minimum_vegetation_coverage = 0.35;
    species.rarity = IdRefs::ANIMAL_RARITIES::RARE;
    species.biome = IdRefs::BIOMES::SUB_TROPICAL;
    species.minimum_habitat_size = 40;
    species.minimum_cells_per_animal = 6;

    const SpeciesSheet sheet(species);
    EXPECT_EQ(sheet.shown_tab(), SpeciesSheet::TABS::ENCLOSURE_REQUIREMENTS);
    // Shares are cut, not rounded: 60.5 and 39.5 become 60 and 39, which add up to 99. The order
    // does not follow the terrain numbers, as 4 comes before 0.
    EXPECT_EQ(sheet.terrain_labels(),
              (std::vector<std::string>{"60% " + tr("TERRAIN_4"), "39% " + tr("TERRAIN_0")}));
    EXPECT_EQ(sheet.vegetation_density(), tr("MEDIUM"));
    EXPECT_EQ(sheet.rarity(), tr("ANIMAL_RARITIES_RARE"));
    EXPECT_EQ(sheet.rarity_color(), color_refs().rarities_rare);
    EXPECT_EQ(sheet.biome(), "Subtropical");
    EXPECT_EQ(sheet.enclosure_size(), "40 cells + 6 per animal");
    EXPECT_FALSE(sheet.favorite_tree().empty());
    // rfind with position 0 returns 0 only when the text starts with the prefix, so any other
    // result means the raw key is not shown.
    EXPECT_NE(sheet.feed_type().rfind("UI_ANIMAL_FEED_TYPE_", 0), 0u) << "translated";

    // A species without terrain preferences must give an empty list, not a line of 0%.
    species.terrain_preference = {};
    EXPECT_TRUE(SpeciesSheet(species).terrain_labels().empty());
}

TEST_F(SpeciesSheetTest, CloseAndGoBackRaiseTheirEvents) {
    std::vector<std::string> events;
    const engine::Connection closed = signal_bus().popup_closed.connect([&] { events.push_back("closed"); });
    const engine::Connection back = signal_bus().popup_goback.connect([&] { events.push_back("back"); });
    // Which species is shown does not matter here, so the first record will do.
    SpeciesSheet sheet(*content_manager().animals.begin());
    sheet.on_go_back_pressed();
    sheet.on_close_pressed();
    EXPECT_EQ(events, (std::vector<std::string>{"back", "closed"}));
}

}  // namespace
}  // namespace zoo
