#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "platform/ui/popup_frame.h"
#include "platform/ui/staff/staff_pictures.h"
#include "staff/staff_ledger_row.h"

namespace platform {

// One row of the zoo-wide staff list in `rect`: portrait, name, pay, mood, and the go-to, station and
// fire buttons, their parts named after `name` ("<name>/GoTo", "<name>/Station", "<name>/Fire").
void draw_staff_ledger_row(const PopupFrame& frame, ImDrawList& list, StaffPictures& pictures,
                           zoo::StaffLedgerRow& row, const ImRect& rect, const std::string& name);

}  // namespace platform
