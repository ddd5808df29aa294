#pragma once

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/SimulatedBody.h"
#include "Engine/Physics/SimulatedShape.h"
#include "Engine/Scene/System.h"

#include <box2d/b2_world.h>

#include <memory>
#include <vector>

namespace Engine {

/// Steps the running bodies and solid colliders at a fixed rate. Whatever is disabled or inactive costs nothing.
class Simulation final : public System {
public:
    static constexpr Phase PHASE = Phase::Physics;
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    Simulation();

    SimulatedBody& Add(Body& body);
    void Remove(const SimulatedBody& body);

    void Add(Collider& collider);
    void Remove(const Collider& collider);

    void Step() override;

    const b2World& Native() const { return _world; }

private:
    int TakeDueSteps();
    void ReadScene(float secondsSinceLastRead);
    void FixedStep(int stepsLeft);

    // Shapes go before their bodies, and those before the world and its listener.
    Contacts _contacts;
    b2World _world;
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;
    std::vector<std::unique_ptr<SimulatedShape>> _shapes;

    double _stepsOwed = 0; ///< Between frames, less than one either way.
    float _previousDelta = 0;
};

} // namespace Engine
