#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Ref.h"

/// Flips the saved haptics switch, and pulses whenever it finds it on.
class UIButtonHaptic final : public UIElement {
public:
    static void Describe(Engine::Type<UIButtonHaptic>& type);

    void OnClickBtn();

private:
    void OnStart() override;

    void Refresh();

    Engine::Ref<Engine::SceneObject> _hapticOnImage;
};
