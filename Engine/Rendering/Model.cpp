/*
 * Merges a model's parts into one mesh on loading, keeps it until TakeMesh moves it out, and
 * rebuilds it for later takers.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<Model> REGISTRATION;

void Model::Describe(Type<Model>& type)
{
    type.Field("parts", &Model::_parts).Field("gloss", &Model::_gloss);
}

void Model::AddTo(Mesh& mesh, Paint inherited) const
{
    // The paint was passed by value, so this model's gloss reaches its parts without altering the
    // caller's.
    inherited.Gloss = _gloss.value_or(inherited.Gloss);
    for (const ModelPart& part : _parts)
        part.AddTo(mesh, inherited);
}

Mesh Model::BuildMesh() const
{
    WorkTally::Add(WorkTally::Kind::Building);
    Mesh mesh;
    AddTo(mesh, {});

    // It grew a part at a time.
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    return mesh;
}

Mesh Model::TakeMesh()
{
    return _mesh ? *std::exchange(_mesh, std::nullopt) : BuildMesh();
}

void Model::OnLoad()
{
    // Measured while the mesh is at hand, so the bounds outlast TakeMesh.
    _bounds = _mesh.emplace(BuildMesh()).GetBounds();
}

} // namespace Engine
