#include "staff/staff.h"

#include "core/signal_bus.h"

namespace zoo {

void Staff::on_quest_giver_clicked() {
    is_giving_quest_ = false;
    signal_bus().quest_activated.emit();
}

}  // namespace zoo
