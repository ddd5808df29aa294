/*
 * Runs the move counter during a level and through its win and defeat animations. In play one main
 * text carries the number, and the bounce, colour and background follow from each update. On a win
 * the current text is moved, sent to the coins and replaced by a spawned one, so
 * _currentMovesLeftHolder may point at a copy until Initialize returns it to the main text. The
 * victory methods hand back tweens and leave their order to the caller.
 */
#include "Game/Scripts/UI/UIMovesTracker.h"

#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/RestartBounce.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;

namespace Game::Scripts::UI {

static const Registration<UIMovesTracker> REGISTRATION;

static const Settings::JuiceSettings& Tuning()
{
    return Settings::SettingsFacade::Instance()->GetJuiceSettings();
}

void UIMovesTracker::MovesLeftToColor::Describe(Type<MovesLeftToColor>& type)
{
    type.Field("movesLeft", &MovesLeftToColor::MovesLeft).Field("color", &MovesLeftToColor::Color);
}

void UIMovesTracker::Describe(Type<UIMovesTracker>& type)
{
    type.Extends<UICounter>()
        .Field("movesLeftForBackActivation", &UIMovesTracker::_movesLeftForBackActivation)
        .Field("backForLowMovesLeft", &UIMovesTracker::_backForLowMovesLeft)
        .Field("extraTextTemplate", &UIMovesTracker::_extraTextTemplate)
        .Field("movesLeftToColors", &UIMovesTracker::_movesLeftToColors)
        .Field("movesLeft", &UIMovesTracker::_movesLeft)
        .Field("scalingTransform", &UIMovesTracker::_scalingTransform)
        .Field("bounceOnUpdateMoves", &UIMovesTracker::_bounceOnUpdateMoves)
        .Field("initLocation", &UIMovesTracker::_initLocation)
        .Field("victoryScreenLocation", &UIMovesTracker::_victoryScreenLocation)
        .Field("boostedMoves", &UIMovesTracker::_boostedMoves)
        .Method("DefeatAnimationComplete", &UIMovesTracker::DefeatAnimationComplete);
}

void UIMovesTracker::OnLoad()
{
    _currentMovesLeftHolder = _movesLeft;
}

void UIMovesTracker::Initialize(int initMoves)
{
    ResetLook();
    _currentMovesLeftHolder = _movesLeft;
    _backForLowMovesLeft->InstantHide();

    UITransform& mainText = _movesLeft->RectTransform();
    // The first reset records where the main text was laid out. Later resets put it back there,
    // because GetConsumedByCoinsCounter moves that very text away.
    if (_initMovesLeftPosition)
        mainText.SetAnchoredPosition(*_initMovesLeftPosition);
    else
        _initMovesLeftPosition = mainText.AnchoredPosition();
    _scalingTransform->SetAnchoredPosition(_initLocation->AnchoredPosition());

    UpdateMovesLeft(initMoves, /*firstUpdate=*/true);

    // Still listed here are spawned texts whose flight was cut off before its last callback could
    // destroy them. Entries that are already gone are skipped.
    for (const Ref<SceneObject>& text : _textToDelete) {
        if (text)
            text->Destroy();
    }
    _textToDelete.clear();
}

void UIMovesTracker::UpdateMovesLeft(int movesLeft, bool firstUpdate)
{
    _currentMovesLeftHolder->SetValue(std::to_string(movesLeft));
    // Stops the old bounce even when no new one follows, as on the first update of a level.
    // BounceOnNoMoves keeps its tween in the same handle, so that one ends here too.
    _punchTween.Kill();
    if (!firstUpdate && !IsUnlimited())
        RestartBounce(_punchTween, *_scalingTransform, _bounceOnUpdateMoves);
    UpdateMovesLeftColor(movesLeft);
    if (movesLeft <= _movesLeftForBackActivation)
        _backForLowMovesLeft->Show();
}

void UIMovesTracker::UpdateMovesLeftColor(int movesLeft)
{
    // When no colour is picked for the count, the text keeps the one it has.
    if (const auto color = PickColor(_movesLeftToColors, &MovesLeftToColor::MovesLeft, movesLeft))
        _movesLeft->Text().SetColor(*color);
}

void UIMovesTracker::UpdateUnlimitedMoves(bool unlimitedMoves)
{
    // Set before the refresh, so that IsUnlimited already gives the new answer while the look is
    // rebuilt.
    _unlimitedMovesActive = unlimitedMoves;
    RefreshUnlimitedLook();
}

void UIMovesTracker::BoostMoves(int moves, std::function<void()> onComplete)
{
    Boost(_boostedMoves.Instantiate(&GetTransform()), moves, std::move(onComplete), Tuning().Misc().MovesBoostedBounce);
}

void UIMovesTracker::BounceOnNoMoves()
{
    _punchTween =
        Juice::Bounce(_currentMovesLeftHolder->GetTransform(), Tuning().LoseScreen().LoseConditionCounterBounce);
}

void UIMovesTracker::StartDefeatAnimation(std::function<void()> onComplete)
{
    // Kept until the clip's event reaches DefeatAnimationComplete. Another start replaces it.
    OnComplete = std::move(onComplete);
    // MoveToVictoryScreenLocation switches this animator off, so it has to be switched on again
    // before the trigger.
    DefeatAnimator().SetEnabled(true);
    _backForLowMovesLeft->Hide();
    DefeatAnimator().SetTrigger(DefeatKeyHash);
}

void UIMovesTracker::DefeatAnimationComplete()
{
    // Calling an empty std::function throws, so a defeat started without a callback is let through
    // quietly.
    if (OnComplete)
        OnComplete();
}

Tween UIMovesTracker::MoveToVictoryScreenLocation()
{
    if (IsUnlimited()) {
        HideUntilNextActionPhase();
        return {};
    }
    _backForLowMovesLeft->Hide();
    // An animator left on could keep writing to the objects that the tweens are about to move.
    DefeatAnimator().SetEnabled(false);

    const auto& juice = Tuning().WinScreen();
    // The z of the current local position is carried over, so the move changes only x and y.
    const Vec3 destination(_victoryScreenLocation->AnchoredPosition(), _scalingTransform->LocalPosition().z);
    return Sequence(*this)
        .Append(Tweens::MoveAnchored(*_scalingTransform, destination, juice.MovesLeftToWinScreenDuration)
                    .Eased(juice.MovesLeftToWinScreenEase))
        .AppendCallback(
            [this] { _movesTextAnchorPosition = _currentMovesLeftHolder->RectTransform().AnchoredPosition(); });
}

Tween UIMovesTracker::HideTitle()
{
    const float duration = Tuning().WinScreen().MovesLeftTitleHideDuration;
    const Ease ease = Tuning().WinScreen().MovesLeftTitleHideEase;
    return Sequence(*this)
        .Append(Tweens::Tint(UnlimitedIcon(), UnlimitedIcon().GetColor().WithAlpha(0), duration).Eased(ease))
        .Join(Tweens::Fade(Title(), 0, duration).Eased(ease));
}

Tween UIMovesTracker::GetConsumedByCoinsCounter(Vec3 position, int iteration)
{
    const auto& juice = Tuning().WinScreen();
    // The duration is read from a curve at the iteration, so successive texts can fly at different
    // speeds.
    const float duration = juice.MovesLeftToCoinsCounterDuration.Evaluate(static_cast<float>(iteration));
    const Ease ease = juice.MovesLeftToCoinsCounterEase;
    const MovesLeftTextHolder& text = *_currentMovesLeftHolder;

    Sequence sequence(*this);
    sequence.Append(Tweens::Move(text.GetTransform(), position, duration).Eased(ease))
        .Join(Tweens::Scale(text.GetTransform(), juice.MovesLeftToCoinsCounterScale, duration).Eased(ease))
        .Join(Tweens::Fade(text.CanvasGroup(), juice.MovesLeftToCoinsCounterAlpha, duration).Eased(ease));
    // The main text is used again by the next level, so it is scaled to nothing instead of being
    // destroyed.
    if (_currentMovesLeftHolder == _movesLeft)
        return sequence.AppendCallback([this] { _movesLeft->GetTransform().SetLocalScale(Vec3(0)); });

    // Listed as soon as the tween is built, not when it ends, so that Initialize can clean up
    // after a sequence that never finishes.
    _textToDelete.emplace_back(text.Owner());
    return sequence.AppendCallback([this, extra = _textToDelete.back()] {
        std::erase(_textToDelete, extra);
        if (extra)
            extra->Destroy();
    });
}

Tween UIMovesTracker::NewText(int newMovesLeft, int iteration)
{
    const auto& juice = Tuning().WinScreen();
    const float duration = juice.MovesLeftAppearDuration.Evaluate(static_cast<float>(iteration));

    MovesLeftTextHolder& text = _extraTextTemplate.Instantiate(_scalingTransform.Get());
    // The copy becomes current at once, before its entrance plays, so the next UpdateMovesLeft or
    // GetConsumedByCoinsCounter already works on it.
    _currentMovesLeftHolder = text;
    text.RectTransform().SetAnchoredPosition(_movesTextAnchorPosition);
    // Keeps the copy invisible while its entrance waits its turn in a longer sequence; the first
    // callback then sets the starting look. That callback holds plain references to the text and
    // the settings, so both must live until it runs.
    text.SetLook(Vec3(0), 0);
    text.SetValue(std::to_string(newMovesLeft));

    return Sequence(text)
        .AppendCallback([&text, &juice] { text.SetLook(juice.MovesLeftAppearScale, juice.MovesLeftAppearAlpha); })
        .Append(Tweens::Scale(text.GetTransform(), Vec3(1), duration).Eased(juice.MovesLeftAppearEase))
        .Join(Tweens::Fade(text.CanvasGroup(), 1, duration).Eased(juice.MovesLeftAppearEase));
}

} // namespace Game::Scripts::UI
