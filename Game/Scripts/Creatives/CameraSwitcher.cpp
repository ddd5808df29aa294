/*
 * Turns key presses into destinations for the CameraController, which does the actual moving. The
 * index remembers the last station reached by stepping; calling EnableCamera directly, as the
 * default key does, leaves it alone. From station 1, the default key followed by the next key
 * therefore leads to station 2.
 */
#include "Game/Scripts/Creatives/CameraSwitcher.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Gameplay/CameraController.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"

using namespace Engine;

namespace Game::Scripts::Creatives {

static const Registration<CameraSwitcher> REGISTRATION;

void CameraSwitcher::Describe(Type<CameraSwitcher>& type)
{
    type.Field("previousCamera", &CameraSwitcher::_previousCamera)
        .Field("nextCamera", &CameraSwitcher::_nextCamera)
        .Field("defaultCamera", &CameraSwitcher::_defaultCamera)
        .Field("cameraLocations", &CameraSwitcher::_cameraLocations)
        .Method("NextCamera", &CameraSwitcher::NextCamera)
        .Method("PreviousCamera", &CameraSwitcher::PreviousCamera)
        .Method("EnableCamera", &CameraSwitcher::EnableCamera);
}

void CameraSwitcher::Update()
{
    // At most one key acts per update, with previous checked before next and next before default.
    if (Input::KeyWentDown(_previousCamera))
        PreviousCamera();
    else if (Input::KeyWentDown(_nextCamera))
        NextCamera();
    else if (Input::KeyWentDown(_defaultCamera))
        EnableCamera(NO_STATION);
}

void CameraSwitcher::NextCamera()
{
    if (_cameraLocations.empty())
        return;
    // The initial -1 leads to station 0, and so does the last station: with three, (2 + 1) % 3 is
    // 0.
    _currentCameraIdx = (_currentCameraIdx + 1) % StationCount();
    EnableCamera(_currentCameraIdx);
}

void CameraSwitcher::PreviousCamera()
{
    // Both 0 and -1 step back to the last station, 2 of three. Without stations the result is -1,
    // which EnableCamera takes as the level's position.
    _currentCameraIdx = (_currentCameraIdx > 0 ? _currentCameraIdx : StationCount()) - 1;
    EnableCamera(_currentCameraIdx);
}

void CameraSwitcher::EnableCamera(int index)
{
    const auto& settings = Settings::SettingsFacade::Instance()->GetCameraSettings();
    // An index past the last station makes at() throw.
    if (index >= 0)
        CameraController::Instance->SetDestination(_cameraLocations.at(index), settings.CameraSwitchSpeed());
    else if (const Ref<Level> level = GameManager::Instance->CurLevel())
        CameraController::Instance->SetDestination(level->APCameraLocation(), settings.FromApInitToApSpeed());
}

} // namespace Game::Scripts::Creatives
