#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/PageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

/// Pixels in memory: four bytes each, rows from the bottom. They are decoded on the load's workers and freed on the
/// main thread once uploaded: in pages of their own, they leave no holes in the workers' heaps.
struct Picture {
    static constexpr int CHANNELS = 4;
    using Pixels = std::vector<std::uint8_t, PageAllocator<std::uint8_t>>;

    Vec2Int Size;
    Pixels Rgba;

    /// All transparent black.
    static Picture Blank(Vec2Int size);

    /// Each throws std::runtime_error when it cannot.
    static Picture LoadPng(const std::filesystem::path& file);
    static Vec2Int SizeOfPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    /// The pixels as files and window systems want them.
    std::vector<std::uint8_t> RowsFromTop() const;

    /// Throws std::out_of_range outside the picture.
    Color At(int x, int y) const;
};

/// A PNG file's pixels, four bytes each, rows from the top. The files that the game ships, 8-bit RGB or RGBA and not
/// interlaced, are read here: inflated into pages of their own, in which the rows are then unfiltered where they lie,
/// so that a decode holds no more than the larger of the inflated rows and the pixels. Any other kind of PNG file goes
/// to a general decoder and stays in its memory. Either is freed with this. Reading the pixels straight into what is
/// made of them saves a copy of the whole picture, and the fresh pages that the copy would touch.
class DecodedPng {
public:
    /// Throws std::runtime_error when it cannot.
    explicit DecodedPng(const std::filesystem::path& file);

    Vec2Int Size() const { return _size; }
    const std::uint8_t* RowsFromTop() const { return _pixels.get(); }

private:
    struct Free {
        std::size_t MappedBytes = 0; ///< None for the general decoder's memory.
        void operator()(std::uint8_t* pixels) const;
    };

    Vec2Int _size;
    std::unique_ptr<std::uint8_t, Free> _pixels;
};

} // namespace Engine
