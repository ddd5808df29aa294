#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Engine {
class UITransform;
}

namespace Game::Scripts::Gameplay {

class TutorialCustomTapZoneClickHandler;

/// One overlay of the tutorial: a hand, a cut-out and a hint. It is armed while hidden, and shows after its delay.
class TutorialStage final : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialStage>& type);

    /// Arms the stage. From then on, a booster stage calls the action whenever any booster is selected or used.
    void TriggerStageActivation(std::function<void()> progressAction);
    /// Shows the overlay, and locks the player's input for a while.
    void ActivateStage();
    void EnableControls();
    /// Does nothing before the stage has been armed.
    void ProgressStage();
    /// Hiding disarms the stage's delays, and lifts its lock on the input at once.
    void UpdateVisible(bool value);
    /// Grants one use of the stage's booster, unless the player already has more than its initial amount.
    void AddExtraBoosterUseForTutorial();

private:
    void PrepareBooster();
    void PointAt(const Engine::SceneObject& target);

    Engine::Ref<Engine::UITransform> _stageHand;
    Engine::Ref<Engine::UITransform> _cutOutMask;
    Engine::Ref<Engine::UITransform> _cutoutParent;
    Engine::Ref<Engine::UITransform> _hintParent;
    bool _disableCutoutMask = false;
    bool _disableHand = false;
    bool _disableHintText = false;
    Engine::Ref<Engine::SceneObject> _snapHandTarget; ///< Optional. A booster stage points at its button instead.
    float _stageDelay = 0;                            ///< Seconds from arming to showing.
    float _enableControlsDelay = 0;                   ///< Seconds from showing to unlocking the input.
    bool _booster = false;
    Boosters::BoosterType _boosterType = Boosters::BoosterType::None;
    bool _customTapZoneEnabled = false;
    int _tapZoneTargetIndex = 0;
    Engine::Ref<TutorialCustomTapZoneClickHandler> _customTapZone;
    std::function<void()> _progressAction;
    bool _followsBoosterBar = false;
    bool _locksInput = false;
};

} // namespace Game::Scripts::Gameplay
