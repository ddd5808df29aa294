#pragma once

#include "Game/Scripts/Localization/LocalizeWithFormatting.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

namespace Game::Scripts::UI {

/// Shows the number of the level to play, counted from 1.
class UILevelIndicator final : public TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<UILevelIndicator>& type);

    void Show() override;

private:
    Engine::Ref<Systems::Localization::LocalizeWithFormatting> _text;
};

} // namespace Game::Scripts::UI
