#include <benchmark/benchmark.h>

#include <vector>

#include "world/enclosures/enclosure_cells.h"
#include "world/tile_map_ref.h"

namespace {

// The split check of an enclosure over the whole square, cut in two by a band across its middle.
void enclosure_split_check_of_the_whole_square_cut_by_a_band(benchmark::State& state) {
    zoo::EnclosureCells cells;
    std::vector<engine::Cell> square;
    for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index)
        square.push_back(zoo::TileMapRef::kSquare.cell_at(index));
    cells.add(square);
    std::vector<engine::Cell> band;
    for (int x = -45; x < 45; ++x) band.push_back({x, 0});
    cells.remove(band);
    std::size_t parts = 0;
    for (auto _ : state) parts = cells.connected_parts().size();
    state.counters["parts"] = static_cast<double>(parts);
    state.SetLabel("target <= 1 ms");
}
BENCHMARK(enclosure_split_check_of_the_whole_square_cut_by_a_band)->Unit(benchmark::kMicrosecond);

}  // namespace
