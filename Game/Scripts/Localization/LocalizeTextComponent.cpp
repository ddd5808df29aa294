#include "Game/Scripts/Localization/LocalizeTextComponent.h"

#include "Engine/Data/Type.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Label.h"

using namespace Engine;

namespace Game::Scripts::Systems::Localization {

static const Registration<LocalizeTextComponent> REGISTRATION;

void LocalizeTextComponent::Describe(Type<LocalizeTextComponent>& type)
{
    type.Field("term", &LocalizeTextComponent::_term).Method("UpdateText", &LocalizeTextComponent::UpdateText);
}

void LocalizeTextComponent::OnLoad()
{
    _uiLabel = Owner().Find<Label>();
    _worldLabel = Owner().Find<WorldLabel>();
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
    if (_uiLabel)
        _uiLabel->SetText(text);
    if (_worldLabel)
        _worldLabel->SetText(std::move(text));
}

void LocalizeTextComponent::ApplyColor(Color color)
{
    if (_uiLabel)
        _uiLabel->SetColor(color);
    if (_worldLabel)
        _worldLabel->SetColor(color);
}

} // namespace Game::Scripts::Systems::Localization
