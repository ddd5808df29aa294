#pragma once

#include "Engine/Data/Asset.h"

#include <unordered_map>

namespace Engine {

/// What the GPU holds for each of some assets, for as long as they live.
template <class T>
class AssetCache {
public:
    /// Makes the entry when there is none. It stays where it is until its asset has died.
    template <class Make>
    T& Get(const Asset& asset, Make make)
    {
        auto found = _entries.find(&asset);
        if (found == _entries.end())
            found = _entries.emplace(&asset, Entry{asset.Life(), make()}).first;
        return found->second.Value;
    }

    /// The entry, if there is one.
    const T* Find(const Asset& asset) const
    {
        const auto found = _entries.find(&asset);
        return found == _entries.end() ? nullptr : &found->second.Value;
    }

    /// Called before each frame's first Get, since a new asset may have a dead one's address.
    void ForgetDead()
    {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Life.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<void> Life;
        T Value;
    };

    std::unordered_map<const Asset*, Entry> _entries;
};

} // namespace Engine
