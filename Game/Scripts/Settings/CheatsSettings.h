/*
 * Holds the timing of the touch cursors as a read-only asset: Describe binds the private fields to
 * data, and the getters hand them out.
 */
#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Data/Asset.h"

namespace Game::Scripts::Settings {

/// How the developer's touch cursors come and go. Durations are seconds.
class CheatsSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Type<CheatsSettings>& type);

    float HandAppearDuration() const { return _handAppearDuration; }
    Engine::Ease HandAppearEase() const { return _handAppearEase; }
    float HandHideDuration() const { return _handHideDuration; }
    Engine::Ease HandHideEase() const { return _handHideEase; }

private:
    // Unlike settings with usable defaults, these start at zero and Unset, so the asset has to
    // supply the values.
    float _handAppearDuration = 0;
    Engine::Ease _handAppearEase = Engine::Ease::Unset;
    float _handHideDuration = 0;
    Engine::Ease _handHideEase = Engine::Ease::Unset;
};

} // namespace Game::Scripts::Settings
