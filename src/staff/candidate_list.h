#pragma once

#include <string>
#include <vector>

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "staff/staff_screen_parts.h"

namespace zoo {

class StaffData;

// One candidate of a hire list as its row shows it.
struct CandidateRow {
    const StaffData* record = nullptr;  // in the roster's hire list
    std::string name;
    std::string age_text;
    std::string experience_text;
    std::string salary_text;  // the pay the hire will get
    std::string kind_key;
    StaffPortrait portrait;
};

// The candidates a station can hire: the roster's hire list of the station's kind, in list order. It is
// rebuilt whenever the roster renews its lists, and in debug mode the "DebugUpdatePopup" action draws a
// fresh list.
class CandidateList : public engine::Object {
  public:
    // For a zookeeper station (ZOOKEEPER_STATION) or a social-media building.
    explicit CandidateList(IdRefs::BUILDING_TYPES building_type);

    const std::vector<CandidateRow>& rows() const { return rows_; }
    // The empty-list label is shown.
    bool is_empty() const { return rows_.empty(); }
    IdRefs::STAFF_TYPES staff_type() const { return staff_type_; }

    // Raises `staff_selected` with the row's record; a row without one does nothing.
    void on_candidate_pressed(std::size_t row);
    void on_close_pressed() { closed.emit(); }
    // The roster draws a fresh hire list; the rows follow.
    void on_debug_update();

    engine::Signal<const StaffData*> staff_selected;
    engine::Signal<> closed;

  private:
    void build_list();

    IdRefs::STAFF_TYPES staff_type_;
    std::vector<CandidateRow> rows_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
