/*
 * Builds the mesh of each shape from its parameters. Round shapes lay out a profile from the
 * bottom up and leave the rest to Turned::Turn, while the others fill a vertex grid themselves. A
 * grid gets its positions first, then normals from Smooth unless they were set by hand, and Stitch
 * makes the triangles. Each Build checks its counts with Require before dividing by them. The
 * viewer looks along +z, so fronts face -z.
 */
#include "Engine/Rendering/Modelling/Shapes.h"

#include "Engine/Rendering/Modelling/Outline.h"
#include "Engine/Splines/SmoothPath.h"

#include <glm/gtc/quaternion.hpp>

#include <stdexcept>

namespace Engine::Shapes {
namespace {

/// An outline that turns more sharply than this (as a cosine) has a visible edge there.
constexpr float CREASE_COSINE = 0.7f;

void Require(bool condition, const char* expectation)
{
    if (!condition)
        throw std::invalid_argument(std::string("expected ") + expectation);
}

float Fraction(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// (cosine, sine).
Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// A horizontal direction: towards the viewer at 0, and to the right at 90.
Vec3 Bearing(float degrees)
{
    return {OnCircle(degrees).y, 0, -OnCircle(degrees).x};
}

/// Samples the smooth path through all the points but the first and last, which only steer its ends.
std::vector<Vec3> SampleInner(const std::vector<Vec3>& points, int steps)
{
    std::vector<Vec3> samples;
    // The first and last points are no part of the curve. Five points with 3 steps give 2 spans
    // and 7 samples, from point 1 to point 3 inclusive.
    const int spans = static_cast<int>(points.size()) - 3;
    for (int i = 0; i <= spans * steps; ++i)
        samples.push_back(PointOnPath(points, 1 + Fraction(i, steps)));
    return samples;
}

/// The same for points of the xy plane.
std::vector<Vec2> SampleInner(Vec2 before, const std::vector<Vec2>& points, Vec2 after, int steps)
{
    std::vector<Vec3> path{{before, 0}};
    for (const Vec2& point : points)
        path.emplace_back(point, 0);
    path.emplace_back(after, 0);
    const std::vector<Vec3> samples = SampleInner(path, steps);
    return {samples.begin(), samples.end()};
}

/// A profile that ends on the axis goes on in its own mirror image, which rounds the pole.
Vec2 BeyondEnd(Vec2 end, Vec2 neighbour)
{
    // Only an end exactly on the axis is mirrored; any other end is repeated as its own steering
    // point.
    return end.x == 0 ? Vec2(-neighbour.x, neighbour.y) : end;
}

/// A point of an extrusion's rim.
struct RimPoint {
    Vec2 Position;
    Vec2 Normal;
    Vec2 Inwards; ///< Moves both of its edges in by one unit.
};

/// Once round a tidy outline and back to the start; a sharp corner comes twice, with the normal of either edge.
std::vector<RimPoint> RimOf(const std::vector<Vec2>& outline)
{
    const std::size_t count = outline.size();
    const auto edgeNormal = [&](std::size_t from) {
        // The remainder lets the caller pass i + count - 1 for the edge before point 0 without
        // going below zero.
        const Vec2 edge = glm::normalize(outline[(from + 1) % count] - outline[from % count]);
        // A quarter turn clockwise points outwards on an anticlockwise outline: the bottom edge
        // (1, 0) gives (0, -1).
        return Vec2(edge.y, -edge.x);
    };

    std::vector<RimPoint> rim;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(i + count - 1);
        const Vec2 after = edgeNormal(i);
        // At a square's lower left corner the normals are (-1, 0) and (0, -1), so this is (1, 1),
        // which shifts both edges by one. The floor of 0.2 keeps very sharp corners from shooting
        // far inwards.
        const Vec2 inwards = -(before + after) / std::max(1 + glm::dot(before, after), 0.2f);
        if (glm::dot(before, after) > CREASE_COSINE)
            rim.push_back({outline[i], glm::normalize(before + after), inwards});
        else
            rim.insert(rim.end(), {{outline[i], before, inwards}, {outline[i], after, inwards}});
    }
    // The repeated start becomes the last column of the wall, which closes it.
    rim.push_back(rim.front());
    return rim;
}

/// A filled outline at this z, facing the viewer.
Mesh FaceOf(const std::vector<Vec2>& outline, float z)
{
    Mesh face{.Indices = Outlines::Fill(outline)};
    for (const Vec2& point : outline)
        face.Vertices.push_back({.Position = {point, z}, .Normal = -Axis::FORWARD});
    return face;
}

/// Lays a skin flat over the whole mesh, along two of its axes.
Mesh UnwrapFlat(Mesh mesh, int across, int up)
{
    const Bounds bounds = mesh.GetBounds();
    for (Vertex& vertex : mesh.Vertices) {
        const Vec3 place = (vertex.Position - bounds.Min) / glm::max(bounds.Size(), 1e-6f);
        vertex.Uv = {place[across], place[up]};
    }
    return mesh;
}

} // namespace

Mesh Turned::Turn(const std::vector<Vec2>& profile) const
{
    Require(Segments >= 2, "two or more segments");
    // Distance along the profile, so that a skin is spread by length and not by the number of
    // points.
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < profile.size(); ++i)
        distances.push_back(distances.back() + glm::distance(profile[i - 1], profile[i]));

    const int rows = static_cast<int>(profile.size());
    VertexGrid grid(Segments + 1, rows);
    for (int column = 0; column <= Segments; ++column) {
        // Centred on the viewer: a full sweep runs from -180 to 180 with its seam at the back, and
        // a sweep of 180 leaves the back open. The extra column repeats the start of a full turn.
        const float angle = Sweep * (Fraction(column, Segments) - 0.5f);
        // 1 at the bottom of a groove and 0 on a crest, with Ribs crests in a full circle. Ribs
        // need at least two segments each: 16 segments show 8 ribs, but with 16 ribs every column
        // would land in a groove.
        const float groove = Ribs > 0 ? 1 - std::abs(OnCircle((angle + 180) * static_cast<float>(Ribs) / 2).y) : 0;
        const Vec3 outwards = Bearing(angle) * (1 - RibDepth * groove);
        for (int row = 0; row < rows; ++row) {
            grid.At(column, row).Position = outwards * profile[row].x + Axis::UP * profile[row].y;
            grid.At(column, row).Uv.y = distances[row] / distances.back();
        }
    }
    return grid.Smooth().Stitch();
}

Mesh Lathe::Build() const
{
    Require(Profile.size() >= 2 && Steps >= 1, "a lathe with two or more points and at least one step");
    // The smooth path needs a point beyond either end to steer it.
    const Vec2 before = BeyondEnd(Profile.front(), Profile[1]);
    const Vec2 after = BeyondEnd(Profile.back(), Profile[Profile.size() - 2]);
    return Turn(SampleInner(before, Profile, after, Steps));
}

Mesh Sphere::Build() const
{
    // Integer arithmetic: 16 segments give 10 rings, and few segments still get 3.
    const int rings = Rings.value_or(std::max(Segments * 5 / 8, 3));
    Require(rings >= 2, "a sphere with two or more rings");
    std::vector<Vec2> profile;
    // Runs from the south pole to the north at radius 0.5, so that Size is the full extent along
    // each axis.
    for (int i = 0; i <= rings; ++i)
        profile.push_back(OnCircle(180 * Fraction(i, rings) - 90) / 2.0f);

    Mesh sphere;
    sphere.Append(Turn(profile), glm::scale(Mat4(1), Size));
    return sphere;
}

Mesh Cylinder::Build() const
{
    const Vec2 bottom{Radius, -Height / 2};
    const Vec2 top{TopRadius.value_or(Radius), Height / 2};
    // Follows the slanted side, so the bevel also fits a cone.
    const Vec2 alongSide = Vec2(UnitOrZero({top - bottom, 0})) * Bevel;

    std::vector<Vec2> profile;
    // An end with a radius gets a cap from the axis outwards, while one without is a single point.
    // Radius 0.5, height 1 and bevel 0.1 give (0, -0.5), (0.4, -0.5), (0.5, -0.4), then the same
    // mirrored upwards.
    if (bottom.x > 0)
        profile = {{0, bottom.y}, {std::max(bottom.x - Bevel, 0.0f), bottom.y}, bottom + alongSide};
    else
        profile = {bottom};
    if (top.x > 0)
        profile.insert(profile.end(), {top - alongSide, {std::max(top.x - Bevel, 0.0f), top.y}, {0, top.y}});
    else
        profile.push_back(top);
    return Turn(profile);
}

Mesh Torus::Build() const
{
    Require(Sides >= 3, "a torus with three or more sides");
    std::vector<Vec2> profile;
    // Starts and ends on the inner side, where the seam is least seen, and passes the bottom
    // before the outside and the top. Thickness is the full width of the ring.
    for (int i = 0; i <= Sides; ++i)
        profile.push_back(Vec2(Radius, 0) + OnCircle(360 * Fraction(i, Sides) - 180) * Thickness / 2.0f);
    return Turn(profile);
}

// A sphere, cut into its eight corners and pulled apart.
Mesh Box::Build() const
{
    Require(Steps >= 1, "a box with at least one step");
    // A larger bevel would make the core negative and turn the box inside out.
    const float bevel = std::min({Bevel, Size.x / 2, Size.y / 2, Size.z / 2});
    const Vec3 core = Size / 2.0f - bevel;
    // Each quarter circle has its own first and last vertex, so neighbouring corners share a
    // normal but not a place, and the flat sides stretch between them. One step gives 9 columns
    // and 6 rows, the last column repeating the first and the outer rows being the centres of
    // bottom and top.
    const int arc = Steps + 1;
    const int columns = 4 * arc + 1;
    const int rows = 2 * arc + 2;

    VertexGrid grid(columns, rows);
    for (int column = 0; column < columns; ++column) {
        const int quarter = column / arc % 4;
        const Vec3 bearing = Bearing(90 * (static_cast<float>(quarter) + Fraction(column % arc, Steps)));
        const Vec3 corner = glm::sign(Bearing(90 * static_cast<float>(quarter) + 45));
        for (int ring = 0; ring < 2 * arc; ++ring) {
            const bool isUpper = ring >= arc;
            // The lower rings climb from -90 to 0 degrees and the upper ones from 0 to 90, so the
            // two middle rings are both level and span the wall.
            const Vec2 rise = OnCircle(90 * Fraction(ring % arc, Steps) - (isUpper ? 0.0f : 90.0f));
            Vertex& vertex = grid.At(column, ring + 1);
            vertex.Normal = bearing * rise.x + Axis::UP * rise.y;
            // Without a bevel the vertices of a corner fall together but keep different normals,
            // which gives sharp edges.
            vertex.Position = (corner + (isUpper ? Axis::UP : Axis::DOWN)) * core + vertex.Normal * bevel;
        }
        grid.At(column, 0) = {.Position = Axis::DOWN * Size / 2.0f, .Normal = Axis::DOWN};
        grid.At(column, rows - 1) = {.Position = Axis::UP * Size / 2.0f, .Normal = Axis::UP};
    }
    // The normals are exact already, so the grid is not smoothed.
    return UnwrapFlat(grid.Stitch(), 0, 1);
}

Mesh Tube::Build() const
{
    Require(Path.size() >= 2 && Sides >= 3 && Steps >= 1, "a tube with at least two points, three sides and one step");
    const int spans = static_cast<int>(Path.size()) - 1;
    // A single span gets just its two ends whatever Steps says; three points with 3 steps get 7
    // rings.
    const int rings = (spans == 1 ? 1 : spans * Steps) + 1;

    VertexGrid grid(Sides + 1, rings + 2);
    // Any direction that is not along the path will do to start with, so a path heading along z
    // starts from up instead.
    Vec3 front = std::abs(DirectionOnPath(Path, 0).z) < 0.9f ? -Axis::FORWARD : Axis::UP;
    for (int ring = 0; ring < rings; ++ring) {
        const float along = Fraction(ring, rings - 1);
        const Vec3 center = PointOnPath(Path, along * static_cast<float>(spans));
        const Vec3 heading = DirectionOnPath(Path, along * static_cast<float>(spans));
        const float radius = Lerp(Radius, EndRadius.value_or(Radius), along);

        // Carried over from ring to ring, so that the tube does not twist.
        front = UnitOrZero(front - heading * glm::dot(front, heading));
        for (int side = 0; side <= Sides; ++side) {
            const Vec2 around = OnCircle(360 * Fraction(side, Sides) - 180) * radius;
            grid.At(side, ring + 1).Position = center + front * around.x + glm::cross(front, heading) * around.y;
            // The two spare rows shrink to a tip 0.6 radii beyond each end, which closes the tube.
            if (ring == 0)
                grid.At(side, 0).Position = center - heading * radius * 0.6f;
            if (ring == rings - 1)
                grid.At(side, rings + 1).Position = center + heading * radius * 0.6f;
        }
    }
    return grid.Smooth().Stitch();
}

Mesh Leaf::Build() const
{
    Require(Steps >= 2 && Widest > 0 && Widest < 1, "a leaf with two or more steps, widest between 0 and 1");
    VertexGrid grid(3, Steps + 1);
    const Vec2 fold = OnCircle(Fold);
    Vec3 spine;
    for (int row = 0; row <= Steps; ++row) {
        const float along = Fraction(row, Steps);
        // -1 at the base, 0 at the widest place and 1 at the tip, so the width falls to nothing at
        // both ends. With Widest 0.4, a row at 0.2 gets -0.5 and three quarters of the width.
        const float fromWidest = (along - Widest) / (along < Widest ? Widest : 1 - Widest);
        const float halfWidth = Width / 2 * (1 - fromWidest * fromWidest);
        // Takes the angle at the middle of the step ahead, so that the bend is spread evenly: 30
        // degrees over 6 steps starts at 2.5.
        const Vec2 lean = OnCircle(Bend * (along + Fraction(1, 2 * Steps)));
        const Vec3 heading{0, lean.x, lean.y};
        const Vec3 facing = glm::cross(heading, Axis::RIGHT);
        for (int column = 0; column < 3; ++column) {
            const float across = static_cast<float>(column - 1) * halfWidth;
            Vertex& vertex = grid.At(column, row);
            // The absolute value lifts both edges to the same side of the spine, as a fold.
            vertex.Position = spine + Axis::RIGHT * across * fold.x + facing * std::abs(across) * fold.y;
            vertex.Uv.x = 0.5f + across / Width;
        }
        // Moves on only after the row is placed, so the leaf starts at the origin.
        spine += heading * Length / static_cast<float>(Steps);
    }

    Mesh leaf = grid.Smooth().Stitch();
    leaf.AddBackFaces();
    return leaf;
}

Mesh Extrusion::Build() const
{
    Require(Outline.size() >= 3 && Steps >= 1, "an extrusion with three or more points and at least one step");
    std::vector<Vec2> loop = Outline;
    loop.push_back(Outline.front());
    // The last and second points steer the ends, so the curve runs on smoothly through the start.
    // Tidy then removes the doubled closing point.
    const std::vector<Vec2> outline = Outlines::Tidy(SampleInner(Outline.back(), loop, Outline[1], Steps));
    Require(outline.size() >= 3, "an extrusion with three or more different points");

    const std::vector<RimPoint> rim = RimOf(outline);
    // Keeps the front and back bevels from passing each other.
    const float bevel = std::min(Bevel, Depth / 2);

    // The rim runs anticlockwise, so its rows have to count from the back for the wall to face outwards.
    VertexGrid wall(static_cast<int>(rim.size()), 4);
    std::vector<Vec2> inset;
    for (int column = 0; const RimPoint& point : rim) {
        inset.push_back(point.Position + point.Inwards * bevel);
        wall.At(column, 3) = {.Position = {inset.back(), -Depth / 2}, .Normal = -Axis::FORWARD};
        wall.At(column, 2) = {.Position = {point.Position, bevel - Depth / 2}, .Normal = {point.Normal, 0}};
        wall.At(column, 1) = {.Position = {point.Position, Depth / 2 - bevel}, .Normal = {point.Normal, 0}};
        wall.At(column++, 0) = {.Position = {inset.back(), Depth / 2}, .Normal = Axis::FORWARD};
    }

    Mesh solid = wall.Stitch();
    // Sharp corners and the closing point come twice in the inset, and Fill needs them single. A
    // bevel that makes the inset cross itself fails in Fill.
    const Mesh face = FaceOf(Outlines::Tidy(inset), -Depth / 2);
    solid.Append(face);
    // The mirrored face closes the back at +Depth / 2.
    solid.Append(face, glm::scale(Mat4(1), {1, 1, -1}));
    return UnwrapFlat(std::move(solid), 0, 1);
}

Mesh Plane::Build() const
{
    Require(Cells.x >= 1 && Cells.y >= 1, "a plane with at least one cell");
    VertexGrid grid(Cells.x + 1, Cells.y + 1);
    for (int row = 0; row <= Cells.y; ++row) {
        for (int column = 0; column <= Cells.x; ++column) {
            Vertex& vertex = grid.At(column, row);
            // Reads the Uv that the grid has already spread from 0 to 1, and centres the plane on
            // the origin.
            const Vec2 place = (vertex.Uv - 0.5f) * Size;
            vertex.Position = {place.x, 0, place.y};
        }
    }
    return grid.Smooth().Stitch();
}

Mesh Disc::Build() const
{
    Require(Rings >= 1, "a disc with at least one ring");
    std::vector<Vec2> profile;
    // From the rim to the axis, the order of a cylinder's top cap, so the disc faces up.
    for (int ring = Rings; ring >= 0; --ring)
        profile.emplace_back(Radius * Fraction(ring, Rings), 0);
    return UnwrapFlat(Turned{.Segments = Segments}.Turn(profile), 0, 2);
}

} // namespace Engine::Shapes
