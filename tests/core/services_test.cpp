/*
 * Checks the object that owns the game's services and the free functions that reach into it. The
 * fixture tests use an owner already set up, while the plain tests construct their own to watch it
 * appear and disappear.
 */
#include <filesystem>
#include <stdexcept>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using ServicesTest = testing::GameFixture;

TEST_F(ServicesTest, AccessorsReachTheCurrentOwner) {
    EXPECT_EQ(&signal_bus(), &services().signal_bus);
    EXPECT_EQ(&game_clock(), &services().game_clock);
    EXPECT_EQ(user_folders().data_root(), user_root());
    EXPECT_EQ(system_clock().unix_seconds(), kUnixTime);
    EXPECT_EQ(tr("NO_SUCH_KEY_FOR_TEST"), "NO_SUCH_KEY_FOR_TEST");
}

TEST_F(ServicesTest, TheSameSeedPlaysTheSameGame) {
    // The fixture has already seeded the generator with `kSeed`, so this is the first draw of that
    // sequence.
    const auto first = rng().next_u64();
    services().rng.seed(kSeed);
    EXPECT_EQ(rng().next_u64(), first);
}

TEST(Services, AFreshOwnerStartsClean) {
    std::size_t first_game_started_handlers = 0;
    for (int run = 0; run < 2; ++run) {
        Services services({});
        EXPECT_TRUE(Services::exists());
        EXPECT_EQ(services.game_clock.now(), 0.0);
        // Run 0 gives the baseline; a handler surviving from it would raise the count in run 1.
        if (run == 0) first_game_started_handlers = services.signal_bus.game_started.handler_count();
        EXPECT_EQ(services.signal_bus.game_started.handler_count(), first_game_started_handlers);
        engine::Connection extra = signal_bus().game_started.connect([] {});  // gone with the owner
    }
    EXPECT_FALSE(Services::exists());
}

TEST(Services, BrokenContentStopsTheStartAndLeavesNoOwner) {
    TempFolder data;
    std::filesystem::create_directories(data.path() / "content");
    Services::Options options;
    options.data_dir = data.path();
    EXPECT_THROW(Services{std::move(options)}, std::runtime_error);
    EXPECT_FALSE(Services::exists());
}

}  // namespace
}  // namespace zoo
