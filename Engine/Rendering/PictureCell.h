#pragma once

#include "Engine/Rendering/Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// A picture as the atlas holds it: with premultiplied alpha, its edges drawn out over a padding that keeps neighbours
/// from bleeding into it, and its mipmaps. Making one touches nothing else, so any thread may make it.
struct PictureCell {
    static constexpr int LEVELS = 4;
    /// One texel of the smallest mipmap. Cells are padded by this and aligned to it.
    static constexpr int PADDING = 1 << (LEVELS - 1);

    /// Rows of the picture, counted from the bottom.
    struct Rows {
        int First = 0;
        int Count = 0;

        bool operator==(const Rows&) const = default;
    };

    Vec2Int PictureSize;
    std::vector<Picture> Levels; ///< The largest first.
    Rows OpaqueRows;             ///< The longest run of rows in which every pixel is opaque.

    /// Every pixel is, so that nothing that it covers shows.
    bool IsOpaque() const { return OpaqueRows.Count == PictureSize.y; }

    /// Takes the picture, so that it is freed as soon as its cell is made: for a large one, that is a good part of the
    /// peak.
    static PictureCell Of(Picture picture);

    /// Reads a PNG file's rows straight into the largest level, with no picture in between. Throws std::runtime_error
    /// when it cannot.
    static PictureCell LoadPng(const std::filesystem::path& file);

    /// The size of the largest level.
    static Vec2Int SizeFor(Vec2Int pictureSize);

    /// Bytes of all the levels.
    static std::size_t BytesFor(Vec2Int pictureSize);
    /// The same, for the size of the largest level, such as an atlas page's.
    static std::size_t BytesOfLevels(Vec2Int largestLevel);
    /// Bytes of the decoded picture that the levels are made from, held only while they are made.
    static std::size_t DecodedBytesFor(Vec2Int pictureSize);
};

/// A picture for the atlas to keep a place for, before it is decoded.
struct PictureToLayOut {
    std::string Path; ///< Its resource path.
    Vec2Int Size;
    /// False for one that is shown only now, such as the boot's background: laid out with the rest, so that it takes
    /// no page of its own, it lets go of its place once it is no longer drawn.
    bool IsKept = true;
    /// True for one that the first draw shows, such as the boot's: these are laid out on the first pages, and the first
    /// draw makes no others, so that the first picture comes sooner.
    bool IsShownNow = false;
};

} // namespace Engine
