/*
 * Walks the registry as a shrinking span, whose front is the current item and whose emptiness
 * marks the end.
 */
#include "Game/Scripts/Items/Core/FieldItems.h"

#include "Game/Scripts/Items/Core/GameItem.h"
#include "Game/Scripts/Items/ItemsMerging/MergeableItem.h"

#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Items {

using namespace Engine;

FieldItems::Iterator::Iterator(Registry rest, float maxHeight) : _rest(rest), _maxHeight(maxHeight)
{
    // The first entry may be unfit, so the iterator moves to a fit one, or to the end, before it
    // is read.
    SkipUnfit();
}

GameItem& FieldItems::Iterator::operator*() const
{
    return _rest.front()->GetGameItem();
}

FieldItems::Iterator& FieldItems::Iterator::operator++()
{
    // Steps off the current item first, because SkipUnfit would stop on it again.
    _rest = _rest.subspan(1);
    SkipUnfit();
    return *this;
}

void FieldItems::Iterator::SkipUnfit()
{
    for (; !_rest.empty(); _rest = _rest.subspan(1)) {
        const GameItem& item = **this;
        // The limit is inclusive: at a maximum of 5, an item at height 5 is kept and one at 5.1 is
        // skipped.
        if (item.IsInteractable() && item.GetTransform().Position().y <= _maxHeight)
            return;
    }
}

std::vector<Ref<GameItem>> FieldItems::ToList() const
{
    std::vector<Ref<GameItem>> list;
    for (GameItem& item : *this)
        list.emplace_back(item);
    return list;
}

} // namespace Game::Scripts::Items
