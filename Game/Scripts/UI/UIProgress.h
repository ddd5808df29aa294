#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Ref.h"

namespace Engine {
class Slider;
}

/// A slider that glides up to a value, and drops to a lower one at once.
class UIProgress final : public UIElement {
public:
    static inline Engine::Ref<UIProgress> Instance;

    static void Describe(Engine::Type<UIProgress>& type);

    void Show() override;
    void UpdateProg(float value) { _needVal = value; }

private:
    void OnCreate() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Slider> _slider;
    float _needVal = 0;
};
