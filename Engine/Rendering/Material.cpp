/*
 * Holds a surface's look, and reaches its two stencil settings by property name. Describe offers
 * the colour, picture and two flags to data, while the stencil values start at their defaults and
 * change through SetInt or CopyFrom.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Data/Type.h"

#include <stdexcept>

namespace Engine {

static const Registration<Material> REGISTRATION;

void Material::Describe(Type<Material>& type)
{
    type.Field("color", &Material::_color)
        .Field("picture", &Material::_picture)
        .Field("unlit", &Material::_isUnlit)
        .Field("backdrop", &Material::_isBackdrop);
}

AssetRef<Material> Material::Clone() const
{
    auto copy = std::make_shared<Material>();
    copy->CopyFrom(*this);
    return copy;
}

// A new field must be added here too, or Clone would silently give it its default. The picture is
// shared with the other material, not duplicated.
void Material::CopyFrom(const Material& other)
{
    _color = other._color;
    _picture = other._picture;
    _isUnlit = other._isUnlit;
    _isBackdrop = other._isBackdrop;
    _stencilComparison = other._stencilComparison;
    _stencilReference = other._stencilReference;
}

int Material::GetInt(std::string_view property) const
{
    return this->*IntProperty(property);
}

void Material::SetInt(std::string_view property, int value)
{
    this->*IntProperty(property) = value;
}

// Returns a pointer to member, so that reading and writing share one table of names.
int Material::* Material::IntProperty(std::string_view name)
{
    if (name == "_StencilComp")
        return &Material::_stencilComparison;
    if (name == "_StencilRef")
        return &Material::_stencilReference;
    throw std::invalid_argument("A material has no integer property " + std::string(name));
}

} // namespace Engine
