#pragma once

#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Model.h"

namespace Engine {

/// Draws a model at its transform. In data: model, material (without one, the model shows its own colours).
class MeshRenderer final : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    const AssetRef<Model>& GetModel() const { return _model; }

    const AssetRef<Material>& GetMaterial() const { return _material; }
    void SetMaterial(AssetRef<Material> material);

    /// A copy of the material for this renderer alone, made on first use.
    Material& OwnMaterial();

    void Submit(DrawQueue& queue) const override;

private:
    AssetRef<Model> _model;
    AssetRef<Material> _material;
    bool _ownsMaterial = false;
};

} // namespace Engine
