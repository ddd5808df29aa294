/*
 * Controls the look of a tab button and exposes its click event. Text and clicks go straight to
 * the referenced widgets, so those references must be set first.
 */
#include "Game/Scripts/Cheats/EzCheatsTabSelectorButton.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

using namespace Engine;

namespace Game::Scripts::Cheats {

static const Registration<EzCheatsTabSelectorButton> REGISTRATION;

void EzCheatsTabSelectorButton::Describe(Type<EzCheatsTabSelectorButton>& type)
{
    type.Field("bg", &EzCheatsTabSelectorButton::_bg)
        .Field("text", &EzCheatsTabSelectorButton::_text)
        .Field("button", &EzCheatsTabSelectorButton::_button)
        .Field("activeColor", &EzCheatsTabSelectorButton::_activeColor)
        .Field("inactiveColor", &EzCheatsTabSelectorButton::_inactiveColor);
}

void EzCheatsTabSelectorButton::SetText(std::string text)
{
    _text->SetText(std::move(text));
}

// Hands out the inner button's own event, so subscribers attach to it directly.
Event<>& EzCheatsTabSelectorButton::OnClick() const
{
    return _button->Clicked;
}

// Only the background is tinted; the text keeps its colour in both states.
void EzCheatsTabSelectorButton::SetActive(bool active)
{
    _bg->SetColor(active ? _activeColor : _inactiveColor);
}

} // namespace Game::Scripts::Cheats
