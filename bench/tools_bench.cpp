#include <benchmark/benchmark.h>

#include <vector>

#include "bench_services.h"
#include "scene/services.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/tile_map_ref.h"
#include "world/tools/enclosure_tool.h"

namespace {

std::vector<engine::Cell> rectangle(engine::Cell from, engine::Cell to) {
    std::vector<engine::Cell> cells;
    for (int x = from.x; x <= to.x; ++x) {
        for (int y = from.y; y <= to.y; ++y) cells.push_back({x, y});
    }
    return cells;
}

// One drag event of the enclosure tool extending an enclosure of 40 x 40 cells by a band of 10 x 40 that
// overlaps its east column: the checks and the blue preview over the merged 2000 cells.
void enclosure_preview_of_an_extension_of_a_large_enclosure(benchmark::State& state) {
    zoo::Services services(bench::services_options());
    zoo::EnclosureManager manager;
    zoo::EnclosureRequest request;
    request.cells = rectangle({-40, -20}, {-1, 19});
    manager.build_enclosure(request);
    const std::vector<engine::Cell> band = rectangle({-1, -20}, {8, 19});
    for (auto _ : state) zoo::highlight_enclosure_area(band, manager);
    state.SetLabel("target <= 1 ms of a drag event");
}
BENCHMARK(enclosure_preview_of_an_extension_of_a_large_enclosure)->Unit(benchmark::kMicrosecond);

}  // namespace
