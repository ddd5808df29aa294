/*
 * Binds the parts of a level's template to their data keys, finds the root for an effect type, and
 * collects the start items from the scene tree. The last two both lean on the items' root: one as
 * its fallback, the other as the place to search.
 */
#include "Game/Scripts/Level/LevelComponents.h"

#include "Game/Scripts/Characters/CharactersMovement/CharactersLocation.h"
#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/Core/ItemsLocation.h"
#include "Game/Scripts/Items/ItemsDropping/DropAimView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Game::Scripts::Levels {

using namespace Engine;

static const Registration<LevelComponents> REGISTRATION;

void LevelComponents::ItemEffectRoot::Describe(Type<ItemEffectRoot>& type)
{
    type.Field("effectType", &ItemEffectRoot::effectType).Field("root", &ItemEffectRoot::root);
}

void LevelComponents::Describe(Type<LevelComponents>& type)
{
    type.Field("itemsRoot", &LevelComponents::_itemsRoot)
        .Field("levelFinish", &LevelComponents::_levelFinish)
        .Field("levelAim", &LevelComponents::_levelAim)
        .Field("levelFinishAnimator", &LevelComponents::_levelFinishAnimator)
        .Field("charactersLocation", &LevelComponents::_charactersLocation)
        .Field("itemsLocation", &LevelComponents::_itemsLocation)
        .Field("aimView", &LevelComponents::_aimView)
        .Field("mergeFieldAnimator", &LevelComponents::_mergeFieldAnimator)
        .Field("startItems", &LevelComponents::_startItems)
        .Field("effectRoots", &LevelComponents::_effectRoots)
        .Method("UpdateStartItems", &LevelComponents::UpdateStartItems);
}

const Ref<Transform>& LevelComponents::GetEffectRoot(Items::EffectType effectType) const
{
    // The first entry of a type wins. Only a type without an entry falls back; a listed root is
    // returned as it is, even if empty. The result refers to a member, so it must not be kept
    // across a change of the list.
    const auto entry = std::ranges::find(_effectRoots, effectType, &ItemEffectRoot::effectType);
    return entry == _effectRoots.end() ? _itemsRoot : entry->root;
}

void LevelComponents::UpdateStartItems()
{
    // Cleared first, so that running this again does not list the same fruit twice.
    _startItems.clear();
    for (Items::GameItem* item : _itemsRoot->Owner().FindAllInTree<Items::GameItem>()) {
        const Vec3 position = item->GetTransform().Position();
        // Only the depth changes: (1.5, 2, -0.3) becomes (1.5, 2, 0).
        item->GetTransform().SetPosition({position.x, position.y, 0});
        _startItems.emplace_back(item);
    }
}

} // namespace Game::Scripts::Levels
