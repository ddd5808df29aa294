#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

enum class ImageMode {
    Stretch, ///< Nine-sliced when the sprite has a border.
    Fit,     ///< As large as fits, keeping its shape.
    Cover,   ///< Covers the rectangle, keeping its shape, and is cropped.
    Filled,  ///< Like Stretch, cut off at `fill` of its width.
};

/// A sprite, or a plain rectangle without one. In data: sprite, mode, fill (1), borderScale (1).
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const AssetRef<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { _sprite = std::move(sprite); }

    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = Clamp01(fill); }

    void AppendQuads(std::vector<Quad>& quads) const override;

private:
    /// Adds the part of a piece that lies within the visible area.
    void AppendPiece(std::vector<Quad>& quads, Rect area, Rect uv, Rect visible) const;
    void AppendSliced(std::vector<Quad>& quads, Rect area, Rect visible) const;

    AssetRef<Sprite> _sprite;
    ImageMode _mode = ImageMode::Stretch;
    float _fill = 1;
    float _borderScale = 1;
};

} // namespace Engine
