#pragma once

#include "ui/popup_templates.h"

namespace zoo {

// Plugs the staff screen (the detail screen of a `Staff`) and the station screen (of a `StaffStation`)
// into the popup manager's templates.
void add_staff_screens(PopupTemplates& templates);

}  // namespace zoo
