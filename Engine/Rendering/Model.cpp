#include "Engine/Rendering/Model.h"

#include "Engine/Data/Type.h"

#include <fmt/core.h>

namespace Engine {

static const Registration<Model> REGISTRATION;

void Model::Describe(Type<Model>& type)
{
    type.Field("parts", &Model::_parts).Field("gloss", &Model::_gloss);
}

Bounds Model::GetBounds() const
{
    if (!_bounds)
        _bounds = BuildMesh().GetBounds();
    return *_bounds;
}

Mesh Model::BuildMesh() const
{
    Mesh mesh;
    AddTo(mesh, {});
    return mesh;
}

void Model::AddTo(Mesh& mesh, Paint inherited) const
{
    inherited.Gloss = _gloss.value_or(inherited.Gloss);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        try {
            _parts[i].AddTo(mesh, inherited);
        } catch (const std::invalid_argument& mistake) {
            const std::string name = Path().empty() ? "A model" : Path();
            throw std::invalid_argument(fmt::format("{}, part {}: {}", name, i + 1, mistake.what()));
        }
    }
}

} // namespace Engine
