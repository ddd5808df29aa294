/*
 * Lists what each combo count shows and registers both data types with the engine, so that their
 * fields can be filled from data under the names given in Describe. The combo tracker then asks
 * here, merge by merge.
 */
#include "Game/Scripts/Items/ItemsCombo/ItemsComboSettings.h"

#include "Game/Scripts/Core/Sound/SoundProfile.h"

#include "Engine/Data/Type.h"

#include <algorithm>

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsComboSettings> REGISTRATION;

void ItemComboSettings::Describe(Type<ItemComboSettings>& type)
{
    type.Field("combo", &ItemComboSettings::combo)
        .Field("text", &ItemComboSettings::text)
        .Field("sound", &ItemComboSettings::sound);
}

void ItemsComboSettings::Describe(Type<ItemsComboSettings>& type)
{
    type.Field("comboDelayMS", &ItemsComboSettings::_comboDelayMS).Field("settings", &ItemsComboSettings::_settings);
}

const ItemComboSettings* ItemsComboSettings::TryGetComboSettings(int combo) const
{
    // The first entry wins when two share a count. The pointer returned leads into _settings, so
    // it is good only while that list stays unchanged.
    const auto entry = std::ranges::find(_settings, combo, &ItemComboSettings::combo);
    return entry == _settings.end() ? nullptr : &*entry;
}

} // namespace Game::Scripts::Items
