#pragma once

#include <filesystem>

namespace platform::testing {

// The folder `name` in the folder the test runs in (the build folder under CTest), made if missing:
// where render tests leave their pictures for a person to look at.
inline std::filesystem::path picture_folder(const char* name) {
    const std::filesystem::path folder = std::filesystem::current_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace platform::testing
