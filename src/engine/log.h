#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Receives every logged line in place of stderr. Called under the log's lock: it must not log itself.
using LogSink = std::function<void(std::string_view line)>;

// Writes one plain line (a newline is added) to stderr or to the installed sink. Safe from any thread.
void log_line(std::string_view line);

// Installs a sink (an empty one restores stderr) and returns the one it replaces.
LogSink set_log_sink(LogSink sink);

// Collects the logged lines while it lives, then puts back the previous sink.
class LogCapture {
  public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> lines() const;
    // How many lines contain `part`.
    int count(std::string_view part) const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace engine
