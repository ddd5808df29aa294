#pragma once

#include "Engine/Core/Ref.h"

#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace Game::Scripts::Items {

class GameItem;
class MergeableItem;

/// The fruit on the field up to a height, in the order in which it came. A view of the merger's live registry that
/// allocates nothing: finish the walk, or take ToList, before anything is picked, merged or destroyed.
class FieldItems {
public:
    using Registry = std::span<const Engine::Ref<MergeableItem>>;

    class Iterator {
    public:
        Iterator(Registry rest, float maxHeight);

        GameItem& operator*() const;
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return _rest.empty(); }

    private:
        void SkipUnfit();

        Registry _rest;
        float _maxHeight;
    };

    /// No fruit.
    FieldItems() = default;
    explicit FieldItems(Registry registry, float maxHeight = std::numeric_limits<float>::infinity())
        : _registry(registry), _maxHeight(maxHeight)
    {
    }

    Iterator begin() const { return {_registry, _maxHeight}; }
    std::default_sentinel_t end() const { return {}; }

    std::vector<Engine::Ref<GameItem>> ToList() const;

private:
    Registry _registry;
    float _maxHeight = 0;
};

} // namespace Game::Scripts::Items
