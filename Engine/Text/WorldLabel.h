#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Text/Lettering.h"

namespace Engine {

/// Text in the scene, centred in its transform's xy plane and read from the side of negative z.
/// In data: Lettering's fields, with fontSize (1) in local units; color, size (the box to wrap and shrink in; none),
/// order, onTop.
class WorldLabel final : public Drawable, public Lettering {
public:
    static void Describe(Type<WorldLabel>& type);

    WorldLabel() { SetFontSize(1); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Submit(DrawQueue& queue) const override;

private:
    Color _color = WHITE;
    Vec2 _size;
    int _order = 0;
    bool _isOnTop = false;

    mutable std::vector<Quad> _quads; ///< Kept between frames for its memory.
};

} // namespace Engine
