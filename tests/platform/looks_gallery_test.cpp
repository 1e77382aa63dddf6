/*
 * Turns the loaded content records into sheets and icons, cuts sample frames out of the sheets and
 * lays them out as labelled pictures. The tests collect Tiles, compose flows them into rows on an
 * off-screen canvas, and write_png saves the result. The checks cover loading and writing only;
 * how the pictures look is left to the viewer. The fixture loads the content and prepares the
 * output folders before a test body runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/content_manager.h"
#include "engine/image_painter.h"
#include "platform/offscreen.h"
#include "render/looks/animal_sheet.h"
#include "render/looks/fence_sheet.h"
#include "render/looks/icons.h"
#include "render/looks/tree_sheet.h"

// Pictures of the shipped content for people to look at: every species standing with its cub, every
// tree, every icon, and each species' full sprite sheets. They are written under "looks_gallery" in the
// folder the test runs in (the build folder under CTest).
namespace platform {
namespace {

constexpr engine::Color BACKGROUND = engine::Color::hex(0x7fae5a);
constexpr engine::Color kLabel = engine::Color::hex(0x1a2414);
constexpr int kGalleryWidth = 1500;
constexpr int kLabelWidth = 110;
constexpr int kLabelHeight = 16;
constexpr int GAP = 8;
constexpr double kLabelSize = 11.0;
constexpr int kIconSize = 64;

struct Tile {
    std::string label;
    engine::Image image;
};

struct Placed {
    int x = 0;
    int y = 0;
};

std::filesystem::path gallery_folder() {
    const std::filesystem::path folder = std::filesystem::current_path() / "looks_gallery";
    // Creates both levels at once and accepts folders that already exist, so repeated runs write
    // into the same place.
    std::filesystem::create_directories(folder / "sheets");
    return folder;
}

// "animals/red_deer" is labelled "red deer".
std::string label_of(const zoo::ContentRecord& record) {
    // A path without a slash is kept whole: find gives npos, and npos + 1 wraps round to 0.
    std::string label = record.path.substr(record.path.find('/') + 1);
    std::ranges::replace(label, '_', ' ');
    return label;
}

// Copies the area pixel by pixel into an image of its own, with the area's corner at (0, 0). The
// area has to lie inside the sheet.
engine::Image crop(const engine::Image& sheet, const engine::PixelRect& area) {
    engine::Image part(area.w, area.h);
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) part.set_pixel(x, y, sheet.pixel(area.x + x, area.y + y));
    return part;
}

// Tiles flowed left to right in rows, each drawn `zoom` times larger above its label.
engine::Image compose(const std::vector<Tile>& tiles, int zoom) {
    std::vector<Placed> places;
    int x = 0;
    int y = 0;
    int row_height = 0;
    for (const Tile& tile : tiles) {
        // A cell is never narrower than a label. An image 32 wide at zoom 2 takes 64, so the cell
        // is 110 + 8 = 118 wide and twelve fit in a row, since 13 * 118 = 1534 exceeds 1500.
        const int width = std::max(tile.image.width() * zoom, kLabelWidth) + GAP;
        // The test for x > 0 keeps a tile wider than the gallery from starting a new row when its
        // row is still empty.
        if (x + width > kGalleryWidth && x > 0) {
            x = 0;
            y += row_height;
            row_height = 0;
        }
        places.push_back({x, y});
        x += width;
        // The tallest tile sets the row's height, so the next row starts clear of its label.
        row_height = std::max(row_height, tile.image.height() * zoom + kLabelHeight + GAP);
    }
    // The last row's height has not been added to y yet, so it is added here.
    OffscreenTarget target(kGalleryWidth, y + row_height);
    engine::Canvas& canvas = target.canvas();
    canvas.clear(BACKGROUND);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const engine::Image& image = tiles[i].image;
        const engine::Vec2 size{static_cast<double>(image.width() * zoom),
                                static_cast<double>(image.height() * zoom)};
        const double width = std::max(size.x, static_cast<double>(kLabelWidth));
        // Centres the image in its cell: 64 wide in 110 starts 23 pixels in. The label below uses
        // the same middle.
        const engine::Vec2 at{places[i].x + (width - size.x) / 2.0, static_cast<double>(places[i].y)};
        const engine::TextureId texture = canvas.create_texture(image);
        canvas.draw_sprite({texture, {0, 0, image.width(), image.height()}, at, size});
        // Released as soon as it is drawn, so at most one tile's texture exists at a time.
        canvas.destroy_texture(texture);
        canvas.draw_text(tiles[i].label, {places[i].x + width / 2.0, at.y + size.y + 2.0}, kLabelSize, kLabel,
                         engine::TextAnchor::TOP);
    }
    return target.read_pixels();
}

// A template because the content collections differ in type; a record only has to be a
// ContentRecord with a look that make_icon accepts.
template <typename Records>
void add_icons(std::vector<Tile>& tiles, const Records& records) {
    for (const auto& record : records)
        tiles.push_back({label_of(record), zoo::make_icon(record.look, kIconSize)});
}

class LooksGallery : public ::testing::Test {
  protected:
    void SetUp() override {
        content_.load_all_resources(std::filesystem::path(ZOO_DATA_DIR) / "content");
        // With nothing loaded the loops would run over nothing and the pictures would show no
        // content, so the test stops here.
        ASSERT_FALSE(content_.animals.empty());
        ASSERT_FALSE(content_.trees.empty());
    }

    zoo::ContentManager content_;
    std::filesystem::path folder_ = gallery_folder();
};

TEST_F(LooksGallery, EverySpeciesStandingWithItsCub) {
    std::vector<Tile> tiles;
    for (const zoo::animal_resource& species : content_.animals) {
        const engine::Image sheet =
            zoo::make_animal_sheet(species.look, species.possible_sprite_variations, species.can_be_albino,
                                   species.separate_gender_sprites, false);
        // The last argument is the only difference between the two calls: false gives the adult
        // sheet, true the cub's.
        const engine::Image cub_sheet =
            zoo::make_animal_sheet(species.look, species.possible_sprite_variations, species.can_be_albino,
                                   species.separate_gender_sprites, true);
        const std::string name = species.path.substr(species.path.find('/') + 1);
        EXPECT_TRUE(write_png(sheet, folder_ / "sheets" / (name + ".png")));
        EXPECT_TRUE(write_png(cub_sheet, folder_ / "sheets" / (name + "_cub.png")));

        const int size = zoo::animal_frame_size(species.look, false);
        const int cub = zoo::animal_frame_size(species.look, true);
        engine::Image tile(size + cub, size);
        engine::ImagePainter painter(tile);
        // Takes the first frame of the second row, since y starts one frame size down.
        painter.draw_image(crop(sheet, {0, size, size, size}), 0, 0);
        // The cub goes to the right of the adult with their lower edges level. With frames of 64
        // and 40 the tile is 104 by 64 and the cub lands at (64, 24). A cub frame must not be
        // taller than the adult's.
        painter.draw_image(crop(cub_sheet, {0, cub, cub, cub}), size, size - cub);
        tiles.push_back({label_of(species), tile});
    }
    EXPECT_TRUE(write_png(compose(tiles, 2), folder_ / "species.png"));
}

TEST_F(LooksGallery, EveryTreeInTheSheetTheGameCuts) {
    std::vector<zoo::TreePlacement> placements;
    // A tree is placed once for each row in possible_y, all in its own column.
    for (const zoo::tree_resource& tree : content_.trees)
        for (const int row : tree.possible_y) placements.push_back({tree.look, tree.texture_x, row});
    const engine::Image sheet = zoo::make_tree_sheet(placements);
    EXPECT_TRUE(write_png(sheet, folder_ / "sheets" / "trees.png"));

    std::vector<Tile> tiles;
    for (const zoo::tree_resource& tree : content_.trees) {
        // Only the tree's first row is shown, so possible_y must not be empty. Column 2 and row 3
        // start at 2 and 3 times kTreeFrame.
        const engine::PixelRect frame{tree.texture_x * zoo::kTreeFrame,
                                      tree.possible_y.front() * zoo::kTreeFrame, zoo::kTreeFrame,
                                      zoo::kTreeFrame};
        tiles.push_back({label_of(tree), crop(sheet, frame)});
    }
    EXPECT_TRUE(write_png(compose(tiles, 1), folder_ / "trees.png"));
}

// Each fence type's rows (plain, closed gate, open gate) on a patch of grass, drawn three times larger.
TEST_F(LooksGallery, EveryFenceInTheSheetTheGameCuts) {
    std::vector<zoo::FenceSheetRows> rows;
    for (const zoo::fence_resource& fence : content_.fences) rows.push_back({fence.look, fence.atlas_y});
    const engine::Image sheet = zoo::make_fence_sheet(rows);
    EXPECT_TRUE(write_png(sheet, folder_ / "sheets" / "fences.png"));

    std::vector<Tile> tiles;
    for (const zoo::fence_resource& fence : content_.fences) {
        // Cuts out the full width of the sheet and all the rows of one fence type, starting at its
        // atlas_y.
        const engine::PixelRect type_rows{0, fence.atlas_y * zoo::kFenceFrame,
                                          zoo::kFenceColumns * zoo::kFenceFrame,
                                          zoo::kFenceRows * zoo::kFenceFrame};
        tiles.push_back({label_of(fence), crop(sheet, type_rows)});
    }
    EXPECT_TRUE(write_png(compose(tiles, 2), folder_ / "fences.png"));
}

TEST_F(LooksGallery, EveryIcon) {
    std::vector<Tile> tiles;
    add_icons(tiles, content_.animals);
    add_icons(tiles, content_.trees);
    add_icons(tiles, content_.vegetation);
    add_icons(tiles, content_.rocks);
    add_icons(tiles, content_.decoration);
    add_icons(tiles, content_.fixtures);
    add_icons(tiles, content_.terrains);
    add_icons(tiles, content_.paths);
    add_icons(tiles, content_.fences);
    add_icons(tiles, content_.shelters);
    add_icons(tiles, content_.lakes);
    // The list works only because these five collections share one type; the others need a call
    // each.
    for (const auto* buildings : {&content_.eateries, &content_.restaurants, &content_.shops,
                                  &content_.services, &content_.administration})
        add_icons(tiles, *buildings);
    add_icons(tiles, content_.products);
    add_icons(tiles, content_.expeditions);
    add_icons(tiles, content_.marketing_campaigns);
    add_icons(tiles, content_.marketing_focuses);
    // At zoom 1 a 64 pixel icon sits in a cell 118 wide and 64 + 16 + 8 = 88 high.
    EXPECT_TRUE(write_png(compose(tiles, 1), folder_ / "icons.png"));
}

}  // namespace
}  // namespace platform
