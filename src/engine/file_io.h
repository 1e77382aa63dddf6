#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Creates the folder and its parents. False (with a log line) when it cannot be made or is not a folder.
bool ensure_dir(const std::filesystem::path& path);

// Replaces the file's contents so that a crash leaves either the old file or the new one, never a mix:
// writes a temporary file in the same folder, syncs it to disk, renames it over the target.
// The folder must exist. False (with a log line, and no temporary file left) on any failure.
bool write_file_atomic(const std::filesystem::path& path, std::string_view text);

// Removes from the folder the temporary files that write_file_atomic calls of processes no longer running
// left behind (a crash or a kill between creating and renaming them); those of live processes stay, as
// their writes may be under way. Returns how many were removed; each removal is logged.
int remove_stale_temporary_files(const std::filesystem::path& folder);

// The largest file the game reads whole: far above any save, settings or content file.
inline constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;

// The whole file, or nullopt when it is missing, not a regular file, larger than `max_bytes` (with a
// log line), or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path,
                                     std::size_t max_bytes = kMaxReadBytes);

}  // namespace engine
