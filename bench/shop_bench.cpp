#include <benchmark/benchmark.h>

#include "buildings/building.h"
#include "new_zoo.h"

namespace {

// One group of four buying cones at an ice cream stall of a new zoo, which restocks itself whenever its
// stock falls below ten: the sale books its money and statistics, and one sale in thirteen buys the stock
// back in.
void shop_sale_with_auto_restock(benchmark::State& state) {
    bench::NewZoo zoo("zoo-bench-shop");
    const zoo::ContentManager& content = zoo::content_manager();
    zoo::Building* stall = zoo.main().building_manager.build_building(
        content.eateries.find(zoo::IdRefs::BUILDINGS::ICE_CREAM_STALL), {3, 40}, zoo::IdRefs::DIRECTIONS::W);
    const zoo::product_resource& cone = *content.products.find(zoo::IdRefs::PRODUCTS::ICE_CREAM_CONE);
    stall->add_product(cone);
    for (auto _ : state) benchmark::DoNotOptimize(stall->buy(cone.id, 4));
    state.counters["restock_spent"] = stall->shop_expenditure_data().lifetime;
    state.SetLabel("target <= 2 us per sale");
}
BENCHMARK(shop_sale_with_auto_restock)->Unit(benchmark::kMicrosecond);

}  // namespace
