/*
 * Turns a tree of parts into a single mesh. AddTo settles the paint, has Build make one mesh per
 * colour in the part's own space, then appends a moved copy for each placement and, if asked, a
 * mirrored set. Build collects the part's shapes, its included model and its child parts, calling
 * AddTo again on the latter, so paint is handed down the tree while geometry comes back up.
 * Gradient, skin and decals follow once everything is collected, so they also cover the children.
 */
#include "Engine/Rendering/Modelling/ModelPart.h"

#include "Engine/Core/Random.h"
#include "Engine/Data/NodeData.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Model.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

/// A decal leaves out what it only grazes, where it would smear.
constexpr float MIN_DECAL_FACING = 0.1f;

// Scales first, then rotates, then moves. With scale 2, no rotation and position (0, 3, 0), the
// point (1, 0, 0) lands on (2, 3, 0).
Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale)
{
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

void ApplyGradient(Mesh& mesh, const std::vector<Color>& stops)
{
    const Bounds bounds = mesh.GetBounds();
    // Needs at least one stop, as the subtraction would wrap round on an empty list; Build checks
    // this before calling.
    const std::size_t last = stops.size() - 1;
    for (Vertex& vertex : mesh.Vertices) {
        // The floor under the height gives a flat mesh the first stop throughout instead of a
        // division by zero.
        const float height = (vertex.Position.y - bounds.Min.y) / std::max(bounds.Size().y, 1e-6f);
        // With three stops, a vertex at 0.75 of the height gets place 1.5, halfway between stops 1
        // and 2. At the very top, stop equals last and the clamp below keeps the index in range.
        const float place = height * static_cast<float>(last);
        const auto stop = static_cast<std::size_t>(place);
        vertex.Look.Base = Lerp(stops[stop], stops[std::min(stop + 1, last)], place - std::floor(place));
    }
}

} // namespace

void Decal::Describe(Type<Decal>& type)
{
    type.Field("sprite", &Decal::Image)
        .Field("position", &Decal::Position)
        .Field("rotation", &Decal::Rotation)
        .Field("size", &Decal::Size);
}

// Every vertex gets a covered twin, and the triangles under the decal move over to the twins.
void Decal::ApplyTo(Mesh& mesh) const
{
    const Quat toDecal = glm::inverse(FromEuler(Rotation));
    // Taken before the loop grows the list, so that the twin of vertex i is always at i + count.
    const auto count = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        Vertex twin = mesh.Vertices[i];
        // The decal's centre maps to (0.5, 0.5); with Size.x = 2, a point one unit to its right
        // gets u = 1. Depth is dropped, so distance along the decal's z axis does not matter.
        twin.Cover = {Covering::Kind::Decal, Image.get(), Vec2(toDecal * (twin.Position - Position)) / Size + 0.5f};
        mesh.Vertices.push_back(twin);
    }

    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto triangle = std::span(mesh.Indices).subspan(first, 3);
        const Vertex& a = mesh.Vertices[triangle[0] + count];
        const Vertex& b = mesh.Vertices[triangle[1] + count];
        const Vertex& c = mesh.Vertices[triangle[2] + count];
        const Vec2 low = glm::min(a.Cover.Uv, glm::min(b.Cover.Uv, c.Cover.Uv));
        const Vec2 high = glm::max(a.Cover.Uv, glm::max(b.Cover.Uv, c.Cover.Uv));
        const Vec3 normal = toDecal * glm::cross(b.Position - a.Position, c.Position - a.Position);
        // A decal looks along its own +z, so a facing surface has a negative z normal. The strict
        // comparison also drops triangles without area. Triangles that overlap only partly move
        // whole, with Uv running outside 0 to 1.
        if (-normal.z > MIN_DECAL_FACING * glm::length(normal) && low.x < 1 && low.y < 1 && high.x > 0 && high.y > 0) {
            for (std::uint32_t& index : triangle)
                index += count;
        }
    }
    mesh.DropUnusedVertices();
}

void Repetition::Describe(Type<Repetition>& type)
{
    type.Field("count", &Repetition::Count)
        .Field("move", &Repetition::Move)
        .Field("turn", &Repetition::Turn)
        .Field("at", &Repetition::Places)
        .Field("colors", &Repetition::Colors)
        .Field("scatter", &Repetition::Scatter)
        .Field("scatterTurn", &Repetition::ScatterTurn)
        .Field("scatterScale", &Repetition::ScatterScale)
        .Field("seed", &Repetition::Seed);
}

std::vector<Mat4> Repetition::Placements() const
{
    // Seeded afresh on each call, so repeated calls return the same placements.
    RandomGenerator random(Seed);
    const auto stray = [&] {
        return Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    };

    std::vector<Mat4> placements;
    for (const Vec3& place : Places.empty() ? std::vector{Vec3()} : Places) {
        for (int copy = 0; copy < Count; ++copy) {
            const auto steps = static_cast<float>(copy);
            // The random numbers are drawn even where the scatter is zero, so setting one kind of
            // scatter leaves the draws of the others unchanged.
            const Vec3 position = place + Move * steps + Scatter * stray();
            const Vec3 rotation = Turn * steps + ScatterTurn * stray();
            const float scale = 1 + ScatterScale * stray().x;
            placements.push_back(Placement(position, rotation, Vec3(scale)));
        }
    }
    return placements;
}

void ModelPart::Describe(Type<ModelPart>& type)
{
    type.Field("lathe", &ModelPart::Lathe)
        .Field("sphere", &ModelPart::Sphere)
        .Field("cylinder", &ModelPart::Cylinder)
        .Field("torus", &ModelPart::Torus)
        .Field("box", &ModelPart::Box)
        .Field("tube", &ModelPart::Tube)
        .Field("leaf", &ModelPart::Leaf)
        .Field("extrusion", &ModelPart::Extrusion)
        .Field("plane", &ModelPart::Plane)
        .Field("disc", &ModelPart::Disc)
        .Field("model", &ModelPart::Included)
        .Field("parts", &ModelPart::Parts)
        .Field("position", &ModelPart::Position)
        .Field("rotation", &ModelPart::Rotation)
        .Field("scale", &ModelPart::Scale)
        .Field("repeat", &ModelPart::Repeat)
        .Field("mirror", &ModelPart::Mirror)
        .Field("color", &ModelPart::BaseColor)
        .Field("gloss", &ModelPart::Gloss)
        .Field("glow", &ModelPart::Glow)
        .Field("tinted", &ModelPart::IsTinted)
        .Field("gradient", &ModelPart::Gradient)
        .Field("skin", &ModelPart::Skin)
        .Field("decals", &ModelPart::Decals);
}

void ModelPart::AddTo(Mesh& mesh, Paint inherited) const
{
    Paint paint{BaseColor.value_or(inherited.Base), Gloss.value_or(inherited.Gloss), Glow.value_or(inherited.Glow),
                IsTinted.value_or(inherited.IsTinted)};

    // One mesh for each colour that the copies take in turn.
    std::vector<Mesh> variants;
    // Listed colours replace the part's own base colour, and children without a colour inherit the
    // variant's.
    for (const Color color : Repeat.Colors.empty() ? std::vector{paint.Base} : Repeat.Colors) {
        paint.Base = color;
        variants.push_back(Build(paint));
    }

    Mesh copies;
    const Mat4 own = Placement(Position, Rotation, Scale);
    // The part's own placement applies first, so a repeated turn swings an offset part around the
    // repetition's origin. Two colours over five copies go 0, 1, 0, 1, 0.
    for (std::size_t copy = 0; const Mat4& placement : Repeat.Placements())
        copies.Append(variants[copy++ % variants.size()], placement * own);

    mesh.Append(copies);
    if (Mirror) {
        Vec3 flip(1);
        flip[static_cast<int>(*Mirror)] = -1;
        mesh.Append(copies, glm::scale(Mat4(1), flip));
    }
}

Mesh ModelPart::Build(Paint paint) const
{
    Mesh mesh = BuildShapes();
    // Must come before the model and children are added, or it would overwrite their paint.
    for (Vertex& vertex : mesh.Vertices)
        vertex.Look = paint;
    if (Included)
        Included->AddTo(mesh, paint);
    for (const ModelPart& part : Parts)
        part.AddTo(mesh, paint);
    WrittenAt.Expect(!mesh.Indices.empty(), "a shape with a surface, a model or further parts in this part");

    if (!Gradient.empty())
        ApplyGradient(mesh, Gradient);
    if (Skin) {
        for (Vertex& vertex : mesh.Vertices)
            vertex.Cover = {Covering::Kind::Skin, Skin.get(), vertex.Uv};
    }
    // Decals come last because the skin loop sets the Cover of every vertex. Where two decals
    // claim the same triangle, the later one wins.
    for (const Decal& decal : Decals)
        decal.ApplyTo(mesh);
    return mesh;
}

Mesh ModelPart::BuildShapes() const
{
    Mesh mesh;
    const auto addEach = [&](const auto&... shapes) { ((shapes ? mesh.Append(shapes->Build()) : void()), ...); };
    // The shapes throw without knowing which node described them, so the build runs with WrittenAt
    // at hand.
    Detail::Blame(WrittenAt, [&] { addEach(Lathe, Sphere, Cylinder, Torus, Box, Tube, Leaf, Extrusion, Plane, Disc); });
    return mesh;
}

} // namespace Engine
