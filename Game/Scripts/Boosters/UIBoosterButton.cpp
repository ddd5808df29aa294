/*
 * Shows one booster's state from its data, the saved uses and the saved coins. An update picks
 * between the uses and the price, then decides which of two overlapping buttons takes the tap: the
 * normal one or the one that refuses. The locked look is set separately and does not change that
 * choice. A refused tap makes the price bounce and plays a sound.
 */
#include "Game/Scripts/Boosters/UIBoosterButton.h"

#include "Game/Scripts/Common/Extensions/TransformExtensions.h"
#include "Game/Scripts/Core/SavedStateManager.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Localization/LocalizeWithFormatting.h"
#include "Game/Scripts/Settings/JuiceSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UITweens.h"

namespace Game::Scripts::Boosters {

using namespace Engine;
using Core::SavedStateManager;
using Core::Sound::AudioManager;
using Settings::SettingsFacade;

static const Registration<UIBoosterButton> REGISTRATION;

// Hides a block by making it transparent and deaf to the pointer, while its object stays active.
// Both are needed: an invisible block that still took the pointer would catch taps meant for what
// lies under it.
static void SetPresent(UIGroup& block, bool present)
{
    block.SetAlpha(present ? 1 : 0);
    block.SetTakesPointer(present);
}

void UIBoosterButton::Describe(Type<UIBoosterButton>& type)
{
    type.Field("images", &UIBoosterButton::_images)
        .Field("usesText", &UIBoosterButton::_usesText)
        .Field("priceIcon", &UIBoosterButton::_priceIcon)
        .Field("thisButton", &UIBoosterButton::_thisButton)
        .Field("notEnoughCurrencyButton", &UIBoosterButton::_notEnoughCurrencyButton)
        .Field("lockedButton", &UIBoosterButton::_lockedButton)
        .Field("priceText", &UIBoosterButton::_priceText)
        .Field("boosterType", &UIBoosterButton::_boosterType)
        .Field("enoughCurrencyCg", &UIBoosterButton::_enoughCurrencyCg)
        .Field("lockedBlockCg", &UIBoosterButton::_lockedBlockCg)
        .Field("lockedLevelRequiredText", &UIBoosterButton::_lockedLevelRequiredText);
}

void UIBoosterButton::OnCreate()
{
    _notEnoughCurrencyButton->Clicked.Subscribe(this, &UIBoosterButton::OnNotEnoughButtonClick);
    // Kept from before any bounce, so that each bounce can return to the true colour even if an
    // earlier one was cut short.
    _initPriceTextColor = _priceText->GetColor();
}

void UIBoosterButton::OnStart()
{
    _thisButton->Clicked.Subscribe(this, &UIBoosterButton::PlayTapSound);
    _notEnoughCurrencyButton->Clicked.Subscribe(this, &UIBoosterButton::PlayRefusalSound);
    _lockedButton->Clicked.Subscribe(this, &UIBoosterButton::PlayRefusalSound);
}

// Exactly one of the two blocks is shown. The images are switched along with them, and the level
// number is passed on even when unlocking.
void UIBoosterButton::SetLocked(bool value, int unlockLevelNumber)
{
    SetPresent(*_lockedBlockCg, value);
    SetPresent(*_enoughCurrencyCg, !value);
    for (const auto& image : _images)
        image->SetEnabled(!value);
    _lockedLevelRequiredText->UpdateValue({static_cast<float>(unlockLevelNumber)});
}

// Stores the data first, because the refresh does nothing without it.
void UIBoosterButton::UpdateBooster(AssetRef<Gameplay::BoosterData> boosterData)
{
    _boosterData = std::move(boosterData);
    UpdateBoosterUses();
}

void UIBoosterButton::UpdateBoosterUses()
{
    // A button of type None has no saved uses to look up.
    if (_boosterData && _boosterType != BoosterType::None)
        UpdateBooster(SavedStateManager::Instance->BoosterUses(_boosterType));
}

// Uses that are left cost nothing, so the price counts only when there are none. With 2 uses and a
// price of 50, the button shows "2" and is affordable with 0 coins. With no uses and 30 coins it
// shows "50" and refuses the tap.
void UIBoosterButton::UpdateBooster(int usesLeft)
{
    const int price = usesLeft > 0 ? 0 : _boosterData->PurchasePrice();
    const bool forSale = price > 0;
    if (forSale)
        _priceText->SetText(std::to_string(price));
    else
        _usesText->SetText(std::to_string(usesLeft));
    // The uses label and the price share the button, so exactly one of them is visible.
    _usesText->SetEnabled(!forSale);
    _priceText->SetEnabled(forSale);
    _priceIcon->SetEnabled(forSale);
    ShowAffordable(SavedStateManager::Instance->Coins() >= price);
}

// Makes exactly one of the two buttons interactable, so a tap leads either to the booster or to
// the refusal.
void UIBoosterButton::ShowAffordable(bool affordable)
{
    _thisButton->SetInteractable(affordable);
    _notEnoughCurrencyButton->SetInteractable(!affordable);
    // The refusing button lies on top, so its graphic must let the pointer through when the
    // booster is affordable. A button may have no graphic.
    if (Graphic* cover = _notEnoughCurrencyButton->TargetGraphic())
        cover->SetTakesPointer(!affordable);

    // The images are tinted by hand with the normal button's own colours, so they match its state.
    const ControlColors& colors = _thisButton->Colors();
    for (const auto& image : _images)
        image->SetColor(affordable ? colors.Normal : colors.Disabled);
}

void UIBoosterButton::OnNotEnoughButtonClick()
{
    const auto& misc = SettingsFacade::Instance()->GetJuiceSettings().Misc();
    const float duration = misc.BoosterPriceBounceDuration;
    Transform& price = _priceText->GetTransform();

    // A quick second tap may interrupt a running bounce, so the old sequence is stopped and the
    // scale set back to 1 before a new one starts.
    _priceBounceSq.Kill();
    price.SetLocalScale(Vec3(1));
    // The tint runs alongside the scaling, half the time towards the bounce colour and half back.
    // With a duration of 0.4 seconds it turns at 0.2 and ends together with the bounce.
    _priceBounceSq = Sequence(*this)
                         .Append(Common::Extensions::ScaleNoise(price, Vec3(1), misc.BoosterPriceBounceCurve, duration))
                         .Insert(0, Tweens::Tint(*_priceText, misc.BoosterPriceBounceColor, duration / 2))
                         .Insert(duration / 2, Tweens::Tint(*_priceText, _initPriceTextColor, duration / 2));
}

void UIBoosterButton::PlayTapSound()
{
    const auto& sounds = SettingsFacade::Instance()->GetJuiceSettings().InteractionSounds();
    AudioManager::Instance->Play(Owner(), sounds.ButtonTapSound);
}

// Shared by the refusing button and the locked one, so both sound the same.
void UIBoosterButton::PlayRefusalSound()
{
    const auto& sounds = SettingsFacade::Instance()->GetJuiceSettings().InteractionSounds();
    AudioManager::Instance->Play(Owner(), sounds.CannotAffordBoosterSound);
}

} // namespace Game::Scripts::Boosters
