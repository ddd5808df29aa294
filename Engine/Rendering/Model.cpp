#include "Engine/Rendering/Model.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<Model> REGISTRATION;

void Model::Describe(Type<Model>& type)
{
    type.Field("parts", &Model::_parts).Field("gloss", &Model::_gloss);
}

void Model::AddTo(Mesh& mesh, Paint inherited) const
{
    inherited.Gloss = _gloss.value_or(inherited.Gloss);
    for (const ModelPart& part : _parts)
        part.AddTo(mesh, inherited);
}

const Mesh& Model::GetMesh() const
{
    if (!_mesh) {
        AddTo(_mesh.emplace(), {});

        // It grew a part at a time.
        _mesh->Vertices.shrink_to_fit();
        _mesh->Indices.shrink_to_fit();
    }
    return *_mesh;
}

void Model::OnLoad()
{
    _bounds = GetMesh().GetBounds();
}

} // namespace Engine
