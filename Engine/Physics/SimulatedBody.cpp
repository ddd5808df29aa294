/*
 * Ties a Box2D body to a transform. ReadTransform picks up moves made by the game, Drive gives a
 * kinematic body its velocity before a step, and WriteTransform copies a dynamic body's result
 * back after it. The revision tells these moves apart: one that differs from _revision means that
 * something else has moved the transform since it was last read or written here.
 */
#include "Engine/Physics/SimulatedBody.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Plane.h"
#include "Engine/Scene/Transform.h"

#include <box2d/b2_world.h>

namespace Engine {
namespace {

/// The share of a kinematic body's lag that is left after a step, on top of the step's own time.
constexpr float LAG_DECAY = 0.9f;

} // namespace

SimulatedBody::SimulatedBody(b2World& world, Body& owner) : _owner(owner), _transform(owner.GetTransform())
{
    b2BodyDef definition;
    definition.gravityScale = owner._gravityScale;
    definition.linearDamping = owner._linearDamping;
    definition.angularDamping = owner._angularDamping;
    _native = world.CreateBody(&definition);
    // Until now the native body is static and at the origin.
    ApplyKind();
}

SimulatedBody::~SimulatedBody()
{
    // Box2D destroys the remaining fixtures along with the body, so shapes must be detached before
    // this or their pointers would dangle.
    _native->GetWorld()->DestroyBody(_native);
}

b2Transform SimulatedBody::Placement() const
{
    return {Plane::ToBox2D(Vec2(_position)), b2Rot(_angle)};
}

bool SimulatedBody::IsUntouched(const Transform& transform) const
{
    return &transform == &_transform && _wasWritten;
}

Vec2 SimulatedBody::Velocity() const
{
    return Plane::FromBox2D(_native->GetLinearVelocity());
}

void SimulatedBody::AddVelocity(Vec2 change)
{
    _native->SetLinearVelocity(Plane::ToBox2D(Velocity() + change));
}

void SimulatedBody::ApplyKind()
{
    // The kind comes first, because Box2D ignores mass data for a body that is not dynamic.
    _native->SetType(_owner.IsKinematic() ? b2_kinematicBody : b2_dynamicBody);
    ApplyMass();
    Stop();
    ReadPlacement();
    Teleport();
}

void SimulatedBody::ApplyMass()
{
    if (_owner.IsKinematic())
        return;
    _native->ResetMassData();
    b2MassData mass{};
    _native->GetMassData(&mass);
    // Box2D has weighed the shapes by their density, so the inertia is scaled to the owner's mass:
    // shapes of mass 4 and inertia 2 give a body of mass 1 an inertia of 0.5.
    mass.I = mass.mass > 0 ? mass.I * _owner._mass / mass.mass : 0;
    mass.mass = _owner._mass;
    _native->SetMassData(&mass);
}

void SimulatedBody::ReadTransform(float seconds)
{
    if (_transform.Revision() == _revision)
        return;
    ReadPlacement();

    // Only a kinematic body with a shape has anything to push.
    if (_owner.IsKinematic() && _native->GetFixtureList())
        _secondsBehind += seconds;
    else
        Teleport();
}

void SimulatedBody::Drive(int steps)
{
    if (!_owner.IsKinematic())
        return;

    // The motion of a long frame takes as long here, or the frame after it would fling whatever the body carries.
    const float seconds = std::max(_secondsBehind, static_cast<float>(steps) * Time::FIXED_STEP);
    // With a step of 0.02 seconds, a lag of 0.05 shrinks to 0.027.
    _secondsBehind = std::max(_secondsBehind - Time::FIXED_STEP, 0.0f) * LAG_DECAY;

    _native->SetLinearVelocity(1 / seconds * (Plane::ToBox2D(Vec2(_position)) - _native->GetPosition()));
    // The remainder takes the short way round: from 3 to -3 radians is a turn of about 0.28, not
    // of -6.
    _native->SetAngularVelocity(std::remainder(_angle - _native->GetAngle(), 2 * b2_pi) / seconds);
}

void SimulatedBody::WriteTransform()
{
    if (_owner.IsKinematic())
        return;
    _position = Vec3(Plane::FromBox2D(_native->GetPosition()), _position.z);
    _angle = _native->GetAngle();
    _transform.SetPosition(_position);
    _transform.SetRotation(Plane::Turn(_angle) * _tilt);
    // Taken after both setters, so that the next ReadTransform does not mistake this write for a
    // move by the game.
    _revision = _transform.Revision();
    _wasWritten = true;
}

void SimulatedBody::ReadPlacement()
{
    const Quat rotation = _transform.Rotation();
    _position = _transform.Position();
    _angle = Plane::AngleOf(rotation);
    // WriteTransform puts the rotation together again as the turn about z times this tilt.
    _tilt = glm::normalize(Plane::Turn(-_angle) * rotation);
    _revision = _transform.Revision();
    _wasWritten = false;
}

void SimulatedBody::Teleport()
{
    // The velocity is kept, so a dynamic body that the game moves carries on at its old speed.
    _native->SetTransform(Plane::ToBox2D(Vec2(_position)), _angle);
    _secondsBehind = 0;
}

void SimulatedBody::Stop()
{
    _native->SetLinearVelocity(b2Vec2_zero);
    _native->SetAngularVelocity(0);
}

} // namespace Engine
