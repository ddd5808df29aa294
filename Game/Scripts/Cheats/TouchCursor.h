#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {
class UITransform;
}

namespace Game::Scripts::Cheats {

/// A hand that follows the first finger, for recordings. It starts hidden, and waits at the screen's origin while
/// there is no finger.
class TouchCursor : public Engine::Component {
public:
    static void Describe(Engine::Type<TouchCursor>& type);

    void SwitchVisibility();

protected:
    bool IsVisible() const { return _visible; }
    Engine::UITransform& Cursor() const { return *_cursor; }

private:
    void Update() override;

    virtual void OnVisibilitySwitched() = 0;
    virtual Engine::Tween AnimatePress(bool pressed) = 0;

    Engine::Ref<Engine::UITransform> _cursor;
    bool _visible = false;
    bool _wasPressed = false;
    Engine::Tween _pressAnimation;
};

} // namespace Game::Scripts::Cheats
