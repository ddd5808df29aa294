#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// What Animator and ClipPlayer share: their place in the frame. Each running one is advanced in the animation phase;
/// one that has been enabled or redirected since then is posed again after LateUpdate, so no stale pose is ever drawn.
class AnimationPlayer : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Moves on, writes the pose and raises the events that were passed.
    virtual void Advance(float seconds) = 0;

    void RequestPose() { _needsPose = true; }

private:
    friend class AnimationSystem;

    bool _needsPose = false;
};

} // namespace Engine
