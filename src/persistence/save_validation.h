#pragma once

#include <cstdint>

#include "persistence/save_files.h"

namespace zoo {

// How far, in whole seconds, the stamp in the file may lie from the save's own and still be that save.
inline constexpr std::int64_t kSaveStampTolerance = 30;

// The read-back after a save: true when the main file (or, when the main file reads but is no loadable
// save, its backup) carries a "saveFileData"/"unixTime" within kSaveStampTolerance of `stamp`. A main
// file that cannot be opened or read, or a file without a stamp, fails. Safe on any thread.
bool validate_save_files(const SaveFiles& files, std::int64_t stamp);

}  // namespace zoo
