/*
 * Copies the camera's rotation in LateUpdate, after the frame's ordinary updates. If no main
 * camera exists in OnEnable, nothing turns until the next enabling.
 */
#include "Game/Scripts/Common/Billboard.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Camera.h"

namespace Game::Scripts::Common {

using namespace Engine;

static const Registration<Billboard> REGISTRATION;

void Billboard::OnEnable()
{
    const Camera* camera = Camera::Main();
    _mainCameraTransform = camera ? &camera->GetTransform() : nullptr;
}

void Billboard::LateUpdate()
{
    if (_mainCameraTransform)
        GetTransform().SetRotation(_mainCameraTransform->Rotation());
}

} // namespace Game::Scripts::Common
