#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace zoo {

// Values by key with a byte budget: each entry says what it costs, and when the entries outgrow the
// budget the least recently used go first. Looking an entry up makes it the most recently used. Entries
// used since the owner last began a frame are in use and stay, whatever the budget.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(std::size_t budget_bytes) : budget_bytes_(budget_bytes) {}

    // The key's value, now the most recently used; null when there is none.
    Value* find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->frame = frame_;
        return &found->second->value;
    }

    // Adds the key's value (the key must be new) as the most recently used.
    Value& add(const Key& key, Value value, std::size_t bytes) {
        entries_.push_front({key, std::move(value), bytes, frame_});
        index_.emplace(key, entries_.begin());
        bytes_ += bytes;
        return entries_.front().value;
    }

    // Removes the key's entry, if any, passing its value to `drop` first.
    template <typename Drop>
    void erase(const Key& key, Drop&& drop) {
        const auto found = index_.find(key);
        if (found != index_.end()) remove(found->second, drop);
    }

    // From now on, only the entries used from here on are in use.
    void begin_frame() { ++frame_; }

    // Removes the least recently used entries that are not in use until the entries fit the budget;
    // each value is passed to `drop` before it goes.
    template <typename Drop>
    void keep_to_budget(Drop&& drop) {
        while (bytes_ > budget_bytes_ && !entries_.empty() && entries_.back().frame != frame_)
            remove(std::prev(entries_.end()), drop);
    }

    // Calls visit(key, value) for every entry, the most recently used first.
    template <typename Visit>
    void for_each(Visit&& visit) const {
        for (const Entry& entry : entries_) visit(entry.key, entry.value);
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget_bytes() const { return budget_bytes_; }

  private:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes;
        std::uint64_t frame;  // when it was last used
    };
    using Entries = std::list<Entry>;

    template <typename Drop>
    void remove(typename Entries::iterator entry, Drop& drop) {
        drop(entry->value);
        bytes_ -= entry->bytes;
        index_.erase(entry->key);
        entries_.erase(entry);
    }

    std::size_t budget_bytes_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    Entries entries_;  // the most recently used first
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
};

}  // namespace zoo
