#pragma once

#include <string>

#include "engine/signal.h"
#include "ui/timed_text.h"

namespace zoo {

// A label of plain text, shown with the debug overlay: at first the product catalogue's records, one
// a line; on `set_debug_label_text` that text for 5 s, then nothing.
class DebugLabel {
  public:
    static constexpr double kShowSeconds = 5.0;

    DebugLabel();

    const std::string& text() const { return text_.text(); }

  private:
    TimedText text_;
    engine::Connection set_text_;
};

}  // namespace zoo
