#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal_manager.h"
#include "changed_pixels.h"
#include "core/color_refs.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "platform/ui/info_bubble_view.h"
#include "render/animal_drawing.h"
#include "render/detail_level.h"
#include "render/enclosure_drawing.h"
#include "render/guest_sprites.h"
#include "render/looks/bubble_strips.h"
#include "render/looks/guest_sheet.h"
#include "render/world_renderer.h"
#include "support/game_fixture.h"
#include "ui/info_bubble.h"
#include "ui_frames.h"
#include "world/camera.h"
#include "world/world_scene_fixture.h"

// Guests on a path beside a zebra corral, drawn off screen at zoom steps 0 and 5, and the guests' pictures
// on their own: the sheet, each layer, sets of colours and the bubble strips. The pictures are written
// under "peeps" in the folder the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Color;
using engine::Vec2;

constexpr Color kBackground = Color::hex(0x7fae5a);
constexpr int kSide = 8;
constexpr int kPathRow = 1;
constexpr Color kBlueShirt = Color::hex(0x1982c4);
constexpr Color kRedShirt = Color::hex(0xe63946);

std::filesystem::path peeps_folder() { return platform::testing::picture_folder("peeps"); }

// A guest as the world drawing will show one.
struct Shown {
    Vec2 at;
    GuestFrame frame;
    GuestTints tints;
};

// Guests' colours drawn in turn from the shared tables.
GuestTints tints_of(int i) {
    const ColorRefs& colors = color_refs();
    const auto pick = [](const std::vector<Color>& list, int n) {
        return list[static_cast<std::size_t>(n) % list.size()];
    };
    return {pick(colors.body_colors, i * 5 + 1), pick(colors.skin_colors, i * 3),
            pick(colors.hair_colors, i * 7 + 2)};
}

class GuestRenderTest : public WorldSceneFixture {
  protected:
    GuestRenderTest() {
        terrain_manager->generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
        lay(rect_cells({-1, kSide}, {kSide + 4, kSide + 1}), kPathRow);
        enclosure_manager->build_enclosure(
            {.cells = rect_cells({0, 0}, {kSide - 1, kSide - 1}),
             .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL)});
        play(1.0);
        for (const Cell cell : {Cell{3, 6}, Cell{5, 5}}) {
            const engine::Json state = {{"id", cell.x},         {"animal_gender", 1},
                                        {"needs_rest", 95.0},   {"needs_hunger", 95.0},
                                        {"needs_play", 95.0},   {"is_animal_pregnant", false},
                                        {"months_pregnant", 0}, {"is_looking_for_mate", false},
                                        {"is_infant", false},   {"months_of_life", 40}};
            animal_manager.spawn_animal(TileMapRef::cell_to_position(cell),
                                        content_manager().animals.at(IdRefs::ANIMAL_SPECIES::ZEBRA), state);
        }
        tile_map_ref().layers().grid.visible = false;
    }

    // The world with the guests, one of them thinking and one paying, and the info bubble when asked.
    engine::Image render(const std::vector<Shown>& guests, InfoBubble* info = nullptr) {
        const engine::View view = camera.view();
        const WorldRect rect = visible_world_rect(view, kWindow);
        const int level = WorldRenderer::detail_level(view);
        fences_.gather(*enclosure_manager, rect, level);
        animals_.gather(*enclosure_manager, animal_manager.animals(), rect, level);
        sprites_.begin_frame();
        std::vector<WorldSprite> objects(fences_.fence_sprites().begin(), fences_.fence_sprites().end());
        objects.insert(objects.end(), animals_.sprites().begin(), animals_.sprites().end());
        for (const Shown& guest : guests) {
            for (const engine::Sprite& layer : sprites_.guest(guest.frame, guest.tints, guest.at, level))
                objects.emplace_back(guest.at, layer);
        }
        if (guests.size() > kPaying) {
            const Vec2 thinking = guests[kThinking].at;
            objects.emplace_back(thinking, sprites_.thought_bubble(0, thinking, level));
            const Vec2 paying = guests[kPaying].at;
            objects.emplace_back(paying, sprites_.money_bubble(2, paying + Vec2{1.0, -28.0}, 1.0, level));
        }
        return frames_.frame(
            [&] {
                renderer_.draw(view, tile_map_ref(),
                               {.objects = objects, .enclosure_ground = &fences_.ground()});
            },
            [&] {
                if (info) platform::draw_info_bubble(*info, view);
            });
    }

    static constexpr std::size_t kThinking = 3;
    static constexpr std::size_t kPaying = 4;

    AnimalManager animal_manager;  // after the world it lives in, so that it goes first
    platform::testing::UiFrames frames_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y), 1.0f};
    WorldRenderer renderer_{frames_.target().canvas(), kAllChunksAtOnce};
    EnclosureDrawing fences_{frames_.target().canvas()};
    AnimalDrawing animals_{frames_.target().canvas()};
    GuestSprites sprites_{frames_.target().canvas()};
};

// A tapped group's bubble over its first guest.
struct TappedGroup : engine::Object {
    explicit TappedGroup(Vec2 at)
        : position(at),
          bubble(
              *this, [] { return peep_group_bubble_lines(7, std::nullopt); }, [this] { return position; }) {}
    Vec2 position;
    InfoBubble bubble;
};

// Guests of every look walk, stand, watch the zebras, sit and carry snacks on the path; one thinks, one
// pays and a tapped one shows its group's bubble. Each shows where it stands, in its own colours: a blue
// shirt reads blue and a red one red.
TEST_F(GuestRenderTest, GuestsOnThePathAtZoomStepsZeroAndFive) {
    std::vector<Shown> guests;
    const struct {
        Vec2 offset;
        GuestFrame frame;
    } placed[] = {
        {{-6.0, 0.0}, {0, kGuestWatchColumn, false}},      {{6.0, 3.0}, {5, kGuestWatchColumn + 1, true}},
        {{-4.0, 6.0}, {3, kGuestWalkColumn, false}},       {{7.0, -4.0}, {7, kGuestWalkColumn + 1, true}},
        {{0.0, 2.0}, {1, kGuestIdleHoldingColumn, false}}, {{-3.0, -2.0}, {6, kGuestIdleColumn, true}},
        {{5.0, 5.0}, {2, kGuestWalkHoldingColumn, true}},  {{0.0, 0.0}, {4, kGuestRestColumn, false}},
    };
    int i = 0;
    for (const auto& guest : placed) {
        const Cell cell{1 + i, kSide + (i % 2)};
        guests.push_back({TileMapRef::cell_to_position(cell) + guest.offset, guest.frame, tints_of(i)});
        ++i;
    }
    guests[2].tints.body = kBlueShirt;
    guests[5].tints.body = kRedShirt;
    TappedGroup tapped(guests[5].at);

    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position({4, kSide - 1}));
    for (const int step : {0, 5}) {
        if (step == 5) signal_bus().move_camera_to.emit(guests[2].at + Vec2{50.0, -10.0});
        zoom_to(step);
        const engine::Image without = render({});
        const engine::Image with = render(guests);
        tapped.bubble.open();
        play(0.5);
        EXPECT_TRUE(platform::write_png(render(guests, &tapped.bubble),
                                        peeps_folder() / ("guests_zoom_" + std::to_string(step) + ".png")));
        for (std::size_t n = 0; n < guests.size(); ++n) {
            const Vec2 feet = guests[n].at;
            const Vec2 top_left = camera.world_to_screen(feet - Vec2{kGuestFeetX, kGuestFeetY});
            const Vec2 bottom_right = camera.world_to_screen(feet + Vec2{kGuestFeetX, 1.0});
            if (top_left.x < 0 || top_left.y < 0 || bottom_right.x > kWindow.x || bottom_right.y > kWindow.y)
                continue;
            const Changed shown = changed_between(without, with, {top_left, bottom_right});
            EXPECT_GT(shown.count, step == 0 ? 60 : 2500) << "step " << step << " guest " << n;
            // Around the middle of the chest: the shirt.
            const Changed chest = changed_between(without, with,
                                                  {camera.world_to_screen(feet + Vec2{-1.5, -12.0}),
                                                   camera.world_to_screen(feet + Vec2{1.5, -10.0})});
            if (n == 2) {
                EXPECT_GT(chest.mean.b, chest.mean.r + 60) << "step " << step;
            }
            if (n == 5) {
                EXPECT_GT(chest.mean.r, chest.mean.b + 60) << "step " << step;
            }
        }
    }
}

// The guests' pictures by themselves on a plain ground, drawn as the world draws them.
class GuestPictures : public GameFixture {
  protected:
    // What `draw(sprites, level)` gives, seen at `zoom` on a ground of `size` world pixels.
    template <typename Draw>
    engine::Image picture(Vec2 size, double zoom, Draw&& draw) {
        platform::OffscreenTarget target(static_cast<int>(size.x * zoom), static_cast<int>(size.y * zoom));
        GuestSprites sprites(target.canvas());
        engine::Canvas& canvas = target.canvas();
        canvas.clear(kBackground);
        canvas.set_view({{0.0, 0.0}, zoom});
        for (const engine::Sprite& sprite : draw(sprites, detail_level_for(zoom))) canvas.draw_sprite(sprite);
        return target.read_pixels();
    }

    static void add(std::vector<engine::Sprite>& sprites, const GuestPicture& guest) {
        sprites.insert(sprites.end(), guest.begin(), guest.end());
    }

    static constexpr double kSpacing = 26.0;
};

// Each layer's sheet as it is made, the sheet in one set of colours per look four times larger, rows of
// every look in sets of colours, and the bubble strips over guests, at zoom steps 0 and 5. In a blue shirt
// the chest reads blue; the skin and hair layers take their tints likewise.
TEST_F(GuestPictures, SheetLayersColoursAndBubbles) {
    const PictureLayers sheet = make_guest_sheet();
    const char* names[] = {"details", "body", "skin", "hair"};
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        EXPECT_TRUE(platform::write_png(sheet[i],
                                        peeps_folder() / ("guest_sheet_" + std::string(names[i]) + ".png")));
    }
    EXPECT_TRUE(
        platform::write_png(make_thought_bubble_strip(), peeps_folder() / "thought_bubble_strip.png"));
    EXPECT_TRUE(platform::write_png(make_money_bubble_strip(), peeps_folder() / "money_bubble_strip.png"));

    const Vec2 sheet_size{kGuestFrame * kGuestSheetColumns, kGuestFrame * kGuestSheetRows};
    const engine::Image coloured = picture(sheet_size, 4.0, [](GuestSprites& sprites, int level) {
        std::vector<engine::Sprite> shown;
        for (int row = 0; row < kGuestSheetRows; ++row) {
            for (int column = 0; column < kGuestSheetColumns; ++column) {
                const Vec2 feet{column * kGuestFrame + kGuestFeetX, row * kGuestFrame + kGuestFeetY};
                add(shown, sprites.guest({row, column}, tints_of(row / 2), feet, level));
            }
        }
        return shown;
    });
    EXPECT_TRUE(platform::write_png(coloured, peeps_folder() / "guest_sheet.png"));

    constexpr int kTintSets = 4;
    for (const int step : {0, 5}) {
        const double zoom = GameCamera::possible_zoom_values[static_cast<std::size_t>(step)];
        const std::string suffix = "_zoom_" + std::to_string(step) + ".png";
        const engine::Image rows = picture(
            {kSpacing * kTintSets * 2, kSpacing * kGuestLooks}, zoom, [](GuestSprites& sprites, int level) {
                std::vector<engine::Sprite> shown;
                for (int set = 0; set < kTintSets; ++set) {
                    for (int look = 0; look < kGuestLooks; ++look) {
                        GuestTints tints = tints_of(set);
                        if (set == 0) tints.body = kBlueShirt;
                        const Vec2 feet{kSpacing * (2 * set + 0.5), kSpacing * (look + 1) - 3.0};
                        add(shown, sprites.guest({2 * look + 1, kGuestIdleColumn}, tints, feet, level));
                        add(shown, sprites.guest({2 * look, kGuestWalkColumn}, tints,
                                                 feet + Vec2{kSpacing, 0.0}, level));
                    }
                }
                return shown;
            });
        EXPECT_TRUE(platform::write_png(rows, peeps_folder() / ("guest_colours" + suffix)));
        // The first guest's chest, in its blue shirt.
        const Vec2 chest = Vec2{kSpacing * 0.5, kSpacing - 3.0 - 11.0} * zoom;
        const Color shirt = rows.pixel(static_cast<int>(chest.x), static_cast<int>(chest.y));
        EXPECT_GT(shirt.b, shirt.r + 60) << "step " << step;

        const engine::Image bubbles = picture(
            {kSpacing * kThoughtBubbleFrames, kSpacing * 3.4}, zoom, [](GuestSprites& sprites, int level) {
                std::vector<engine::Sprite> shown;
                for (int frame = 0; frame < kThoughtBubbleFrames; ++frame) {
                    const Vec2 feet{kSpacing * (frame + 0.4), kSpacing * 1.7};
                    add(shown, sprites.guest({1, kGuestIdleColumn}, tints_of(frame), feet, level));
                    shown.push_back(sprites.thought_bubble(frame, feet, level));
                    if (frame >= kMoneyBubbleFrames) continue;
                    const Vec2 below = feet + Vec2{0.0, kSpacing * 1.4};
                    add(shown, sprites.guest({5, kGuestWalkColumn}, tints_of(frame + 3), below, level));
                    shown.push_back(sprites.money_bubble(frame, below + Vec2{1.0, -28.0}, 1.0, level));
                }
                return shown;
            });
        EXPECT_TRUE(platform::write_png(bubbles, peeps_folder() / ("bubbles" + suffix)));
    }
}

}  // namespace
}  // namespace zoo::testing
