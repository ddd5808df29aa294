#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Drawable.h"

#include <string>

namespace Engine {

/// Text in the scene, centred in its transform's xy plane and read from the side of negative z.
/// In data: a Label's fields, with fontSize in local units; size (the box to wrap and shrink in), order, onTop.
class WorldLabel final : public Drawable {
public:
    static void Describe(Type<WorldLabel>& type);

    const std::string& Text() const;
    void SetText(std::string text);

    Color GetColor() const;
    void SetColor(Color color);

    void Submit(DrawQueue& queue) const override;
};

} // namespace Engine
