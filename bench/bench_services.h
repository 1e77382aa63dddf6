#pragma once

#include <filesystem>

#include "scene/services.h"

namespace bench {

// The services of a benchmark's game: a fixed seed and a user folder of the benchmarks' own.
inline zoo::Services::Options services_options(const char* folder = "zoo-bench") {
    zoo::Services::Options options;
    options.seed = 7;
    options.user_folders = engine::UserFolders::rooted_at(std::filesystem::temp_directory_path() / folder);
    return options;
}

}  // namespace bench
