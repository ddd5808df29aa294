/*
 * Shows the reward as a number that grows and then travels to its final place. Show resets the
 * amount and keeps a callback for the show clip's event; IncrementAmount then adds to
 * _currentAmount, and MoveToFinalPosition hands the caller a tween. Changes of the amount go
 * through SetAmount, which keeps the number and the text alike.
 */
#include "Game/Scripts/UI/UIWinScreenCoins.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/RestartBounce.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Label.h"

#include <utility>

using namespace Engine;
using Game::Scripts::Settings::SettingsFacade;

namespace Game::Scripts::UI {

static const Registration<UIWinScreenCoins> REGISTRATION;

static constexpr int COINS_PER_MOVE = 5;

void UIWinScreenCoins::Describe(Type<UIWinScreenCoins>& type)
{
    type.Field("animator", &UIWinScreenCoins::_animator)
        .Field("text", &UIWinScreenCoins::_text)
        .Field("textFormat", &UIWinScreenCoins::_textFormat)
        .Field("scalingTransform", &UIWinScreenCoins::_scalingTransform)
        .Field("targetAfterCalculationFinish", &UIWinScreenCoins::_targetAfterCalculationFinish)
        .Field("amountLocation", &UIWinScreenCoins::_amountLocation)
        .Field("coinsLocation", &UIWinScreenCoins::_coinsLocation)
        .Field("movesToCoinsSoundProfile", &UIWinScreenCoins::_movesToCoinsSoundProfile)
        .Method("OnShowComplete", &UIWinScreenCoins::OnShowComplete);
}

void UIWinScreenCoins::OnCreate()
{
    _rectTransform = Owner().Get<UITransform>();
    // Remembered because MoveToFinalPosition carries the counter away, and Show puts it back here
    // for the next round.
    _initPosition = _rectTransform->Position();
}

void UIWinScreenCoins::Show(int /*movesLeft*/, std::function<void()> onComplete)
{
    SetAmount(SettingsFacade::Instance()->GetGameSettings().CoinsAddByLevel());
    _onShowCompleteAction = std::move(onComplete);
    _animator->Play("CoinShow");
    if (_initPosition != Vec3(0))
        _rectTransform->SetPosition(_initPosition);
}

void UIWinScreenCoins::OnShowComplete()
{
    // The member is emptied before the call, so a second event does nothing and a callback that
    // calls Show again can store a new one without losing it.
    if (const auto onComplete = std::exchange(_onShowCompleteAction, nullptr))
        onComplete();
}

void UIWinScreenCoins::Hide()
{
    _animator->Play("CoinHide");
}

void UIWinScreenCoins::IncrementAmount()
{
    Core::Sound::AudioManager::Instance->Play(Owner(), _movesToCoinsSoundProfile);
    // A reward of 20 and three moves give 35; near the top of int the sum stops at the limit
    // instead of overflowing.
    SetAmount(Common::SaturatingAdd(_currentAmount, COINS_PER_MOVE));
    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings().WinScreen();
    RestartBounce(_textBounce, _text->GetTransform(), juice.CoinsCountBounceOnIncrement);
}

Tween UIWinScreenCoins::MoveToFinalPosition()
{
    const auto& juice = SettingsFacade::Instance()->GetJuiceSettings().WinScreen();
    const Vec3 destination = _targetAfterCalculationFinish->Position();
    // The bounce waits for the move to end. The destination was read above, so a target that moves
    // later is not followed.
    return Sequence(*this)
        .Append(Tweens::Move(*_rectTransform, destination, juice.CoinsCounterToFinalPositionDuration)
                    .Eased(juice.CoinsCounterToFinalPositionEase))
        .Append(Juice::Bounce(*_scalingTransform, juice.CoinsCounterOnFinalPositionBounce));
}

void UIWinScreenCoins::SetAmount(int amount)
{
    _currentAmount = amount;
    _text->SetText(Format(_textFormat, {amount}));
}

} // namespace Game::Scripts::UI
