#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class UIGroup;
}

/// The three looks of one point of the trophy road.
class RoadLevelState {
public:
    static void Describe(Engine::Type<RoadLevelState>& type);

    Engine::UIGroup& Complete() const { return *_complete; }
    Engine::UIGroup& Current() const { return *_current; }
    Engine::UIGroup& Next() const { return *_next; }

private:
    Engine::Ref<Engine::UIGroup> _complete;
    Engine::Ref<Engine::UIGroup> _current;
    Engine::Ref<Engine::UIGroup> _next;
};

/// A row of points that ends in a trophy and starts over after it. Each showing plays the step onto the saved level.
class UITrophyRoad final : public Game::Scripts::UI::TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<UITrophyRoad>& type);

    void Show() override;
    void Hide() override;
    /// The number of points, the trophy included.
    int Length() const { return static_cast<int>(_roadPoints.size()) + 1; }

private:
    void Init();
    const RoadLevelState& PointAt(int index) const;

    std::vector<RoadLevelState> _roadPoints;
    RoadLevelState _uniqueRoadPoint; ///< The trophy.
    Game::Scripts::Juice::FadeWithScaleConfiguration _previousPointCurrentFadeOut;
    Game::Scripts::Juice::FadeWithScaleConfiguration _previousPointCompleteFadeIn;
    Game::Scripts::Juice::FadeWithScaleConfiguration _currentPointNextFadeOut;
    Game::Scripts::Juice::FadeWithScaleConfiguration _currentPointCurrentFadeIn;
    bool _visible = false;
};
