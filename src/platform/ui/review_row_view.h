#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

#include "platform/ui/popup_frame.h"
#include "platform/ui/score_picture_textures.h"
#include "ui/review_row.h"
#include "ui/star_display.h"

namespace platform {

// A star slot's reference size.
inline constexpr float kStarSlotWidth = 76.0f;
inline constexpr float kStarSlotHeight = 72.0f;

// The slots of `stars` left to right from `origin`, each `slot` pixels: full and half stars drawn, empty
// slots keeping their room when `empty_takes_room`, else leaving the row there. The width taken.
float draw_star_slots(ImDrawList& list, ScorePictureTextures& pictures, const zoo::StarRow& stars,
                      ImVec2 origin, ImVec2 slot, bool empty_takes_room);

// A review row across `width` from `top_left`: the writer's picture and the stars on top, then a wrapped
// line per element in green or red, then the reason for leaving if it shows. Its parts are placed as
// `name` and `name` followed by "Picture", "Stars", "Line" and the line's number, "Reason". The rectangle
// it took.
ImRect draw_review_row(const PopupFrame& frame, ImDrawList& list, ScorePictureTextures& pictures,
                       const zoo::ReviewRow& row, ImVec2 top_left, float width, std::string_view name);

// The zoo's star row at `origin`, five slots of the reference size, placed as `name`. The rectangle it
// took.
ImRect draw_star_score_row(const PopupFrame& frame, ImDrawList& list, ScorePictureTextures& pictures,
                           const zoo::StarRow& stars, ImVec2 origin, std::string_view name);

}  // namespace platform
