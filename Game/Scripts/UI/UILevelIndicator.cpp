/*
 * Writes the saved level index plus one into the formatted text before the base class starts the
 * showing, so a saved index of 0 reads as level 1.
 */
#include "Game/Scripts/UI/UILevelIndicator.h"

#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::UI {

static const Engine::Registration<UILevelIndicator> REGISTRATION;

void UILevelIndicator::Describe(Engine::Type<UILevelIndicator>& type)
{
    type.Extends<TweenAnimatedUIElement>().Field("text", &UILevelIndicator::_text);
}

void UILevelIndicator::Show()
{
    _text->UpdateValue({static_cast<float>(Core::SavedStateManager::Instance->LevelIndex()) + 1});
    TweenAnimatedUIElement::Show();
}

} // namespace Game::Scripts::UI
