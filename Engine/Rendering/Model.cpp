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

void Model::OnLoad()
{
    AddTo(_mesh, {});
    _bounds = _mesh.GetBounds();
}

} // namespace Engine
