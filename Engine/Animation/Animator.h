#pragma once

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/AnimatorController.h"

#include <memory>
#include <string_view>

namespace Engine {

class StateMachine;

/// Runs a controller on its object, on game time, while it is enabled. It forgets its triggers and returns to its
/// default states when it is disabled or its object deactivated, and an inactive object takes no Play or trigger.
/// A name that the controller lacks is logged as an error.
///
/// In data: controller, randomStart (false; starts its default states part-way, so that a crowd is out of step).
class Animator final : public AnimationPlayer {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    /// Null when there is none.
    const AnimatorController* Controller() const { return _controller.get(); }

    /// Enters the state at its beginning, without a fade, also when it is the current one.
    void Play(AnimatorKey state, int layer = 0);

    bool IsIn(AnimatorKey state, int layer = 0) const;

    /// A trigger stays set until a transition takes it.
    void SetTrigger(AnimatorKey trigger);
    void ResetTrigger(AnimatorKey trigger);
    void SetBool(AnimatorKey parameter, bool value);
    void SetFloat(AnimatorKey parameter, float value);

    void SetLayerWeight(int layer, float weight);

private:
    void OnDisable() override;
    void Advance(float seconds) override;

    /// Made on first use, which may come before OnCreate. Null without a controller.
    StateMachine* Machine() const;

    void SetParameter(AnimatorKey parameter, ParameterKind kind, float value);
    void LogMissing(std::string_view what) const;

    AssetRef<AnimatorController> _controller;
    bool _randomStart = false;
    mutable std::unique_ptr<StateMachine> _machine;
};

} // namespace Engine
