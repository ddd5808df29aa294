/*
 * Drives the cover through its animator and holds at most one callback for the moment the screen
 * is covered. ShowScreen stores the callback and starts the show animation; the captor's event
 * then reaches OnCovered, which runs what is stored. HideScreen only sets a trigger and leaves the
 * callback alone.
 */
#include "Game/Scripts/Core/LevelTransitionController.h"

#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"
#include "Game/Scripts/Core/UIManager.h"

#include "Engine/Data/Type.h"

#include <utility>

namespace Game::Scripts::Core {

using namespace Engine;

static const Registration<LevelTransitionController> REGISTRATION;

void LevelTransitionController::Describe(Type<LevelTransitionController>& type)
{
    type.Field("screenAnimator", &LevelTransitionController::_screenAnimator)
        .Field("eventCaptor", &LevelTransitionController::_eventCaptor);
}

void LevelTransitionController::OnCreate()
{
    Instance = this;
    _eventCaptor->ShowWithoutLogoCompleteEvent.Subscribe(this, &LevelTransitionController::OnCovered);
}

void LevelTransitionController::OnStart()
{
    _screenAnimator->Play(ShowAnimationKeyHash);
}

void LevelTransitionController::OnDestroy()
{
    // The captor may already be gone here, and then there is nothing to unsubscribe from.
    if (_eventCaptor)
        _eventCaptor->ShowWithoutLogoCompleteEvent.Unsubscribe(this, &LevelTransitionController::OnCovered);
}

void LevelTransitionController::ShowScreen(std::function<void()> onComplete)
{
    UIManager::Instance->ChangeState(UIState::LoadingScreen);
    _onShowWithoutLogoCompleteAction = std::move(onComplete);
    // Clears a hide request that the animator has not used up yet, which could otherwise end this
    // showing early.
    _screenAnimator->ResetTrigger(HideParamKeyHash);
    _screenAnimator->Play(ShowAnimationKeyHash);
}

void LevelTransitionController::HideScreen()
{
    _screenAnimator->SetTrigger(HideParamKeyHash);
}

void LevelTransitionController::OnCovered()
{
    // A covering with nothing waiting, such as the one OnStart plays, runs nothing.
    if (const auto action = std::exchange(_onShowWithoutLogoCompleteAction, nullptr))
        action();

    // One covering serves one callback, so whatever it has stored meanwhile is dropped with it.
    _onShowWithoutLogoCompleteAction = nullptr;
}

} // namespace Game::Scripts::Core
