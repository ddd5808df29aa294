#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class UIGroup;
} // namespace Engine

namespace Game::Scripts::Gameplay {
class BoosterData;
}

namespace Game::Scripts::Systems::Localization {
class LocalizeTextComponent;
}

namespace Game::Scripts::UI::Boosters {

/// Tells the player how to use the selected booster. The current UI state steps aside while it is shown.
class BoosterPopup final : public Engine::Component {
public:
    static void Describe(Engine::Type<BoosterPopup>& type);

    void Initialize(const Gameplay::BoosterData& data);
    void Show();
    void Hide();
    /// Without a fade, and without bringing the UI state back.
    void HideInstantly();

private:
    void FadeTo(bool visible);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Systems::Localization::LocalizeTextComponent> _titleText;
    Engine::Ref<Systems::Localization::LocalizeTextComponent> _hintText;
    Engine::Ref<Engine::UIGroup> _cg;
};

} // namespace Game::Scripts::UI::Boosters
