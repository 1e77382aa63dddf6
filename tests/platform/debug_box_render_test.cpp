#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/debug_box_view.h"
#include "platform/ui_frames.h"
#include "support/game_fixture.h"
#include "ui/debug_box.h"

namespace platform {
namespace {

using testing::kLayouts;
using testing::Layout;
using testing::UiFrames;

const char* const kParts[] = {"Title", "FpsLabel", "CloseMenu", "AnimalList"};
constexpr double kListPadAndScrollBar = 2 * 8.0 + 18.0;  // at scale 1; a pixel more is rounding

// The smallest scale step of the phone-sized screens gives the animals folder's two pictures.
std::string picture_name(const Layout& layout) {
    if (layout.scale_step == 0 && layout.width == 720 && layout.height == 1280)
        return "debug_box_portrait.png";
    if (layout.scale_step == 0 && layout.width == 1280 && layout.height == 720)
        return "debug_box_landscape.png";
    return "debug_box_" + layout.name + ".png";
}

// The debug box drawn on the software renderer over a plain backdrop.
class DebugBoxRender : public zoo::testing::GameFixture {
  protected:
    class Scene {
      public:
        explicit Scene(const Layout& layout)
            : frames_(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout)) {}

        float scale() const { return frames_.scale(); }
        engine::Image frame(ImVec2 pointer = UiFrames::kPointerAway, bool pressed = false) {
            return frames_.frame(backdrop(), view(), pointer, pressed);
        }
        void tap(std::string_view part) { frames_.tap(backdrop(), view(), centre_of(part)); }
        ImVec2 centre_of(std::string_view part) const {
            const auto rect = box.widget_rects().find(part);
            EXPECT_TRUE(rect) << part;
            if (!rect) return UiFrames::kPointerAway;
            return {static_cast<float>(rect->position.x + rect->size.x / 2),
                    static_cast<float>(rect->position.y + rect->size.y / 2)};
        }

        zoo::DebugBox box;

      private:
        UiFrames::Draw backdrop() {
            return [this] { frames_.target().canvas().clear(engine::Color::hex(0x5f8f3e)); };
        }
        UiFrames::Draw view() {
            return [this] { view_.draw(box, frames_.scale()); };
        }

        UiFrames frames_;
        DebugBoxView view_;
    };

    const zoo::animal_resource& first_species = *zoo::content_manager().animals.begin();
};

TEST_F(DebugBoxRender, EveryLayoutShowsTheHeaderAndFullWidthSpeciesButtons) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Scene scene(layout);
        scene.frame();
        const engine::Image image = scene.frame();
        EXPECT_TRUE(write_png(image, testing::picture_folder("animals") / picture_name(layout)));

        const auto panel = scene.box.widget_rects().find("DebugMenu");
        ASSERT_TRUE(panel);
        testing::expect_tidy(scene.box.widget_rects(), kParts, *panel);
        for (const char* part : {"Title", "CloseMenu", "AnimalList"})
            EXPECT_TRUE(scene.box.widget_rects().find(part)) << part;
        const bool portrait = layout.height > layout.width;
        if (portrait) EXPECT_GE(panel->size.x, 0.9 * layout.width) << "portrait takes the screen's width";
        EXPECT_GE(panel->size.y, 0.9 * layout.height);

        const auto list = scene.box.widget_rects().find("AnimalList");
        const auto button = scene.box.widget_rects().find(first_species.path);
        ASSERT_TRUE(list && button);
        EXPECT_GE(button->size.x, list->size.x - kListPadAndScrollBar * scene.scale() - 1.0)
            << "as wide as the list";
        const engine::Color face = image.pixel(static_cast<int>(button->position.x + 6),
                                               static_cast<int>(button->position.y + button->size.y / 2));
        EXPECT_GT(face.g, face.r + 40) << "an animal button's teal face";
    }
}

TEST_F(DebugBoxRender, TappingASpeciesStoresOneAnimalAndCloseClosesTheBox) {
    Scene scene(kLayouts[0]);
    int closes = 0;
    const engine::Connection closed = zoo::signal_bus().popup_closed.connect([&] { ++closes; });
    scene.frame();

    scene.tap(first_species.path);
    zoo::AnimalStorageManager& storage = zoo::animal_storage_manager();
    EXPECT_EQ(storage.current_stored_count(), 1);
    EXPECT_TRUE(storage.stored_animals().contains(first_species.id));
    EXPECT_EQ(closes, 0);

    scene.tap("CloseMenu");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(storage.current_stored_count(), 1);
}

// A finger that drags the list scrolls it and stores nothing.
TEST_F(DebugBoxRender, DraggingTheListScrollsItWithoutStoringAnything) {
    Scene scene(kLayouts[0]);
    scene.frame();
    const ImVec2 start = scene.centre_of(first_species.path);

    scene.frame(start, false);
    scene.frame(start, true);
    for (float moved = 30.0f; moved <= 120.0f; moved += 30.0f) scene.frame({start.x, start.y - moved}, true);
    scene.frame({start.x, start.y - 120.0f}, false);
    scene.frame();

    EXPECT_EQ(zoo::animal_storage_manager().current_stored_count(), 0);
    EXPECT_FALSE(scene.box.widget_rects().find(first_species.path)) << "scrolled out of the list's view";
}

}  // namespace
}  // namespace platform
