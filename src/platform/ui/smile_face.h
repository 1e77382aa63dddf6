#pragma once

#include <imgui.h>

#include "services/helpers.h"

namespace platform {

// A round face whose mouth bends up for a good level and down for a bad one.
void draw_smile(ImDrawList& list, ImVec2 centre, float radius, zoo::Helpers::LEVELS level);

}  // namespace platform
