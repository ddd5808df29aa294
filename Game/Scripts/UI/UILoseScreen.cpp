/*
 * Takes the player from a lost level to its restart. Show picks the text for the lose condition
 * and starts a countdown that ends in OnBtnClick, the same handler that the button calls. That
 * handler only triggers the hide clip; the restart waits for OnEndHideAnim at the clip's end.
 */
#include "Game/Scripts/UI/UILoseScreen.h"

#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"

using namespace Engine;
using namespace Game::Scripts;
using Common::Extensions::CoroutineWithDelay;

static const Registration<UILoseScreen> REGISTRATION;

void UILoseScreen::Describe(Type<UILoseScreen>& type)
{
    type.Field("animator", &UILoseScreen::_animator)
        .Field("btnRetry", &UILoseScreen::_btnRetry)
        .Field("textMoves", &UILoseScreen::_textMoves)
        .Field("finalText", &UILoseScreen::_finalText)
        .Field("noMovesText", &UILoseScreen::_noMovesText)
        .Field("noTimeText", &UILoseScreen::_noTimeText)
        .Method("OnBtnClick", &UILoseScreen::OnBtnClick)
        .Method("OnEndHideAnim", &UILoseScreen::OnEndHideAnim);
}

void UILoseScreen::OnCreate()
{
    _btnRetry->Clicked.Subscribe(this, &UILoseScreen::OnBtnClick);
}

void UILoseScreen::OnDestroy()
{
    if (_btnRetry)
        _btnRetry->Clicked.Unsubscribe(this, &UILoseScreen::OnBtnClick);
}

void UILoseScreen::Show()
{
    UIElement::Show();
    // A trigger stays set until a transition uses it up, so one left from an earlier showing could
    // hide this one at once.
    _animator->ResetTrigger("Hide");
    _animator->Play("Show");
    _btnRetry->Owner().SetActive(false);
    _textMoves->SetActive(true);

    const Ref<Level> level = GameManager::Instance->CurLevel();
    // Every condition other than Moves counts as time. With no current level the text falls back
    // to the one for moves.
    const bool isTimed = level && level->GetLoseCondition() != LoseCondition::Moves;
    _finalText->UpdateTerm(isTimed ? _noTimeText : _noMovesText, /*updateText=*/true);

    // A routine ends when the screen is switched off, so it cannot cut a later showing short.
    const float delay = Settings::SettingsFacade::Instance()->GetJuiceSettings().LoseScreen().RestartDelay;
    // Matters when Show is called while the screen is still up: the older countdown would
    // otherwise hide it too early.
    StopRoutine(_pendingRestart);
    _pendingRestart = CoroutineWithDelay(*this, [this] { OnBtnClick(); }, delay);
}

void UILoseScreen::OnBtnClick()
{
    Core::HapticManager::Instance->Play(HapticPulse::LightImpact);
    _animator->SetTrigger("Hide");
}

void UILoseScreen::OnEndHideAnim()
{
    UIElement::Hide();
    GameManager::Instance->Restart();
}
