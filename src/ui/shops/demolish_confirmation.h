#pragma once

#include <functional>

#include "engine/object.h"

namespace zoo {

class ConfirmationHost;
class PopupScreen;

// Asks "POPUP_CONFIRM_REMOVE_BUILDING" about `element`, with empty data. On confirmation `demolish` runs
// on it and, if `screen` is still open, the screen closes. Once the element has gone, confirming does
// nothing.
void ask_to_demolish(ConfirmationHost& confirmations, engine::Object& element,
                     std::function<void(engine::Object&)> demolish, PopupScreen& screen);

}  // namespace zoo
