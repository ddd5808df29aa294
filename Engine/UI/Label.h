#pragma once

#include "Engine/Text/Lettering.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Text in its object's rectangle. In data: the fields of a Graphic and of Lettering.
class Label final : public Graphic, public Lettering {
public:
    static void Describe(Type<Label>& type);

    /// The width and height that the text takes, after wrapping and shrinking.
    Vec2 TextSize() const;

    void AppendQuads(std::vector<Quad>& quads) const override;
};

} // namespace Engine
