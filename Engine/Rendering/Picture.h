#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// Pixels in memory: four bytes each, rows from the bottom.
struct Picture {
    static constexpr int CHANNELS = 4;

    Vec2Int Size;
    std::vector<std::uint8_t> Rgba;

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

} // namespace Engine
