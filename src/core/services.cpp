/*
 * Builds the global services and makes them reachable through one static pointer. The Registration
 * member sets that pointer before the other members are constructed and clears it after they are
 * destroyed, so a service may use the ones created before it. Partway through construction
 * load_data() fills the translator, the content and the colors, so that later services find them
 * ready.
 */
#include "core/services.h"

#include <cassert>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace zoo {

namespace {

Services* current_services = nullptr;

// Content errors are our bugs: the game does not start with any.
void require_no_content_errors(const std::vector<std::string>& errors) {
    if (errors.empty()) return;
    std::string text = "the content data has errors:";
    for (const std::string& error : errors) text += "\n  " + error;
    throw std::runtime_error(text);
}

// The test is whether a seed is present, so a seed of 0 counts as one.
engine::Random make_random(std::optional<std::uint64_t> seed) {
    return seed ? engine::Random(*seed) : engine::Random();
}

}  // namespace

Services::Services(Options options)
    : registration_(this),
      data_dir_(std::move(options.data_dir)),
      rng(make_random(options.seed)),
      system_clock(options.system_clock ? std::move(options.system_clock)
                                        : std::make_unique<engine::RealSystemClock>()),
      user_folders(options.user_folders ? std::move(*options.user_folders) : engine::UserFolders("zoo")) {}

Services::~Services() = default;

Services::Registration::Registration(Services* owner) {
    assert(current_services == nullptr && "one owner of the global services at a time");
    current_services = owner;
}

Services::Registration::~Registration() { current_services = nullptr; }

bool Services::load_data() {
    // A failed translation load is only logged and startup goes on; content or color errors below
    // throw and end the construction.
    if (!translator.load(data_dir_ / "translations" / "texts.csv")) {
        engine::log_line("translations could not be loaded completely");
    }
    require_no_content_errors(content_manager.load_all_resources(data_dir_ / "content").errors);
    require_no_content_errors(color_refs.load(data_dir_ / "content" / "colors.json"));
    // The value only serves data_loaded_, whose initializer makes the call at the right point
    // among the members.
    return true;
}

Services& Services::current() {
    assert(current_services != nullptr && "no owner of the global services");
    return *current_services;
}

bool Services::exists() { return current_services != nullptr; }

}  // namespace zoo
