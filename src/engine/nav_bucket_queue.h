#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/nav_costs.h"

namespace engine {

// Items of one key come out in any order.
struct NavNoRank {};

// The open list of a grid search whose keys never fall below the last key taken out and never rise more
// than kSpan above it (Dijkstra, and A* with an estimate that never overshoots a step). One bucket per
// key in a ring, a two-level bitmap of the buckets in use to find the next, and the items in one pool,
// so clear() keeps every buffer for the next search. With a Rank, the items of one key come out lowest
// rank first; Rank(item) must return an integer.
template <typename Item, typename Rank = NavNoRank>
class NavBucketQueue {
  public:
    static constexpr std::size_t kBuckets = std::max<std::size_t>(std::bit_ceil(2 * kDiagonalCost + 1), 4096);
    static constexpr NavCost kSpan = kBuckets - 1;
    static_assert(2 * kDiagonalCost < kSpan, "a step may raise an A* key by twice its cost");

    NavBucketQueue() : heads_(kBuckets, kNil) {}

    bool empty() const { return size_ == 0; }

    void clear() {
        for (std::size_t s = 0; s < kSummaryWords; ++s) {
            for (std::uint64_t words = summary_[s]; words != 0; words &= words - 1) {
                const std::size_t w = (s << 6) | static_cast<std::size_t>(std::countr_zero(words));
                for (std::uint64_t bits = used_[w]; bits != 0; bits &= bits - 1)
                    heads_[(w << 6) | static_cast<std::size_t>(std::countr_zero(bits))] = kNil;
                used_[w] = 0;
            }
            summary_[s] = 0;
        }
        nodes_.clear();
        size_ = 0;
        started_ = false;
    }

    void push(NavCost key, const Item& item) {
        if (!started_) {
            current_ = key;
            started_ = true;
        }
        const auto node = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({item, kNil});
        const std::size_t bucket = key & kSpan;
        std::uint32_t* link = &heads_[bucket];
        if constexpr (!std::is_same_v<Rank, NavNoRank>) {
            // The bucket being emptied is kept in rank order; others are sorted when their turn comes.
            if (key == current_) {
                while (*link != kNil && Rank{}(nodes_[*link].item) < Rank{}(item)) link = &nodes_[*link].next;
            }
        }
        nodes_[node].next = *link;
        *link = node;
        mark(bucket);
        ++size_;
    }

    // Only when not empty.
    Item pop() {
        std::size_t bucket = current_ & kSpan;
        if (heads_[bucket] == kNil) {
            const std::size_t next = next_used(bucket);
            current_ += static_cast<NavCost>((next - bucket) & kSpan);
            bucket = next;
            if constexpr (!std::is_same_v<Rank, NavNoRank>) sort(bucket);
        }
        const Node& node = nodes_[heads_[bucket]];
        heads_[bucket] = node.next;
        if (node.next == kNil) unmark(bucket);
        --size_;
        return node.item;
    }

  private:
    static constexpr std::uint32_t kNil = 0xffffffff;
    static constexpr std::size_t kWords = kBuckets / 64;
    static constexpr std::size_t kSummaryWords = kWords / 64;

    struct Node {
        Item item;
        std::uint32_t next;
    };

    void mark(std::size_t bucket) {
        used_[bucket >> 6] |= std::uint64_t{1} << (bucket & 63);
        summary_[bucket >> 12] |= std::uint64_t{1} << ((bucket >> 6) & 63);
    }

    void unmark(std::size_t bucket) {
        std::uint64_t& word = used_[bucket >> 6];
        word &= ~(std::uint64_t{1} << (bucket & 63));
        if (word == 0) summary_[bucket >> 12] &= ~(std::uint64_t{1} << ((bucket >> 6) & 63));
    }

    // The first bucket in use from this one on, round the ring; some bucket is in use.
    std::size_t next_used(std::size_t bucket) const {
        const std::size_t w = bucket >> 6;
        const std::uint64_t here = used_[w] & (~std::uint64_t{0} << (bucket & 63));
        const std::size_t word = here != 0 ? w : next_used_word((w + 1) & (kWords - 1));
        const std::uint64_t bits = here != 0 ? here : used_[word];
        return (word << 6) | static_cast<std::size_t>(std::countr_zero(bits));
    }

    std::size_t next_used_word(std::size_t w) const {
        std::size_t s = w >> 6;
        std::uint64_t words = summary_[s] & (~std::uint64_t{0} << (w & 63));
        while (words == 0) {
            s = (s + 1) & (kSummaryWords - 1);
            words = summary_[s];
        }
        return (s << 6) | static_cast<std::size_t>(std::countr_zero(words));
    }

    void sort(std::size_t bucket) {
        if (nodes_[heads_[bucket]].next == kNil) return;  // one item
        order_.clear();
        for (std::uint32_t n = heads_[bucket]; n != kNil; n = nodes_[n].next) order_.push_back(n);
        if (order_.size() < 2) return;
        std::ranges::sort(order_, {}, [this](std::uint32_t n) { return Rank{}(nodes_[n].item); });
        for (std::size_t i = 0; i + 1 < order_.size(); ++i) nodes_[order_[i]].next = order_[i + 1];
        nodes_[order_.back()].next = kNil;
        heads_[bucket] = order_.front();
    }

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> heads_;
    std::array<std::uint64_t, kWords> used_{};
    std::array<std::uint64_t, kSummaryWords> summary_{};
    std::vector<std::uint32_t> order_;
    NavCost current_ = 0;  // the key last taken out, or the first put in
    bool started_ = false;
    std::size_t size_ = 0;
};

}  // namespace engine
