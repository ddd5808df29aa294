#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Tween.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
class UIGroup;
} // namespace Engine

namespace Game::Scripts::Gameplay {
class BoosterData;
}

namespace Game::Scripts::Systems::Localization {
class LocalizeWithFormatting;
}

namespace Game::Scripts::Boosters {

/// One button of the booster bar: locked, with uses left, for sale, or too dear. It watches neither coins nor uses,
/// and changes only when it is told to. The scene binds its normal button to the bar's selection.
class UIBoosterButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIBoosterButton>& type);

    BoosterType GetBoosterType() const { return _boosterType; }

    void SetLocked(bool value, int unlockLevelNumber);
    void UpdateBooster(Engine::AssetRef<Gameplay::BoosterData> boosterData);
    /// Does nothing until the button has been given its data.
    void UpdateBoosterUses();

private:
    void OnCreate() override;
    void OnStart() override;

    void UpdateBooster(int usesLeft);
    void ShowAffordable(bool affordable);
    void OnNotEnoughButtonClick();
    void PlayTapSound();
    void PlayRefusalSound();

    std::vector<Engine::Ref<Engine::Image>> _images;
    Engine::Ref<Engine::Label> _usesText;
    Engine::Ref<Engine::Image> _priceIcon;
    Engine::Ref<Engine::Button> _thisButton;
    Engine::Ref<Engine::Button> _notEnoughCurrencyButton; ///< Lies over the normal button.
    Engine::Ref<Engine::Button> _lockedButton;
    Engine::Ref<Engine::Label> _priceText;
    BoosterType _boosterType = BoosterType::None;
    Engine::Ref<Engine::UIGroup> _enoughCurrencyCg; ///< Everything of the unlocked button.
    Engine::Ref<Engine::UIGroup> _lockedBlockCg;
    Engine::Ref<Systems::Localization::LocalizeWithFormatting> _lockedLevelRequiredText;
    Engine::AssetRef<Gameplay::BoosterData> _boosterData;
    Engine::Color _initPriceTextColor;
    Engine::Sequence _priceBounceSq;
};

} // namespace Game::Scripts::Boosters
