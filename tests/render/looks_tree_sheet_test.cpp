/*
 * Builds small tree sheets from lists of placements and measures the pixels cell by cell. The
 * tests check that a tree stays in its cell, stands on the base line at its height, has a crown
 * shape of its own, and varies with its row but not its column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/looks/tree_sheet.h"
#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::Color;
using engine::PixelRect;
using test::coverage;

// The colours are fixed, so trees made here differ in their look only by crown and height.
TreeLook tree_of(TreeCrown crown, int height = 90) {
    return {crown, height, Color::hex(0x4e8a36), Color::hex(0x5a4a3c), Color::hex(0xe0502a)};
}

PixelRect cell(int column, int row) {
    return {column * kTreeFrame, row * kTreeFrame, kTreeFrame, kTreeFrame};
}

TEST(TreeSheet, EachTreeFillsOnlyItsCell) {
    // A placement gives the column before the row. The largest column, 2, and the largest row, 3,
    // make the sheet 3 cells wide and 4 high.
    const std::vector<TreePlacement> trees{{tree_of(TreeCrown::ROUND), 2, 1},
                                           {tree_of(TreeCrown::PALM), 0, 3}};
    const engine::Image sheet = make_tree_sheet(trees);
    ASSERT_EQ(sheet.width(), 3 * kTreeFrame);
    ASSERT_EQ(sheet.height(), 4 * kTreeFrame);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool planted = (column == 2 && row == 1) || (column == 0 && row == 3);
            EXPECT_EQ(coverage(sheet, cell(column, row)).drawn > 0, planted) << column << "," << row;
        }
    }
}

// The game draws a frame's top-left corner at (-64, -122) from the tree: the trunk meets the ground at
// (64, 122) and the tree is as tall as its look says.
TEST(TreeSheet, EveryCrownStandsOnTheBaseAndReachesItsHeight) {
    // A position in this word list doubles as the enum value, so the list has to follow the enum's
    // order; its length sets how many crowns are tested.
    const auto& crowns = look_detail::Words<TreeCrown>::list;
    for (std::size_t index = 0; index < crowns.size(); ++index) {
        for (const int height : {50, 100}) {
            const std::vector<TreePlacement> tree{{tree_of(static_cast<TreeCrown>(index), height), 0, 0}};
            const engine::Image sheet = make_tree_sheet(tree);
            const test::Coverage drawn = coverage(sheet, cell(0, 0));
            const std::string crown(crowns[index]);
            EXPECT_NEAR(drawn.bottom, kTreeBaseY, 3) << crown;
            // With the base at 122, a tree of height 100 should start near y 22 and one of height
            // 50 near y 72.
            EXPECT_NEAR(drawn.top, kTreeBaseY - height, 8) << crown << " " << height;
            // The strip covers x 62 to 66 and y 116 to 119, around the trunk's centre at 64 and
            // just above the ground.
            EXPECT_GT(coverage(sheet, {62, 116, 5, 4}).drawn, 0) << crown << ": the trunk's foot";
            // A clear column on either side shows that the frame's edge does not cut the crown.
            EXPECT_GT(drawn.left, 0) << crown;
            EXPECT_LT(drawn.right, kTreeFrame - 1) << crown;
        }
    }
}

TEST(TreeSheet, CrownsLookDifferent) {
    const auto& crowns = look_detail::Words<TreeCrown>::list;
    std::vector<TreePlacement> trees;
    // All crowns share row 0, because the row itself changes a tree's look and would blur the
    // comparison.
    for (std::size_t index = 0; index < crowns.size(); ++index)
        trees.push_back({tree_of(static_cast<TreeCrown>(index)), static_cast<int>(index), 0});
    const engine::Image sheet = make_tree_sheet(trees);
    for (std::size_t a = 0; a < crowns.size(); ++a) {
        for (std::size_t b = a + 1; b < crowns.size(); ++b) {
            // Silhouettes compare only drawn against clear pixels, so a difference in shading
            // alone does not count.
            EXPECT_GT(test::silhouette_difference(sheet, cell(static_cast<int>(a), 0),
                                                  cell(static_cast<int>(b), 0)),
                      400)
                << crowns[a] << " and " << crowns[b];
        }
    }
}

TEST(TreeSheet, RowsVaryTheLookAndTheSameRowRepeatsIt) {
    const TreeLook look = tree_of(TreeCrown::BROAD);
    const std::vector<TreePlacement> trees{{look, 0, 0}, {look, 0, 1}, {look, 1, 0}};
    const engine::Image sheet = make_tree_sheet(trees);
    EXPECT_FALSE(test::same_pixels(sheet, cell(0, 0), cell(0, 1)));
    EXPECT_TRUE(test::same_pixels(sheet, cell(0, 0), cell(1, 0)));
    EXPECT_EQ(make_tree_sheet(trees), sheet);
}

}  // namespace
}  // namespace zoo
