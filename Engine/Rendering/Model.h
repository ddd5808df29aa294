#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"
#include "Engine/Rendering/Modelling/ModelPart.h"

#include <optional>

namespace Engine {

/// One mesh, described in data as lathed profiles and primitives and merged at load. Docs/Art.md explains the fields.
class Model final : public Asset {
public:
    static void Describe(Type<Model>& type);

    /// Built anew at each call.
    Mesh BuildMesh() const;

    /// The mesh that was built on loading, for the Renderer to upload: it keeps no copy. Built anew once taken.
    Mesh TakeMesh();

    /// In the model's own space.
    Bounds GetBounds() const { return _bounds; }

    /// For a model that includes this one: adds the parts, in that paint wherever they have none of their own.
    void AddTo(Mesh& mesh, Paint inherited) const;

private:
    void OnLoad() override;

    std::vector<ModelPart> _parts;
    std::optional<float> _gloss;
    std::optional<Mesh> _mesh;
    Bounds _bounds;
};

} // namespace Engine
