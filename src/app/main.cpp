#include <exception>
#include <string>

#include "engine/log.h"
#include "platform/app.h"
#include "scene/services.h"

int main() {
    try {
        zoo::Services services({});
        platform::App app;
        app.run();
    } catch (const std::exception& error) {
        engine::log_line(std::string("zoo: ") + error.what());
        return 1;
    }
    return 0;
}
