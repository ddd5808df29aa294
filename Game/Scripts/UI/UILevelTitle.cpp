/*
 * Chooses the title's term and its two colours from the saved level index whenever the element is
 * shown. Indices below the number of tutorials get the tutorial title. The rest wrap around the
 * list of levels, and the type of the level found there decides the look.
 */
#include "Game/Scripts/UI/UILevelTitle.h"

#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/Level.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Image.h"

using namespace Engine;
using Game::Scripts::Core::SavedStateManager;

static const Registration<UILevelTitle> REGISTRATION;

void UILevelTitle::Describe(Type<UILevelTitle>& type)
{
    type.Extends<TweenAnimatedUIElement>()
        .Field("titleText", &UILevelTitle::_titleText)
        .Field("back", &UILevelTitle::_back)
        .Field("textFormat", &UILevelTitle::_textFormat)
        .Field("textColor", &UILevelTitle::_textColor)
        .Field("backColor", &UILevelTitle::_backColor)
        .Field("bonusTextColor", &UILevelTitle::_bonusTextColor)
        .Field("bonusBackColor", &UILevelTitle::_bonusBackColor)
        .Field("bonusLevelText", &UILevelTitle::_bonusLevelText)
        .Field("bossTextColor", &UILevelTitle::_bossTextColor)
        .Field("bossBackColor", &UILevelTitle::_bossBackColor)
        .Field("bossLevelText", &UILevelTitle::_bossLevelText);
}

void UILevelTitle::Show()
{
    UpdateTitle();
    TweenAnimatedUIElement::Show();
}

void UILevelTitle::UpdateTitle()
{
    const LevelsContainer& container = GameManager::Instance->GetLevelsContainer();
    const std::size_t index = SavedStateManager::Instance->LevelIndex();
    const std::size_t tutorials = container.Tutorials().size();
    if (index < tutorials) {
        _titleText->UpdateValue({});
        _titleText->UpdateTerm("TUTORIAL", /*updateText=*/true);
        ApplyColors(_textColor, _backColor);
        return;
    }

    const auto& levels = container.Levels();
    // Tutorials take the first indices, so they are subtracted before wrapping: with 2 tutorials
    // and 10 levels, index 13 gives (13 - 2) % 10 = 1, the second level. An empty list counts as
    // None, which also keeps the remainder from dividing by zero.
    switch (levels.empty() ? LevelType::None : levels[(index - tutorials) % levels.size()]->GetLevelType()) {
    case LevelType::Boss:
        _titleText->UpdateTerm(_bossLevelText, /*updateText=*/true);
        ApplyColors(_bossTextColor, _bossBackColor);
        break;
    case LevelType::Bonus:
        _titleText->UpdateTerm(_bonusLevelText, /*updateText=*/true);
        ApplyColors(_bonusTextColor, _bonusBackColor);
        break;
    case LevelType::Common:
        _titleText->UpdateTerm(_textFormat, /*updateText=*/false);
        // The number comes from the unwrapped index and includes the tutorials, so index 13 reads
        // 14 even when its level has been played before.
        _titleText->UpdateValue({static_cast<float>(index + 1)});
        ApplyColors(_textColor, _backColor);
        break;
    // Text and colours stay as they were for these types.
    case LevelType::None:
    case LevelType::Tutorial:
        break;
    }
}

void UILevelTitle::ApplyColors(Color text, Color back)
{
    _titleText->ApplyColor(text);
    _back->SetColor(back);
}
