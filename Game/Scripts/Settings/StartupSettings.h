#pragma once

#include "Engine/Data/Asset.h"

namespace Game::Scripts::Settings {

/// The loading screen's timing.
class StartupSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Type<StartupSettings>& type);

    /// Seconds over which the bar fills to the end, once loading is nearly done.
    float LoadingScreenDuration() const { return _loadingScreenDuration; }

private:
    float _loadingScreenDuration = 0;
};

} // namespace Game::Scripts::Settings
