/*
 * Draws the enclosure, storage and shop screens off screen in several layouts, writes a picture of
 * each and presses their buttons. A screen object holds the state and the widget rectangles, and
 * its view draws it and turns taps into changes on it. Drawing therefore comes before tapping,
 * because a tap is aimed at a rectangle found by name. Checks after a tap read the screen object,
 * not the picture.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <string_view>

#include "animals/animal_fixture.h"
#include "animals/animal_shop_box.h"
#include "animals/animal_storage_box.h"
#include "animals/animal_storage_manager.h"
#include "animals/enclosure_screen.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "platform/ui/animal_shop_box_view.h"
#include "platform/ui/animal_storage_box_view.h"
#include "platform/ui/enclosure_screen_view.h"
#include "platform/ui_frames.h"
#include "scene/services.h"

namespace platform {
namespace {

using testing::Layout;
using testing::UiFrames;
using SPECIES = zoo::IdRefs::ANIMAL_SPECIES;
using SRC = zoo::IdRefs::ANIMAL_SOURCES;

// The parts of the screens that sit side by side: none may cover another (the ones drawn are checked).
const char* const kParts[] = {"Title",
                              "CloseMenu",
                              "CloseButton",
                              "ZookeeperVisit",
                              "AnimalCount",
                              "happiness_bar",
                              "RequestZookeeper",
                              "ZooAnimalsButton",
                              "StorageButton",
                              "StorageCount",
                              "ReleaseAllAnimalsButton",
                              "SpeciesCount",
                              "TimeLabel",
                              "ElementList",
                              "AnimalList",
                              "AnimalInEnclosureList"};

// A zoo with zebras and capybaras in two enclosures, a stored adult, a stored infant and a shop stock.
class AnimalBoxesRender : public zoo::testing::AnimalFixture, public ::testing::WithParamInterface<Layout> {
  protected:
    // The base fixture is complete by now, so build() can be called here to bind the reference.
    // The second enclosure has to stand before the capybara is placed in it.
    AnimalBoxesRender() : zebras(build({0, -6}, {5, -1})) {
        services().research_manager.unlock_all_animals();
        build({8, -6}, {13, -1});
        for (int id = 1; id <= 3; ++id) zebra({id, -3}, id);
        place(SPECIES::CAPYBARA, {10, -3}, state(4));
        // Two lemurs, an adult and an infant, and one adult capybara, so one species has both ages
        // in storage.
        stock(SPECIES::LEMUR, false);
        stock(SPECIES::LEMUR, true);
        stock(SPECIES::CAPYBARA, false);
        zoo::animal_storage_manager().renew_available_store_animals();
    }

    void stock(SPECIES id, bool infant) {
        zoo::AnimalStorageManager& storage = zoo::animal_storage_manager();
        auto record = storage.create_animal(species(id), SRC::STORE);
        if (infant) {
            record->is_infant = true;
            record->months_of_life = 2;
        }
        storage.add_animal_data(std::move(record), false);
    }

    // Draws two frames of `view` (the second after the layout settled) and leaves the picture.
    template <typename Screen, typename View>
    void shoot(UiFrames& frames, Screen& screen, View& view, const std::string& name) {
        const auto draw = [&] { view.draw(screen, frames.scale()); };
        // Clears the canvas each frame, so the second picture holds nothing left from the first.
        const auto backdrop = [&] { frames.target().canvas().clear(engine::Color::hex(0x5f8f3e)); };
        frames.frame(backdrop, draw);
        const engine::Image image = frames.frame(backdrop, draw);
        // The layout's name is part of the file name, so the layouts do not overwrite each other's
        // pictures.
        EXPECT_TRUE(write_png(
            image, testing::picture_folder("animal_screens") / (name + "_" + GetParam().name + ".png")));
        // Without the panel's rectangle there is nothing to check the parts against, so the helper
        // stops here.
        const auto panel = screen.widget_rects().find(panel_name(name));
        ASSERT_TRUE(panel) << name;
        testing::expect_tidy(screen.widget_rects(), kParts, *panel);
    }

    // A tap at the centre of the named part.
    template <typename Screen, typename View>
    static void tap(UiFrames& frames, Screen& screen, View& view, std::string_view part) {
        const auto rect = screen.widget_rects().find(part);
        ASSERT_TRUE(rect) << part;
        // The middle is the corner plus half the size: a part at x = 100 that is 40 wide is tapped
        // at 120. The screen is drawn by the same view during the tap, which is how the press
        // reaches it.
        frames.tap([] {}, [&] { view.draw(screen, frames.scale()); },
                   {static_cast<float>(rect->position.x + rect->size.x / 2),
                    static_cast<float>(rect->position.y + rect->size.y / 2)});
    }

    // Goes by the start of the shot's name, and anything unknown counts as the shop. A shot of a
    // new screen needs its own line here, or it is looked up under the wrong panel.
    static std::string panel_name(std::string_view shot) {
        if (shot.starts_with("enclosure")) return "EnclosurePopup";
        if (shot.starts_with("storage")) return "AnimalStoragePopup";
        return "AnimalShopPopup";
    }

    zoo::Enclosure& zebras;
};

TEST_P(AnimalBoxesRender, EachScreenAndTabIsDrawnAndAnswersItsButtons) {
    const Layout& layout = GetParam();
    // Setting the layout also gives the scale for the frames. It has to happen before the
    // orientation is read and the screens are made, since both depend on the display manager.
    UiFrames frames(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout));
    const auto orientation = zoo::display_manager().current_orientation();

    zoo::EnclosureScreen enclosure(zoo::display_manager(), zebras);
    enclosure.apply_responsiveness(orientation);
    EnclosureScreenView enclosure_view(frames.target().renderer());
    shoot(frames, enclosure, enclosure_view, "enclosure");
    // The rectangle of this button is known from the frames drawn by shoot() just above.
    tap(frames, enclosure, enclosure_view, "SortAge");
    EXPECT_EQ(enclosure.sort(), zoo::ANIMAL_SORTS::AGE);

    zoo::AnimalStorageBox storage(zoo::display_manager());
    storage.apply_responsiveness(orientation);
    // Toggled on the screen object directly, so no frame is needed between the calls and the
    // picture shows all groups in their toggled state.
    for (std::size_t g = 0; g < storage.zoo_groups().size(); ++g) storage.toggle_zoo_group(g);
    AnimalStorageBoxView storage_view(frames.target().renderer());
    shoot(frames, storage, storage_view, "storage_zoo_tab");
    // Changes the tab with a real tap, so the second picture also depends on the button working.
    tap(frames, storage, storage_view, "StorageButton");
    EXPECT_EQ(storage.shown_tab(), zoo::AnimalStorageBox::TABS::STORAGE);
    for (std::size_t g = 0; g < storage.stored_groups().size(); ++g) storage.toggle_stored_group(g);
    shoot(frames, storage, storage_view, "storage_storage_tab");

    zoo::AnimalShopBox shop(zoo::display_manager());
    shop.apply_responsiveness(orientation);
    AnimalShopBoxView shop_view(frames.target().renderer());
    // The shop has not been drawn yet and tap() looks up the button before drawing, so one frame
    // must come first. The purchase is made before the picture, which thus shows a bought card.
    frames.frame([] {}, [&] { shop_view.draw(shop, frames.scale()); });
    tap(frames, shop, shop_view, "Card0/BuyButton");
    EXPECT_TRUE(shop.cards()[0].bought);
    shoot(frames, shop, shop_view, "shop");
}

const Layout kShotLayouts[] = {testing::kLayouts[0], testing::kLayouts[1], testing::kLayouts[2],
                               testing::kLayouts[3]};

// The layout's name ends each test's name, so it must be unique and made of characters that a test
// name allows.
INSTANTIATE_TEST_SUITE_P(Layouts, AnimalBoxesRender, ::testing::ValuesIn(kShotLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
