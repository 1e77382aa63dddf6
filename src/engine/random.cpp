/*
 * Keeps four 64-bit words of state and turns them into every kind of draw. next_u64 is the one
 * place where a draw advances the state; below and randf reduce its output to an integer or a
 * fraction, and the ranged, chance and weighted draws build on those two. A sequence therefore
 * depends on the seed and on the order and kind of the draws after it.
 */
#include "engine/random.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <exception>
#include <random>
#include <utility>

namespace engine {

namespace {

// Spreads one seed over the whole state, as the xoshiro authors recommend.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t system_seed() {
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy source: the clock still differs from run to run.
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

}  // namespace

Random::Random() { seed(system_seed()); }

void Random::seed(std::uint64_t seed_value) {
    // splitmix64 advances seed_value through its reference, so the four words differ.
    for (std::uint64_t& word : state_) word = splitmix64(seed_value);
}

std::uint64_t Random::next_u64() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

std::uint64_t Random::below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Draws under `threshold` would make the low results more likely; 2^64 mod bound of them exist.
    const std::uint64_t threshold = (0 - bound) % bound;
    // For bound 10, 2^64 mod 10 is 6: draws 0 to 5 are rejected and the count of those left is a
    // multiple of 10.
    std::uint64_t draw = next_u64();
    while (draw < threshold) draw = next_u64();
    return draw % bound;
}

int Random::randi_range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // Widened first, because the full int range has a span of 2^32, which an int cannot hold.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
double Random::randf() { return static_cast<double>(next_u64() >> 11) * 0x1.0p-53; }

double Random::randf_range(double lo, double hi) { return lo + (hi - lo) * randf(); }

bool Random::chance(double p) { return randf() < p; }

std::optional<std::size_t> Random::weighted_index(std::span<const double> weights) {
    const auto usable = [](double w) { return std::isfinite(w) && w > 0.0 ? w : 0.0; };
    double total = 0.0;
    for (double w : weights) total += usable(w);
    if (!(total > 0.0) || !std::isfinite(total)) return std::nullopt;

    // With weights {1, 0, 3} and randf() at 0.5 the target is 2: index 0 takes 1 off, index 1 is
    // skipped, and 1 < 3 picks index 2.
    double target = randf() * total;
    std::optional<std::size_t> last_positive;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double w = usable(weights[i]);
        if (w == 0.0) continue;
        if (target < w) return i;
        target -= w;
        last_positive = i;
    }
    // Rounding left the target just past the end.
    return last_positive;
}

}  // namespace engine
