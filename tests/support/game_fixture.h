#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "scene/services.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"

namespace zoo::testing {

// Boots the global services headless: a fixed seed, a fixed wall clock and a temporary user folder.
class GameFixture : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = kTestSeed;
    static constexpr std::int64_t kUnixTime = kTestUnixTime;

    GameFixture() : services_(headless_options(folder_.path(), &wall_clock_)) {}

    Services& services() { return services_; }
    engine::FakeSystemClock& wall_clock() { return *wall_clock_; }
    const std::filesystem::path& user_root() const { return folder_.path(); }

    // Plays this many seconds of game time through the game clock.
    void play(double game_seconds) { services_.game_clock.run_for(game_seconds); }

    void finish_saving() { testing::finish_saving(services_); }

  private:
    TempFolder folder_;
    engine::FakeSystemClock* wall_clock_ = nullptr;
    Services services_;
};

}  // namespace zoo::testing
