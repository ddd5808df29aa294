/*
 * Emits, moves and draws particles for one component. While enabled, it belongs to the world's
 * Simulation, whose Step calls Advance: that counts the particles now due, creates them, then
 * moves all and removes the expired. Submit reads the result and draws one quad for each particle.
 * World-space particles take the emitter's placement and scale once, at birth, while local ones
 * are converted at drawing, so NewParticle, MoveParticles and Submit must agree on which space is
 * in use.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawQueue.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

const Registration<ParticleSystem> REGISTRATION;

/// The direction that rises to this height, turned about the y axis.
Vec3 OnUnitSphere(float height, float radians)
{
    // Height and radius are the two legs of a unit triangle, so the height must stay within -1 and
    // 1.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(radians), height, radius * std::sin(radians)};
}

} // namespace

class ParticleSystem::Simulation final : public System, public ComponentSet<ParticleSystem> {
public:
    static constexpr Phase PHASE = Phase::Particles;

    void Step() override
    {
        for (ParticleSystem* particles : Members())
            particles->Advance(Time::Delta());
    }
};

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("destroyWhenDone", &ParticleSystem::_destroyWhenDone)
        .Field("emitting", &ParticleSystem::_isEmitting)
        .Field("delay", &ParticleSystem::_delay)
        .Field("duration", &ParticleSystem::_duration)
        .Field("loop", &ParticleSystem::_loop)
        .Field("burst", &ParticleSystem::_burst)
        .Field("rate", &ParticleSystem::_rate)
        .Field("shape", &ParticleSystem::_shape)
        .Field("radius", &ParticleSystem::_radius)
        .Field("angle", &ParticleSystem::_angle)
        .Field("box", &ParticleSystem::_box)
        .Field("worldSpace", &ParticleSystem::_isInWorldSpace)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("rotation", &ParticleSystem::_rotation)
        .Field("spin", &ParticleSystem::_spin)
        .Field("tumble", &ParticleSystem::_tumble)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("startColor", &ParticleSystem::_startColor)
        .Field("colors", &ParticleSystem::_colors)
        .Field("sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::_alphaOverLife)
        .Field("additive", &ParticleSystem::_isAdditive)
        .Field("order", &ParticleSystem::_order)
        .Field("onTop", &ParticleSystem::_isOnTop)
        .Field("overlay", &ParticleSystem::_isOverlay);
}

void ParticleSystem::Play()
{
    _particles.clear();
    _isInCycle = true;
    _isBurstDue = true;
    // Time below zero is the delay; emission begins once it reaches 0.
    _cycleTime = -_delay;
    _owedParticles = 0;
}

bool ParticleSystem::IsPlaying() const
{
    // Particles may outlive the emission, and the effect counts as playing until the last is gone.
    return _isInCycle || !_particles.empty();
}

void ParticleSystem::Submit(DrawQueue& queue) const
{
    // An overlay needs no camera, so only other effects give up without a view.
    if (_particles.empty() || (!_isOverlay && !queue.View()))
        return;

    const Quat facing = _isOverlay ? Quat(1, 0, 0, 0) : queue.View()->GetTransform().Rotation();
    // The width stays 1 and the height follows the picture: 64 by 32 pixels give (1, 0.5).
    const Vec2 proportions = _sprite ? Vec2(_sprite->Size()) / static_cast<float>(_sprite->Size().x) : Vec2(1);
    const Vec2 halfSize = proportions * (_isInWorldSpace ? 1 : Scale()) / 2.0f;

    std::vector<Quad> quads;
    quads.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        const Vec2 half = halfSize * particle.Size * _sizeOverLife.Evaluate(life);
        // Imitates a turn about the horizontal axis by squeezing the height. At 90 degrees a
        // second, a particle is edge-on after one second and upside down after two.
        const float flip = std::cos(glm::radians(particle.Tumble * particle.Age));
        const Quat turn = facing * glm::angleAxis(glm::radians(particle.Rotation), Axis::FORWARD);
        const Vec3 center = _isInWorldSpace ? particle.Position : GetTransform().ToWorld(particle.Position);
        quads.push_back({.Corners = CornersAround(center, turn * Vec3(half.x, 0, 0), turn * Vec3(0, half.y * flip, 0)),
                         .Tint = particle.Tint.WithAlpha(particle.Tint.A * _alphaOverLife.Evaluate(life)),
                         .Picture = _sprite.get(),
                         .IsAdditive = _isAdditive});
    }

    if (_isOverlay)
        queue.AddOverlay(quads, _order);
    else
        queue.AddQuads(quads, {_order, _isOnTop});
}

void ParticleSystem::OnCreate()
{
    // Not seeded from the world's generator: adding an effect must not change a match.
    _random = RandomGenerator(Owner().InstanceId());
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    World::Get<Simulation>().Add(*this);
    if (_playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    World::Get<Simulation>().Remove(*this);
    // Cleared so that enabling again without playOnEnable starts with nothing on screen.
    _particles.clear();
    _isInCycle = false;
}

void ParticleSystem::Advance(float seconds)
{
    if (!IsPlaying())
        return;

    // Taken even while emission is switched off, so the cycle runs on and the missed particles do
    // not arrive later in a rush.
    const int due = TakeDueParticles(seconds);
    for (int i = 0; i < due && _isEmitting; ++i)
        _particles.push_back(NewParticle());
    MoveParticles(seconds);

    if (_destroyWhenDone && !IsPlaying())
        Owner().Destroy();
}

void ParticleSystem::MoveParticles(float seconds)
{
    // Local velocities live in the emitter's space, so world down is turned into it and gravity
    // still pulls downwards on a tilted emitter.
    const Vec3 down = _isInWorldSpace ? Axis::DOWN * Scale() : glm::inverse(GetTransform().Rotation()) * Axis::DOWN;
    // Exponential, so two half steps slow a particle as much as one whole step. A drag of 1 leaves
    // about 37% after a second.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + down * _gravity * seconds) * slowing;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    // Runs after ageing, so the age that Submit divides by the lifetime stays below it, and a
    // particle with no lifetime is gone before it is drawn.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

int ParticleSystem::TakeDueParticles(float seconds)
{
    const float before = _cycleTime;
    _cycleTime += seconds;
    if (!_isInCycle || _cycleTime < 0)
        return 0;

    // Counts only time after the delay and, without a loop, before the end. A step from -0.1 to
    // 0.15 at rate 10 owes 1.5 particles: one is due and half is carried over.
    _owedParticles += _rate * ((_loop ? _cycleTime : std::min(_cycleTime, _duration)) - std::max(before, 0.0f));
    const float whole = std::floor(_owedParticles);
    _owedParticles -= whole;
    const int due = static_cast<int>(whole) + (std::exchange(_isBurstDue, false) ? _burst : 0);

    if (_loop && _cycleTime >= _duration) {
        // Subtracting keeps the overshoot, whose particles are already counted, so loops do not
        // drift. The next burst comes with the following step.
        _cycleTime -= _duration;
        _isBurstDue = true;
    } else if (!_loop && (_cycleTime >= _duration || _rate <= 0)) {
        _isInCycle = false;
    }
    return due;
}

ParticleSystem::Particle ParticleSystem::NewParticle()
{
    const Ray launch = Launch();
    const Color own = _colors.empty() ? WHITE : _colors[_random.Range(0, static_cast<int>(_colors.size()))];
    // The braces fix the order of the draws, so the same seed gives the same particles.
    Particle particle{.Position = launch.Origin,
                      .Velocity = launch.Direction * Draw(_speed),
                      .Tint = own * _startColor,
                      .Lifetime = Draw(_lifetime),
                      .Size = Draw(_size),
                      .Rotation = Draw(_rotation),
                      .Spin = Draw(_spin),
                      .Tumble = Draw(_tumble)};
    if (_isInWorldSpace) {
        particle.Position = GetTransform().ToWorld(particle.Position);
        particle.Velocity = GetTransform().Rotation() * particle.Velocity * Scale();
        particle.Size *= Scale();
    }
    return particle;
}

Ray ParticleSystem::Launch()
{
    const float around = Draw({0, glm::two_pi<float>()});
    switch (_shape) {
    case EmitterShape::Sphere: {
        // Equal bands of height have equal area on a sphere, so an even draw of the height spreads
        // directions evenly.
        const Vec3 direction = OnUnitSphere(Draw({-1, 1}), around);
        return {direction * _radius, direction};
    }
    case EmitterShape::Cone: {
        // The square root spreads origins evenly over the disc: a draw of 0.25 gives half the
        // radius, within which a quarter of the area lies.
        const Vec3 origin = OnUnitSphere(0, around) * _radius * std::sqrt(Draw({0, 1}));
        // The height is the cosine of the angle from the y axis, so 60 degrees allows 0.5 to 1.
        return {origin, OnUnitSphere(Draw({std::cos(glm::radians(_angle)), 1}), around)};
    }
    case EmitterShape::Circle: {
        const Vec3 direction{std::cos(around), std::sin(around), 0};
        return {direction * _radius, direction};
    }
    case EmitterShape::Box:
        break;
    }
    const Range half{-0.5f, 0.5f};
    return {_box * Vec3{Draw(half), Draw(half), Draw(half)}, Axis::UP};
}

float ParticleSystem::Draw(Range range)
{
    // A range with equal ends still uses up a random number.
    return Lerp(range.x, range.y, _random.Range(0.0f, 1.0f));
}

float ParticleSystem::Scale() const
{
    // Only x counts, so an unevenly scaled emitter sizes its particles by its width, and mirroring
    // does not make them negative.
    return std::abs(GetTransform().WorldScale().x);
}

} // namespace Engine
