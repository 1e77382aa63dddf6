#include <gtest/gtest.h>

#include <cstdlib>

// Platform tests run with no display and no sound card, on the software renderer, whose output is the
// same on every run. A variable already set by the caller wins.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
