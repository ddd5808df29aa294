/*
 * Rebuilds the bodies and fixtures of the current world's simulation in a second b2World, and
 * steps that with the engine's step length and iteration counts. The copy is made once, in the
 * constructor, so the pile to be weighed must already be in the current world by then. Velocities
 * are not carried over: the copies start at rest.
 */
#include "Tools/Playtest/Benchmark/BarePile.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/World.h"

#include <box2d/box2d.h>

namespace Playtest {

using namespace Engine;

static void CopyInto(b2World& world, const b2Body& original)
{
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.angle = original.GetAngle();
    definition.gravityScale = original.GetGravityScale();
    definition.linearDamping = original.GetLinearDamping();
    definition.angularDamping = original.GetAngularDamping();
    b2Body& copy = *world.CreateBody(&definition);

    for (const b2Fixture* fixture = original.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef part;
        part.shape = fixture->GetShape();
        part.friction = fixture->GetFriction();
        part.restitution = fixture->GetRestitution();
        copy.CreateFixture(&part);
    }

    // The parts carry no density, so Box2D gets no mass from them; mass, centre and inertia come
    // from the original as a whole.
    b2MassData mass{};
    original.GetMassData(&mass);
    copy.SetMassData(&mass);
}

BarePile::BarePile()
{
    const b2World& original = World::Get<Simulation>().Native();
    _world = std::make_unique<b2World>(original.GetGravity());
    _world->SetAllowSleeping(original.GetAllowSleeping());
    for (const b2Body* body = original.GetBodyList(); body; body = body->GetNext())
        CopyInto(*_world, *body);
}

BarePile::~BarePile() = default;

void BarePile::Step()
{
    _world->Step(Time::FIXED_STEP, Simulation::VELOCITY_ITERATIONS, Simulation::POSITION_ITERATIONS);
}

} // namespace Playtest
