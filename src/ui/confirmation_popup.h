#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/popup_data.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace zoo {

// A yes-or-no question. `target` is the world object that the question is about, when there is one:
// confirming after it has gone calls nothing.
struct ConfirmationRequest {
    ConfirmationCallback callback;
    std::string text;  // the question, translated
    ConfirmationData data;
    std::optional<engine::Handle<engine::Object>> target;

    // Whether both ask about the same thing: the same target, or without one the same question and data.
    bool asks_the_same_as(const ConfirmationRequest& other) const;
};

// The yes/no popup: `ConfirmButton` accepts and `CancelButton` refuses; either answer closes it.
class ConfirmationPopup : public engine::Object {
  public:
    explicit ConfirmationPopup(ConfirmationRequest request) : request_(std::move(request)) {}

    // Raises `confirmed` and calls the callback with the data, unless the target has gone since the
    // question was asked: then it is refused.
    void accept();
    // Raises `canceled`.
    void refuse();

    const std::string& text() const { return request_.text; }
    const ConfirmationRequest& request() const { return request_; }
    bool is_answered() const { return answered_; }

    engine::Signal<> confirmed;
    engine::Signal<> canceled;

  private:
    ConfirmationRequest request_;
    bool answered_ = false;
};

}  // namespace zoo
