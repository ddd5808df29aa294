/*
 * Turns an image's rectangle into quads, as one piece or as nine slices. AppendQuads chooses the
 * layout and a visible area, and AppendPiece crops each piece to that area. Cropping moves the
 * texture coordinates along with the edges, so a cut sprite is not squeezed.
 */
#include "Engine/UI/Image.h"

#include "Engine/Data/Type.h"

#include <glm/common.hpp>

namespace Engine {

static const Registration<Image> REGISTRATION;

static constexpr Rect WHOLE_SPRITE{{0, 0}, {1, 1}};

void Image::Describe(Type<Image>& type)
{
    type.Extends<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("mode", &Image::_mode)
        .Property("fill", &Image::SetFill)
        .Field("borderScale", &Image::_borderScale);
}

void Image::AppendQuads(std::vector<Quad>& quads) const
{
    const Rect area = Rectangle().LocalRect();
    Rect visible = area;
    // Only the visible area narrows, not the layout: at a fill of 0.25, a rectangle 200 wide is
    // shown up to 50 from its left edge.
    if (_mode == ImageMode::Filled)
        visible.Max.x = Lerp(area.Min.x, area.Max.x, _fill);

    if (_sprite && (_mode == ImageMode::Fit || _mode == ImageMode::Cover)) {
        const Vec2 pixels = _sprite->Size();
        const Vec2 scales = area.Size() / pixels;
        // A 100 by 50 sprite in a 200 by 200 rectangle has scales 2 and 4. Fit takes 2 and gives
        // 200 by 100; Cover takes 4 and gives 400 by 200, of which the middle half is shown.
        const float scale = _mode == ImageMode::Fit ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
        const Vec2 half = pixels * scale / 2.0f;
        AppendPiece(quads, {area.Center() - half, area.Center() + half}, WHOLE_SPRITE, visible);
    } else if (_sprite && _sprite->Border() != Vec4(0)) {
        AppendSliced(quads, area, visible);
    } else {
        AppendPiece(quads, area, WHOLE_SPRITE, visible);
    }
}

void Image::AppendPiece(std::vector<Quad>& quads, Rect area, Rect uv, Rect visible) const
{
    const Rect shown{glm::max(area.Min, visible.Min), glm::min(area.Max, visible.Max)};
    // Drops empty pieces, such as slices without a border or beyond the fill. It also keeps the
    // division by the area's size below from meeting a zero.
    if (shown.Max.x <= shown.Min.x || shown.Max.y <= shown.Min.y)
        return;

    const auto uvAt = [&](Vec2 point) { return uv.Min + uv.Size() * (point - area.Min) / area.Size(); };
    quads.push_back({CornersOf(shown), {uvAt(shown.Min), uvAt(shown.Max)}, GetColor(), _sprite.get()});
}

// Needs a sprite; AppendQuads calls it only with one that has a border.
void Image::AppendSliced(std::vector<Quad>& quads, Rect area, Rect visible) const
{
    const Vec4 border = _sprite->Border();
    const Vec2 lower(border.x, border.y);
    const Vec2 upper(border.z, border.w);
    const Vec2 pixels = _sprite->Size();

    // Corners that would overlap shrink on both axes, so that round ones stay round.
    const Vec2 room = area.Size() / glm::max(lower + upper, Vec2(1));
    // Borders of 30 and 30 in a width of 40 leave room for 40 / 60, so each corner shrinks to
    // about 20. The lower limit of 1 above avoids dividing by zero on an axis without borders.
    const float scale = std::min({_borderScale, room.x, room.y});

    const std::array cuts{area.Min, area.Min + lower * scale, area.Max - upper * scale, area.Max};
    // These cuts ignore the scale: a shrunken corner still shows the whole corner of the sprite.
    const std::array uvCuts{Vec2(0), lower / pixels, 1.0f - upper / pixels, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Takes x from the column and y from the row, so the same four cuts serve both axes.
            const auto cell = [=](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            AppendPiece(quads, cell(cuts), cell(uvCuts), visible);
        }
    }
}

} // namespace Engine
