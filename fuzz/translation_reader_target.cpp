// One input is one translation table.
#include <cstddef>
#include <cstdint>

#include "engine/log.h"
#include "fuzz/entry_points.h"
#include "fuzz/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both statics are set up on the first input and kept, so later inputs share one silenced log
    // and one folder.
    static const engine::LogSink silenced = engine::set_log_sink([](std::string_view) {});
    static const zoo::fuzz::TemporaryFolder folder;
    zoo::fuzz::load_translations(zoo::fuzz::as_text(data, size), folder.path());
    return 0;
}
