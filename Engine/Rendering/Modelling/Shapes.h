#pragma once

#include "Engine/Rendering/Modelling/Mesh.h"

#include <optional>
#include <vector>

namespace Engine {

template <class T>
class Type;

/// What the parts of a model are made of; Docs/Art.md explains the fields. Build throws std::invalid_argument for
/// values that make no shape.
namespace Shapes {

/// A shape made by turning a profile about the y axis.
struct Turned {
    static void Describe(Type<Turned>& type);

    /// The profile's points are (radius, height), from the bottom up.
    Mesh Turn(const std::vector<Vec2>& profile) const;

    int Segments = 16;
    float Sweep = 360;
    int Ribs = 0;
    float RibDepth = 0.08f;
};

struct Lathe : Turned {
    static void Describe(Type<Lathe>& type);
    Mesh Build() const;

    std::vector<Vec2> Profile;
    int Steps = 3;
};

struct Sphere : Turned {
    static void Describe(Type<Sphere>& type);
    Mesh Build() const;

    Vec3 Size{1, 1, 1};
    std::optional<int> Rings;
};

struct Cylinder : Turned {
    static void Describe(Type<Cylinder>& type);
    Mesh Build() const;

    float Radius = 0.5f;
    std::optional<float> TopRadius;
    float Height = 1;
    float Bevel = 0;
};

struct Torus : Turned {
    static void Describe(Type<Torus>& type);
    Mesh Build() const;

    float Radius = 0.5f;
    float Thickness = 0.2f;
    int Sides = 8;
};

struct Box {
    static void Describe(Type<Box>& type);
    Mesh Build() const;

    Vec3 Size{1, 1, 1};
    float Bevel = 0;
    int Steps = 1;
};

struct Tube {
    static void Describe(Type<Tube>& type);
    Mesh Build() const;

    std::vector<Vec3> Path;
    float Radius = 0.05f;
    std::optional<float> EndRadius;
    int Sides = 6;
    int Steps = 3;
};

struct Leaf {
    static void Describe(Type<Leaf>& type);
    Mesh Build() const;

    float Length = 1;
    float Width = 0.5f;
    float Widest = 0.4f;
    float Bend = 30;
    float Fold = 20;
    int Steps = 6;
};

struct Extrusion {
    static void Describe(Type<Extrusion>& type);
    Mesh Build() const;

    std::vector<Vec2> Outline;
    float Depth = 0.2f;
    float Bevel = 0;
    int Steps = 1;
};

struct Plane {
    static void Describe(Type<Plane>& type);
    Mesh Build() const;

    Vec2 Size{1, 1};
    Vec2Int Cells{1, 1};
};

struct Disc {
    static void Describe(Type<Disc>& type);
    Mesh Build() const;

    float Radius = 0.5f;
    int Segments = 16;
    int Rings = 1;
};

} // namespace Shapes
} // namespace Engine
