#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Quad.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

class UITransform;

/// Something that a Canvas draws in its object's rectangle while it runs.
/// In data: color (white), alpha (of the colour alone), takesPointer (false: only what is meant to be pressed, or to
/// block presses, says so).
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    UITransform& Rectangle() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// What a control's state multiplies the colour by.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer);

    /// What it is drawn with. Below a Mask, "_StencilComp" is Equal, which keeps it inside the mask's shape.
    virtual AssetRef<Material> RenderMaterial() const;

    /// Adds what it shows, in its own colour and its rectangle's local space.
    virtual void AppendQuads(std::vector<Quad>& quads) const = 0;

protected:
    /// Overrides call these.
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListForPointers(bool listed);

    Color _color = WHITE;
    Color _stateTint = WHITE;
    bool _takesPointer = false;
};

/// Keeps the graphics below its object within the shape of the object's own graphic.
/// In data: showGraphic (true).
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// The nearest mask above an object that is in force, or null.
    static const Mask* Above(const SceneObject& object);

    /// Whether it runs, and has a running graphic to take its shape from.
    bool IsInForce() const;
    bool ShowsGraphic() const { return _showGraphic; }

private:
    bool _showGraphic = true;
};

} // namespace Engine
