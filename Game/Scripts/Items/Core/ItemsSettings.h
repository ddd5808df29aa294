#pragma once

#include "Game/Scripts/Core/Lifecycle.h"

#include "Engine/Core/Curve.h"
#include "Engine/Data/Asset.h"

namespace Game::Scripts::Items {

/// How a level's fruit moves, and how long its boosters take. Times are seconds; speeds are progress a second.
class ItemsSettings final : public Engine::Asset, public IBindable {
public:
    static void Describe(Engine::Type<ItemsSettings>& type);

    float ShowScaleDuration = 0;
    Engine::Ease ShowScaleEase = Engine::Ease::Unset;
    float ItemMergeShowSpeed = 10;
    Engine::Curve ItemMergeShowCurve; ///< Must reach 1.
    float ItemMoveSpeed = 10;         ///< Of the glide to a tap.
    float ItemPickSpeed = 1;
    float ItemDropForce = 5; ///< The downward impulse of a release.
    float ItemDropShowDelay = 0.5f;
    float ItemMergeShowDelay = 0.1f;
    Engine::Curve PickingMovementCurve;
    Engine::Curve PickingMovementResizingCurve;
    float PickingMovementCurveSize = 0; ///< The height of a flight's arc; 1 is a straight line.
    float PickingItemHeight = 0;        ///< The world y above which customers take nothing.
    float Booster1DurationSeconds = 0;
    int Booster1ShakeAnimationsAmount = 0;
    float Booster4DurationSeconds = 0;
    Engine::Ease Booster4Ease = Engine::Ease::Unset;
};

} // namespace Game::Scripts::Items
