#pragma once

#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::UI::Buttons {

class CustomizableButton;

/// Answers a press with a pulse, a tap sound and a squeeze. Needs a CustomizableButton on its object.
class ButtonScaler final : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonScaler>& type);

    void ToPressedState();
    void ToNormalState();
    /// For authoring: puts a holder in the button's place and lets the button fill it.
    void WrapWithParent();

private:
    void OnCreate() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();
    void ScaleTo(Engine::Vec3 scale);

    Engine::Vec3 _scaleOnClick; ///< The pressed scale, as a factor of the normal one.
    float _duration = 0.3f;     ///< Real seconds for a press and its release together.
    Engine::AssetRef<Core::Sound::SoundProfile> _tapSoundProfile;
    Engine::Ref<CustomizableButton> _customizableButton;
    Engine::Vec3 _initScale;
    bool _pressed = false;
};

} // namespace Game::Scripts::UI::Buttons
