#pragma once

#include <functional>

namespace Engine {
class PointerTrigger;
class SceneObject;
} // namespace Engine

class SelectionButton;

namespace ExtensionMethods {

/// Wires a button's press and release, in place of whatever was wired before. A press shrinks the button by the
/// fraction `pressDownscale` within half of `pulseDuration`.
void ApplySelectionAttributes(SelectionButton& selectionButton, std::function<void()> pushCallback,
                              std::function<void()> releaseCallback, bool playHaptic, float pressDownscale,
                              float pulseDuration);

/// Gives the object a pointer trigger without listeners, and destroys any that it had.
Engine::PointerTrigger& ReplacePointerTrigger(Engine::SceneObject& object);

} // namespace ExtensionMethods
