#include "core/services.h"

#include <cassert>
#include <utility>

#include "engine/log.h"

namespace zoo {

namespace {

Services* current_services = nullptr;

engine::Random make_random(std::optional<std::uint64_t> seed) {
    return seed ? engine::Random(*seed) : engine::Random();
}

}  // namespace

Services::Services(Options options)
    : rng(make_random(options.seed)),
      system_clock(options.system_clock ? std::move(options.system_clock)
                                        : std::make_unique<engine::RealSystemClock>()),
      user_folders(options.user_folders ? std::move(*options.user_folders) : engine::UserFolders("zoo")),
      data_dir_(std::move(options.data_dir)) {
    assert(current_services == nullptr && "one owner of the global services at a time");
    current_services = this;
    if (!translator.load(data_dir_ / "translations" / "texts.csv")) {
        engine::log_line("translations could not be loaded completely");
    }
}

Services::~Services() {
    current_services = nullptr;
}

Services& Services::current() {
    assert(current_services != nullptr && "no owner of the global services");
    return *current_services;
}

bool Services::exists() {
    return current_services != nullptr;
}

}  // namespace zoo
