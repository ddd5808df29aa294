#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"
#include "Game/Scripts/UI/BoostedAmount.h"
#include "Game/Scripts/UI/MovesLeftTextHolder.h"
#include "Game/Scripts/UI/UICounter.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Template.h"

namespace Game::Scripts::UI {

/// The view of the move counter, with the steps of its victory and defeat sequences.
class UIMovesTracker final : public UICounter {
public:
    struct MovesLeftToColor {
        static void Describe(Engine::Type<MovesLeftToColor>& type);

        int MovesLeft = 0;
        Engine::Color Color;
    };

    static void Describe(Engine::Type<UIMovesTracker>& type);

    /// Resets the counter for a level.
    void Initialize(int initMoves);
    void UpdateMovesLeft(int movesLeft, bool firstUpdate);
    void UpdateMovesLeftColor(int movesLeft);
    void UpdateUnlimitedMoves(bool unlimitedMoves);
    /// Calls back when the pop-up has arrived.
    void BoostMoves(int moves, std::function<void()> onComplete);
    void BounceOnNoMoves();

    void StartDefeatAnimation(std::function<void()> onComplete);
    /// Animation event.
    void DefeatAnimationComplete();

    /// An unlimited counter hides instead, and gives an empty handle.
    Engine::Tween MoveToVictoryScreenLocation();
    Engine::Tween HideTitle();
    /// Sends the current text to a world position.
    Engine::Tween GetConsumedByCoinsCounter(Engine::Vec3 position, int iteration);
    /// Makes another text the current one, and gives its entrance.
    Engine::Tween NewText(int newMovesLeft, int iteration);

private:
    static constexpr Engine::AnimatorKey DefeatKeyHash{"defeat"};

    void OnLoad() override;
    MovesLeftTextHolder& MainText() const override { return *_movesLeft; }
    bool IsUnlimited() const override { return _unlimitedMovesActive; }

    int _movesLeftForBackActivation = 0; ///< At or below this many moves the background is shown.
    Engine::Ref<TweenAnimatedUIElement> _backForLowMovesLeft;
    Engine::Template<MovesLeftTextHolder> _extraTextTemplate;
    std::vector<MovesLeftToColor> _movesLeftToColors;
    Engine::Ref<MovesLeftTextHolder> _movesLeft;
    Engine::Ref<Engine::UITransform> _scalingTransform;
    Juice::BounceConfiguration _bounceOnUpdateMoves;
    Engine::Ref<Engine::UITransform> _initLocation;
    Engine::Ref<Engine::UITransform> _victoryScreenLocation;
    Engine::Template<BoostedMoves> _boostedMoves;

    bool _unlimitedMovesActive = false;
    std::function<void()> OnComplete; ///< Of the defeat animation.
    std::vector<Engine::Ref<Engine::SceneObject>> _textToDelete;
    Engine::Vec2 _movesTextAnchorPosition{0};           ///< Where extra texts appear.
    std::optional<Engine::Vec2> _initMovesLeftPosition; ///< The main text's place, recorded by the first reset.
    Engine::Ref<MovesLeftTextHolder> _currentMovesLeftHolder;
    Engine::Tween _punchTween;
};

} // namespace Game::Scripts::UI
