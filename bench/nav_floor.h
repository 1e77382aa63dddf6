#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/nav_grid.h"

namespace bench {

// The floor under every grid search: a plain breadth-first search over the same cells and moves (no
// corner cutting), on a copy of the mask with a blocked border, a visited array and a queue in a flat array
// of indices. A search that ranks its open cells cannot beat it.
class BreadthFirstFloor {
  public:
    explicit BreadthFirstFloor(const engine::NavGrid& grid)
        : padded_{grid.bounds().min - engine::Cell{1, 1}, grid.bounds().end + engine::Cell{1, 1}},
          diagonals_(grid.moves() == engine::NavMoves::EIGHT),
          open_(padded_.area(), 0),
          seen_(padded_.area(), 0),
          ring_(padded_.area()) {
        for (std::size_t i = 0; i < open_.size(); ++i) open_[i] = grid.is_walkable(padded_.cell_at(i));
        const int w = padded_.width();
        offsets_ = {1, w, -1, -w, w + 1, w - 1, -w - 1, -w + 1};
    }

    // Cells taken out of the queue until `to` was, or until none is left.
    std::size_t search(engine::Cell from, std::optional<engine::Cell> to = std::nullopt) {
        std::fill(seen_.begin(), seen_.end(), 0);
        const std::uint32_t goal = to ? static_cast<std::uint32_t>(padded_.index_of(*to)) : 0;
        std::size_t head = 0;
        std::size_t tail = 0;
        const auto start = static_cast<std::uint32_t>(padded_.index_of(from));
        ring_[tail++] = start;
        seen_[start] = 1;
        while (head != tail) {
            const std::uint32_t index = ring_[head++];
            if (to && index == goal) break;
            bool open[4];
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t next = index + offsets_[i];
                open[i] = open_[next] != 0;
                if (open[i] && !seen_[next]) {
                    seen_[next] = 1;
                    ring_[tail++] = next;
                }
            }
            if (!diagonals_) continue;
            for (int i = 0; i < 4; ++i) {
                const std::uint32_t next = index + offsets_[4 + i];
                if (open[i] && open[(i + 1) % 4] && open_[next] && !seen_[next]) {
                    seen_[next] = 1;
                    ring_[tail++] = next;
                }
            }
        }
        return head;
    }

  private:
    engine::CellRect padded_;
    bool diagonals_;
    std::vector<std::uint8_t> open_;
    std::vector<std::uint8_t> seen_;
    std::vector<std::uint32_t> ring_;  // the queue: each cell enters once, so it never wraps round
    std::array<std::int32_t, 8> offsets_;
};

// Runs the floor and the measured work in turns; the benchmark's time is the measured work's, and
// `x_floor` is its total over the floor's, so the machine's noise falls on both alike.
template <typename Floor, typename Measured>
void time_against_floor(benchmark::State& state, const char* target, Floor&& floor, Measured&& measured) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> floor_time{0};
    std::chrono::duration<double> measured_time{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(floor());
        const auto between = Clock::now();
        benchmark::DoNotOptimize(measured());
        const auto end = Clock::now();
        floor_time += between - start;
        measured_time += end - between;
        state.SetIterationTime(std::chrono::duration<double>(end - between).count());
    }
    state.counters["x_floor"] = measured_time / floor_time;
    state.counters["floor_us"] = floor_time.count() * 1e6 / static_cast<double>(state.iterations());
    state.SetLabel(target);
}

}  // namespace bench
