/*
 * Picks the area for a point and turns a flat search into a world path. Points go into the area's
 * local x and z, NavigationMesh searches there, and the corners come back through the transform.
 * Areas join the world's set when enabled and leave it when disabled.
 */
#include "Engine/Navigation/NavigationArea.h"

#include "Engine/Data/Type.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <glm/common.hpp>

namespace Engine {

static const Registration<NavigationArea> REGISTRATION;

void Obstacle::Describe(Type<Obstacle>& type)
{
    type.Field("center", &Obstacle::Center).Field("size", &Obstacle::Size);
}

void NavigationArea::Describe(Type<NavigationArea>& type)
{
    type.Field("size", &NavigationArea::_size)
        .Field("obstacles", &NavigationArea::_obstacles)
        .Field("clearance", &NavigationArea::_clearance);
}

const NavigationArea* NavigationArea::Nearest(Vec3 point)
{
    const NavigationArea* nearest = nullptr;
    float nearestDistance = 0;
    for (const NavigationArea* area : World::Get<ComponentSet<NavigationArea>>().Members()) {
        // Distance to the rectangle, 0 inside it. For size 10 by 10 and local point (8, 3), the
        // excess is (3, -2), cut to (3, 0), so 3.
        const float distance = glm::length(glm::max(glm::abs(area->OnGround(point)) - area->_size / 2.0f, 0.0f));
        if (!nearest || distance <= nearestDistance) {
            nearest = area;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Vec3> NavigationArea::FindPath(Vec3 from, Vec3 to) const
{
    const auto corners = NavigationMesh::Of({_size, _obstacles, _clearance}).FindCorners(OnGround(from), OnGround(to));
    if (!corners)
        return {};

    // The mesh is flat, so corners take the height of the start.
    const float height = GetTransform().ToLocal(from).y;
    std::vector<Vec3> path;
    for (const Vec2& corner : *corners)
        path.push_back(GetTransform().ToWorld({corner.x, height, corner.y}));
    // Appended as given, so a straight way has one entry, and an empty path means only that there
    // is none.
    path.push_back(to);
    return path;
}

void NavigationArea::OnEnable()
{
    World::Get<ComponentSet<NavigationArea>>().Add(*this);
}

void NavigationArea::OnDisable()
{
    World::Get<ComponentSet<NavigationArea>>().Remove(*this);
}

Vec2 NavigationArea::OnGround(Vec3 point) const
{
    const Vec3 local = GetTransform().ToLocal(point);
    return {local.x, local.z};
}

} // namespace Engine
