/*
 * Moves its object only when a percentage is set and does not keep it, so a spline that changes
 * later leaves the object where it was.
 */
#include "Engine/Splines/SplineFollower.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<SplineFollower> REGISTRATION;

void SplineFollower::Describe(Type<SplineFollower>& type)
{
    type.Field("spline", &SplineFollower::_spline);
}

void SplineFollower::SetPercentage(float percentage)
{
    GetTransform().SetPosition(_spline->PositionAt(percentage));
}

} // namespace Engine
