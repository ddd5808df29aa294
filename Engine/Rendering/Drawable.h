#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawQueue;

/// A component that is drawn while it runs. Drawing never changes the game, which plays the same without it.
class Drawable : public Component {
public:
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    /// Overrides call these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
