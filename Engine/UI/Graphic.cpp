/*
 * Holds what graphics have in common: their listing as pointer targets and a material that matches
 * the masks above them. A graphic is listed only while it runs and takes the pointer, so both the
 * setter and the enabling and disabling keep that list. Mask supplies the walk up the hierarchy
 * from which RenderMaterial counts the depth.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/RayCasters.h"

namespace Engine {
namespace {

const Registration<Mask> MASK_REGISTRATION;

/// The materials that graphics share: one for each number of masks above them.
class GraphicMaterials {
public:
    // Fills in the missing depths up to the one asked for, so the index is the mask count: a first
    // call with 2 makes 0, 1 and 2. The count must not be negative. The reference holds only until
    // the list grows.
    const AssetRef<Material>& Below(int maskCount)
    {
        for (int depth = static_cast<int>(_materials.size()); depth <= maskCount; ++depth) {
            const auto comparison = depth == 0 ? StencilComparison::Always : StencilComparison::Equal;
            Material& material = *_materials.emplace_back(std::make_shared<Material>());
            material.SetInt("_StencilComp", static_cast<int>(comparison));
            material.SetInt("_StencilRef", depth);
        }
        return _materials[maskCount];
    }

private:
    std::vector<AssetRef<Material>> _materials;
};

} // namespace

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::_color)
        .Property("alpha", &Graphic::SetAlpha)
        .Property("takesPointer", &Graphic::SetTakesPointer);
}

UITransform& Graphic::Rectangle() const
{
    return RequireRect(*this);
}

void Graphic::SetTakesPointer(bool takesPointer)
{
    // Acts only on a real change. While the graphic is not running just the flag is kept, and
    // OnEnable does the listing later.
    if (std::exchange(_takesPointer, takesPointer) != takesPointer && IsRunning())
        ListForPointers(takesPointer);
}

AssetRef<Material> Graphic::RenderMaterial() const
{
    int maskCount = 0;
    // Each step goes on from the object of the mask just found, so masks that are not in force are
    // left out of the count.
    for (const Mask* mask = Mask::Above(Owner()); mask; mask = Mask::Above(mask->Owner()))
        ++maskCount;
    return World::Get<GraphicMaterials>().Below(maskCount);
}

void Graphic::OnLoad()
{
    RequireRect(*this);
}

void Graphic::OnEnable()
{
    if (_takesPointer)
        ListForPointers(true);
}

void Graphic::OnDisable()
{
    if (_takesPointer)
        ListForPointers(false);
}

void Graphic::ListForPointers(bool listed)
{
    ComponentSet<Graphic>& targets = World::Get<RayCasters>().Graphics;
    if (listed)
        targets.Add(*this);
    else
        targets.Remove(*this);
}

void Mask::Describe(Type<Mask>& type)
{
    type.Field("showGraphic", &Mask::_showGraphic);
}

const Mask* Mask::Above(const SceneObject& object)
{
    // Starts at the parent, so a mask does not confine the graphic on its own object.
    for (const Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent()) {
        if (const Mask* mask = parent->Owner().Find<Mask>(); mask && mask->IsInForce())
            return mask;
    }
    return nullptr;
}

bool Mask::IsInForce() const
{
    const Graphic* shape = Owner().Find<Graphic>();
    // A mask whose graphic is missing or stopped has no shape, so the graphics below are drawn as
    // if it were not there.
    return IsRunning() && shape && shape->IsRunning();
}

} // namespace Engine
