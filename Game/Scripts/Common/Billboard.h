#pragma once

#include "Engine/Scene/Component.h"

namespace Game::Scripts::Common {

/// Keeps its object parallel to the screen of the camera that was the main one when it was enabled.
class Billboard final : public Engine::Component {
private:
    void OnEnable() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Transform> _mainCameraTransform;
};

} // namespace Game::Scripts::Common
