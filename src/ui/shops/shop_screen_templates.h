#pragma once

#include "ui/popup_templates.h"

namespace zoo {

class ConfirmationHost;
class DisplayManager;

// The screens of tapped buildings: the shop screen for a building that sells, the plain building screen
// for any other building but a staff station (which has a screen of its own), and for a shelter. Their
// questions go to `confirmations`.
void add_shop_screens(PopupTemplates& templates, const DisplayManager& display,
                      ConfirmationHost& confirmations);

}  // namespace zoo
