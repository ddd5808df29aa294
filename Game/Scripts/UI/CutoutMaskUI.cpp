/*
 * Draws the image where the stencil test finds a value other than the reference, by changing the
 * comparison on a cloned material.
 */
#include "Game/Scripts/UI/CutoutMaskUI.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Material.h"

using namespace Engine;

static const Registration<CutoutMaskUI> REGISTRATION;

AssetRef<Material> CutoutMaskUI::RenderMaterial() const
{
    AssetRef<Material> material = Image::RenderMaterial()->Clone();
    material->SetInt("_StencilComp", static_cast<int>(StencilComparison::NotEqual));
    return material;
}
