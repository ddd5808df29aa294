#pragma once

#include "Game/Scripts/Juice/JuiceConfigurations.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

#include <string>

namespace Engine {
class UIGroup;
}

namespace Game::Scripts::Systems::Localization {
class LocalizeTextComponent;
}

namespace Game::Scripts::UI::Boosters {

/// A short message for a tap on something that the selected booster cannot be used on.
class NonPlayableObjectAlert final : public Engine::Component {
public:
    static void Describe(Engine::Type<NonPlayableObjectAlert>& type);

    /// The text is a localisation term. An alert that is already shown changes its text but stays no longer.
    void Show(const std::string& text);
    void Hide();

private:
    void OnCreate() override;

    Engine::Tween& FadeWith(const Juice::FadeConfiguration& configuration);

    Engine::Ref<Engine::UIGroup> _cg;
    Engine::Ref<Systems::Localization::LocalizeTextComponent> _textField;
    float _lifetime = 0; ///< Seconds between the two fades.
    Juice::FadeConfiguration _appearConfig;
    Juice::FadeConfiguration _disappearConfig;
    bool _isShown = false;
    Engine::RoutineId _pendingWait = Engine::RoutineId::None;
    Engine::Tween _fade;
};

} // namespace Game::Scripts::UI::Boosters
