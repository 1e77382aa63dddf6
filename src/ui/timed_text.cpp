/*
 * Pairs a text with a timer that clears it. Construction only sets the timer up; each show
 * replaces the text and starts it.
 */
#include "ui/timed_text.h"

#include <utility>

#include "core/engine_services.h"

namespace zoo {

TimedText::TimedText(double seconds, std::string starting_text)
    : text_(std::move(starting_text)), clear_timer_(game_clock(), seconds, [this] { text_.clear(); }) {
    clear_timer_.set_pauses_with_game(false);
}

void TimedText::show(std::string text) {
    text_ = std::move(text);
    clear_timer_.start();
}

}  // namespace zoo
