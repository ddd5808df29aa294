/*
 * Instantiates the effect anew on every Spawn, at the position the location has at that moment,
 * and keeps no reference to the new copy.
 */
#include "Game/Scripts/Creatives/VfxSpawner.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Creatives {

static const Engine::Registration<VfxSpawner> REGISTRATION;

void VfxSpawner::Describe(Engine::Type<VfxSpawner>& type)
{
    type.Field("location", &VfxSpawner::_location).Field("vfx", &VfxSpawner::_vfx).Method("Spawn", &VfxSpawner::Spawn);
}

void VfxSpawner::Spawn()
{
    _vfx.InstantiateAt(_location->Position(), _location.Get());
}

} // namespace Game::Scripts::Creatives
