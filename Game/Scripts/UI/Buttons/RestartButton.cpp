/*
 * Leaves the restart to the game manager and keeps no state of its own; the method is registered
 * by name beside the inherited ones.
 */
#include "Game/Scripts/UI/Buttons/RestartButton.h"

#include "Game/Scripts/Core/GameManager.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::UI {

static const Engine::Registration<RestartButton> REGISTRATION;

void RestartButton::Describe(Engine::Type<RestartButton>& type)
{
    type.Extends<TweenAnimatedUIElement>().Method("RestartLevel", &RestartButton::RestartLevel);
}

void RestartButton::RestartLevel()
{
    GameManager::Instance->Restart();
}

} // namespace Game::Scripts::UI
