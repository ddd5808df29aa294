/*
 * Translates a stored term and writes the result to the UI label, the world label or both.
 * UpdateTerm, a language change and data that runs UpdateText all lead to UpdateText, where
 * GetChangedText lets a subclass alter the translation before ApplyText shows it.
 */
#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Label.h"

using namespace Engine;

namespace Game::Scripts::Systems::Localization {

static const Registration<LocalizeTextComponent> REGISTRATION;

// Object files use these strings, so renaming one breaks the files that mention it.
void LocalizeTextComponent::Describe(Type<LocalizeTextComponent>& type)
{
    type.Field("term", &LocalizeTextComponent::_term).Method("UpdateText", &LocalizeTextComponent::UpdateText);
}

// Either label may be missing, which is why ApplyText and ApplyColor test both.
void LocalizeTextComponent::OnLoad()
{
    _richUiLabel = Owner().Find<Label>();
    _rich3DLabel = Owner().Find<WorldLabel>();
}

void LocalizeTextComponent::OnEnable()
{
    Engine::Localization::LanguageChanged().Subscribe(this, &LocalizeTextComponent::UpdateText);
}

void LocalizeTextComponent::OnDisable()
{
    Engine::Localization::LanguageChanged().Unsubscribe(this, &LocalizeTextComponent::UpdateText);
}

void LocalizeTextComponent::UpdateTerm(std::string term, bool updateText)
{
    _term = std::move(term);
    if (updateText)
        UpdateText();
}

void LocalizeTextComponent::UpdateText()
{
    ApplyText(GetChangedText(Engine::Localization::Translate(_term)));
}

void LocalizeTextComponent::ApplyText(std::string text)
{
    if (_richUiLabel)
        _richUiLabel->SetText(text);
    // The text is moved only here, at its last use; the UI label above still needed it.
    if (_rich3DLabel)
        _rich3DLabel->SetText(std::move(text));
}

void LocalizeTextComponent::ApplyColor(Color color)
{
    if (_richUiLabel)
        _richUiLabel->SetColor(color);
    if (_rich3DLabel)
        _rich3DLabel->SetColor(color);
}

} // namespace Game::Scripts::Systems::Localization
