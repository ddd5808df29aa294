#pragma once

#include "Game/Scripts/Gameplay/BoosterData.h"

#include "Engine/Data/Asset.h"

#include <vector>

namespace Game::Scripts::Settings {

/// The booster catalogue.
class BoostersCollection final : public Engine::Asset {
public:
    static void Describe(Engine::Type<BoostersCollection>& type);

    /// In the order of BoosterType, Booster_1 first.
    const std::vector<Engine::AssetRef<Gameplay::BoosterData>>& BoostersData() const { return _boostersData; }

private:
    std::vector<Engine::AssetRef<Gameplay::BoosterData>> _boostersData;
};

} // namespace Game::Scripts::Settings
