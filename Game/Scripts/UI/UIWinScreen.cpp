/*
 * Runs the end of a won level: show clip, delayed collect button, coin flight, hide clip, then the
 * call to UIManager. Show resets what is left of an earlier round and starts the delay; the tap
 * reaches Collect, which builds one tween sequence for the coins. The end of that sequence
 * triggers the hide clip, whose event calls OnEndHideAnim. _listCoins and _coinsToCounterSequence
 * belong together: EndCollecting ends both, on Show and on disabling.
 */
#include "Game/Scripts/UI/UIWinScreen.h"

#include "Game/Scripts/Common/Extensions/ActorExtensions.h"
#include "Game/Scripts/Common/Extensions/TransformExtensions.h"
#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UICoins.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/UITransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Engine;
using namespace Game::Scripts;
using namespace Game::Scripts::Common::Extensions;
using Settings::SettingsFacade;

static const Registration<UIWinScreen> REGISTRATION;

static const Settings::WinScreenJuice& Tuning()
{
    return SettingsFacade::Instance()->GetJuiceSettings().WinScreen();
}

static int Reward()
{
    return SettingsFacade::Instance()->GetGameSettings().CoinsAddByLevel();
}

static void CountCoin()
{
    Core::HapticManager::Instance->Play(HapticPulse::LightImpact);
    UICoins::Instance->ForceUpdateText(1);
}

void UIWinScreen::Describe(Type<UIWinScreen>& type)
{
    type.Field("animator", &UIWinScreen::_animator)
        .Field("btnCollect", &UIWinScreen::_btnCollect)
        .Field("btnCollectText", &UIWinScreen::_btnCollectText)
        .Field("coinsIcon", &UIWinScreen::_coinsIcon)
        .Field("levelsCounterFormat", &UIWinScreen::_levelsCounterFormat)
        .Field("levelsCounterText", &UIWinScreen::_levelsCounterText)
        .Field("canvas", &UIWinScreen::_canvas)
        .Field("coinTemplate", &UIWinScreen::_coinTemplate)
        .Field("coinNeedPos", &UIWinScreen::_coinNeedPos)
        .Field("incrementCoinsCounterSoundProfile", &UIWinScreen::_incrementCoinsCounterSoundProfile)
        .Method("ShowContinueButton", &UIWinScreen::ShowContinueButton)
        .Method("OnEndHideAnim", &UIWinScreen::OnEndHideAnim);
}

void UIWinScreen::OnCreate()
{
    Instance = this;
    _btnCollect->Clicked.Subscribe(this, &UIWinScreen::Collect);
}

// Coins that flew on over another state would be counted on top of the saved total.
void UIWinScreen::OnDisable()
{
    EndCollecting();
}

void UIWinScreen::Show()
{
    // Comes first because it clears _buttonClicked; left set, it would make Collect ignore the tap
    // of this showing.
    EndCollecting();
    UIElement::Show();
    // A Hide still waiting from an earlier showing could otherwise close the screen that is just
    // opening.
    _animator->ResetTrigger("Hide");
    _animator->SetTrigger("Show");
    _btnCollectText->SetText(std::to_string(Reward()));
    _levelsCounterText->UpdateValue({static_cast<float>(Core::SavedStateManager::Instance->CompleteLevelsCount())});
    _btnCollect->Owner().SetActive(false);

    // Without this, a second Show within the delay would leave two routines, and the older one
    // would bring the button out too early.
    StopRoutine(_pendingButton);
    _pendingButton = CoroutineWithDelay(*this, [this] { ShowContinueButton(); }, Tuning().ContinueButtonDelay);
}

void UIWinScreen::ShowContinueButton()
{
    _btnCollect->Owner().SetActive(true);
    ButtonAnimator().Play("Show");
}

void UIWinScreen::OnEndHideAnim()
{
    UIElement::Hide();
    UIManager::Instance->OnEndScreenBtnClick();
}

void UIWinScreen::Collect()
{
    if (_buttonClicked)
        return;
    _buttonClicked = true;
    Core::HapticManager::Instance->Play(HapticPulse::LightImpact);

    // With no coins, StartCoinFlight would find no arrival and leave firstArrival at the largest
    // float, so the hide clip starts at once.
    if (Reward() > 0)
        StartCoinFlight(Reward());
    else
        _animator->SetTrigger("Hide");
    ButtonAnimator().Play("Hide");
}

void UIWinScreen::StartCoinFlight(int coins)
{
    _coinsToCounterSequence = Sequence(*this);
    for (int i = 0; i < coins; ++i)
        _listCoins.push_back(SpawnCoin());

    // The sound plays once, with the earliest coin: arrivals at 1.2, 0.9 and 1.5 seconds give 0.9.
    float firstArrival = std::numeric_limits<float>::max();
    for (const FlyCoin& coin : _listCoins)
        firstArrival = std::min(firstArrival, ScheduleFlight(coin));

    const auto playSound = [this] {
        Core::Sound::AudioManager::Instance->Play(Owner(), _incrementCoinsCounterSoundProfile);
    };
    // The appended step follows the inserted flights and bounces, so the coins are destroyed after
    // the last has landed and before the hide clip begins.
    _coinsToCounterSequence.InsertCallback(firstArrival, playSound)
        .AppendCallback([this] { DestroyCoins(); })
        .OnComplete([this] { _animator->SetTrigger("Hide"); });
}

UIWinScreen::FlyCoin UIWinScreen::SpawnCoin() const
{
    const Juice::CoinsConfiguration& config = Tuning().CoinsConfiguration;
    SceneObject& coin = _coinTemplate.Instantiate(&_canvas->GetTransform());
    const Vec3 scatter{config.XPositionRange.Random(), config.YPositionRange.Random(), 0};
    // Invisible until ScheduleFlight's callback at SpawnDelay sets the scale to 1.
    coin.GetTransform().SetLocalScale(Vec3(0));
    coin.GetTransform().SetPosition(_coinsIcon->Position());
    // The ranges are in canvas units: at a world scale of 0.5 an offset of 100 becomes 50.
    return {coin, _coinsIcon->Position() + scatter * _canvas->GetTransform().WorldScale()};
}

float UIWinScreen::ScheduleFlight(const FlyCoin& coin)
{
    const Juice::CoinsConfiguration& config = Tuning().CoinsConfiguration;
    // Drawn once and kept, since the times below and the tweens must use the same durations. With
    // a spawn delay of 0.1, an init delay of 0.2, 0.3 of scatter, an end delay of 0.1 and 0.5 of
    // flight, scatterAt is 0.3, flyAt 0.7 and arriveAt 1.2.
    const float scatterSeconds = config.MoveToInitDuration.Random();
    const float flightSeconds = config.MoveToEndDuration.Random();
    const float scatterAt = config.SpawnDelay + config.MoveToInitDelay;
    const float flyAt = scatterAt + scatterSeconds + config.MoveToEndDelay;
    const float arriveAt = flyAt + flightSeconds;

    Transform& transform = coin.Coin->GetTransform();
    const Vec3 scatterPoint = coin.CustomInitPosition;
    _coinsToCounterSequence
        .InsertCallback(config.SpawnDelay, [shown = Ref(transform)] { shown->SetLocalScale(Vec3(1)); })
        .Insert(scatterAt, PositionTo(transform, scatterPoint, config.MoveToInitCurve, scatterSeconds))
        .Insert(flyAt,
                PositionTo(transform, scatterPoint, _coinNeedPos->Position(), config.MoveToEndCurve, flightSeconds))
        .InsertCallback(arriveAt, CountCoin)
        .Insert(arriveAt, Juice::Bounce(transform, config.BounceOnReachEnd));
    return arriveAt;
}

void UIWinScreen::EndCollecting()
{
    _buttonClicked = false;
    // Killed before the coins go, so that no tween or callback is left to move a destroyed one.
    _coinsToCounterSequence.Kill();
    DestroyCoins();
}

void UIWinScreen::DestroyCoins()
{
    for (const FlyCoin& coin : _listCoins) {
        if (coin.Coin)
            coin.Coin->Destroy();
    }
    _listCoins.clear();
}

Animator& UIWinScreen::ButtonAnimator() const
{
    Animator* animator = _btnCollect->Owner().FindInTree<Animator>();
    if (!animator)
        throw std::logic_error("The collect button has no animator");
    return *animator;
}
