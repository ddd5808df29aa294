/*
 * Draws an upgrade offer from the saved coins and level, and carries out the purchase.
 * UpdateVisual and Upgrade both take the price from CalculateUpgradePrice, so the label and the
 * charge agree. The state lives in SavedStateManager, and the number of prices, counted in OnLoad,
 * is the highest level for sale. A purchase ends by drawing the widget again.
 */
#include "Game/Scripts/UI/UIUpgrade.h"

#include "Game/Scripts/Common/Saturating.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/UI/UICoins.h"

#include "Engine/Core/Format.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

#include <algorithm>

using namespace Engine;
using Game::Scripts::Common::SaturatingAdd;
using Game::Scripts::Core::SavedStateManager;

static const Registration<UIUpgrade> REGISTRATION;

void UIUpgrade::Describe(Type<UIUpgrade>& type)
{
    type.Field("listPrices", &UIUpgrade::_listPrices)
        .Field("button", &UIUpgrade::_button)
        .Field("textCurUpgrade", &UIUpgrade::_textCurUpgrade)
        .Field("objCanUpgrade", &UIUpgrade::_objCanUpgrade)
        .Field("btnGray", &UIUpgrade::_btnGray)
        .Field("textPrice", &UIUpgrade::_textPrice)
        .Field("objMax", &UIUpgrade::_objMax)
        .Method("Upgrade", &UIUpgrade::Upgrade);
}

// Not left until creation: Show refreshes the widget before it switches it on.
void UIUpgrade::OnLoad()
{
    _maxUpgrade = static_cast<int>(_listPrices.size());
}

void UIUpgrade::Show()
{
    UpdateVisual();
    UIElement::Show();
}

void UIUpgrade::UpdateVisual()
{
    const SavedStateManager& saved = *SavedStateManager::Instance;
    const bool isSoldOut = _listPrices.empty() || saved.UpgradeElement() == _maxUpgrade;
    const int price = CalculateUpgradePrice();
    const bool canBuy = !isSoldOut && saved.Coins() >= price;

    _textCurUpgrade->SetText(Format("{0}/{1}", {saved.UpgradeElement(), _maxUpgrade}));
    _objMax->SetActive(isSoldOut);
    _objCanUpgrade->SetActive(canBuy);
    _button->SetInteractable(canBuy);
    if (!isSoldOut) {
        _textPrice->SetText(std::to_string(price));
        _btnGray->SetActive(!canBuy);
    }
}

int UIUpgrade::CalculateUpgradePrice() const
{
    if (_listPrices.empty())
        return 0;
    // With three prices, level 1 costs the second, level 3 is clamped to index 2 and level -1 to
    // index 0. The early return above keeps clamp from getting an upper bound of -1, below its
    // lower one.
    return _listPrices[std::clamp(SavedStateManager::Instance->UpgradeElement(), 0, _maxUpgrade - 1)];
}

void UIUpgrade::Upgrade()
{
    SavedStateManager& saved = *SavedStateManager::Instance;
    const int price = CalculateUpgradePrice();
    // Tested here as well as in UpdateVisual, since the method is registered by name and can run
    // whatever the button shows.
    if (_listPrices.empty() || saved.UpgradeElement() >= _maxUpgrade || saved.Coins() < price)
        return;

    saved.SetCoins(SaturatingAdd(saved.Coins(), -price));
    UICoins::Instance->UpdateText();
    saved.SetUpgradeElement(saved.UpgradeElement() + 1);
    UpdateVisual();
}
