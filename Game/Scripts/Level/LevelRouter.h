#pragma once

#include "Game/Scripts/Boosters/BoosterType.h"
#include "Game/Scripts/Core/Result.h"
#include "Game/Scripts/Level/ILevelRouter.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <memory>
#include <unordered_set>

namespace Game::Scripts::Boosters {
class IBoostersSystem;
}

namespace Game::Scripts::Characters {
class GameCharacter;
class ICharactersSystem;
} // namespace Game::Scripts::Characters

namespace Game::Scripts::Items {
class GameItem;
class IItemsSystem;
} // namespace Game::Scripts::Items

namespace Game::Scripts::PlayerInput {
class IPlayerInputHandler;
}

namespace Game::Scripts::Levels {

class ILevelAdapter;

/// Matches fruit with customers, takes the controls away while a booster runs, and declares the win or the overflow.
///
/// A fruit that a waiting customer wants *calls* it: the fruit flies to the counter while the customer walks there.
/// Further fruit is *reserved*: it stays on the field, where it can still merge, until the customer has arrived.
class LevelRouter final : public Engine::Object, public ILevelRouter {
public:
    static constexpr int LEVEL_START_DELAY_MS = 500;

    const std::unordered_map<int, int>& Reservations() const override { return _pickingTracking; }

    void Resolve(Core::InstanceContainer& container) override;
    void Initialize() override;
    void Update() override {}
    void PostUpdate() override { TryPickMoreItems(); }
    void Dispose() override;

private:
    using ItemRef = Engine::Ref<Items::GameItem>;
    using CharacterRef = Engine::Ref<Characters::GameCharacter>;

    void OnBoosterUsed(Boosters::BoosterType type, ItemRef item);
    void OnBoosterSelected(Boosters::BoosterType type);
    void OnBoosterReseted();
    void OnBoosterStarted(Boosters::BoosterType type);
    void OnBoosterFinished(Boosters::BoosterType type);
    void OnLevelFilled();
    void OnItemRemoved(const Items::GameItem& item);

    Engine::Task<> ActivateLevel();
    void SetControlsEnabled(bool enabled);

    /// Starts one action a frame at most. Each of its rules gives whether it acted.
    void TryPickMoreItems();
    bool TryReleaseCharacter();
    bool TryHandOver(Items::GameItem& item, int characterId);
    bool TryReserve(const Items::GameItem& item);
    bool TryCallCharacter(Items::GameItem& item);

    Engine::Task<Core::Result<Core::Unit>> TryPickItemInternal(ItemRef item, Engine::CancellationToken cancellation);
    Engine::Task<> PickItemFromField(ItemRef item, CharacterRef character, Engine::CancellationToken cancellation);
    Engine::Task<> PickItemFromFinish(ItemRef item, CharacterRef character, Engine::CancellationToken cancellation);
    Engine::Task<> CheckCharacterGoals(CharacterRef character, Engine::CancellationToken cancellation);

    /// Whether its order is still open, counting the fruit that called it.
    bool WantsMore(const Characters::GameCharacter& character) const;
    void CountItem(Characters::GameCharacter& character);
    void DropReservationsOf(const Characters::GameCharacter& character);

    std::shared_ptr<Items::IItemsSystem> _itemsSystem;
    std::shared_ptr<ILevelAdapter> _levelAdapter;
    std::shared_ptr<Boosters::IBoostersSystem> _boostersSystem;
    std::shared_ptr<Characters::ICharactersSystem> _charactersSystem;
    std::shared_ptr<PlayerInput::IPlayerInputHandler> _playerInputHandler;
    Engine::CancellationSource _lifetimeCancellation;
    bool _levelWasFinished = false;
    std::unordered_map<int, int> _pickingTracking;
    std::unordered_set<int> _calledCharacters; ///< The ids of those who have yet to get the fruit that called them.
};

} // namespace Game::Scripts::Levels
