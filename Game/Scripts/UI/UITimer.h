#pragma once

#include "Game/Scripts/UI/BoostedAmount.h"
#include "Game/Scripts/UI/UICounter.h"

#include "Engine/Data/Template.h"

#include <limits>

namespace Game::Scripts::UI {

/// The view of the countdown.
class UITimer final : public UICounter {
public:
    struct SecondsLeftToColor {
        static void Describe(Engine::Type<SecondsLeftToColor>& type);

        int SecondsLeft = 0;
        Engine::Color Color;
    };

    static void Describe(Engine::Type<UITimer>& type);

    /// Resets the counter for a level.
    void Initialize(int initSeconds);
    /// Does nothing until the whole seconds change.
    void UpdateTimeLeft(float totalSecondsLeft);
    /// Flashes the threshold's colour. The highest threshold has the resting colour.
    void UpdateTimeLeftColor(int secondsLeft);
    void UpdateVisibility(bool visible) override;
    void UpdateUnlimitedMoves(bool unlimitedMoves);
    /// Calls back when the pop-up has arrived.
    void BoostTime(int time, std::function<void()> onComplete);
    void BounceOnNoTime();

private:
    MovesLeftTextHolder& MainText() const override { return *_timeLeftHolder; }
    bool IsUnlimited() const override { return _unlimitedTimeActive; }

    Engine::Ref<Engine::UIGroup> _rootGroup;
    std::vector<SecondsLeftToColor> _secondsLeftToColor;
    Engine::Ref<MovesLeftTextHolder> _timeLeftHolder;
    Engine::Template<BoostedTime> _boostedTime;

    bool _unlimitedTimeActive = false;
    int _wasSecondsLeft = std::numeric_limits<int>::max();
};

} // namespace Game::Scripts::UI
