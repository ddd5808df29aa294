#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SimulatedBody.h"

#include <box2d/b2_fixture.h>

namespace Engine {

/// The Box2D side of a running, solid Collider. Its fixture is made just before a step, so it does not matter in which
/// order the game places, scales and enables a collider and its body. The Simulation owns it meanwhile.
class SimulatedShape {
public:
    SimulatedShape(b2World& world, Collider& owner);
    SimulatedShape(const SimulatedShape&) = delete;
    SimulatedShape& operator=(const SimulatedShape&) = delete;
    ~SimulatedShape();

    static SimulatedShape& Of(b2Fixture& fixture);

    Collider& Owner() const { return _owner; }

    /// Null for a shape that stands still.
    SimulatedBody* AttachedBody() const { return _body; }

    /// Makes the fixture, or brings it up to date with the transform.
    void Refresh();

    /// Gives up the fixture, and with it all contacts, until the next Refresh.
    void Detach();

private:
    SimulatedBody* FindBody() const;

    /// In the attached body's own frame, or the world's.
    Outline LocalOutline() const;

    void Attach(SimulatedBody* body);
    void Reshape(const Outline& outline);

    b2World& _world;
    Collider& _owner;
    Transform& _transform;
    SimulatedBody* _body = nullptr;
    b2Fixture* _fixture = nullptr;
    Outline _outline;
    std::uint32_t _revision = 0; ///< Of the transform, when it was last read.
};

} // namespace Engine
