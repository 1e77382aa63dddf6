#include "ui/debug_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SPECIES;

class DebugBoxTest : public testing::GameFixture {};

TEST_F(DebugBoxTest, ListsEverySpeciesInCatalogueOrderByItsTranslatedName) {
    const DebugBox box;

    std::vector<std::string> expected;
    for (const animal_resource& species : content_manager().animals) expected.push_back(tr(species.tr_name));
    std::vector<std::string> labels;
    for (const DebugBox::SpeciesButton& button : box.animal_list()) labels.push_back(button.label);
    EXPECT_EQ(labels, expected);
    EXPECT_NE(labels.front(), content_manager().animals.begin()->tr_name) << "translated, not the key";
}

TEST_F(DebugBoxTest, EveryPressOfASpeciesStoresANewAnimalOfIt) {
    DebugBox box;
    const animal_resource& zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);
    AnimalStorageManager& storage = animal_storage_manager();
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });

    box.on_species_pressed(zebra);
    box.on_species_pressed(zebra);

    ASSERT_EQ(storage.current_stored_count(), 2);
    EXPECT_EQ(updates, 2);
    const auto& zebras = storage.stored_animals().at(ANIMAL_SPECIES::ZEBRA);
    EXPECT_NE(zebras[0]->id, zebras[1]->id);
    EXPECT_EQ(zebras[0]->source, IdRefs::ANIMAL_SOURCES::NONE);
}

TEST_F(DebugBoxTest, TheCloseButtonRaisesPopupClosed) {
    DebugBox box;
    int closes = 0;
    const engine::Connection counted = signal_bus().popup_closed.connect([&] { ++closes; });
    box.on_close_pressed();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace zoo
