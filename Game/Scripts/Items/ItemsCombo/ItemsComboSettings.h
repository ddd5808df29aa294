#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Data/Asset.h"

#include <chrono>
#include <string>
#include <vector>

namespace Game::Scripts::Core::Sound {
class SoundProfile;
}

namespace Game::Scripts::Items {

struct ItemComboSettings {
    static void Describe(Engine::Type<ItemComboSettings>& type);

    int combo = 0;
    std::string text; ///< A localisation term.
    Engine::AssetRef<Core::Sound::SoundProfile> sound;
};

/// How quickly merges must follow each other to make a combo, and what each count shows.
class ItemsComboSettings final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<ItemsComboSettings>& type);

    std::chrono::milliseconds GetComboDelay() const { return std::chrono::milliseconds(_comboDelayMS); }

    /// Null for a count that shows nothing.
    const ItemComboSettings* TryGetComboSettings(int combo) const;

private:
    int _comboDelayMS = 0;
    std::vector<ItemComboSettings> _settings;
};

} // namespace Game::Scripts::Items
