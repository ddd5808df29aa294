/*
 * Registers the fruit settings with the engine's type system and ties each value to a name; there
 * is no other logic here.
 */
#include "Game/Scripts/Items/Core/ItemsSettings.h"

#include "Engine/Data/Type.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<ItemsSettings> REGISTRATION;

void ItemsSettings::Describe(Type<ItemsSettings>& type)
{
    // The strings are separate from the C++ names, so renaming a member leaves its string as it
    // was, and changing a string breaks the match with data that uses the old one. A new setting
    // needs its own entry here as well as its member, or the type description will not know of it.
    type.Field("showScaleDuration", &ItemsSettings::ShowScaleDuration)
        .Field("showScaleEase", &ItemsSettings::ShowScaleEase)
        .Field("itemMergeShowSpeed", &ItemsSettings::ItemMergeShowSpeed)
        .Field("itemMergeShowCurve", &ItemsSettings::ItemMergeShowCurve)
        .Field("itemMoveSpeed", &ItemsSettings::ItemMoveSpeed)
        .Field("itemPickSpeed", &ItemsSettings::ItemPickSpeed)
        .Field("itemDropForce", &ItemsSettings::ItemDropForce)
        .Field("itemDropShowDelay", &ItemsSettings::ItemDropShowDelay)
        .Field("itemMergeShowDelay", &ItemsSettings::ItemMergeShowDelay)
        .Field("pickingMovementCurve", &ItemsSettings::PickingMovementCurve)
        .Field("pickingMovementResizingCurve", &ItemsSettings::PickingMovementResizingCurve)
        .Field("pickingMovementCurveSize", &ItemsSettings::PickingMovementCurveSize)
        .Field("pickingItemHeight", &ItemsSettings::PickingItemHeight)
        .Field("booster1DurationSeconds", &ItemsSettings::Booster1DurationSeconds)
        .Field("booster1ShakeAnimationsAmount", &ItemsSettings::Booster1ShakeAnimationsAmount)
        .Field("booster4DurationSeconds", &ItemsSettings::Booster4DurationSeconds)
        .Field("booster4Ease", &ItemsSettings::Booster4Ease);
}

} // namespace Game::Scripts::Items
