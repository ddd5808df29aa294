#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Data/Asset.h"

namespace Game::Scripts::Common {

struct IntRange {
    static void Describe(Engine::Type<IntRange>& type);

    /// In [From, To); From when the range is empty.
    int Random() const { return Engine::Random::Range(From, To); }

    int From = 0;
    int To = 0;
};

} // namespace Game::Scripts::Common
