#pragma once

#include "Game/Scripts/Localization/LocalizeWithFormatting.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

namespace Engine {
class Image;
}

/// Names the level that the saved index points at: by its number, or as a tutorial, bonus or boss level.
class UILevelTitle final : public Game::Scripts::UI::TweenAnimated::TweenAnimatedUIElement {
public:
    static void Describe(Engine::Type<UILevelTitle>& type);

    void Show() override;

private:
    void UpdateTitle();
    void ApplyColors(Engine::Color text, Engine::Color back);

    Engine::Ref<Game::Scripts::Systems::Localization::LocalizeWithFormatting> _titleText;
    Engine::Ref<Engine::Image> _back;
    std::string _textFormat; ///< A term whose translation takes the level's number.
    Engine::Color _textColor;
    Engine::Color _backColor;
    Engine::Color _bonusTextColor;
    Engine::Color _bonusBackColor;
    std::string _bonusLevelText = "Bonus Level";
    Engine::Color _bossTextColor;
    Engine::Color _bossBackColor;
    std::string _bossLevelText = "Boss Level";
};
