#include "fuzz/entry_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

namespace fs = std::filesystem;

// One fuzz target: its folder under fuzz/regressions and fuzz/corpus, its entry point, and what it logs
// when it reads a sound input.
struct Target {
    const char* name;
    std::function<void(std::string_view bytes, const fs::path& user_root)> read;
    std::vector<std::string> clean_log;
};

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"save_loader",
         [](std::string_view bytes, const fs::path&) { fuzz::load_save(bytes); },
         {"loading game", "LOAD PHASE - TILEMAPS", "LOAD PHASE - ZOO MANAGER", "LOAD PHASE - SAVE FILE DATA",
          "LOAD PHASE - RESEARCH", "LOAD PHASE - UPDATING NAVIGATION", "LOAD FINISHED"}},
        {"settings_reader", [](std::string_view bytes, const fs::path&) { fuzz::load_settings(bytes); }, {}},
        {"translation_reader",
         [](std::string_view bytes, const fs::path& user_root) { fuzz::load_translations(bytes, user_root); },
         {}},
    };
    return all;
}

struct Input {
    std::string name;
    std::string bytes;
};

// Every file of the folder, in name order.
std::vector<Input> inputs_in(const fs::path& folder) {
    std::vector<Input> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        inputs.push_back({entry.path().filename().string(), engine::read_file(entry.path()).value_or("")});
    }
    std::ranges::sort(inputs, {}, &Input::name);
    return inputs;
}

class FuzzReplay : public testing::GameFixture {};

// The inputs that once broke a reader, each read in one game as the fuzzer reads them.
TEST_F(FuzzReplay, EveryKeptInputIsReadWithoutACrash) {
    for (const Target& target : targets()) {
        const std::vector<Input> inputs = inputs_in(fs::path(ZOO_FUZZ_REGRESSIONS_DIR) / target.name);
        EXPECT_FALSE(inputs.empty()) << target.name;
        for (const Input& input : inputs) {
            SCOPED_TRACE(std::string(target.name) + ": " + input.name);
            const engine::LogCapture log;
            target.read(input.bytes, user_root());
        }
    }
}

// The seeds are sound inputs that the readers take whole; a seed that no longer reads would leave the
// fuzzer exploring the paths that refuse it.
TEST_F(FuzzReplay, SeedsReadCleanly) {
    for (const Target& target : targets()) {
        const std::vector<Input> seeds = inputs_in(fs::path(ZOO_FUZZ_CORPUS_DIR) / target.name);
        EXPECT_FALSE(seeds.empty()) << target.name;
        for (const Input& seed : seeds) {
            SCOPED_TRACE(std::string(target.name) + ": " + seed.name);
            const engine::LogCapture log;
            target.read(seed.bytes, user_root());
            EXPECT_EQ(log.lines(), target.clean_log);
        }
    }
}

}  // namespace
}  // namespace zoo
