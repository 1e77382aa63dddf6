// One input is one save file, loaded into the running game.
#include <cstddef>
#include <cstdint>

#include "fuzz/entry_points.h"
#include "fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zoo::fuzz::start_fuzzed_game();
    zoo::fuzz::load_save(zoo::fuzz::as_text(data, size));
    return 0;
}
