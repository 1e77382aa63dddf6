#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// The readers that the fuzz targets feed, each given one input as the game finds it on disk. The replay
// of fuzz/regressions in `make test` goes through the same calls.
namespace zoo::fuzz {

// Loads `bytes` as a save file of the current game services, then leaves the game scene, which resets
// them for the next input.
void load_save(std::string_view bytes);

// Loads `bytes` as the settings file of the current game services.
void load_settings(std::string_view bytes);

// Loads `bytes` as a translation table, from a file written into `folder`.
void load_translations(std::string_view bytes, const std::filesystem::path& folder);

// libFuzzer's input as text.
inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zoo::fuzz
