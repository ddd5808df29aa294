#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// Emits sprites that face the camera, on game time. It plays by itself when it is enabled, unless data says not to.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts again from the beginning. The first particles come in the next particle phase.
    void Play();

    /// Whether it is still emitting, or has particles left.
    bool IsPlaying() const;

    /// Tints the particles that are emitted from now on.
    Color StartColor() const;
    void SetStartColor(Color color);

    /// While this is off no particles are added; those that are there live on.
    bool IsEmitting() const;
    void SetEmitting(bool emitting);

    int ParticleCount() const;

    void Submit(DrawQueue& queue) const override;
};

} // namespace Engine
