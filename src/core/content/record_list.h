/*
 * Wraps a vector of record pointers so that indexing and iterating give const references instead.
 * The friend classes fill the vector; OrderedRecordMap also keeps positions into it, so removing
 * or reordering elements would break its lookups.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace zoo {

class ContentManager;

// Content records in data order, read-only to everyone but the catalogue that fills it.
// Iterating gives `const T&`.
template <typename T>
class RecordList {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<const T*>::const_iterator at) : at_(at) {}

        // The first dereference gives the stored pointer, the second the record, so a stored
        // pointer must not be null.
        const T& operator*() const { return **at_; }
        const T* operator->() const { return *at_; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        // Compares positions in the list, not the records.
        bool operator==(const const_iterator&) const = default;

      private:
        typename std::vector<const T*>::const_iterator at_;
    };

    // There is no bounds check: `index` must be below size().
    const T& operator[](std::size_t index) const { return *records_[index]; }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const_iterator begin() const { return const_iterator(records_.begin()); }
    const_iterator end() const { return const_iterator(records_.end()); }

  private:
    friend class ContentManager;
    template <typename Key, typename Record>
    friend class OrderedRecordMap;

    // Plain pointers that own nothing: clearing the vector deletes no record.
    std::vector<const T*> records_;
};

}  // namespace zoo
