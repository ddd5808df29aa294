#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The light on a scene's meshes. The defaults are a sunny day, with the sun over the viewer's left shoulder.
struct Illumination {
    Vec3 Direction{0.45f, -0.7f, 0.55f}; ///< The way in which the key light travels.
    Color Key{0.44f, 0.38f, 0.26f, 1};
    Color Sky{0.68f, 0.74f, 0.84f, 1};   ///< Fills what faces up.
    Color Ground{0.76f, 0.67f, 0.6f, 1}; ///< Fills what faces down.
    Color Rim{0.36f, 0.36f, 0.36f, 1};
};

/// The scene's key light, shining along its transform's forward axis, with the fill that goes with it.
/// In data: color, sky, ground, rim.
class DirectionalLight final : public Component {
public:
    static void Describe(Type<DirectionalLight>& type);

    /// That of the running light that was enabled last, or the default one.
    static Illumination Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color = Illumination{}.Key;
    Color _sky = Illumination{}.Sky;
    Color _ground = Illumination{}.Ground;
    Color _rim = Illumination{}.Rim;
};

/// Fades the scene into a colour with distance, while the component is enabled. In data: color, start (30), end (100).
class Fog final : public Component {
public:
    static void Describe(Type<Fog>& type);

    /// Switches the scene's fog, if it has one.
    static void Switch(bool on);

    /// Null while there is no fog.
    static const Fog* Current();

    Color GetColor() const { return _color; }

    /// The distances from the camera at which the fog begins, and at which it hides everything.
    float Start() const { return _start; }
    float End() const { return _end; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Color _color = WHITE;
    float _start = 30;
    float _end = 100;
};

} // namespace Engine
