#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/nav_field.h"
#include "engine/vec2.h"

namespace engine {

class NavGrid;

// Distance fields by destination (a set of target cells), at most `capacity` of them: asking for one
// more drops the one asked for least recently. A field found out of date is rebuilt when asked for, in
// its own buffers when nobody else holds it.
class DistanceFieldCache {
  public:
    static constexpr std::size_t kDefaultCapacity = 32;

    explicit DistanceFieldCache(std::size_t capacity = kDefaultCapacity)
        : capacity_(capacity > 0 ? capacity : 1) {}

    // The targets in any order, repeats allowed.
    std::shared_ptr<const DistanceField> field(const NavGrid& grid, std::vector<Cell> targets);

    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }
    void set_capacity(std::size_t capacity);      // at least 1
    bool holds(std::vector<Cell> targets) const;  // without counting as a use

    std::uint64_t builds() const { return builds_; }  // fields built or rebuilt so far

  private:
    using Entries = std::list<std::shared_ptr<DistanceField>>;  // the most recently used first

    static std::vector<Cell> destination(std::vector<Cell> targets);  // sorted, without repeats
    void evict_beyond(std::size_t count);

    std::size_t capacity_;
    Entries entries_;
    std::map<std::vector<Cell>, Entries::iterator> by_destination_;
    std::uint64_t builds_ = 0;
};

}  // namespace engine
