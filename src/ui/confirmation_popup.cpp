/*
 * Settles a question once: the first answer sets answered_, and later calls return without a
 * signal.
 */
#include "ui/confirmation_popup.h"

namespace zoo {

bool ConfirmationRequest::asks_the_same_as(const ConfirmationRequest& other) const {
    // A request with a target never matches one without, even when text and data are equal.
    if (target || other.target) return target && other.target && *target == *other.target;
    return text == other.text && data == other.data;
}

void ConfirmationPopup::accept() {
    if (answered_) return;
    const bool target_gone = request_.target && !*request_.target;
    if (target_gone) {
        refuse();
        return;
    }
    // Set before the emit, so a listener that answers again changes nothing.
    answered_ = true;
    confirmed.emit();
    if (request_.callback) request_.callback(request_.data);
}

void ConfirmationPopup::refuse() {
    if (answered_) return;
    answered_ = true;
    canceled.emit();
}

}  // namespace zoo
