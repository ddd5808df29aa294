#pragma once

#include "Game/Scripts/Items/Core/ItemId.h"
#include "Game/Scripts/Items/ItemsEffects/EffectType.h"

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <string>

namespace Game::Scripts::Core::Sound {
class SoundProfile;
}

namespace Game::Scripts::Items {

/// A request for one effect. What the numbered parameters mean is up to the kind of effect.
struct ItemEffectSpawningDataEntity {
    Engine::Vec3 Position;
    Items::EffectType EffectType = Items::EffectType::None;
    Engine::Vec3 Destination;
    Items::ItemId ItemId = Items::ItemId::None; ///< Chooses the template and the tint.
    std::string StringParam1;
    int IntParam1 = 0;
    float FloatParam1 = 0;
    float SelfDestroy = 0; ///< Seconds; 0 keeps the template's.
    Engine::Curve Curve1;
    Engine::Ease Ease1 = Engine::Ease::Unset;
    Engine::AssetRef<Core::Sound::SoundProfile> CustomSound; ///< Null keeps the template's.
};

} // namespace Game::Scripts::Items
