#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/PageAllocator.h"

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

/// A PNG file's pixels, four bytes each, as the decoder leaves them: rows from the top, in the decoder's own memory,
/// which is freed with this. Reading them straight into what is made of them saves a copy of the whole picture, and the
/// fresh pages that the copy would touch.
class DecodedPng {
public:
    /// Throws std::runtime_error when it cannot.
    explicit DecodedPng(const std::filesystem::path& file);

    Vec2Int Size() const { return _size; }
    const std::uint8_t* RowsFromTop() const { return _pixels.get(); }

private:
    Vec2Int _size;
    std::unique_ptr<std::uint8_t, void (*)(void*)> _pixels;
};

} // namespace Engine
