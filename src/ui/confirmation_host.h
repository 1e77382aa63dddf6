#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/signal.h"
#include "ui/confirmation_popup.h"

namespace zoo {

// The layer above the game that asks the bus's `open_confirmation_popup` questions, each in a popup of
// its own. A question about what an open popup already asks is not asked twice. It leaves the popup
// manager and its open screen alone.
class ConfirmationHost {
  public:
    ConfirmationHost();
    ConfirmationHost(const ConfirmationHost&) = delete;
    ConfirmationHost& operator=(const ConfirmationHost&) = delete;

    // The bus's requests come without a target; callers that hold one ask here.
    void open(ConfirmationRequest request);

    // The popups waiting for an answer, oldest first. An answered popup leaves the list at once and is
    // destroyed at the end of the step.
    std::vector<ConfirmationPopup*> popups() const;

  private:
    struct Entry {
        std::unique_ptr<ConfirmationPopup> popup;
        engine::Connection confirmed;
        engine::Connection canceled;
    };

    void close(const ConfirmationPopup* popup);

    std::list<Entry> entries_;
    engine::Connection open_confirmation_popup_;
};

}  // namespace zoo
