#pragma once

#include "Engine/Data/Node.h"
#include "Engine/Rendering/Modelling/Shapes.h"
#include "Engine/Rendering/Texture.h"

#include <optional>
#include <vector>

namespace Engine {

class Model;

/// A picture thrown onto the surfaces that face it, the way a camera at its place would see it.
struct Decal {
    static void Describe(Type<Decal>& type);
    void ApplyTo(Mesh& mesh) const;

    AssetRef<Sprite> Image; ///< Without one it shows the material's picture.
    Vec3 Position;
    Vec3 Rotation;
    Vec2 Size{1, 1};
};

/// Copies of a part, in its parent's space: each a step on from the last, at listed places, or both.
struct Repetition {
    static void Describe(Type<Repetition>& type);
    std::vector<Mat4> Placements() const;

    int Count = 1;
    Vec3 Move;
    Vec3 Turn;
    std::vector<Vec3> Places;
    std::vector<Color> Colors;

    /// How far each copy may stray, either way. The same file always gives the same model.
    Vec3 Scatter;
    Vec3 ScatterTurn;
    float ScatterScale = 0;
    int Seed = 0;
};

enum class MirrorAxis { X, Y, Z };

/// A piece of a model: a shape, another model or a group of parts, painted and placed. Docs/Art.md explains the fields.
struct ModelPart {
    static void Describe(Type<ModelPart>& type);

    /// Adds the part to its parent's mesh, in the parent's paint wherever it has none of its own.
    /// Throws DataError for values that make no shape.
    void AddTo(Mesh& mesh, Paint inherited) const;

    std::optional<Shapes::Lathe> Lathe;
    std::optional<Shapes::Sphere> Sphere;
    std::optional<Shapes::Cylinder> Cylinder;
    std::optional<Shapes::Torus> Torus;
    std::optional<Shapes::Box> Box;
    std::optional<Shapes::Tube> Tube;
    std::optional<Shapes::Leaf> Leaf;
    std::optional<Shapes::Extrusion> Extrusion;
    std::optional<Shapes::Plane> Plane;
    std::optional<Shapes::Disc> Disc;
    AssetRef<Model> Included;
    std::vector<ModelPart> Parts;

    Vec3 Position;
    Vec3 Rotation;
    Vec3 Scale{1, 1, 1};
    Repetition Repeat;
    std::optional<MirrorAxis> Mirror;

    std::optional<Color> BaseColor;
    std::optional<float> Gloss;
    std::optional<float> Glow;
    std::optional<bool> IsTinted;
    std::vector<Color> Gradient;
    AssetRef<Sprite> Skin;
    std::vector<Decal> Decals;

    Node WrittenAt;

private:
    /// One copy, in the part's own space.
    Mesh Build(Paint paint) const;
    Mesh BuildShapes() const;
};

} // namespace Engine
