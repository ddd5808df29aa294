#pragma once

#include "Game/Scripts/Core/Lifecycle.h"
#include "Game/Scripts/Items/ItemsEffects/EffectType.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Game::Scripts::Characters {
class CharactersLocation;
}

namespace Game::Scripts::Items {
class DropAimView;
class GameItem;
class ItemsLocation;
} // namespace Game::Scripts::Items

namespace Game::Scripts::Levels {

/// The parts of a level's template that its services work with. The aim, its view and the animators are optional.
class LevelComponents final : public Engine::Component, public IBindable {
public:
    struct ItemEffectRoot {
        static void Describe(Engine::Type<ItemEffectRoot>& type);

        Items::EffectType effectType = Items::EffectType::None;
        Engine::Ref<Engine::Transform> root;
    };

    static void Describe(Engine::Type<LevelComponents>& type);

    Engine::Transform& LevelRoot() const { return GetTransform(); }

    const Engine::Ref<Engine::Transform>& ItemsRoot() const { return _itemsRoot; }
    void SetItemsRoot(Engine::Ref<Engine::Transform> root) { _itemsRoot = std::move(root); }

    /// The line that the fruit must stay under.
    const Engine::Ref<Engine::Transform>& LevelFinish() const { return _levelFinish; }
    void SetLevelFinish(Engine::Ref<Engine::Transform> line) { _levelFinish = std::move(line); }

    /// Follows the held fruit.
    const Engine::Ref<Engine::Transform>& LevelAim() const { return _levelAim; }
    void SetLevelAim(Engine::Ref<Engine::Transform> aim) { _levelAim = std::move(aim); }

    /// Has the bools "Near" and "Filled".
    const Engine::Ref<Engine::Animator>& LevelFinishAnimator() const { return _levelFinishAnimator; }
    void SetLevelFinishAnimator(Engine::Ref<Engine::Animator> animator) { _levelFinishAnimator = std::move(animator); }

    const Engine::Ref<Characters::CharactersLocation>& GetCharactersLocation() const { return _charactersLocation; }
    void SetCharactersLocation(Engine::Ref<Characters::CharactersLocation> location)
    {
        _charactersLocation = std::move(location);
    }

    const Engine::Ref<Items::ItemsLocation>& GetItemsLocation() const { return _itemsLocation; }
    void SetItemsLocation(Engine::Ref<Items::ItemsLocation> location) { _itemsLocation = std::move(location); }

    const Engine::Ref<Items::DropAimView>& AimView() const { return _aimView; }
    void SetAimView(Engine::Ref<Items::DropAimView> view) { _aimView = std::move(view); }

    /// Has the states "Shake0", "Shake1" and so on.
    const Engine::Ref<Engine::Animator>& MergeFieldAnimator() const { return _mergeFieldAnimator; }
    void SetMergeFieldAnimator(Engine::Ref<Engine::Animator> animator) { _mergeFieldAnimator = std::move(animator); }

    /// The fruit that lies in the crate from the beginning.
    const std::vector<Engine::Ref<Items::GameItem>>& StartItems() const { return _startItems; }
    void SetStartItems(std::vector<Engine::Ref<Items::GameItem>> items) { _startItems = std::move(items); }

    /// Where effects of this type set out from; the items' root unless one is listed.
    const Engine::Ref<Engine::Transform>& GetEffectRoot(Items::EffectType effectType) const;

    /// Authoring: makes all fruit under the items' root the start items, and moves it into the plane z = 0.
    void UpdateStartItems();

private:
    Engine::Ref<Engine::Transform> _itemsRoot;
    Engine::Ref<Engine::Transform> _levelFinish;
    Engine::Ref<Engine::Transform> _levelAim;
    Engine::Ref<Engine::Animator> _levelFinishAnimator;
    Engine::Ref<Characters::CharactersLocation> _charactersLocation;
    Engine::Ref<Items::ItemsLocation> _itemsLocation;
    Engine::Ref<Items::DropAimView> _aimView;
    Engine::Ref<Engine::Animator> _mergeFieldAnimator;
    std::vector<Engine::Ref<Items::GameItem>> _startItems;
    std::vector<ItemEffectRoot> _effectRoots;
};

} // namespace Game::Scripts::Levels
