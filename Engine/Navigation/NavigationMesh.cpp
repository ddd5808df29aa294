/*
 * Builds a walkable mesh with Recast and searches it with Detour. BuildCells lays out a level grid
 * and blocks the obstacles, BuildTile has Recast trace regions, contours and polygons from it, and
 * Pack turns those into the bytes that a NavigationMesh keeps and its Detour objects read.
 * FindCorners then snaps both ends to polygons, finds a chain of polygons between them and pulls a
 * line taut through it. A failed build leaves the bytes empty, and searches then find nothing.
 */
#include "Engine/Navigation/NavigationMesh.h"

#include "Engine/Scene/World.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <list>
#include <memory>

namespace Engine {
namespace {

/// Along the longer side. Coarse, so that building takes about a millisecond however large the ground is.
constexpr float CELLS_ACROSS = 96;
constexpr float CELL_HEIGHT = 0.01f;
constexpr int HEADROOM = 2;            ///< Cells. Recast wants some, though nothing hangs over this ground.
constexpr int CLIMB = 1;               ///< Cells.
constexpr float MAX_EDGE_ERROR = 0.5f; ///< Cells.
constexpr int MAX_POLYGONS = 256;      ///< On one way.
constexpr int MAX_SEARCH_NODES = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A list, because Of hands out references and a mesh's query points at its own _mesh, so no
// element may move when another is added.
struct BuiltMeshes {
    std::list<NavigationMesh> Meshes;
};

Vec3 Lift(Vec2 point, float height = 0)
{
    return {point.x, height, point.y};
}

/// The ground as a grid of cells, less those that are too near an edge or an obstacle. Null when there are none.
Owned<rcCompactHeightfield> BuildCells(rcContext& context, const NavigationMesh::Shape& shape, float cellSize)
{
    // Clearance is taken off the grid itself. Size 10 and clearance 0.2 leave 9.6; cells of 10 /
    // 96 fit 92 times, so the grid ends at about 4.79. Too much clearance gives a count of 0 or
    // less, caught below.
    const Vec2 half = shape.Size / 2.0f - shape.Clearance;
    const Vec2Int count(half * 2.0f / cellSize);
    const Vec2 corner = Vec2(count) * cellSize / 2.0f;
    // One cell below zero, so that spans from 0 to 1 have their top at height 0.
    const Vec3 min = Lift(-corner, -CELL_HEIGHT);
    const Vec3 max = Lift(corner, 1);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (count.x <= 0 || count.y <= 0 ||
        !rcCreateHeightfield(&context, *field, count.x, count.y, &min.x, &max.x, cellSize, CELL_HEIGHT))
        return {nullptr, nullptr};

    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x)
            rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, CLIMB);
    }
    if (!rcBuildCompactHeightfield(&context, HEADROOM, CLIMB, *field, *cells))
        return {nullptr, nullptr};

    for (const Obstacle& obstacle : shape.Obstacles) {
        // With a clearance of 0.2, an obstacle 2 wide blocks 2.4.
        const Vec2 reach = obstacle.Size / 2.0f + shape.Clearance;
        const Vec3 low = Lift(obstacle.Center - reach, -1);
        const Vec3 high = Lift(obstacle.Center + reach, 1);
        rcMarkBoxArea(&context, &low.x, &high.x, RC_NULL_AREA, *cells);
    }
    return cells;
}

/// The polygons in the form that Detour searches.
std::vector<unsigned char> Pack(const rcPolyMesh& polygons)
{
    // Detour's default filter passes over polygons without a flag, so each gets one.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = walkable.data();
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &bytes, &size))
        return {};
    const std::unique_ptr<void, void (*)(void*)> owner(bytes, dtFree);
    return {bytes, bytes + size};
}

std::vector<unsigned char> BuildTile(const NavigationMesh::Shape& shape, float cellSize)
{
    rcContext context(false);
    const auto cells = BuildCells(context, shape, cellSize);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage needs the one before, and && stops at the first failure. Obstacles may cover all
    // the cells, which shows as no contours.
    const bool isBuilt = cells && rcBuildRegionsMonotone(&context, *cells, 0, 0, 0) &&
                         rcBuildContours(&context, *cells, MAX_EDGE_ERROR, 0, *contours) && contours->nconts > 0 &&
                         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    return isBuilt ? Pack(*polygons) : std::vector<unsigned char>{};
}

} // namespace

const NavigationMesh& NavigationMesh::Of(const Shape& shape)
{
    auto& meshes = World::Get<BuiltMeshes>().Meshes;
    for (const NavigationMesh& mesh : meshes) {
        // Obstacles are compared in order, so the same ones listed differently make another mesh.
        if (mesh._shape == shape)
            return mesh;
    }
    return meshes.emplace_back(shape);
}

// _cellSize must stay declared before _tile, which is built from it. The floor of 1 keeps the cell
// size above 0 for an empty shape.
NavigationMesh::NavigationMesh(const Shape& shape)
    : _shape(shape), _cellSize(std::max({shape.Size.x, shape.Size.y, 1.0f}) / CELLS_ACROSS),
      _tile(BuildTile(shape, _cellSize))
{
    // Flags of 0 leave the bytes ours, so _tile must live as long as _mesh.
    if (_tile.empty() || dtStatusFailed(_mesh.init(_tile.data(), static_cast<int>(_tile.size()), 0)) ||
        dtStatusFailed(_query.init(&_mesh, MAX_SEARCH_NODES)))
        _tile.clear();
}

std::optional<std::vector<Vec2>> NavigationMesh::FindCorners(Vec2 from, Vec2 to) const
{
    // A destination may lie in the margin that the clearance and the coarse cells take off the ground.
    const std::optional<Place> end = FindPlace(to, _shape.Clearance + 2 * _cellSize);
    // This reach covers all the ground from anywhere, so an agent off the mesh starts from the
    // nearest polygon.
    const std::optional<Place> start = FindPlace(from, glm::length(from) + glm::length(_shape.Size));
    if (!start || !end)
        return std::nullopt;

    const dtQueryFilter anywhere;
    std::array<dtPolyRef, MAX_POLYGONS> polygons{};
    int polygonCount = 0;
    _query.findPath(start->Polygon, end->Polygon, &start->Point.x, &end->Point.x, &anywhere, polygons.data(),
                    &polygonCount, MAX_POLYGONS);
    // Detour gives a partial way towards an end it cannot reach, so the last polygon tells whether
    // it got there.
    if (polygonCount == 0 || polygons[polygonCount - 1] != end->Polygon)
        return std::nullopt;

    std::array<float, 3 * MAX_POLYGONS> points{};
    int pointCount = 0;
    _query.findStraightPath(&start->Point.x, &end->Point.x, polygons.data(), polygonCount, points.data(), nullptr,
                            nullptr, &pointCount, MAX_POLYGONS);

    std::vector<Vec2> corners;
    // The first and last points are the two ends, so three points give one corner, and an empty
    // list means a straight way.
    for (int i = 1; i < pointCount - 1; ++i)
        corners.emplace_back(points[3 * i], points[3 * i + 2]);
    return corners;
}

std::optional<NavigationMesh::Place> NavigationMesh::FindPlace(Vec2 point, float reach) const
{
    if (_tile.empty())
        return std::nullopt;
    const Vec3 center = Lift(point);
    const Vec3 halfExtents(reach, 1, reach);
    const dtQueryFilter anywhere;
    Place place;
    _query.findNearestPoly(&center.x, &halfExtents.x, &anywhere, &place.Polygon, &place.Point.x);
    // Finding no polygon is still a success to Detour, so the reference is tested, not the status.
    return place.Polygon != 0 ? std::optional(place) : std::nullopt;
}

} // namespace Engine
