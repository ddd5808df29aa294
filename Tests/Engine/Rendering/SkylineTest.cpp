/*
 * Reserves blocks in a square Skyline and checks where they land, what is refused and that no two
 * overlap. ReserveAll makes the general checks for a list of sizes, and the tests add exact
 * corners or a least count.
 */
#include "Engine/Rendering/Gpu/Skyline.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

struct Block {
    Vec2Int Corner;
    Vec2Int Size;
};

// Strict comparisons, so blocks that share just an edge, such as one ending at x = 40 and one
// starting there, do not overlap.
bool Overlap(const Block& a, const Block& b)
{
    return glm::all(glm::lessThan(a.Corner, b.Corner + b.Size)) && glm::all(glm::lessThan(b.Corner, a.Corner + a.Size));
}

/// Reserves every size, and checks that each block lies inside the square and on no other.
std::vector<Block> ReserveAll(Skyline& room, int side, const std::vector<Vec2Int>& sizes)
{
    std::vector<Block> blocks;
    for (const Vec2Int& size : sizes) {
        const std::optional<Vec2Int> corner = room.Reserve(size);
        // A result shorter than the list therefore means that a size was refused.
        if (!corner)
            break;
        const Block block{*corner, size};
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(block.Corner, Vec2Int(0))) &&
                    glm::all(glm::lessThanEqual(block.Corner + size, Vec2Int(side))));
        for (const Block& other : blocks)
            EXPECT_FALSE(Overlap(block, other)) << block.Corner.x << "," << block.Corner.y;
        blocks.push_back(block);
    }
    return blocks;
}

TEST(SkylineTest, BlocksOfMixedHeightsFillTheGapsBesideTallOnes)
{
    // A tall block, then rows of short ones: those beside it stack up before any goes above it.
    Skyline room(100);
    std::vector<Vec2Int> sizes{{40, 100}};
    // The areas add up to 4000 + 8 * 600 + 3 * 400 = 10000, the whole square, so one wasted gap
    // would refuse a block.
    sizes.insert(sizes.end(), 8, {30, 20});
    sizes.insert(sizes.end(), 3, {20, 20});
    const std::vector<Block> blocks = ReserveAll(room, 100, sizes);

    ASSERT_EQ(blocks.size(), sizes.size());
    EXPECT_EQ(blocks[1].Corner, Vec2Int(40, 0));
    EXPECT_EQ(blocks[2].Corner, Vec2Int(70, 0));
    EXPECT_EQ(blocks[3].Corner, Vec2Int(40, 20));
    EXPECT_EQ(blocks.back().Corner, Vec2Int(80, 80));
    EXPECT_FALSE(room.Reserve({8, 8})) << "a full square";
}

TEST(SkylineTest, WhatDoesNotFitIsRefusedAndClearingFreesTheSquare)
{
    Skyline room(64);
    EXPECT_FALSE(room.Reserve({65, 1}));
    EXPECT_FALSE(room.Reserve({1, 65}));
    EXPECT_EQ(room.Reserve({64, 40}), Vec2Int(0, 0));
    // Just 24 rows are left above the first 40.
    EXPECT_FALSE(room.Reserve({64, 25}));
    EXPECT_EQ(room.Reserve({32, 24}), Vec2Int(0, 40));
    EXPECT_EQ(room.Reserve({32, 24}), Vec2Int(32, 40));

    room.Clear();
    EXPECT_EQ(room.Reserve({64, 64}), Vec2Int(0, 0));
}

TEST(SkylineTest, ManyPicturesOfTheGamesSizesNeverOverlap)
{
    Skyline room(2048);
    std::vector<Vec2Int> sizes;
    // Widths go up to 488 and heights to 232. Together they exceed the square's area, so the run
    // ends in a refusal.
    for (int i = 0; i < 400; ++i)
        sizes.push_back(Vec2Int(8 * (1 + i * 37 % 61), 8 * (1 + i * 53 % 29)));
    EXPECT_GT(ReserveAll(room, 2048, sizes).size(), 100u);
}

} // namespace
} // namespace Tests
