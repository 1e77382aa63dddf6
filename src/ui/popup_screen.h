#pragma once

#include "core/id_refs.h"
#include "engine/object.h"

namespace zoo {

// A screen that the popup manager opens. It is laid out for an orientation, possibly before it is
// shown; it closes itself by raising `popup_closed` on the bus, and a go-back button raises
// `popup_goback`. A construction menu hides itself, staying the open screen, while its tool is used.
class PopupScreen : public engine::Object {
  public:
    virtual void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) = 0;

    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }

  private:
    bool visible_ = true;
};

}  // namespace zoo
