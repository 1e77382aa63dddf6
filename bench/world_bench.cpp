#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/services.h"
#include "engine/canvas.h"
#include "render/world_renderer.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/terrain/terrain_manager.h"

namespace {

using engine::Cell;

// The game's services and the world managers of a new savanna zoo whose whole square is paths, but
// for a wall every fourth row with a gap at alternating ends: a visitor's route from the far corner
// to the gate winds through all of it.
class PavedZoo {
  public:
    PavedZoo() : services_(options()) {
        terrain_manager_.generate_random_map(
            zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA));
        std::vector<Cell> cells;
        for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index) {
            const Cell cell = zoo::TileMapRef::kSquare.cell_at(index);
            const bool wall = (cell.y + 45) % 4 == 3 && cell.y < 40;
            const bool gap = ((cell.y + 45) / 4) % 2 == 0 ? cell.x == 44 : cell.x == -45;
            if (!wall || gap) cells.push_back(cell);
        }
        path_manager_.build_path(cells, 1);  // the game is not running: laid at once, free
        navigation_.update_navigation_region();
    }

    zoo::PeepNavigation& navigation() { return navigation_; }

  private:
    static zoo::Services::Options options() {
        zoo::Services::Options options;
        options.seed = 7;
        options.user_folders =
            engine::UserFolders::rooted_at(std::filesystem::temp_directory_path() / "zoo-bench");
        return options;
    }

    zoo::Services services_;
    zoo::TerrainManager terrain_manager_;
    zoo::PathManager path_manager_;
    zoo::PeepNavigation navigation_;
};

void world_route_across_the_paved_zoo(benchmark::State& state) {
    PavedZoo zoo;
    const engine::NavGrid& grid = zoo.navigation().navigation();
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto route = grid.find_path(zoo::PeepNavigation::kSpawnCell, {-45, -45});
        cells = route ? route->size() : 0;
        benchmark::DoNotOptimize(cells);
    }
    state.counters["route_cells"] = static_cast<double>(cells);
}
BENCHMARK(world_route_across_the_paved_zoo)->Unit(benchmark::kMicrosecond);

// What a finished path build costs the visitors: the walkable area rebuilt, then the field toward the
// gate that every arriving group reads.
void world_navigation_and_gate_field_rebuild(benchmark::State& state) {
    PavedZoo zoo;
    const std::vector<Cell> gate{{0, 44}};
    for (auto _ : state) {
        zoo.navigation().update_navigation_region();
        benchmark::DoNotOptimize(zoo.navigation().navigation().distance_field(gate));
    }
}
BENCHMARK(world_navigation_and_gate_field_rebuild)->Unit(benchmark::kMicrosecond);

// A canvas that counts the triangles it is given and draws nothing: the renderer's own work per frame.
class CountingCanvas final : public engine::Canvas {
  public:
    engine::Vec2 size() const override { return {1280.0, 720.0}; }
    void clear(engine::Color) override {}
    engine::TextureId create_texture(const engine::Image&) override { return ++textures_; }
    void destroy_texture(engine::TextureId) override {}
    engine::Vec2 measure_text(std::string_view, double size) const override { return {size, size}; }

    std::size_t triangles = 0;

  protected:
    void draw_triangles(engine::TextureId, std::span<const Vertex>, std::span<const int> indices) override {
        triangles += indices.size() / 3;
    }
    void draw_text_on_screen(std::string_view, engine::Vec2, double, engine::Color) override {}
    void set_clip(const std::optional<engine::PixelRect>&) override {}

  private:
    engine::TextureId textures_ = engine::NO_TEXTURE;
};

// The whole 90 x 90 map on a 1280 x 720 screen: culling, draw order and sprites, without the rasterising.
void world_frame_of_the_whole_map(benchmark::State& state) {
    PavedZoo zoo;
    CountingCanvas canvas;
    zoo::WorldRenderer renderer(canvas);
    const engine::View view = engine::View::centred_on({0.0, 0.0}, canvas.size(), 0.22);
    for (auto _ : state) {
        canvas.triangles = 0;
        renderer.draw(view, zoo::tile_map_ref(), {});
    }
    state.counters["triangles"] = static_cast<double>(canvas.triangles);
}
BENCHMARK(world_frame_of_the_whole_map)->Unit(benchmark::kMillisecond);

}  // namespace
