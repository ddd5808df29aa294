#pragma once

#include "Game/Scripts/Settings/BoostersCollection.h"
#include "Game/Scripts/Settings/CameraSettings.h"
#include "Game/Scripts/Settings/CheatsSettings.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Settings/JuiceSettings.h"
#include "Game/Scripts/Settings/StartupSettings.h"

#include "Engine/Core/Ref.h"

namespace Game::Scripts::Settings {

/// The root of the game-wide tuning. The world loads it on first use and keeps it.
class SettingsFacade final : public Engine::Asset {
public:
    static void Describe(Engine::Type<SettingsFacade>& type);

    /// Absent when the content has no such file.
    static Engine::Ref<const SettingsFacade> Instance();

    // Each throws std::logic_error when the file leaves it out.
    const CheatsSettings& GetCheatsSettings() const;
    const JuiceSettings& GetJuiceSettings() const;
    const CameraSettings& GetCameraSettings() const;
    const StartupSettings& GetStartupSettings() const;
    const BoostersCollection& GetBoostersCollection() const;
    const GameSettings& GetGameSettings() const;

private:
    static inline Engine::Ref<const SettingsFacade> _instance;

    Engine::AssetRef<CheatsSettings> _cheatsSettings;
    Engine::AssetRef<JuiceSettings> _juiceSettings;
    Engine::AssetRef<CameraSettings> _cameraSettings;
    Engine::AssetRef<StartupSettings> _startupSettings;
    Engine::AssetRef<BoostersCollection> _boostersCollection;
    Engine::AssetRef<GameSettings> _gameSettings;
};

} // namespace Game::Scripts::Settings
