/*
 * Declares a booster that needs no target: it overrides only the use step, and the other steps
 * keep the base's empty versions.
 */
#pragma once

#include "Game/Scripts/Boosters/BoosterStrategy.h"

#include <memory>
#include <string_view>

namespace Game::Scripts::Items {
class ItemsSettings;
}

namespace Game::Scripts::Levels {
class ILevelAdapter;
class LevelComponents;
} // namespace Game::Scripts::Levels

namespace Game::Scripts::Boosters {

/// Shakes the crate.
class Booster1Strategy final : public BoosterStrategy {
public:
    // Start of the animator state names, completed by a number, as in "Shake0". Renaming the
    // states means changing this too.
    static constexpr std::string_view BASE_SHAKE_CLIP_NAME = "Shake";

    BoosterStep UseBoosterLogic(Engine::Ref<Items::GameItem> gameItem, Engine::CancellationToken cancellation) override;
    void Resolve(Core::InstanceContainer& container) override;

private:
    void PlayRandomShake() const;

    // Set by Resolve, as are the two below; null until then.
    Engine::Ref<Levels::LevelComponents> _levelComponents;
    std::shared_ptr<Items::ItemsSettings> _itemsSettings;
    std::shared_ptr<Levels::ILevelAdapter> _levelAdapter;
};

} // namespace Game::Scripts::Boosters
