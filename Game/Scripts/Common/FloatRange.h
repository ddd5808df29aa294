#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Data/Asset.h"

namespace Game::Scripts::Common {

struct FloatRange {
    static void Describe(Engine::Type<FloatRange>& type);

    /// In [From, To], both ends included.
    float Random() const { return Engine::Random::Range(From, To); }

    float From = 0;
    float To = 0;
};

} // namespace Game::Scripts::Common
