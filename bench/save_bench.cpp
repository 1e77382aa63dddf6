#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/file_io.h"
#include "engine/log.h"
#include "paved_zoo.h"
#include "persistence/save_files.h"
#include "persistence/save_snapshot.h"
#include "persistence/save_writer.h"

namespace {

using bench::PavedZoo;

// The part of a save that holds up play: every block copied into plain values on the main thread.
void save_main_thread_part(benchmark::State& state) {
    PavedZoo zoo;
    for (auto _ : state) benchmark::DoNotOptimize(zoo::take_save_snapshot(zoo::tile_map_ref().layers(), {}));
    state.SetLabel("target <= 2 ms");
}
BENCHMARK(save_main_thread_part)->Unit(benchmark::kMillisecond);

// The whole save of the same zoo: the snapshot, its text, and the main file and the backup written and
// synced. All but the snapshot runs on the save's worker thread.
void save_whole(benchmark::State& state) {
    PavedZoo zoo;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zoo-bench-saves";
    const zoo::SaveFiles files = zoo::save_files_in(folder, "Paved Zoo.json");
    std::size_t bytes = 0;
    engine::LogSink log = engine::set_log_sink([](std::string_view) {});  // "starting save" every time
    for (auto _ : state) {
        const zoo::SaveSnapshot snapshot = zoo::take_save_snapshot(zoo::tile_map_ref().layers(), {});
        benchmark::DoNotOptimize(zoo::write_save(snapshot, files, engine::write_file_atomic));
    }
    engine::set_log_sink(std::move(log));
    bytes = engine::read_file(files.main).value_or("").size();
    std::filesystem::remove_all(folder);
    state.counters["file_kB"] = static_cast<double>(bytes) / 1000.0;
    state.SetLabel("target: none, off the main thread");
}
BENCHMARK(save_whole)->Unit(benchmark::kMillisecond);

}  // namespace
