#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"
#include "staff/candidate_list.h"
#include "staff/marketing/marketing_tab.h"
#include "staff/staff_member_row.h"
#include "ui/popup_screen.h"
#include "ui/widget_rects.h"

namespace zoo {

class StaffStation;

// The screen of a zookeeper station or a social-media building: its name and upkeep, a row for each
// member who works there, a hire slot for each free place with the candidate list it opens, and the
// delete button, which works only for an empty station. It closes itself on the first step after its
// station has gone.
class StaffStationScreen : public PopupScreen {
  public:
    enum class TABS { STAFF, MARKETING };

    explicit StaffStationScreen(StaffStation& popup_data_element);

    // The portrait popup size in PORTRAIT, the landscape one otherwise.
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) override;
    engine::Vec2 minimum_size() const { return minimum_size_; }
    bool is_portrait() const { return portrait_; }

    StaffStation* station() const;

    // Controls
    void on_tab_pressed(TABS tab);
    void on_close_pressed();
    // A hire slot's button: the candidate list opens over the screen.
    void on_hire_pressed();
    // Asks "POPUP_CONFIRM_REMOVE_BUILDING"; once confirmed the station is removed and the screen closes.
    void on_delete_pressed();

    // What it shows
    TABS shown_tab() const { return shown_tab_; }
    bool is_social_media() const { return social_media_; }
    bool marketing_button_visible() const { return social_media_; }
    const std::string& title() const { return title_; }
    // The upkeep line; none for a station without upkeep.
    const std::optional<std::string>& maintenance_text() const { return maintenance_text_; }
    const std::vector<std::unique_ptr<StaffMemberRow>>& member_rows() const { return member_rows_; }
    int hire_slots() const { return hire_slots_; }
    // "UI_ZOOKEEPER_STATION_HIRE" or "UI_SOCIAL_MEDIA_STATION_HIRE".
    const std::string& hire_key() const { return hire_key_; }
    bool delete_enabled() const { return delete_enabled_; }
    // The open candidate list, if any.
    CandidateList* candidate_list() const { return candidate_list_.get(); }
    // A social-media building's marketing tab; none for a zookeeper station.
    MarketingTab* marketing_tab() const { return marketing_tab_.get(); }

    // Empties the staff list and builds it again from the station's member ids; the marketing tab is
    // filled again with it.
    void build_staff_list();
    // Raises `popup_closed`, once, when the station has gone: on every game step, and on every frame its
    // view draws (the game may be paused).
    void close_if_station_gone();

    WidgetRects& widget_rects() { return widget_rects_; }
    const WidgetRects& widget_rects() const { return widget_rects_; }

  private:
    void on_staff_selected(const StaffData* record);
    void close_candidate_list();
    void close_once();

    engine::Handle<StaffStation> station_;
    TABS shown_tab_ = TABS::STAFF;
    engine::Vec2 minimum_size_;
    bool portrait_ = true;
    bool social_media_ = false;
    std::string title_;
    std::optional<std::string> maintenance_text_;
    std::string hire_key_;
    std::vector<std::unique_ptr<StaffMemberRow>> member_rows_;
    std::vector<engine::Connection> row_connections_;
    int hire_slots_ = 0;
    bool delete_enabled_ = false;
    std::unique_ptr<CandidateList> candidate_list_;
    std::vector<engine::Connection> list_connections_;
    std::unique_ptr<MarketingTab> marketing_tab_;
    bool closing_ = false;
    engine::Connection stepped_;

    WidgetRects widget_rects_;
};

}  // namespace zoo
