#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

namespace engine {

// The game's random generator (xoshiro256**). Every draw is defined here, not by the standard library,
// so a seed gives the same sequence on every platform and every run.
class Random {
  public:
    // Seeded from the system.
    Random();
    explicit Random(std::uint64_t seed_value) { seed(seed_value); }

    void seed(std::uint64_t seed_value);

    std::uint64_t next_u64();
    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    std::uint64_t below(std::uint64_t bound);
    // Uniform in [lo, hi], both included; the bounds may come in either order.
    int randi_range(int lo, int hi);
    // Uniform in [0, 1).
    double randf();
    double randf_range(double lo, double hi);
    // True with probability p: never for p <= 0, always for p >= 1.
    bool chance(double p);

    // An element chosen uniformly, or null for an empty range.
    template <std::ranges::random_access_range R>
    requires std::ranges::borrowed_range<R>
    auto pick(R&& items) {
        using Element = std::remove_reference_t<std::ranges::range_reference_t<R>>;
        const auto size = static_cast<std::uint64_t>(std::ranges::size(items));
        if (size == 0) return static_cast<Element*>(nullptr);
        return std::addressof(std::ranges::begin(items)[static_cast<std::ptrdiff_t>(below(size))]);
    }

    // An index chosen with probability proportional to its weight. Negative and non-finite weights
    // count as zero; nullopt when no weight is positive.
    std::optional<std::size_t> weighted_index(std::span<const double> weights);

    // Fisher-Yates: every order equally likely.
    template <std::ranges::random_access_range R>
    void shuffle(R&& items) {
        auto first = std::ranges::begin(items);
        for (auto i = static_cast<std::uint64_t>(std::ranges::size(items)); i > 1; --i) {
            const auto j = below(i);
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(i - 1),
                                   first + static_cast<std::ptrdiff_t>(j));
        }
    }

  private:
    std::array<std::uint64_t, 4> state_{};
};

}  // namespace engine
