#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class SimulatedBody;

/// A rigid body in the upright xy plane, made of the running colliders on and below its object. It turns about z only,
/// and keeps its z. Moving the transform moves the body; a kinematic body that is moved pushes what it meets.
///
/// In data: kinematic (false), mass (1, whatever its size), gravityScale (1), linearDamping, angularDamping.
class Body final : public Component {
public:
    static void Describe(Type<Body>& type);

    /// Raised after a physics step, never inside it, with the object of the other collider.
    Event<SceneObject&> ContactBegan;

    /// The same, after every later step for as long as the contact lasts.
    Event<SceneObject&> ContactStayed;

    bool IsKinematic() const { return _isKinematic; }

    /// Making a body kinematic clears its velocity.
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const;

    /// Changes a dynamic body's velocity by impulse / mass at once.
    void AddImpulse(Vec3 impulse);

private:
    friend class SimulatedBody;
    friend class SimulatedShape;

    void OnEnable() override;
    void OnDisable() override;

    void SetMass(float mass);

    bool _isKinematic = false;
    float _mass = 1;
    float _gravityScale = 1;
    float _linearDamping = 0;
    float _angularDamping = 0;
    SimulatedBody* _simulated = nullptr; ///< Owned by the Simulation, while this component runs.
};

} // namespace Engine
