#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "scene/main.h"
#include "scene/services.h"

namespace zoo::testing {

inline constexpr std::uint64_t kTestSeed = 20261231;
inline constexpr std::int64_t kTestUnixTime = 1798675200;  // 2026-12-31 00:00 UTC
// The game scene's cover: its wait and fade, and the step in which the fade begins.
inline constexpr double kStartUpSeconds =
    Main::kLoadScreenWaitSeconds + Main::kLoadScreenFadeSeconds + 2 * engine::GameClock::kStepSeconds;

// The services of a headless program: a fixed seed, a wall clock that stands still unless moved, and the
// given user folder.
inline Services::Options headless_options(const std::filesystem::path& user_root,
                                          engine::FakeSystemClock** wall_clock = nullptr) {
    auto clock = std::make_unique<engine::FakeSystemClock>(kTestUnixTime);
    if (wall_clock) *wall_clock = clock.get();
    Services::Options options;
    options.seed = kTestSeed;
    options.user_folders = engine::UserFolders::rooted_at(user_root);
    options.system_clock = std::move(clock);
    return options;
}

// Runs the saves under way to their end: waits for the save's threads, then lets the main thread take
// what they report, step by step, until nothing is left to report.
inline void finish_saving(Services& services) {
    while (services.save_manager.is_busy()) {
        services.save_manager.wait_for_threads();
        services.game_clock.step();
    }
}

// One run of the program: its own services and game scene, on a user folder that outlives it.
class HeadlessRun {
  public:
    explicit HeadlessRun(const std::filesystem::path& user_root) : services_(headless_options(user_root)) {}
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;
    ~HeadlessRun() {
        main_.reset();
        finish_saving();
    }

    // The scene's start-up, which loads a saved zoo at once; the cover is still to come.
    Main& enter_game_scene() {
        main_ = std::make_unique<Main>();
        main_->start_up();
        return *main_;
    }
    // The saved game of that file entered, as the main menu's load does; the cover is still to come.
    Main& enter_saved_game(const std::string& file_name) {
        services_.game_manager.is_load_game = true;
        services_.save_manager.set_save_file(file_name);
        return enter_game_scene();
    }
    // A save through the worker, run to its end; the name of the file it wrote. A save already under way
    // (the autosave) finishes first, or it would swallow this one.
    std::string save_game() {
        finish_saving();
        services_.save_manager.thread_save_game();
        finish_saving();
        return services_.save_manager.current_save_path().filename().string();
    }
    void finish_cover() { play(kStartUpSeconds); }
    void play(double seconds) { services_.game_clock.run_for(seconds); }
    void finish_saving() { testing::finish_saving(services_); }

  private:
    Services services_;
    std::unique_ptr<Main> main_;
};

}  // namespace zoo::testing
