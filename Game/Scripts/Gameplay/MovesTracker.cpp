/*
 * Counts a level's moves down and builds the tweens that use the count on the end screens.
 * MoveStarted takes a move off, and MoveFinished decides what an empty count means, so a level can
 * still be won by its last move. The count reaches the UI through SetMovesLeft, except in
 * InitForLevel, which sets up the whole display. NoMovesLeftEvent is raised after counting has
 * stopped.
 */
#include "Game/Scripts/Gameplay/MovesTracker.h"

#include "Game/Scripts/Common/Extensions/ActionExtensions.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/UIMovesTracker.h"
#include "Game/Scripts/UI/UIWinScreenCoins.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Gameplay {

using namespace Engine;

static const Registration<MovesTracker> REGISTRATION;

void MovesTracker::Describe(Type<MovesTracker>& type)
{
    type.Field("uiMovesTracker", &MovesTracker::_uiMovesTracker)
        .Method("EmulateMove", &MovesTracker::EmulateMove)
        .Method("AddMoves", &MovesTracker::AddMoves);
}

void MovesTracker::OnCreate()
{
    Instance = this;
}

void MovesTracker::OnStart()
{
    FollowCheats(std::bind_front(&MovesTracker::UpdateUnlimitedMoves, this));
}

void MovesTracker::InitForLevel(int moves, bool movesVisible, bool loseConditionReachable)
{
    _movesLeft = moves;
    // Needed before the UI update below, because IsUnlimited depends on the level's lose condition
    // stored here.
    StartCounting(loseConditionReachable);

    _uiMovesTracker->Initialize(moves);
    _uiMovesTracker->UpdateVisibility(movesVisible);
    _uiMovesTracker->UpdateUnlimitedMoves(IsUnlimited());
    _uiMovesTracker->UpdateMovesLeft(moves, /*firstUpdate=*/false);
}

void MovesTracker::StopAndHide()
{
    StopCounting();
    _uiMovesTracker->UpdateVisibility(false);
}

void MovesTracker::MoveStarted()
{
    // The count can go from 0 to -1 but no lower, and an unlimited level leaves it untouched.
    if (IsCounting() && _movesLeft >= 0)
        SetMovesLeft(_movesLeft - 1);
}

void MovesTracker::MoveFinished()
{
    // Reacts to exactly 0: with 2 moves left, the first move ends at 1 and returns here, while the
    // second ends at 0 and goes on.
    if (!IsCounting() || _movesLeft != 0)
        return;
    // A win takes precedence over running out. When the level reports one, neither the bounce nor
    // the event follows.
    if (const Ref<Level> level = GameManager::Instance->CurLevel(); level && level->CompleteWithVictory())
        return;

    StopCounting();
    _uiMovesTracker->BounceOnNoMoves();
    NoMovesLeftEvent.Raise();
}

void MovesTracker::EmulateMove()
{
    if (const Ref<Level> level = GameManager::Instance->CurLevel())
        level->EmulateMovement();
}

void MovesTracker::AddMoves()
{
    const int extra = Settings::SettingsFacade::Instance()->GetGameSettings().ExtraMovesPerBoost();
    // The sum uses the count at the time of the callback, so moves made while the pop-up plays are
    // not given back.
    _uiMovesTracker->BoostMoves(extra, [self = Ref(this), extra] { self->SetMovesLeft(self->_movesLeft + extra); });
}

Tween MovesTracker::InitiateVictorySequence()
{
    return Sequence(*this).Append(_uiMovesTracker->MoveToVictoryScreenLocation());
}

Tween MovesTracker::InitiateDefeatSequence(std::function<void()> onComplete)
{
    // The caller's action goes to the defeat animation, not to the completion of the sequence
    // returned here.
    return Sequence(*this).AppendCallback(
        [this, onComplete = std::move(onComplete)] { _uiMovesTracker->StartDefeatAnimation(onComplete); });
}

Tween MovesTracker::ConvertMovesToCoins(UI::UIWinScreenCoins& uiWinScreenCoins, std::function<void(int)> onComplete)
{
    // Read once, so the steps and the reported number agree even if the count changes while the
    // sequence plays.
    const int total = _movesLeft;
    const Vec3 target = uiWinScreenCoins.AmountLocation().Position();

    Sequence sequence(*this);
    // For 3 moves: fly, coin, text 2; fly, coin, text 1; fly, coin. The last one sets no text, as
    // the title is hidden next. With 0 moves the loop adds nothing, but the title still hides and
    // 0 is reported.
    for (int move = 0; move < total; ++move) {
        sequence.Append(_uiMovesTracker->GetConsumedByCoinsCounter(target, move));
        sequence.AppendCallback([coins = Ref(uiWinScreenCoins)] { coins->IncrementAmount(); });
        if (const int remaining = total - move - 1; remaining > 0)
            sequence.Append(_uiMovesTracker->NewText(remaining, move));
    }
    sequence.Append(_uiMovesTracker->HideTitle());
    sequence.Append(uiWinScreenCoins.MoveToFinalPosition());
    return sequence.OnComplete(
        [onComplete = std::move(onComplete), total] { Common::Extensions::SafeInvoke(onComplete, total); });
}

void MovesTracker::SetMovesLeft(int moves)
{
    _movesLeft = moves;
    _uiMovesTracker->UpdateMovesLeft(moves, /*firstUpdate=*/false);
}

void MovesTracker::UpdateUnlimitedMoves(bool unlimited)
{
    SetUnlimitedFromCheats(unlimited);
    _uiMovesTracker->UpdateUnlimitedMoves(IsUnlimited());
}

} // namespace Game::Scripts::Gameplay
