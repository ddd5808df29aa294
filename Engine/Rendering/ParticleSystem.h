#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Texture.h"

#include <vector>

namespace Engine {

/// Where particles start, and which way they fly: outwards from a Sphere or from a Circle in the xy plane, and up the y
/// axis from a Cone or a Box.
enum class EmitterShape { Sphere, Cone, Circle, Box };

/// Emits sprites that face the camera, on game time. It plays by itself when it is enabled, unless data says not to.
/// Its transform's scale applies to all lengths. Docs/Art.md lists the fields.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts again from the beginning. The first particles come in the next particle phase.
    void Play();

    /// Whether it is still emitting, or has particles left.
    bool IsPlaying() const;

    /// Tints the particles that are emitted from now on.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }

    /// While this is off no particles are added; those that are there live on.
    bool IsEmitting() const { return _isEmitting; }
    void SetEmitting(bool emitting) { _isEmitting = emitting; }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(DrawQueue& queue) const override;

private:
    class Simulation;

    /// The ends of a span from which each particle draws its own value.
    using Range = Vec2;

    /// In the emitter's space, or in the world's.
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Rotation = 0;
        float Spin = 0;
        float Tumble = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void MoveParticles(float seconds);
    int TakeDueParticles(float seconds);
    Particle NewParticle();
    Ray Launch();
    float Draw(Range range);
    float Scale() const;

    bool _playOnEnable = true;
    bool _destroyWhenDone = false;
    float _delay = 0;
    float _duration = 1;
    bool _loop = false;
    int _burst = 0;
    float _rate = 0;

    EmitterShape _shape = EmitterShape::Sphere;
    float _radius = 0;
    float _angle = 25;
    Vec3 _box{1, 1, 1};
    bool _isInWorldSpace = false;

    Range _lifetime{1, 1};
    Range _speed{1, 1};
    Range _size{0.2f, 0.2f};
    Range _rotation;
    Range _spin;
    Range _tumble;
    float _gravity = 0;
    float _drag = 0;

    AssetRef<Sprite> _sprite;
    Color _startColor = WHITE;
    std::vector<Color> _colors;
    Curve _sizeOverLife{{{0, 1}, {1, 1}}};
    Curve _alphaOverLife{{{0.7f, 1}, {1, 0}}};
    bool _isAdditive = false;
    int _order = 0;
    bool _isOnTop = false;
    bool _isOverlay = false;

    RandomGenerator _random{0};
    std::vector<Particle> _particles;
    bool _isEmitting = true;
    bool _isInCycle = false;
    bool _isBurstDue = false;
    float _cycleTime = 0;     ///< Negative during the delay.
    float _owedParticles = 0; ///< The fraction that the rate has not yet made whole.
};

} // namespace Engine
