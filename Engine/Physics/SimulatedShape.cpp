/*
 * Turns a collider's outline into a Box2D fixture and keeps the two alike. Refresh does as little
 * as it can: nothing if the shape has not moved within its body, Reshape if only the outline
 * differs, and Attach if there is no fixture or the body has changed. The fixture sits on the
 * SimulatedBody's native body, or on a static one made for this shape alone, and Detach cleans up
 * accordingly.
 */
#include "Engine/Physics/SimulatedShape.h"

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Plane.h"
#include "Engine/Scene/SceneObject.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <glm/common.hpp>

#include <utility>

namespace Engine {
namespace {

/// Box2D needs every shape to have an area, and a collider may be scaled to nothing.
constexpr float MIN_HALF_SIZE = 0.01f;

/// Whether they differ by no more than the rounding of a moving body's transform.
bool AreAlike(const Outline& a, const Outline& b)
{
    constexpr float TOLERANCE = 1e-4f;
    return glm::distance(a.Center, b.Center) < TOLERANCE && glm::distance(a.HalfSize, b.HalfSize) < TOLERANCE &&
           std::abs(a.Angle - b.Angle) < TOLERANCE;
}

void Fit(b2Shape& shape, const Outline& outline)
{
    const b2Vec2 center = Plane::ToBox2D(outline.Center);
    // A sphere's outline is always round and a box's never is, so a fixture that is reshaped still
    // has the type that the cast expects.
    if (outline.IsRound) {
        shape.m_radius = outline.HalfSize.x;
        static_cast<b2CircleShape&>(shape).m_p = center;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(outline.HalfSize.x, outline.HalfSize.y, center, outline.Angle);
    }
}

} // namespace

SimulatedShape::SimulatedShape(b2World& world, Collider& owner)
    : _world(world), _owner(owner), _transform(owner.GetTransform())
{
}

SimulatedShape::~SimulatedShape()
{
    Detach();
}

SimulatedShape& SimulatedShape::Of(b2Fixture& fixture)
{
    // Attach stores this address in the fixture, so a shape must stay where it is in memory.
    return *reinterpret_cast<SimulatedShape*>(fixture.GetUserData().pointer);
}

void SimulatedShape::Refresh()
{
    // Holds only for a collider on the body's own object, which the step moved along with the
    // body. It relies on the body's ReadTransform having run first, since that is what notices a
    // move by the game.
    if (_body && _body->IsUntouched(_transform))
        return;
    const std::uint32_t revision = _transform.Revision();
    // Detach leaves the revision as it was, so a missing fixture has to be checked for as well.
    if (std::exchange(_revision, revision) == revision && _fixture)
        return;

    if (SimulatedBody* body = FindBody(); !_fixture || body != _body)
        Attach(body);
    else if (const Outline outline = LocalOutline(); !AreAlike(outline, _outline))
        Reshape(outline);
}

void SimulatedShape::Detach()
{
    if (!_fixture)
        return;
    b2Body* native = _fixture->GetBody();
    if (_body) {
        native->DestroyFixture(_fixture);
        // Losing a fixture makes Box2D weigh the body by density again, so the owner's mass must
        // be put back.
        _body->ApplyMass();
    } else {
        _world.DestroyBody(native);
    }
    _fixture = nullptr;
    _body = nullptr;
}

SimulatedBody* SimulatedShape::FindBody() const
{
    const Body* body = _owner.Owner().FindInParents<Body>();
    // A body that is not running has no simulated side, and the shape then stands still.
    return body ? body->_simulated : nullptr;
}

Outline SimulatedShape::LocalOutline() const
{
    Outline outline = _owner.GetOutline();
    outline.HalfSize = glm::max(outline.HalfSize, MIN_HALF_SIZE);
    if (_body) {
        const b2Transform placement = _body->Placement();
        // Measured from where the transform puts the body, because the outline comes from
        // transforms too and a kinematic body may lag behind. For a body at (2, 0) turned by 90
        // degrees, a centre at (2, 3) becomes (3, 0).
        outline.Center = Plane::FromBox2D(b2MulT(placement, Plane::ToBox2D(outline.Center)));
        // A circle looks the same at any angle; keeping 0 spares it a Reshape whenever its body
        // turns.
        outline.Angle = outline.IsRound ? 0 : b2MulT(placement.q, b2Rot(outline.Angle)).GetAngle();
    }
    return outline;
}

void SimulatedShape::Attach(SimulatedBody* body)
{
    Detach();
    // Set after Detach, which clears it, and before LocalOutline, which measures in its frame.
    _body = body;
    _outline = LocalOutline();

    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = _outline.IsRound ? static_cast<b2Shape&>(circle) : box;
    Fit(shape, _outline);

    b2FixtureDef definition;
    definition.shape = &shape;
    // The same for all shapes, so that they share the owner's mass by area.
    definition.density = 1;
    definition.friction = _owner._friction;
    definition.restitution = _owner._bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    if (body) {
        _fixture = body->Native().CreateFixture(&definition);
        body->ApplyMass();
    } else {
        const b2BodyDef standingStill;
        _fixture = _world.CreateBody(&standingStill)->CreateFixture(&definition);
    }
}

// In place, so that the contacts last.
void SimulatedShape::Reshape(const Outline& outline)
{
    _outline = outline;
    Fit(*_fixture->GetShape(), outline);
    // A new area or place changes the centre of mass and the inertia.
    if (_body)
        _body->ApplyMass();

    // Placing the body anew is what makes Box2D measure its shapes again.
    b2Body& native = *_fixture->GetBody();
    native.SetTransform(native.GetPosition(), native.GetAngle());
}

} // namespace Engine
