/*
 * Joins Graphic and Lettering by passing the object's rectangle and colour to the lettering code,
 * which measures the text and appends its quads.
 */
#include "Engine/UI/Label.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<Label> REGISTRATION;

void Label::Describe(Type<Label>& type)
{
    DescribeLettering(type.Extends<Graphic>());
}

Vec2 Label::TextSize() const
{
    return LayoutIn(Rectangle().LocalRect().Size()).Size;
}

void Label::AppendQuads(std::vector<Quad>& quads) const
{
    AppendLettering(quads, Rectangle().LocalRect(), GetColor());
}

} // namespace Engine
