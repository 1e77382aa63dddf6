#pragma once

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <utility>

#include "platform/ui/image_texture.h"
#include "platform/ui/score_picture_textures.h"
#include "render/looks/staff_icons.h"
#include "staff/staff_screen_parts.h"

namespace platform {

// The staff screens' pictures, each drawn filling a square and made once for each look and size in
// pixels: members' portraits, happiness faces, skill stars and the station tabs' icons.
class StaffPictures {
  public:
    explicit StaffPictures(SDL_Renderer* renderer)
        : portraits_(renderer), faces_(renderer), tab_icons_(renderer), stars_(renderer) {}

    void draw_portrait(ImDrawList& list, const zoo::StaffPortrait& portrait, const ImRect& square);
    void draw_face(ImDrawList& list, zoo::HAPPINESS_PICTURES face, const ImRect& square);
    // One full star of a skill row.
    void draw_star(ImDrawList& list, const ImRect& square);
    // The icon `pixels` wide; null when the renderer cannot make it.
    SDL_Texture* tab_icon(zoo::StationTabIcon icon, int pixels);

  private:
    PictureTextures<std::pair<zoo::StaffPortrait, int>> portraits_;
    PictureTextures<std::pair<zoo::HAPPINESS_PICTURES, int>> faces_;
    PictureTextures<std::pair<zoo::StationTabIcon, int>> tab_icons_;
    ScorePictureTextures stars_;
};

}  // namespace platform
