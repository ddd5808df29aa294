/*
 * Writes the coin count to a label, either from the saved total or as a step on top of the number
 * shown. UpdateText also refreshes the booster amounts, so the saved state and the booster bar
 * must exist by then.
 */
#include "Game/Scripts/UI/UICoins.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/UIManager.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Label.h"

using namespace Game::Scripts;

static const Engine::Registration<UICoins> REGISTRATION;

void UICoins::Describe(Engine::Type<UICoins>& type)
{
    type.Extends<TweenAnimatedUIElement>().Field("textCoinsCnt", &UICoins::_textCoinsCnt);
}

void UICoins::OnCreate()
{
    Instance = this;
}

void UICoins::Show()
{
    TweenAnimatedUIElement::Show();
    if (UIManager::Instance->NextState() != UIState::Finish)
        UpdateText();
}

void UICoins::UpdateText()
{
    ForceText(Core::SavedStateManager::Instance->Coins());
    UI::Boosters::UIGameBoosters::Instance->UpdateBoostersAmounts();
}

void UICoins::ForceUpdateText(int increment)
{
    // The label's own text is the starting number, so it must begin with an integer, or std::stoi
    // throws. With 120 shown, an increment of 5 gives 125.
    ForceText(Common::SaturatingAdd(std::stoi(_textCoinsCnt->Text()), increment));
}

void UICoins::ForceText(int value)
{
    _textCoinsCnt->SetText(std::to_string(value));
}
