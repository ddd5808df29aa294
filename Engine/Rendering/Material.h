#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

namespace Engine {

/// How a stencil test compares its reference with the buffer. The numbers are those of "_StencilComp".
enum class StencilComparison { Off = 0, Equal = 3, NotEqual = 6, Always = 8 };

/// How a surface looks. Shared: changing one changes everything that is drawn with it.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    AssetRef<Material> Clone() const;
    void CopyPropertiesFrom(const Material& other);

    Color GetColor() const;
    void SetColor(Color color);

    /// The integer properties are "_StencilComp" (a StencilComparison) and "_StencilRef".
    /// Throws std::invalid_argument for another name.
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
};

} // namespace Engine
