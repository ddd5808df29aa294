#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Game::Scripts::Creatives {

/// Sends the camera from station to station by the keyboard, for recordings.
class CameraSwitcher final : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraSwitcher>& type);

    void NextCamera();
    void PreviousCamera();
    /// A negative index means the current level's play position, if there is a level.
    void EnableCamera(int index);

private:
    static constexpr int NO_STATION = -1;

    void Update() override;

    int StationCount() const { return static_cast<int>(_cameraLocations.size()); }

    Engine::Key _previousCamera = Engine::Key::A;
    Engine::Key _nextCamera = Engine::Key::D;
    Engine::Key _defaultCamera = Engine::Key::S;
    std::vector<Engine::Ref<Engine::Transform>> _cameraLocations;
    int _currentCameraIdx = NO_STATION;
};

} // namespace Game::Scripts::Creatives
