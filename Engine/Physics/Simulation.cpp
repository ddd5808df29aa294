#include "Engine/Physics/Simulation.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Plane.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Engine {
namespace {

/// How much of a step may be taken in advance, so that rounding never puts one off to the next frame.
constexpr double STEP_TOLERANCE = 0.01;

/// How far, in steps, a frame's length may stray from one step and still count as keeping time with it.
constexpr double FRAME_JITTER = 0.25;

} // namespace

Simulation::Simulation() : _world(Plane::ToBox2D(Vec2(Physics::GRAVITY)))
{
    // Resting bodies must go on reporting their contacts.
    _world.SetAllowSleeping(false);
    _world.SetContactListener(&_contacts);
}

SimulatedBody& Simulation::Add(Body& body)
{
    // Colliders that were standing still for want of this body now join it.
    for (const auto& shape : _shapes) {
        if (!shape->AttachedBody() && shape->Owner().Owner().FindInParents<Body>() == &body)
            shape->Detach();
    }
    return *_bodies.emplace_back(std::make_unique<SimulatedBody>(_world, body));
}

void Simulation::Remove(const SimulatedBody& body)
{
    for (const auto& shape : _shapes) {
        if (shape->AttachedBody() == &body)
            shape->Detach();
    }
    std::erase_if(_bodies, [&](const auto& candidate) { return candidate.get() == &body; });
}

void Simulation::Add(Collider& collider)
{
    _shapes.push_back(std::make_unique<SimulatedShape>(_world, collider));
}

void Simulation::Remove(const Collider& collider)
{
    std::erase_if(_shapes, [&](const auto& shape) { return &shape->Owner() == &collider; });
}

void Simulation::Step()
{
    const int steps = TakeDueSteps();

    // Transforms were last moved in the previous frame, by that frame's time.
    ReadScene(std::exchange(_previousDelta, Time::Delta()));
    for (int stepsLeft = steps; stepsLeft > 0; --stepsLeft) {
        FixedStep(stepsLeft);
        _contacts.Report();
        if (stepsLeft > 1)
            ReadScene(0);
    }
}

int Simulation::TakeDueSteps()
{
    const double frame = Time::Delta() / Time::FIXED_STEP;
    _stepsOwed += frame;

    // Real frames are never exactly one step long. Giving them now no step and now two would make falling bodies
    // judder, so each gets one until a whole step has been gained or lost.
    const bool keepsTime = std::abs(frame - 1) < FRAME_JITTER && std::abs(_stepsOwed - 1) < 1;
    const int steps = keepsTime ? 1 : static_cast<int>(_stepsOwed + STEP_TOLERANCE);
    _stepsOwed -= steps;
    return steps;
}

void Simulation::ReadScene(float secondsSinceLastRead)
{
    for (const auto& body : _bodies)
        body->ReadTransform(secondsSinceLastRead);
    for (const auto& shape : _shapes)
        shape->Refresh();
}

void Simulation::FixedStep(int stepsLeft)
{
    for (const auto& body : _bodies)
        body->Drive(stepsLeft);
    _world.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& body : _bodies)
        body->WriteTransform();
}

} // namespace Engine
