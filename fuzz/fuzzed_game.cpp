/*
 * Holds the one set of game services that a fuzzing process runs on, with seed and clock pinned so
 * that a run can be repeated.
 */
#include "fuzz/fuzzed_game.h"

#include <memory>

#include "scene/services.h"
#include "engine/log.h"
#include "fuzz/temporary_folder.h"

namespace zoo::fuzz {

namespace {

constexpr std::uint64_t kSeed = 1;
constexpr std::int64_t kUnixTime = 1798675200;  // 2026-12-31 00:00 UTC

class FuzzedGame {
  public:
    FuzzedGame() : silenced_(engine::set_log_sink([](std::string_view) {})), services_(options(user_root_)) {}

  private:
    static Services::Options options(const TemporaryFolder& root) {
        Services::Options options;
        options.seed = kSeed;
        options.user_folders = engine::UserFolders::rooted_at(root.path());
        options.system_clock = std::make_unique<engine::FakeSystemClock>(kUnixTime);
        return options;
    }

    engine::LogSink silenced_;  // the sink it replaced
    // Declared before the services, because their options read its path and members are destroyed
    // in reverse: the services go first, then their folder.
    TemporaryFolder user_root_;
    Services services_;
};

}  // namespace

void start_fuzzed_game() { static FuzzedGame game; }

}  // namespace zoo::fuzz
