#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "scene/services.h"
#include "support/temp_folder.h"

namespace zoo::testing {

// Boots the global services headless: a fixed seed, a fixed wall clock and a temporary user folder.
class GameFixture : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = 20261231;
    static constexpr std::int64_t kUnixTime = 1798675200;  // 2026-12-31 00:00 UTC

    GameFixture() : services_(make_options(folder_)) {}

    Services& services() { return services_; }
    engine::FakeSystemClock& wall_clock() { return *wall_clock_; }
    const std::filesystem::path& user_root() const { return folder_.path(); }

    // Plays this many seconds of game time through the game clock.
    void play(double game_seconds) { services_.game_clock.run_for(game_seconds); }

    // Runs the saves under way to their end: waits for the save's threads, then lets the main thread take
    // what they report, step by step, until nothing is left to report.
    void finish_saving() {
        while (services_.save_manager.is_busy()) {
            services_.save_manager.wait_for_threads();
            services_.game_clock.step();
        }
    }

  private:
    Services::Options make_options(const TempFolder& folder) {
        auto clock = std::make_unique<engine::FakeSystemClock>(kUnixTime);
        wall_clock_ = clock.get();
        Services::Options options;
        options.seed = kSeed;
        options.user_folders = engine::UserFolders::rooted_at(folder.path());
        options.system_clock = std::move(clock);
        return options;
    }

    TempFolder folder_;
    engine::FakeSystemClock* wall_clock_ = nullptr;
    Services services_;
};

}  // namespace zoo::testing
