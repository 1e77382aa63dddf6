/*
 * Turns the caller's square into a whole pixel size, fetches the picture kept for that look and
 * size, and draws it over the square.
 */
#include "platform/ui/staff/staff_pictures.h"

#include <algorithm>
#include <cmath>

#include "render/staff_sprites.h"

namespace platform {

namespace {

// Rounds the width to the nearest whole pixel, but never below 1: 55.6 gives 56 and 0.3 gives 1.
// The height is not looked at.
int pixels_of(const ImRect& square) { return std::max(1, static_cast<int>(std::lround(square.GetWidth()))); }

// A null texture leaves the square empty.
void draw_texture(ImDrawList& list, SDL_Texture* texture, const ImRect& square) {
    if (texture) list.AddImage(texture, square.Min, square.Max);
}

}  // namespace

void StaffPictures::draw_portrait(ImDrawList& list, const zoo::StaffPortrait& portrait,
                                  const ImRect& square) {
    const int pixels = pixels_of(square);
    draw_texture(list,
                 portraits_.get({portrait, pixels}, [&] { return zoo::staff_portrait_of(portrait, pixels); }),
                 square);
}

void StaffPictures::draw_face(ImDrawList& list, zoo::HAPPINESS_PICTURES face, const ImRect& square) {
    const int pixels = pixels_of(square);
    draw_texture(list, faces_.get({face, pixels}, [&] { return zoo::make_happiness_face(face, pixels); }),
                 square);
}

void StaffPictures::draw_star(ImDrawList& list, const ImRect& square) {
    draw_texture(list, stars_.get(zoo::ScorePicture::FULL_STAR, pixels_of(square)), square);
}

// Hands the texture out for a tab button to show; the size is used as given, without the lower
// bound of 1.
SDL_Texture* StaffPictures::tab_icon(zoo::StationTabIcon icon, int pixels) {
    return tab_icons_.get({icon, pixels}, [&] { return zoo::make_station_tab_icon(icon, pixels); });
}

}  // namespace platform
