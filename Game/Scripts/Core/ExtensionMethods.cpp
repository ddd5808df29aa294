/*
 * Wires press and release callbacks to a button through a fresh pointer trigger, so wiring twice
 * does not make a callback run twice.
 */
#include "Game/Scripts/Core/ExtensionMethods.h"

#include "Game/Scripts/Core/HapticManager.h"
#include "Game/Scripts/UI/SelectionButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/PointerTrigger.h"

using namespace Engine;
using Game::Scripts::Core::HapticManager;

namespace ExtensionMethods {

void ApplySelectionAttributes(SelectionButton& selectionButton, std::function<void()> pushCallback,
                              std::function<void()> releaseCallback, bool playHaptic, float pressDownscale,
                              float pulseDuration)
{
    PointerTrigger& trigger = ReplacePointerTrigger(selectionButton.Owner());
    // Worked out once, at wiring, from x alone: a scale of 1 and a downscale of 0.1 give 0.9 on
    // all axes. Wire the button while it is at its resting scale.
    const Vec3 pressedScale(selectionButton.GetTransform().LocalScale().x * (1 - pressDownscale));

    trigger.PointerUp.Subscribe(&selectionButton, std::move(releaseCallback));
    trigger.PointerDown.Subscribe(&selectionButton, [=, &selectionButton] {
        Tweens::Scale(selectionButton.GetTransform(), pressedScale, pulseDuration / 2);
        // Only the haptic depends on the button being selectable; the push callback runs either
        // way.
        if (playHaptic && selectionButton.IsSelectable())
            HapticManager::Instance->Play(HapticPulse::LightImpact);
        pushCallback();
    });
}

PointerTrigger& ReplacePointerTrigger(SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (dynamic_cast<PointerTrigger*>(component.get()))
            component->Destroy();
    }
    // Added after the loop, which would otherwise destroy the new trigger too.
    return object.Add<PointerTrigger>();
}

} // namespace ExtensionMethods
