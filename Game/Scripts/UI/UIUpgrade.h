#pragma once

#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine

/// Sells upgrade steps for coins, one price a step.
class UIUpgrade final : public UIElement {
public:
    static void Describe(Engine::Type<UIUpgrade>& type);

    void Show() override;
    void UpdateVisual();
    /// Of the next step; of the nearest one for a saved level outside the list, and 0 without a list.
    int CalculateUpgradePrice() const;
    /// Buys the next step, if there is one and the coins suffice.
    void Upgrade();

private:
    void OnLoad() override;

    std::vector<int> _listPrices;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _textCurUpgrade;
    Engine::Ref<Engine::SceneObject> _objCanUpgrade;
    Engine::Ref<Engine::SceneObject> _btnGray;
    Engine::Ref<Engine::Label> _textPrice;
    Engine::Ref<Engine::SceneObject> _objMax;

    int _maxUpgrade = 0;
};
