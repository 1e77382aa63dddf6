#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/content/record_list.h"
#include "core/id_refs.h"
#include "engine/log.h"

namespace zoo {

// A key as the content files and log lines write it: an enum member's name, or the plain number.
template <typename Key>
std::string describe_content_id(Key key) {
    if constexpr (IdRefs::IdEnum<Key>) {
        const std::string_view name = IdRefs::name_of(key);
        return name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name);
    } else {
        return std::to_string(key);
    }
}

// Records of one kind by id, iterated in the order of their data file. Read-only to everyone but the
// catalogue that fills it.
template <typename Key, typename T>
class OrderedRecordMap {
  public:
    // `kind` is the data file's name without ".json", used in log lines.
    explicit OrderedRecordMap(std::string kind) : kind_(std::move(kind)) {}

    const std::string& kind() const { return kind_; }

    // The record, or null.
    const T* find(Key key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : list_.records_[found->second];
    }
    // The same for ids that come from outside the code (saves): a missing record is logged under `asked_by`.
    const T* find(Key key, std::string_view asked_by) const {
        const T* record = find(key);
        if (!record) {
            engine::log_line(std::string(asked_by) + ": no " + kind_ + " record with id " +
                             describe_content_id(key));
        }
        return record;
    }
    bool contains(Key key) const { return index_.contains(key); }

    // For ids the content guarantees; a missing one is a bug and throws std::out_of_range.
    const T& at(Key key) const {
        const T* record = find(key);
        if (!record) throw std::out_of_range("no " + kind_ + " record with id " + describe_content_id(key));
        return *record;
    }

    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

  private:
    friend class ContentManager;

    // Stores the record under `key`. A record already there is replaced and the new one takes over its
    // place in the order; the replaced record is returned.
    const T* put(Key key, const T* record) {
        const auto [found, added] = index_.try_emplace(key, list_.records_.size());
        if (added) {
            list_.records_.push_back(record);
            return nullptr;
        }
        return std::exchange(list_.records_[found->second], record);
    }

    void clear() {
        list_.records_.clear();
        index_.clear();
    }

    std::string kind_;
    RecordList<T> list_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace zoo
