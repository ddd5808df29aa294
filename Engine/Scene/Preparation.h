#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

/// Work that readies what the game will show, so that no frame in which something first appears has to read, build or
/// upload it. A scene load does it in pieces before the scene replaces the old one, unless it was begun ahead: worker
/// threads do what needs nothing of the world, ahead, and the main thread hands it over a frame's worth at a time.
/// Facilities add their share by a static Preparation::Share, which plans the pieces when the preparation begins.
namespace Preparation {

/// The stages of a load, in the order in which their pieces are handed over, and in which the workers take them up.
/// The data files come first, since the rest is read from them; then the short sounds, which hold few bytes; then the
/// glyphs, which the loading screen's text needs from its first frame; then the pictures, which are most of the
/// workers' work, and before the models, so that a model's skin is in place when the model is uploaded; the warm-ups
/// last, so that they draw with everything else ready: drawn beside the workers' work, they would raise the peak
/// memory.
enum class Stage { Parsing, Sounds, Glyphs, Pictures, Models, WarmUps };

/// What a load spends on handing pieces over in one frame, besides the frame's usual work. A piece that costs more has
/// a frame to itself.
inline constexpr double MICROSECONDS_A_FRAME = 12000;

/// What a load in a window spends at least on handing pieces over in one frame, measured, since the estimates are a
/// desktop core's and a phone may be slower or faster; up to four times as much where the frames are long anyway.
inline constexpr std::chrono::microseconds TIME_A_FRAME{8000};

struct Piece {
    /// Done on a worker thread, ahead of the piece's turn: reads and decodes files, and touches nothing of the world.
    /// Gives the bytes that it made, which may be fewer than Bytes, such as none for a sound that is too long to
    /// decode. May be empty. What it throws is dropped, and Finish then finds nothing made. Pieces that make no Bytes
    /// may be taken up before those ahead of them, so only a piece that makes some may wait for another's Work.
    std::function<std::size_t()> Work;
    /// Done on the main thread in the piece's turn, once Work has ended. May throw: whatever it readies is then dealt
    /// with where it is used.
    std::function<void()> Finish;
    double Cost = 0;              ///< About how many microseconds Finish takes a desktop core, on the CPU and the GPU.
    double WorkCost = 0;          ///< The same, for Work.
    std::size_t Bytes = 0;        ///< What Work makes and Finish lets go of: bounds how far the workers run ahead.
    std::size_t WorkingBytes = 0; ///< What Work holds besides while it runs, such as the file it decodes.
};

using Planner = std::vector<Piece> (*)();

struct Share {
    Share(Stage stage, Planner planner);
};

/// The pieces of every share, for the current world, stage by stage.
std::vector<Piece> Plan();

} // namespace Preparation
} // namespace Engine
