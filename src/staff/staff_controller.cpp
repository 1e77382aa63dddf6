/*
 * Creates staff members for the roster and drives them from the game clock. The controller
 * registers itself with the staff manager while it lives, and each clock step passes through it to
 * the members the manager lists.
 */
#include "staff/staff_controller.h"

#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "staff/social_media_staff.h"
#include "staff/staff_manager.h"
#include "staff/staff_zookeeper.h"

namespace zoo {

namespace {

using IdRefs::GENDERS;
using IdRefs::STAFF_TYPES;

// Every type other than social media gets the zookeeper's behaviour, the chief included.
std::unique_ptr<StaffBehavior> behavior_for(STAFF_TYPES type) {
    if (type == STAFF_TYPES::SOCIAL_MEDIA) return std::make_unique<SocialMediaStaff>();
    return std::make_unique<StaffZooKeeper>();
}

}  // namespace

StaffController::StaffController(engine::NavGrid& paths)
    : paths_(paths), stepped_(game_clock().stepped.connect([this](double delta) { step(delta); })) {
    staff_manager().set_staff_controller(this);
}

StaffController::~StaffController() { staff_manager().set_staff_controller(nullptr); }

std::unique_ptr<Staff> StaffController::spawn_staff(StaffData data, engine::Vec2 position) {
    auto member = std::make_unique<Staff>(std::move(data), position);
    // The record has been moved into the member, so sheet and type are read from there and no
    // longer from `data`.
    member->set_staff_sprite(sheet_for(member->staff_data));
    member->start(behavior_for(member->staff_type()), paths_, click_areas_);
    return member;
}

// A member without a picture gender keeps the zookeeper's sheet of the template.
STAFF_SHEETS StaffController::sheet_for(const StaffData& record) {
    if (record.type == STAFF_TYPES::ZOOKEEPER_UNIQUE) return STAFF_SHEETS::CHIEF_ZOOKEEPER;
    const bool social = record.type == STAFF_TYPES::SOCIAL_MEDIA;
    if (record.gender_icon == GENDERS::MALE)
        return social ? STAFF_SHEETS::SOCIAL_MEDIA_MALE : STAFF_SHEETS::ZOOKEEPER_MALE;
    if (record.gender_icon == GENDERS::FEMALE)
        return social ? STAFF_SHEETS::SOCIAL_MEDIA_FEMALE : STAFF_SHEETS::ZOOKEEPER_FEMALE;
    engine::log_line("ERROR - Gender not set");
    return STAFF_SHEETS::ZOOKEEPER_MALE;
}

// Members fired during the step are gone from the roster at once and skipped here.
void StaffController::step(double delta) {
    // A copy of the roster as handles, because a member's step may fire someone and change the
    // maps while they are being walked.
    stepping_.clear();
    for (const auto& [type, members] : staff_manager().staff_list())
        for (const auto& [id, member] : members) stepping_.emplace_back(member.get());
    for (const engine::Handle<Staff>& member : stepping_)
        if (member && !member->is_removed()) member->physics_process(delta);
}

}  // namespace zoo
