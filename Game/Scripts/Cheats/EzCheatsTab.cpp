/*
 * Registers the page component and describes its container reference, which must be set because
 * Container() dereferences it.
 */
#include "Game/Scripts/Cheats/EzCheatsTab.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Cheats {

static const Engine::Registration<EzCheatsTab> REGISTRATION;

void EzCheatsTab::Describe(Engine::Type<EzCheatsTab>& type)
{
    type.Field("container", &EzCheatsTab::_container);
}

} // namespace Game::Scripts::Cheats
