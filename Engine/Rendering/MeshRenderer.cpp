/*
 * Queues a model with its material and world matrix, and gives the renderer a private copy of the
 * material on demand.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/DrawQueue.h"

namespace Engine {

static const Registration<MeshRenderer> REGISTRATION;
static const Material PLAIN_MATERIAL{};

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Field("model", &MeshRenderer::_model).Field("material", &MeshRenderer::_material);
}

void MeshRenderer::SetMaterial(AssetRef<Material> material)
{
    _material = std::move(material);
    // The new material may be shared, so the next OwnMaterial has to clone it before handing it
    // out for changes.
    _ownsMaterial = false;
}

Material& MeshRenderer::OwnMaterial()
{
    if (!_ownsMaterial) {
        // Without a material the clone starts from the plain one, so the look stays as Submit drew
        // it.
        _material = (_material ? *_material : PLAIN_MATERIAL).Clone();
        _ownsMaterial = true;
    }
    return *_material;
}

void MeshRenderer::Submit(DrawQueue& queue) const
{
    if (_model)
        queue.AddModel(*_model, _material ? *_material : PLAIN_MATERIAL, GetTransform().WorldMatrix());
}

} // namespace Engine
