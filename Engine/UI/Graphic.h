#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class UITransform;

/// Something that a Canvas draws in its object's rectangle while it runs.
/// In data: color (white), takesPointer (false: only what is meant to be pressed, or to block presses, says so).
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    UITransform& Rectangle() const;

    Color GetColor() const;
    void SetColor(Color color);

    bool TakesPointer() const;
    void SetTakesPointer(bool takesPointer);

    /// What it is drawn with. Below a Mask, "_StencilComp" is Equal, which keeps it inside the mask's shape.
    virtual AssetRef<Material> RenderMaterial() const;
};

/// Keeps the graphics below its object within the shape of the object's own graphic.
/// In data: showGraphic (true).
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);
};

} // namespace Engine
