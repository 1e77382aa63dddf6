/*
 * Sends each logged line to the installed sink, or to stderr while there is none. One mutex covers
 * both swapping the sink and delivering a line, so a replaced sink gets no line after the swap.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& state() {
    static LogState instance;
    return instance;
}

}  // namespace

void log_line(std::string_view line) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    if (log.sink) {
        log.sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogSink set_log_sink(LogSink sink) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    return std::exchange(log.sink, std::move(sink));
}

// previous_ is initialised last, so the mutex and the list exist before another thread's line can
// reach them.
LogCapture::LogCapture()
    : previous_(set_log_sink([this](std::string_view line) {
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
      })) {}

LogCapture::~LogCapture() { set_log_sink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int LogCapture::count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count_if(
        lines_, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace engine
