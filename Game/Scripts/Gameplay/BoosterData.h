#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Game::Scripts::Gameplay {

/// One booster's entry in the catalogue.
class BoosterData final : public Engine::Asset {
public:
    static void Describe(Engine::Type<BoosterData>& type);

    /// The booster is locked while the saved level index is below this.
    int UnlockLevelIndex() const { return _unlockLevelIndex; }
    const Engine::AssetRef<Engine::Sprite>& Icon() const { return _icon; }

    /// Coins, paid when no saved use is left.
    int PurchasePrice() const { return _purchasePrice; }

    /// A tutorial stage grants a use while the saved uses are at most this.
    int InitAmount() const { return _initAmount; }

    /// Whether the booster waits for a tapped item.
    bool RequiresClickedObject() const { return _requiresClickedObject; }
    bool RequiresPopup() const { return _requiresPopup; }

    /// A localisation term, like the hint and the alert.
    const std::string& Title() const { return _title; }
    const std::string& HintText() const { return _hintText; }
    const std::string& AlertText() const { return _alertText; }
    Engine::Vec2 IconSize() const { return _iconSize; }

private:
    int _unlockLevelIndex = 0;
    Engine::AssetRef<Engine::Sprite> _icon;
    int _purchasePrice = 0;
    int _initAmount = 0;
    bool _requiresClickedObject = false;
    bool _requiresPopup = false;
    std::string _title;
    std::string _hintText;
    std::string _alertText;
    Engine::Vec2 _iconSize;
};

} // namespace Game::Scripts::Gameplay
