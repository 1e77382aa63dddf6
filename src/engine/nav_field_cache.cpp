/*
 * Keeps one distance field per set of targets, the most recently used first, and drops fields from
 * the back when there are too many. The map finds an entry's place in the list by its targets.
 */
#include "engine/nav_field_cache.h"

#include <algorithm>
#include <utility>

#include "engine/nav_grid.h"

namespace engine {

std::shared_ptr<const DistanceField> DistanceFieldCache::field(const NavGrid& grid,
                                                               std::vector<Cell> targets) {
    std::vector<Cell> key = destination(std::move(targets));
    if (const auto found = by_destination_.find(key); found != by_destination_.end()) {
        // Splicing moves the node without invalidating the iterator held in the map.
        entries_.splice(entries_.begin(), entries_, found->second);
        std::shared_ptr<DistanceField>& kept = entries_.front();
        if (kept->version() != grid.version()) {
            ++builds_;
            // Rebuilding in place is allowed only when the cache is the sole holder; otherwise an
            // agent's field would change under it.
            if (kept.use_count() == 1) {
                kept->rebuild(grid);
            } else {
                kept = std::make_shared<DistanceField>(grid, kept->targets());  // holders keep theirs
            }
        }
        return kept;
    }
    // Makes room first, so the new field cannot be the one dropped.
    evict_beyond(capacity_ - 1);
    ++builds_;
    entries_.push_front(std::make_shared<DistanceField>(grid, key));
    by_destination_.emplace(std::move(key), entries_.begin());
    return entries_.front();
}

void DistanceFieldCache::set_capacity(std::size_t capacity) {
    capacity_ = std::max<std::size_t>(capacity, 1);
    evict_beyond(capacity_);
}

bool DistanceFieldCache::holds(std::vector<Cell> targets) const {
    return by_destination_.contains(destination(std::move(targets)));
}

// Gives the same key for the same cells: B, A, B becomes A, B.
std::vector<Cell> DistanceFieldCache::destination(std::vector<Cell> targets) {
    std::ranges::sort(targets);
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

void DistanceFieldCache::evict_beyond(std::size_t count) {
    while (entries_.size() > count) {
        // The key is read from the entry, so the map goes first.
        by_destination_.erase(entries_.back()->targets());
        entries_.pop_back();
    }
}

}  // namespace engine
