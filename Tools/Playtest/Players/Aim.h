#pragma once

#include "Tools/Playtest/Players/Sight.h"

#include <cstdint>
#include <functional>

namespace Playtest {

/// All that tells one automatic player from another: the world x at which it lets the held fruit go.
using Aim = std::function<float(const Sight&)>;

enum class PlayerKind { Careful, Careless };

/// Onto a match that it can reach, or else beside the next size up, keeping the big fruit to the left and the pile
/// low, and not merging away what a customer wants. It judges by eye: it never runs the game's physics.
float AimCarefully(const Sight& sight);

/// The careless player drops anywhere, by a generator of its own.
Aim AimOf(PlayerKind player, std::uint64_t seed);

} // namespace Playtest
