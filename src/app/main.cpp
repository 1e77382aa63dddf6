/*
 * Finds the data folder, builds the services on it, then the platform app, and runs that until it
 * returns.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "platform/app.h"
#include "platform/window.h"
#include "scene/services.h"

namespace {

zoo::Services::Options options() {
    const char* variable = std::getenv(std::string(engine::kDataFolderVariable).c_str());
    std::optional<std::filesystem::path> from_environment;
    // A variable set to an empty string counts as unset.
    if (variable && *variable) from_environment = variable;
    // With an error code, a failed read_symlink gives an empty path instead of throwing.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    zoo::Services::Options options;
    options.data_dir = engine::locate_data_folder(from_environment, executable, options.data_dir);
    return options;
}

}  // namespace

int main() {
    try {
        // Declared before the app, so the services are destroyed after it.
        zoo::Services services(options());
        platform::App app;
        app.run();
    } catch (const platform::NoDisplay& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        engine::log_line(std::string("zoo: ") + error.what());
        return 1;
    }
    return 0;
}
