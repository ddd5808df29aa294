#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct PictureCell;

/// A picture, decoded when it is first drawn. Texture coordinates count from its bottom left.
class Texture : public Asset {
public:
    static constexpr std::string_view FILE_EXTENSION = ".png";

    static void Describe(Type<Texture>&) {}

    /// A blank texture of one channel, for a glyph atlas to fill.
    static AssetRef<Texture> CreateDistanceField(Vec2Int size);

    /// Pixels. Known without decoding.
    Vec2Int Size() const { return _size; }

    /// Replaces a block of a distance field, rows from the bottom. 128 lies on the outline, and more is inside.
    void Write(Vec2Int corner, Vec2Int size, std::span<const std::uint8_t> values);

    bool IsDistanceField() const { return !_distances.empty(); }

    /// A distance field's values, and a number that changes with them.
    std::span<const std::uint8_t> Distances() const { return _distances; }
    std::uint32_t Revision() const { return _revision; }

    /// Reads the file of a texture that is not a distance field straight into its atlas cell. Throws
    /// std::runtime_error when it cannot.
    PictureCell DecodeCell() const;

protected:
    void OnLoad() override;

private:
    Vec2Int _size;
    std::vector<std::uint8_t> _distances;
    std::uint32_t _revision = 0;
};

/// A picture for images, sprite renderers and particles. Sprites share atlas pages, so that they are drawn together.
/// In data: border.
class Sprite final : public Texture {
public:
    static void Describe(Type<Sprite>& type);

    /// The pixels at the left, bottom, right and top that slicing does not stretch.
    Vec4 Border() const { return _border; }

private:
    Vec4 _border;
};

} // namespace Engine
