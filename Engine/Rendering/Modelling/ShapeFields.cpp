/*
 * Ties the names used in data to the members of each shape, so that a shape can be filled in
 * before its Build runs. Shapes derived from Turned take in its four fields through Extends and
 * add their own. Ranges are not checked here; the Build methods do that.
 */
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Modelling/Shapes.h"

namespace Engine::Shapes {

void Turned::Describe(Type<Turned>& type)
{
    type.Field("segments", &Turned::Segments)
        .Field("sweep", &Turned::Sweep)
        .Field("ribs", &Turned::Ribs)
        .Field("ribDepth", &Turned::RibDepth);
}

void Lathe::Describe(Type<Lathe>& type)
{
    type.Extends<Turned>().Field("profile", &Lathe::Profile).Field("steps", &Lathe::Steps);
}

void Sphere::Describe(Type<Sphere>& type)
{
    type.Extends<Turned>().Field("size", &Sphere::Size).Field("rings", &Sphere::Rings);
}

void Cylinder::Describe(Type<Cylinder>& type)
{
    // TopRadius is optional because absent and zero differ: without it the sides are straight,
    // while 0 makes a cone.
    type.Extends<Turned>()
        .Field("radius", &Cylinder::Radius)
        .Field("topRadius", &Cylinder::TopRadius)
        .Field("height", &Cylinder::Height)
        .Field("bevel", &Cylinder::Bevel);
}

void Torus::Describe(Type<Torus>& type)
{
    type.Extends<Turned>()
        .Field("radius", &Torus::Radius)
        .Field("thickness", &Torus::Thickness)
        .Field("sides", &Torus::Sides);
}

void Box::Describe(Type<Box>& type)
{
    type.Field("size", &Box::Size).Field("bevel", &Box::Bevel).Field("steps", &Box::Steps);
}

void Tube::Describe(Type<Tube>& type)
{
    // Without endRadius the tube keeps its starting radius along the whole path.
    type.Field("path", &Tube::Path)
        .Field("radius", &Tube::Radius)
        .Field("endRadius", &Tube::EndRadius)
        .Field("sides", &Tube::Sides)
        .Field("steps", &Tube::Steps);
}

void Leaf::Describe(Type<Leaf>& type)
{
    type.Field("length", &Leaf::Length)
        .Field("width", &Leaf::Width)
        .Field("widest", &Leaf::Widest)
        .Field("bend", &Leaf::Bend)
        .Field("fold", &Leaf::Fold)
        .Field("steps", &Leaf::Steps);
}

void Extrusion::Describe(Type<Extrusion>& type)
{
    type.Field("outline", &Extrusion::Outline)
        .Field("depth", &Extrusion::Depth)
        .Field("bevel", &Extrusion::Bevel)
        .Field("steps", &Extrusion::Steps);
}

void Plane::Describe(Type<Plane>& type)
{
    type.Field("size", &Plane::Size).Field("cells", &Plane::Cells);
}

void Disc::Describe(Type<Disc>& type)
{
    // Disc turns a profile as well but does not extend Turned, so sweep and ribs cannot be set and
    // it stays a full, smooth circle.
    type.Field("radius", &Disc::Radius).Field("segments", &Disc::Segments).Field("rings", &Disc::Rings);
}

} // namespace Engine::Shapes
