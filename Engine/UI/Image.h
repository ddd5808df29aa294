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

    const AssetRef<Sprite>& GetSprite() const;
    void SetSprite(AssetRef<Sprite> sprite);

    float Fill() const;
    void SetFill(float fill);
};

} // namespace Engine
