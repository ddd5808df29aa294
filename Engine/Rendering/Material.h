#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// How a stencil test compares its reference with the buffer. The numbers are those of "_StencilComp".
enum class StencilComparison { Off = 0, Equal = 3, NotEqual = 6, Always = 8 };

/// How a surface looks. Shared: changing one changes everything that is drawn with it.
/// In data: color, picture, unlit, backdrop.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    AssetRef<Material> Clone() const;
    void CopyFrom(const Material& other);

    /// Multiplies the tinted parts of a model.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Shown by the decals of a model that have no sprite of their own. May be null.
    const Sprite* GetPicture() const { return _picture.get(); }

    bool IsUnlit() const { return _isUnlit; }

    /// Neither fogged nor bent, like the sky.
    bool IsBackdrop() const { return _isBackdrop; }

    /// The integer properties are "_StencilComp" (a StencilComparison) and "_StencilRef".
    /// Throws std::invalid_argument for another name.
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);

private:
    static int Material::* IntProperty(std::string_view name);

    Color _color = WHITE;
    AssetRef<Sprite> _picture;
    bool _isUnlit = false;
    bool _isBackdrop = false;
    int _stencilComparison = static_cast<int>(StencilComparison::Always);
    int _stencilReference = 0;
};

} // namespace Engine
