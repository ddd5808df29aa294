#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"
#include "Engine/Rendering/Modelling/ModelPart.h"

namespace Engine {

/// One mesh, described in data as lathed profiles and primitives and merged when it is first needed.
/// Docs/Art.md explains the fields.
class Model final : public Asset {
public:
    static void Describe(Type<Model>& type);

    /// In the model's own space.
    Bounds GetBounds() const;

    /// Both throw std::invalid_argument, naming the model, for values that make no shape.
    Mesh BuildMesh() const;
    void AddTo(Mesh& mesh, Paint inherited) const;

private:
    std::vector<ModelPart> _parts;
    std::optional<float> _gloss;
    mutable std::optional<Bounds> _bounds;
};

} // namespace Engine
