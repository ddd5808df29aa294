#pragma once

#include "Engine/Navigation/NavigationArea.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

namespace Engine {

/// The walkable polygons of one shape of ground, and the search over them. Points are local x and z.
/// The World keeps each one that has been built.
class NavigationMesh {
public:
    struct Shape {
        Vec2 Size;
        std::vector<Obstacle> Obstacles;
        float Clearance = 0;

        bool operator==(const Shape&) const = default;
    };

    /// The current world's mesh of this shape, built on first use.
    static const NavigationMesh& Of(const Shape& shape);

    explicit NavigationMesh(const Shape& shape);

    /// The corners strictly between two points; nothing when there is no way. The start may lie off the mesh.
    std::optional<std::vector<Vec2>> FindCorners(Vec2 from, Vec2 to) const;

private:
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };

    std::optional<Place> FindPlace(Vec2 point, float reach) const;

    Shape _shape;
    float _cellSize;
    std::vector<unsigned char> _tile; ///< What _mesh points into. Empty when no ground is left to walk on.
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
};

} // namespace Engine
