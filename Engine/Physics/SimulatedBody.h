#pragma once

#include "Engine/Core/Math.h"

#include <box2d/b2_body.h>

#include <cstdint>

namespace Engine {

class Body;
class Transform;

/// The Box2D side of a running Body. Keeps it and the transform in step, whichever of them moved.
/// The Simulation owns it for as long as the Body runs.
class SimulatedBody {
public:
    SimulatedBody(b2World& world, Body& owner);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    Body& Owner() const { return _owner; }
    b2Body& Native() const { return *_native; }

    /// Where the transform puts the body. A kinematic body may still be on its way there.
    b2Transform Placement() const;

    /// Whether the transform is as the last step left it.
    bool IsUntouched(const Transform& transform) const;

    Vec2 Velocity() const;
    void AddVelocity(Vec2 change);

    /// Takes over whether the owner is kinematic.
    void ApplyKind();

    /// Spreads the owner's mass over the shapes. Needed whenever they change.
    void ApplyMass();

    /// Takes over a move of the transform, made over that many seconds.
    void ReadTransform(float seconds);

    /// Gives a kinematic body the velocity that brings it to its transform, in no fewer than so many steps.
    void Drive(int steps);

    /// Moves a dynamic body's transform to where the step has left it.
    void WriteTransform();

private:
    void ReadPlacement();
    void Teleport();
    void Stop();

    Body& _owner;
    Transform& _transform;
    b2Body* _native = nullptr;
    std::uint32_t _revision = 0; ///< Of the transform, when it was last read or written.
    Vec3 _position;
    float _angle = 0;
    Quat _tilt;               ///< The part of the rotation that is not about z, which is kept.
    float _secondsBehind = 0; ///< How much of its transform's motion a kinematic body has still to make.
    bool _wasWritten = false;
};

} // namespace Engine
