/*
 * Checks that handles taken from one object as different base classes empty when its owner
 * destroys it, and that a cast to the derived class succeeds only before that.
 */
#include "engine/object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Animal : engine::Object {};
struct Lion : Animal {};

TEST(Handle, EmptiesWhenItsObjectIsDestroyedAndCastsByClass) {
    auto lion = std::make_unique<Lion>();
    engine::Handle<Animal> animal = lion.get();
    engine::Handle<engine::Object> object = lion.get();

    EXPECT_EQ(animal.get(), lion.get());
    EXPECT_TRUE(object.cast<Lion>());

    lion.reset();
    EXPECT_EQ(animal.get(), nullptr);
    EXPECT_FALSE(object.cast<Lion>());
    EXPECT_TRUE(engine::Handle<Animal>() == animal);
}

}  // namespace
