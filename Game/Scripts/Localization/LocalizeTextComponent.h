#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class Label;
class WorldLabel;
} // namespace Engine

namespace Game::Scripts::Systems::Localization {

/// Shows a term's translation in the labels on its own object, and follows the language while it is enabled.
/// Enabling does not translate: a label whose term never changes says `run: [UpdateText]` in its file.
class LocalizeTextComponent : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizeTextComponent>& type);

    /// Without `updateText`, the labels keep their text until the next UpdateText.
    void UpdateTerm(std::string term, bool updateText);
    void UpdateText();
    void ApplyText(std::string text);
    void ApplyColor(Engine::Color color);

protected:
    /// Turns the translation into the text that is shown.
    virtual std::string GetChangedText(std::string localizedTerm) const { return localizedTerm; }

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string _term;
    Engine::Ref<Engine::Label> _richUiLabel;
    Engine::Ref<Engine::WorldLabel> _rich3DLabel;
};

} // namespace Game::Scripts::Systems::Localization
