#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <cstdint>
#include <span>

namespace Engine {

/// A picture, decoded when it is first drawn. Texture coordinates count from its bottom left.
class Texture : public Asset {
public:
    static constexpr std::string_view FILE_EXTENSION = ".png";

    /// A blank texture of one channel, for a glyph atlas to fill.
    static AssetRef<Texture> CreateDistanceField(Vec2Int size);

    /// Pixels. Known without decoding.
    Vec2Int Size() const;

    /// Replaces a block of a distance field, rows from the bottom. 128 lies on the outline, and more is inside.
    void Write(Vec2Int corner, Vec2Int size, std::span<const std::uint8_t> values);
};

/// A picture for images, sprite renderers and particles. Sprites share atlas pages, so that they are drawn together.
/// In data: border.
class Sprite final : public Texture {
public:
    static void Describe(Type<Sprite>& type);

    /// The pixels at the left, bottom, right and top that slicing does not stretch.
    Vec4 Border() const;
};

} // namespace Engine
