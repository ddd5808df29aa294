/*
 * Connects the data names of a booster's entry to the private members behind its getters. The
 * entry has no setters and hands its values out as they are, so unlocking, paying and granting are
 * decided by the code that reads it.
 */
#include "Game/Scripts/Gameplay/BoosterData.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Texture.h"

namespace Game::Scripts::Gameplay {

static const Engine::Registration<BoosterData> REGISTRATION;

void BoosterData::Describe(Engine::Type<BoosterData>& type)
{
    type.Field("unlockLevelIndex", &BoosterData::_unlockLevelIndex)
        .Field("icon", &BoosterData::_icon)
        .Field("purchasePrice", &BoosterData::_purchasePrice)
        .Field("initAmount", &BoosterData::_initAmount)
        .Field("requiresClickedObject", &BoosterData::_requiresClickedObject)
        .Field("requiresPopup", &BoosterData::_requiresPopup)
        .Field("title", &BoosterData::_title)
        .Field("hintText", &BoosterData::_hintText)
        .Field("alertText", &BoosterData::_alertText)
        .Field("iconSize", &BoosterData::_iconSize);
}

} // namespace Game::Scripts::Gameplay
