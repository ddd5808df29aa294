#pragma once

#include "Engine/Core/Math.h"

#include <cstdio>

namespace Playtest {

/// Where the bench draws: half the canvas, in pixels.
inline constexpr Engine::Vec2Int DRAWING_SIZE{540, 960};

/// Plays the shipped game as a returning player meets it, in this process and with the system's sound device, drawing
/// every frame at the bench's size with 4x multisampling: from the boot through the menu, Play, a level with drops, the
/// win screen, the next level and a restart. Then prints one line with the frames' times, the worst over the median,
/// the process's peak resident memory and the time from its launch to a menu that takes a tap on Play, and gives
/// whether all went well. Throws std::runtime_error when the game never gets somewhere.
bool RunDrawnSession(std::FILE* out);

} // namespace Playtest
