/*
 * Describes the booster list to the engine; the order of its entries in the asset carries meaning.
 */
#include "Game/Scripts/Settings/BoostersCollection.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Settings {

static const Engine::Registration<BoostersCollection> REGISTRATION;

void BoostersCollection::Describe(Engine::Type<BoostersCollection>& type)
{
    type.Field("boostersData", &BoostersCollection::_boostersData);
}

} // namespace Game::Scripts::Settings
