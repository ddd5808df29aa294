#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// Work that readies what the game will show, so that no frame in which something first appears has to read, build or
/// upload it. A scene load does it in pieces, a frame's worth at a time, before the scene replaces the old one.
/// Facilities add their share by a static Preparation::Share, which plans the pieces when a load begins.
namespace Preparation {

/// What a load spends on pieces in one frame, besides the frame's usual work. A piece that costs more has a frame to
/// itself.
inline constexpr double MICROSECONDS_A_FRAME = 8000;

struct Piece {
    std::function<void()> Do; ///< May throw: whatever it readies is then dealt with where it is used.
    double Cost = 0;          ///< About how many microseconds it takes a desktop core, on the CPU and the GPU.
};

using Planner = std::vector<Piece> (*)();

/// Adds a share to every plan: lower orders come first.
struct Share {
    Share(int order, Planner planner);
};

/// The pieces of every share, for the current world.
std::vector<Piece> Plan();

} // namespace Preparation
} // namespace Engine
