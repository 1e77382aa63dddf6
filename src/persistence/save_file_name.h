#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zoo {

// The longest cleaned zoo name in a file name, in bytes: the file, its " 2"-style suffix, ".json" and the
// atomic writer's temporary name all stay far within a file system's 255.
inline constexpr std::size_t kMaxSaveNameBytes = 120;
// The name of a zoo whose name leaves nothing usable.
inline constexpr std::string_view kFallbackSaveName = "Zoo";

// The zoo name as the player typed it, made a safe file name (without ".json"): path separators become
// "_"; control characters and bytes that are not UTF-8 are dropped; blanks are trimmed and leading dots
// removed; a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, in any case, also before a dot)
// gets a "_"; the name is cut to kMaxSaveNameBytes between characters; nothing left gives
// kFallbackSaveName.
std::string clean_save_name(std::string_view zoo_name);

// The file name of a new zoo's save in `saves_folder`: its cleaned name plus ".json", or with " 2",
// " 3" … before ".json" when the folder or its backup folder holds that name already.
std::string new_save_file_name(std::string_view zoo_name, const std::filesystem::path& saves_folder);

// Whether `file_name` names a file right in the saves folder: not empty, not "." or "..", and free of
// path separators and control characters.
bool is_plain_file_name(std::string_view file_name);

}  // namespace zoo
