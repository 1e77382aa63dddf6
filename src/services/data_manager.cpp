/*
 * Keeps a bounded queue of modifiers: batches join at the back, the front is trimmed, and only
 * then are listeners told.
 */
#include "services/data_manager.h"

#include "core/signal_bus.h"

namespace zoo {


void DataManager::add_peep_group_modifiers(const std::vector<int>& modifiers) {
    modifier_list_.insert(modifier_list_.end(), modifiers.begin(), modifiers.end());
    while (modifier_list_.size() > kMaxModifiers) modifier_list_.pop_front();
    reviews_changed.emit();
}

}  // namespace zoo
