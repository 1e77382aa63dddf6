#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zoo {

// A small map from enum members to values that keeps the order in which the entries were written
// (quest objectives are checked and shown in record order). Keys are unique.
template <typename Key, typename Value>
class EnumMap {
  public:
    using Entry = std::pair<Key, Value>;

    // Adds the entry, or replaces the value of an existing key in its place.
    void set(Key key, Value value) {
        for (Entry& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(key, std::move(value));
    }

    // The value under `key`, or null.
    const Value* find(Key key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool contains(Key key) const { return find(key) != nullptr; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    std::vector<Entry> entries_;
};

}  // namespace zoo
