/*
 * Places circles and rectangles on layers in an overlap world and checks what is found there.
 * Queries answer at once from geometry and mask, while probes send enter and exit signals during
 * update(), by comparing what they touch now with what they touched before. WatchedProbe turns
 * those signals into one ordered list of strings, which the tests empty and compare after some
 * updates. Ids are also used after their shapes are removed, both by tests and by handlers running
 * inside an update.
 */
#include "engine/overlap_world.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using engine::CircleShape;
using engine::collision_layer;
using engine::Connection;
using engine::OverlapWorld;
using engine::RectShape;
using engine::ShapeDesc;
using engine::ShapeId;
using engine::Vec2;

namespace {

// Far from the other shapes, so a probe left here touches nothing.
constexpr Vec2 kParked{9999.0, 9999.0};
const std::uint32_t kTrees = collision_layer(17);
const std::uint32_t kRocks = collision_layer(21);

// The sign and the id together let one list hold enters and exits in the order they came.
std::string entered(ShapeId id) { return "+" + std::to_string(static_cast<std::uint64_t>(id)); }
std::string exited(ShapeId id) { return "-" + std::to_string(static_cast<std::uint64_t>(id)); }

// A probe with the events it has seen, as entered() and exited() write them.
struct WatchedProbe {
    // id is declared first and so is set before the signals are looked up by it. The handlers
    // capture this, so a WatchedProbe has to stay at one address while they are connected.
    WatchedProbe(OverlapWorld& world, const ShapeDesc& desc)
        : id(world.add_probe(desc)),
          on_enter(world.entered(id).connect([this](ShapeId other) { events.push_back(entered(other)); })),
          on_exit(world.exited(id).connect([this](ShapeId other) { events.push_back(exited(other)); })) {}

    // Empties the list as it hands it over, so each check sees only the events since the last one.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    ShapeId id;
    std::vector<std::string> events;
    Connection on_enter;
    Connection on_exit;
};

}  // namespace

TEST(OverlapWorld, QueriesFindShapesByGeometryAndMask) {
    OverlapWorld world;
    const ShapeId tree = world.add({{0.0, 0.0}, CircleShape{10.0}, kTrees});
    // The size is the full width and height: this one spans x 90 to 110 and y -20 to 20.
    const ShapeId rock = world.add({{100.0, 0.0}, RectShape{{20.0, 40.0}}, kRocks});
    const ShapeId both =
        world.add({{-300.0, -300.0}, RectShape{{1000.0, 10.0}}, kTrees | kRocks});  // many buckets
    struct Case {
        const char* what;
        std::vector<ShapeId> found;
        std::vector<ShapeId> expected;
    };
    // Edges count as touching. (6, 8) and (10, 0) are both exactly 10 from the tree's centre and
    // are found; (7.1, 7.1) is about 10.04 away and is not. The circle at (86, 24) is 4 and 4
    // short of the rock's corner (90, 20), about 5.66 and more than its radius of 5, although
    // their bounding boxes overlap. Results are compared in order, here the order of adding.
    const Case cases[] = {
        {"point inside a circle", world.query_point({6.0, 8.0}, kTrees), {tree}},
        {"point on a circle's edge", world.query_point({10.0, 0.0}, kTrees), {tree}},
        {"point just outside", world.query_point({7.1, 7.1}, kTrees), {}},
        {"point on another layer", world.query_point({0.0, 0.0}, kRocks), {}},
        {"point on a rectangle's corner", world.query_point({110.0, 20.0}, kRocks), {rock}},
        {"empty mask", world.query_point({0.0, 0.0}, 0), {}},
        {"circle reaching a rectangle's side", world.query({85.0, 0.0}, CircleShape{5.0}, kRocks), {rock}},
        {"circle short of its corner", world.query({86.0, 24.0}, CircleShape{5.0}, kRocks), {}},
        {"rectangle over both kinds",
         world.query({50.0, 0.0}, RectShape{{120.0, 2.0}}, kTrees | kRocks),
         {tree, rock}},
        {"a shape over many buckets, once",
         world.query({-300.0, -300.0}, RectShape{{900.0, 2.0}}, kRocks),
         {both}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found, c.expected);
    }
}

TEST(OverlapWorld, MovedAndRemovedShapesAreFoundOnlyWhereTheyAre) {
    OverlapWorld world;
    const ShapeId tree = world.add({{0.0, 0.0}, CircleShape{10.0}, kTrees});
    world.move(tree, {500.0, -700.0});
    EXPECT_TRUE(world.query_point({0.0, 0.0}, kTrees).empty());
    EXPECT_EQ(world.query_point({505.0, -700.0}, kTrees), std::vector<ShapeId>{tree});
    EXPECT_EQ(world.find(tree)->position, (Vec2{500.0, -700.0}));

    world.remove(tree);
    EXPECT_FALSE(world.contains(tree));
    EXPECT_EQ(world.find(tree), nullptr);
    EXPECT_TRUE(world.query_point({500.0, -700.0}, kTrees).empty());
    world.move(tree, {0.0, 0.0});  // gone: nothing happens
    world.remove(tree);

    const ShapeId next = world.add({{0.0, 0.0}, CircleShape{10.0}, kTrees});  // takes the freed place
    // The old id must not match the new shape, or a late remove() through it would take the wrong
    // one away, as the lines below check.
    EXPECT_NE(next, tree);
    EXPECT_FALSE(world.contains(tree));
    world.remove(tree);
    EXPECT_TRUE(world.contains(next));
}

TEST(OverlapWorld, ProbeReportsEachEnterAndExitOnce) {
    OverlapWorld world;
    const ShapeId tree = world.add({{0.0, 0.0}, CircleShape{10.0}, kTrees});
    const ShapeId rock = world.add({{30.0, 0.0}, CircleShape{10.0}, kRocks});
    // The third value is the probe's own layers and the fourth the mask of what it looks for. With
    // no layer of its own, it only watches.
    WatchedProbe probe(world, {kParked, CircleShape{4.0}, 0, kTrees});
    world.update();
    EXPECT_TRUE(probe.take().empty());

    world.move(probe.id, {5.0, 0.0});
    world.update();
    EXPECT_EQ(probe.take(), std::vector<std::string>{entered(tree)});  // the rock is not on its mask
    // Neither an update without a move nor a move within the same overlap repeats the enter.
    world.update();
    world.move(probe.id, {6.0, 0.0});
    world.update();
    EXPECT_TRUE(probe.take().empty());
    EXPECT_EQ(world.overlaps(probe.id), std::vector<ShapeId>{tree});

    // An update follows each change so that every state is seen in turn. The last exit comes from
    // remove() and still carries the id of the removed tree.
    world.move(tree, {200.0, 0.0});  // the other one moves away
    world.update();
    world.move(tree, {0.0, 0.0});
    world.update();
    world.remove(tree);
    world.update();
    EXPECT_EQ(probe.take(), (std::vector<std::string>{exited(tree), entered(tree), exited(tree)}));

    // Replaces position, shape, layers and mask together; the id and the connected handlers carry
    // on.
    world.change(probe.id, {{30.0, 0.0}, CircleShape{4.0}, 0, kRocks});  // a new mask where the rock is
    world.update();
    world.move(probe.id, kParked);
    world.update();
    EXPECT_EQ(probe.take(), (std::vector<std::string>{entered(rock), exited(rock)}));
}

TEST(OverlapWorld, ProbesSeeShapesAddedNearThemAndEachOther) {
    OverlapWorld world;
    // Spans x -32 to 32, and the circle at 40 begins at 30, so the two probes overlap. Each one's
    // layer is on the other's mask, so both report. The tree is on the first one's mask only.
    WatchedProbe first(world, {{0.0, 0.0}, RectShape{{64.0, 32.0}}, kRocks, kTrees});
    WatchedProbe second(world, {{40.0, 0.0}, CircleShape{10.0}, kTrees, kRocks});
    const ShapeId tree = world.add({{-20.0, 0.0}, CircleShape{1.0}, kTrees});
    world.update();
    EXPECT_EQ(first.take(), (std::vector<std::string>{entered(second.id), entered(tree)}));
    EXPECT_EQ(second.take(), std::vector<std::string>{entered(first.id)});
}

TEST(OverlapWorld, HandlersMayRemoveShapesAndProbesDuringAnUpdate) {
    OverlapWorld world;
    std::vector<ShapeId> trees;
    for (int i = 0; i < 4; ++i) trees.push_back(world.add({{i * 5.0, 0.0}, CircleShape{3.0}, kTrees}));

    // A sweep that clears what it touches; the first tree falls onto the third.
    WatchedProbe sweep(world, {{10.0, 0.0}, RectShape{{100.0, 10.0}}, 0, kTrees});
    // The handler removes shapes while the update is still reporting them. Entering the first tree
    // also removes the third, whose own enter is still due.
    const Connection clear = world.entered(sweep.id).connect([&](ShapeId other) {
        world.remove(other);
        if (other == trees[0]) world.remove(trees[2]);
    });
    world.update();
    for (const ShapeId tree : trees) EXPECT_FALSE(world.contains(tree));
    // The third tree was gone before its turn, so it gets no enter here and no exit in the next
    // update.
    EXPECT_EQ(sweep.take(),
              (std::vector<std::string>{entered(trees[0]), entered(trees[1]), entered(trees[3])}));
    world.update();
    EXPECT_EQ(sweep.take(), (std::vector<std::string>{exited(trees[0]), exited(trees[1]), exited(trees[3])}));

    // A probe that removes itself at its first event hears no more.
    for (const double x : {500.0, 504.0}) world.add({{x, 0.0}, CircleShape{3.0}, kTrees});
    // Touches both trees, each 2 away with radii adding up to 6, so two enters are due and
    // removing itself must stop the second.
    WatchedProbe once(world, {{502.0, 0.0}, CircleShape{3.0}, 0, kTrees});
    const Connection leave = world.entered(once.id).connect([&](ShapeId) { world.remove(once.id); });
    world.update();
    EXPECT_EQ(once.take().size(), 1u);
    EXPECT_FALSE(world.contains(once.id));
    // One more update with the probe gone but its connections still held.
    world.update();
}
