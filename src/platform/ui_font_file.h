#pragma once

#include <filesystem>

namespace platform {

inline constexpr const char* kUiFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The UI font's file: `preferred` where it is installed, else the file fontconfig finds for DejaVu Sans
// (or, without it, the system's sans-serif), said on the log; empty when fontconfig finds nothing.
std::filesystem::path ui_font_file(const std::filesystem::path& preferred = kUiFontFile);

}  // namespace platform
