#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Data/Asset.h"

#include <cstdint>

namespace Game::Scripts::Levels {

/// When the crate counts as overflowing. Times are on the wall clock.
class LevelFillingSettings final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<LevelFillingSettings>& type);

    std::int64_t TrackingTimeMS = 0;         ///< How long a fruit may stay within reach of the line, or above it.
    std::int64_t NearLineTrackingTimeMS = 0; ///< Has no effect: only fruit that has passed the line fills the level.
    float BlinkingLineDistanceToItem = 0;    ///< How far below the line that reach begins.
    std::int64_t DelayAfterActivationBeforeStartTrackingMS = 0; ///< Time for a dropped fruit to fall past the line.
};

} // namespace Game::Scripts::Levels
