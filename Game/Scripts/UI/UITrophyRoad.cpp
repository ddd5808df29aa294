/*
 * Shows the levels as points on a road and animates the step from the previous point to the
 * current one. Init wraps the saved level index to the road's length, gives the other points their
 * resting looks directly, and then queues fades for the two points that take part in the step. A
 * repeated Show does not replay the step; Hide has to come first.
 */
#include "Game/Scripts/UI/UITrophyRoad.h"

#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/UITweens.h"

using namespace Engine;
using Game::Scripts::Core::SavedStateManager;
using Game::Scripts::Juice::FadeWithScaleConfiguration;

static const Registration<UITrophyRoad> REGISTRATION;

static void SetLook(UIGroup& look, float alpha, Vec3 scale)
{
    look.SetAlpha(alpha);
    look.GetTransform().SetLocalScale(scale);
}

static void InsertFade(Sequence& sequence, Ref<UIGroup> look, const FadeWithScaleConfiguration& fade)
{
    // The starting look is set at time 0, not after the delay, so the point already looks right
    // while it waits. The fade and the scaling share one start time and run together. The
    // configuration is captured by copy because the callback runs after this function has
    // returned.
    sequence.InsertCallback(0, [look, fade] { SetLook(*look, fade.FromAlpha, fade.FromScale); })
        .Insert(fade.Delay, Tweens::Fade(*look, fade.ToAlpha, fade.Duration).Eased(fade.Ease))
        .Insert(fade.Delay, Tweens::Scale(look->GetTransform(), fade.ToScale, fade.Duration).Eased(fade.Ease));
}

void RoadLevelState::Describe(Type<RoadLevelState>& type)
{
    type.Field("complete", &RoadLevelState::_complete)
        .Field("current", &RoadLevelState::_current)
        .Field("next", &RoadLevelState::_next);
}

void UITrophyRoad::Describe(Type<UITrophyRoad>& type)
{
    type.Extends<TweenAnimatedUIElement>()
        .Field("roadPoints", &UITrophyRoad::_roadPoints)
        .Field("uniqueRoadPoint", &UITrophyRoad::_uniqueRoadPoint)
        .Field("previousPointCurrentFadeOut", &UITrophyRoad::_previousPointCurrentFadeOut)
        .Field("previousPointCompleteFadeIn", &UITrophyRoad::_previousPointCompleteFadeIn)
        .Field("currentPointNextFadeOut", &UITrophyRoad::_currentPointNextFadeOut)
        .Field("currentPointCurrentFadeIn", &UITrophyRoad::_currentPointCurrentFadeIn);
}

void UITrophyRoad::Show()
{
    TweenAnimatedUIElement::Show();
    if (!std::exchange(_visible, true))
        Init();
}

void UITrophyRoad::Hide()
{
    _visible = false;
    TweenAnimatedUIElement::Hide();
}

void UITrophyRoad::Init()
{
    const int levelIndex = SavedStateManager::Instance->LevelIndex();
    // With a length of 5, level index 7 gives point 2: points 0 and 1 rest as complete, 3 and 4 as
    // next.
    const int current = levelIndex % Length();
    for (int index = 0; index < Length(); ++index) {
        const RoadLevelState& point = PointAt(index);
        // An earlier run may have left any of the three looks visible, so all are cleared first.
        // The current point gets no resting look in this loop, as its fades set one at time 0.
        for (UIGroup* look : {&point.Complete(), &point.Current(), &point.Next()})
            look->SetAlpha(0);
        // Resting looks borrow the end of the complete fade and the start of the next fade, so
        // still points match the animated ones.
        if (index < current)
            SetLook(point.Complete(), _previousPointCompleteFadeIn.ToAlpha, _previousPointCompleteFadeIn.ToScale);
        else if (index > current)
            SetLook(point.Next(), _currentPointNextFadeOut.FromAlpha, _currentPointNextFadeOut.FromScale);
    }

    Sequence step(*this);
    // At index 0 there is no level before this one, so only the current point is animated.
    if (levelIndex > 0) {
        const RoadLevelState& previous = PointAt((levelIndex - 1) % Length());
        InsertFade(step, previous.Current(), _previousPointCurrentFadeOut);
        InsertFade(step, previous.Complete(), _previousPointCompleteFadeIn);
    }
    InsertFade(step, PointAt(current).Next(), _currentPointNextFadeOut);
    InsertFade(step, PointAt(current).Current(), _currentPointCurrentFadeIn);
}

const RoadLevelState& UITrophyRoad::PointAt(int index) const
{
    // Indices past the list fall to the unique point: with 4 road points, index 4 returns it.
    return index < std::ssize(_roadPoints) ? _roadPoints[index] : _uniqueRoadPoint;
}
