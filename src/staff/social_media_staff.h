#pragma once

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "staff/staff_behavior.h"

namespace zoo {

class StaffStation;

// The work of social-media staff: walks to the enclosures' view points to take photos, now and then a
// minute unseen in its own office, and on its own clock a five-star post that the score counts.
class SocialMediaStaff : public StaffBehavior {
  public:
    using SocialMediaStates = IdRefs::SocialMediaStates;

    static constexpr double kIdleSeconds = 3.0;
    static constexpr double kPhotoSeconds = 5.0;
    static constexpr double kOfficeSeconds = 60.0;
    // A post every kReviewSeconds / skill_task_speed.
    static constexpr double kReviewSeconds = 300.0;
    // A draw of 0 to 100 above this after a photo sends the member to its office.
    static constexpr int kBackToOfficeAbove = 75;
    // The speed skill below which posts come no slower.
    static constexpr double kLowestReviewSkill = 0.1;

    SocialMediaStaff();
    ~SocialMediaStaff() override;

    // Idle, and the review clock running with its period fixed from the speed skill now.
    void start() override;
    void destination_reached() override;
    void target_unreacheable() override { change_state(SocialMediaStates::IDLE); }
    void reset_state() override;
    void station_changed() override;

    SocialMediaStates current_state() const { return current_state_; }
    StaffStation* destination_building() const;
    engine::Vec2 pictures_direction() const { return pictures_direction_; }
    bool is_in_office() const { return in_office_; }
    double review_period() const { return review_timer_.wait_time(); }

  private:
    void change_state(SocialMediaStates state);
    void on_state_timer_timeout();
    void on_review_timer_timeout();
    void choose_photo_destination();
    void take_picture();
    void roll_after_photo();
    void go_back_to_station();
    void work_at_office();
    void finish_office_work();
    void leave_office();

    SocialMediaStates current_state_ = SocialMediaStates::IDLE;
    engine::Handle<StaffStation> destination_building_;
    // The office it entered and has not left; a removed office is left untouched.
    engine::Handle<StaffStation> office_;
    bool in_office_ = false;
    engine::Vec2 pictures_direction_;
    engine::Timer state_timer_;
    engine::Timer review_timer_;
    engine::Timer photo_wait_;
    engine::Timer office_wait_;
};

}  // namespace zoo
