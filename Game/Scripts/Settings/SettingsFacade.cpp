/*
 * Gives the game one shared entry point to its settings assets. Instance loads the facade into the
 * static _instance, and each getter passes its own reference through Required, which turns an
 * empty one into an exception instead of a null dereference.
 */
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Settings {

using namespace Engine;

static const Registration<SettingsFacade> REGISTRATION;

template <class T>
static const T& Required(const AssetRef<T>& asset)
{
    // The message names the missing type, not the field. The check runs on each call, so a gap
    // shows when that setting is first asked for, not when the facade is loaded.
    if (!asset)
        throw std::logic_error("The settings have no " + std::string(TypeName<T>()));
    return *asset;
}

void SettingsFacade::Describe(Type<SettingsFacade>& type)
{
    type.Field("cheatsSettings", &SettingsFacade::_cheatsSettings)
        .Field("juiceSettings", &SettingsFacade::_juiceSettings)
        .Field("cameraSettings", &SettingsFacade::_cameraSettings)
        .Field("startupSettings", &SettingsFacade::_startupSettings)
        .Field("boostersCollection", &SettingsFacade::_boostersCollection)
        .Field("gameSettings", &SettingsFacade::_gameSettings);
}

Ref<const SettingsFacade> SettingsFacade::Instance()
{
    // A load that yields nothing leaves _instance empty, so the next call tries again.
    if (!_instance)
        _instance = Assets::Load<SettingsFacade>("Settings/Settings Facade").get();
    return _instance;
}

const CheatsSettings& SettingsFacade::GetCheatsSettings() const
{
    return Required(_cheatsSettings);
}

const JuiceSettings& SettingsFacade::GetJuiceSettings() const
{
    return Required(_juiceSettings);
}

const CameraSettings& SettingsFacade::GetCameraSettings() const
{
    return Required(_cameraSettings);
}

const StartupSettings& SettingsFacade::GetStartupSettings() const
{
    return Required(_startupSettings);
}

const BoostersCollection& SettingsFacade::GetBoostersCollection() const
{
    return Required(_boostersCollection);
}

const GameSettings& SettingsFacade::GetGameSettings() const
{
    return Required(_gameSettings);
}

} // namespace Game::Scripts::Settings
