#pragma once

#include "render/ground_picture.h"
#include "render/picture_cache.h"

namespace zoo {

class TileLayer;

// Draws the enclosures' ground over the terrain: each enclosure cell in its piece of the enclosure's
// three-by-three frame, so that the fenced ground reads as one trodden patch with a darker rim.
class EnclosureGroundRenderer {
  public:
    // Lays the enclosure ground of the picture's rectangle on it.
    void draw(const TileLayer& ground, GroundPicture& picture);

  private:
    PictureCache tiles_;
};

}  // namespace zoo
