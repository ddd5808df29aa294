/*
 * Checks how worker threads share a limited budget of bytes among the pieces of a plan. A test
 * builds a plan and hands it to the workers, which begin by themselves. It then polls until a
 * piece has ended, or sleeps to show that one is held up. Releasing a piece hands it over and
 * gives back the room its bytes took, which lets later pieces begin.
 */
#include "Engine/Scene/PieceWorkers.h"

#include "Tests/Support/MemoryPages.h"

#include "Engine/Core/PageAllocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

using namespace Engine;

namespace {

/// Whether the piece's Work ends within a few seconds, so that a fault fails the test rather than hanging it.
bool EndsSoon(const PieceWorkers& workers, std::size_t piece)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!workers.HasWorked(piece) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked once more after the loop, so that a piece ending just as the deadline passes still
    // counts.
    return workers.HasWorked(piece);
}

/// Whether the piece's Work has still not ended after long enough for it to end, were it let begin.
bool IsHeldUp(const PieceWorkers& workers, std::size_t piece)
{
    // A slow machine can make this check pass too easily but can't make it fail wrongly, since a
    // piece that is truly held up never ends however long the sleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return !workers.HasWorked(piece);
}

/// Work that makes as many bytes as the piece says it may.
Preparation::Piece Making(std::size_t bytes)
{
    // The count is captured by value, as the Work runs on another thread after this call has
    // returned.
    return {.Work = [bytes] { return bytes; }, .Bytes = bytes};
}

} // namespace

TEST(PieceWorkersTest, APieceWaitingForRoomHoldsUpOnlyThoseThatMakeBytes)
{
    // The first piece fills the whole budget by itself. Pieces 3 and 5 make nothing, so they can
    // pass those that wait.
    auto plan = std::make_shared<std::vector<Preparation::Piece>>(std::vector<Preparation::Piece>{
        Making(PieceWorkers::BYTES_AHEAD),
        Making(1),
        Making(1),
        Making(0),
        Making(1),
        Making(0),
    });
    PieceWorkers workers(plan);

    ASSERT_TRUE(EndsSoon(workers, 0));
    EXPECT_TRUE(EndsSoon(workers, 3));
    EXPECT_TRUE(EndsSoon(workers, 5));
    EXPECT_FALSE(workers.HasWorked(1) || workers.HasWorked(2) || workers.HasWorked(4)) << "There is no room for them";

    workers.Release(0);
    for (const std::size_t piece : {1, 2, 4})
        EXPECT_TRUE(EndsSoon(workers, piece)) << piece;
}

TEST(PieceWorkersTest, WhatWorkHoldsWhileItRunsTakesRoomUntilItEndsAndWhatItMakesUntilItIsHandedOver)
{
    constexpr std::size_t ROOM = PieceWorkers::BYTES_AHEAD;
    // Written here and read by a worker, hence atomic. It is declared before the workers, so it is
    // destroyed after them.
    std::atomic<bool> mayEnd = false;
    // The first piece takes 1 + (ROOM - 1) = ROOM while it runs and 1 once it has ended, so the
    // second then fits exactly: 1 + (ROOM - 1) = ROOM. The third needs 2, and beside the second
    // that comes to ROOM + 1.
    auto plan = std::make_shared<std::vector<Preparation::Piece>>(std::vector<Preparation::Piece>{
        {.Work =
             [&] {
                 while (!mayEnd)
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 return std::size_t{1};
             },
         .Bytes = 1,
         .WorkingBytes = ROOM - 1},
        Making(ROOM - 1),
        Making(2),
    });
    PieceWorkers workers(plan);

    // This must not be an ASSERT: leaving the test here would leave mayEnd false and the first
    // Work looping for ever.
    EXPECT_TRUE(IsHeldUp(workers, 1)) << "It began while the first still held its room";
    mayEnd = true;
    ASSERT_TRUE(EndsSoon(workers, 0));
    EXPECT_TRUE(EndsSoon(workers, 1)) << "The first kept its working room once its Work had ended";
    workers.Release(0);
    EXPECT_TRUE(IsHeldUp(workers, 2)) << "It began while the second's bytes were still held";
    workers.Release(1);
    EXPECT_TRUE(EndsSoon(workers, 2));
}

TEST(PieceWorkersTest, RoomThatWorkLeftUnfilledIsFreedWhenItEnds)
{
    constexpr std::size_t ROOM = PieceWorkers::BYTES_AHEAD;
    auto plan = std::make_shared<std::vector<Preparation::Piece>>(std::vector<Preparation::Piece>{
        {.Work = [] { return std::size_t{0}; }, .Bytes = ROOM}, // Such as a sound too long to decode.
        Making(ROOM - 1),
        Making(2),
    });
    PieceWorkers workers(plan);

    EXPECT_TRUE(EndsSoon(workers, 1)) << "The first kept the room that it did not fill";
    EXPECT_TRUE(IsHeldUp(workers, 2)) << "It began while the second's bytes were still held";
    workers.Release(0);
    // The first made 0 bytes, so its release has nothing left to free. Were its ROOM taken off
    // again, the third would begin beside the second's ROOM - 1.
    EXPECT_TRUE(IsHeldUp(workers, 2)) << "Handing over the first freed the room a second time";
    workers.Release(1);
    EXPECT_TRUE(EndsSoon(workers, 2));
}

TEST(PieceWorkersTest, RoomHeldBesidesHoldsUpOnlyThePiecesThatMakeBytes)
{
    constexpr std::size_t ROOM = PieceWorkers::BYTES_AHEAD;
    auto plan = std::make_shared<std::vector<Preparation::Piece>>(std::vector<Preparation::Piece>{
        Making(ROOM),
        Making(1),
        Making(0),
    });
    PieceWorkers workers(plan);
    ASSERT_TRUE(EndsSoon(workers, 0));
    EXPECT_TRUE(EndsSoon(workers, 2));

    // As while a texture is replaced.
    workers.HoldRoom(ROOM);
    // The room is held before the first piece is released. The other way round, the second could
    // begin in the moment between the two calls.
    workers.Release(0);
    EXPECT_TRUE(IsHeldUp(workers, 1)) << "It began while the room was held";
    // The call sets the amount held rather than adding to it, so zero gives all of it back.
    workers.HoldRoom(0);
    EXPECT_TRUE(EndsSoon(workers, 1));
}

TEST(PieceWorkersTest, PagesFreedWhileTheWorkersHaveRoomGoToTheirNextBlocksUntilTheLastPieceThatMakesBytesHasWorked)
{
    // Each piece takes more than half the room, so the second begins only once the first is handed over.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t PIECE_BYTES = PieceWorkers::BYTES_AHEAD / 2 + 1;
    std::array<std::atomic<void*>, 2> blocks{};
    // The piece's number is captured by value because it is a parameter, gone by the time the Work
    // runs; the blocks and the page size outlive the call and are captured by reference.
    const auto mapping = [&](std::size_t piece) {
        return Preparation::Piece{.Work =
                                      [&, piece] {
                                          blocks[piece] = Pages::Map(8 * page);
                                          return PIECE_BYTES;
                                      },
                                  .Bytes = PIECE_BYTES};
    };
    // The piece that makes nothing comes last, so the last piece that makes bytes is not the last
    // of the plan.
    auto plan = std::make_shared<std::vector<Preparation::Piece>>(std::vector{mapping(0), mapping(1), Making(0)});
    PieceWorkers workers(plan);

    ASSERT_TRUE(EndsSoon(workers, 0));
    // Unmapped before the release, since the release lets the second piece begin, and it must find
    // these pages already freed.
    Pages::Unmap(blocks[0], 8 * page);
    workers.Release(0);
    ASSERT_TRUE(EndsSoon(workers, 1));
    // The same address alone could be a fresh mapping in the same place; that the pages are
    // resident, though the Work never wrote to them, shows that they were reused.
    EXPECT_EQ(blocks[1].load(), blocks[0].load());
    EXPECT_TRUE(Tests::IsResident(blocks[1])) << "The second piece's block was mapped anew";

    // The second piece has worked but is not released, so it is the end of its Work, not its
    // handover, that stops freed pages from being kept.
    Pages::Unmap(blocks[1], 8 * page);
    EXPECT_FALSE(Tests::IsMapped(blocks[1])) << "Kept after the last piece that makes bytes";
}
