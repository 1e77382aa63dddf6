/*
 * Moves staff between the roster and the save in two steps each way. Saving first copies the
 * members and candidates out of the roster, and the block builders then work on those copies
 * alone, without touching live objects. Loading walks the numbered entries and hands each readable
 * record to the roster, which spawns a member or adds a candidate. A bad entry costs just itself:
 * the loop goes on with the next one.
 */
#include "staff/staff_save.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

// A numbered block's entries from 1, in the order given.
template <typename Entries, typename Entry>
engine::Json numbered_block(const Entries& entries, Entry entry_of) {
    engine::Json block = engine::Json::object();
    int number = 0;
    // The number is raised before use, so three entries get the keys "1", "2" and "3"; an empty
    // list gives an empty object.
    for (const auto& item : entries) block[std::to_string(++number)] = entry_of(item);
    return block;
}

// Both coordinates must be present and convert to numbers; one alone counts as no position.
std::optional<engine::Vec2> saved_position(const engine::Json& entry) {
    const auto x = entry.find("x_pos");
    const auto y = entry.find("y_pos");
    if (x == entry.end() || y == entry.end()) return std::nullopt;
    const std::optional<double> px = engine::to_real(*x);
    const std::optional<double> py = engine::to_real(*y);
    if (!px || !py) return std::nullopt;
    // Truncation goes towards zero: 12.9 becomes 12 and -3.7 becomes -3, where rounding down would
    // give -4.
    return engine::Vec2{std::trunc(*px), std::trunc(*py)};
}

}  // namespace

std::vector<SavedStaffMember> saved_staff(const StaffManager& roster) {
    std::vector<SavedStaffMember> members;
    // The outer level groups by staff type and the inner one by id, so the numbers in the block
    // follow that order and are not the members' ids.
    for (const auto& [type, listed] : roster.staff_list())
        for (const auto& [id, member] : listed)
            members.push_back({member->staff_data, member->cached_global_position});
    return members;
}

std::vector<StaffData> saved_zookeeper_candidates(const StaffManager& roster) {
    return roster.available_to_hire().at(IdRefs::STAFF_TYPES::ZOOKEEPER);
}

engine::Json staff_data_block(const std::vector<SavedStaffMember>& members) {
    return numbered_block(members, [](const SavedStaffMember& member) {
        return engine::Json{{"staff_data", member.record.to_dict()},
                            {"x_pos", member.position.x},
                            {"y_pos", member.position.y}};
    });
}

engine::Json available_staff_data_block(const std::vector<StaffData>& candidates) {
    return numbered_block(candidates, [](const StaffData& candidate) { return candidate.to_dict(); });
}

void load_staff_data(const engine::Json& block, StaffManager& roster) {
    for (const engine::NumberedItem& item : engine::numbered_items(block, "save: staffData")) {
        const std::string context = "save: staff member " + std::to_string(item.key);
        if (!item.value->is_object() || !item.value->contains("staff_data")) {
            engine::log_line(context + " has no staff_data, skipped");
            continue;
        }
        StaffData record;
        // The context string goes along so that a message about the record can name its entry.
        if (!record.from_dict((*item.value)["staff_data"], context)) continue;
        const std::optional<engine::Vec2> position = saved_position(*item.value);
        // Unlike a missing record, a missing position does not drop the member; it is spawned at
        // the reset point instead.
        if (!position) engine::log_line(context + " has no position, it starts at the reset point");
        roster.spawn_staff(std::move(record), position.value_or(Staff::kResetPoint));
    }
}

void load_available_staff_data(const engine::Json& block, StaffManager& roster) {
    for (const engine::NumberedItem& item : engine::numbered_items(block, "save: availableStaffData")) {
        const std::string context = "save: candidate " + std::to_string(item.key);
        StaffData candidate;
        if (!candidate.from_dict(*item.value, context)) continue;
        // The kind can be tested only now, as it is part of the record that from_dict has just
        // filled.
        if (candidate.type != IdRefs::STAFF_TYPES::ZOOKEEPER) {
            engine::log_line(context + " is no zookeeper, skipped");
            continue;
        }
        roster.add_zookeeper_candidate(std::move(candidate));
    }
}

}  // namespace zoo
