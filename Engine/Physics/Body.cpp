/*
 * Keeps a body's settings and passes changes on to its SimulatedBody, which exists from OnEnable
 * to OnDisable. Outside that span _simulated is null: setters only store their value, Velocity is
 * zero and an impulse is dropped.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Data/Type.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/World.h"

#include <stdexcept>
#include <utility>

namespace Engine {

static const Registration<Body> REGISTRATION;

void Body::Describe(Type<Body>& type)
{
    type.Property("kinematic", &Body::SetKinematic)
        .Property("mass", &Body::SetMass)
        .Field("gravityScale", &Body::_gravityScale)
        .Field("linearDamping", &Body::_linearDamping)
        .Field("angularDamping", &Body::_angularDamping);
}

void Body::SetKinematic(bool kinematic)
{
    // The new kind is stored before ApplyKind reads it back through IsKinematic. Setting the same
    // kind again leaves the velocity alone.
    if (std::exchange(_isKinematic, kinematic) != kinematic && _simulated)
        _simulated->ApplyKind();
}

Vec3 Body::Velocity() const
{
    return _simulated ? Vec3(_simulated->Velocity(), 0) : Vec3(0);
}

void Body::AddImpulse(Vec3 impulse)
{
    if (_simulated && !_isKinematic)
        _simulated->AddVelocity(Vec2(impulse) / _mass);
}

void Body::OnEnable()
{
    _simulated = &World::Get<Simulation>().Add(*this);
}

void Body::OnDisable()
{
    World::Get<Simulation>().Remove(*std::exchange(_simulated, nullptr));
}

void Body::SetMass(float mass)
{
    // Negated so that NaN, which fails the comparison, is refused too.
    if (!(mass > 0))
        throw std::invalid_argument("expected a mass above 0");
    _mass = mass;
}

} // namespace Engine
