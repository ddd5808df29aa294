/*
 * Hides the animated element beside it whenever the UI enters a state, whichever state that is. An
 * element that is not shown is skipped, so its Hide has no side effects then.
 */
#include "Game/Scripts/UI/HideOnStateChange.h"

#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::UI {

static const Engine::Registration<HideOnStateChange> REGISTRATION;

void HideOnStateChange::OnStart()
{
    UIManager::Instance->EnterStateEvent.Subscribe(this, &HideOnStateChange::OnStateEntered);
}

void HideOnStateChange::OnStateEntered(UIState)
{
    if (auto& element = Owner().Get<TweenAnimated::TweenAnimatedUIElement>(); element.IsShown())
        element.Hide();
}

} // namespace Game::Scripts::UI
