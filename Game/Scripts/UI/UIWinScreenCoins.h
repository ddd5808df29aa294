#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
class Label;
class UITransform;
} // namespace Engine

namespace Game::Scripts::Core::Sound {
class SoundProfile;
}

namespace Game::Scripts::UI {

/// The win screen's counter of the reward, which grows as left-over moves are turned into coins.
class UIWinScreenCoins final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIWinScreenCoins>& type);

    Engine::UITransform& AmountLocation() const { return *_amountLocation; }
    Engine::UITransform& CoinsLocation() const { return *_coinsLocation; }

    /// Starts from the level's reward, and calls back when the show clip says so.
    void Show(int movesLeft, std::function<void()> onComplete);
    /// Animation event.
    void OnShowComplete();
    void Hide();
    /// Adds what one move is worth.
    void IncrementAmount();
    Engine::Tween MoveToFinalPosition();

private:
    void OnCreate() override;

    void SetAmount(int amount);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Label> _text;
    std::string _textFormat = "+{0}";
    Engine::Ref<Engine::UITransform> _scalingTransform;
    Engine::Ref<Engine::UITransform> _targetAfterCalculationFinish;
    Engine::Ref<Engine::UITransform> _amountLocation;
    Engine::Ref<Engine::UITransform> _coinsLocation;
    Engine::AssetRef<Core::Sound::SoundProfile> _movesToCoinsSoundProfile;

    Engine::Ref<Engine::UITransform> _rectTransform;
    std::function<void()> _onShowCompleteAction;
    Engine::Vec3 _initPosition{0};
    int _currentAmount = 0;
    Engine::Tween _textBounce;
};

} // namespace Game::Scripts::UI
