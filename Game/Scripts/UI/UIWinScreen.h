#pragma once

#include "Game/Scripts/Core/UIElement.h"
#include "Game/Scripts/Localization/LocalizeWithFormatting.h"

#include "Engine/Data/Asset.h"
#include "Engine/Data/Template.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {
class Animator;
class Button;
class UITransform;
} // namespace Engine

namespace Game::Scripts::Core::Sound {
class SoundProfile;
}

/// Shows the reward of a won level, flies it into the coin counter on a tap, and then lets the game go on.
class UIWinScreen final : public UIElement {
public:
    static inline Engine::Ref<UIWinScreen> Instance;

    static void Describe(Engine::Type<UIWinScreen>& type);

    /// Starts afresh, whatever an earlier showing had got to.
    void Show() override;
    void ShowContinueButton();
    /// Animation event at the end of the hide clip.
    void OnEndHideAnim();

private:
    struct FlyCoin {
        Engine::Ref<Engine::SceneObject> Coin;
        Engine::Vec3 CustomInitPosition; ///< Where it scatters to before it heads for the counter.
    };

    void OnCreate() override;
    void OnDisable() override;

    void Collect();
    void StartCoinFlight(int coins);
    FlyCoin SpawnCoin() const;
    /// Gives the coin's time of arrival.
    float ScheduleFlight(const FlyCoin& coin);
    void EndCollecting();
    void DestroyCoins();
    Engine::Animator& ButtonAnimator() const;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Button> _btnCollect;
    Engine::Ref<Engine::Label> _btnCollectText;
    Engine::Ref<Engine::UITransform> _coinsIcon;
    std::string _levelsCounterFormat;
    Engine::Ref<Game::Scripts::Systems::Localization::LocalizeWithFormatting> _levelsCounterText;
    Engine::Ref<Engine::SceneObject> _canvas; ///< The flying coins' parent.
    Engine::ObjectTemplate _coinTemplate;
    Engine::Ref<Engine::Transform> _coinNeedPos;
    Engine::AssetRef<Game::Scripts::Core::Sound::SoundProfile> _incrementCoinsCounterSoundProfile;

    std::vector<FlyCoin> _listCoins;
    [[maybe_unused]] bool _isCoinsFly = false;
    bool _buttonClicked = false;
    [[maybe_unused]] Engine::Sequence _coinsMovementSequence;
    Engine::Sequence _coinsToCounterSequence;
    Engine::RoutineId _pendingButton = Engine::RoutineId::None;
};
