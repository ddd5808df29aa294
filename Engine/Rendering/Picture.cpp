#include "Engine/Rendering/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

/// Files count their rows from the top.
template <class Rows>
Rows FlipRows(const std::uint8_t* rgba, Vec2Int size)
{
    const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * Picture::CHANNELS;
    Rows flipped(stride * size.y);
    for (int row = 0; row < size.y; ++row)
        std::copy_n(rgba + row * stride, stride, flipped.end() - (row + 1) * stride);
    return flipped;
}

[[noreturn]] void FailToRead(const std::filesystem::path& file)
{
    throw std::runtime_error("Cannot read the picture " + file.string() + ": " + stbi_failure_reason());
}

} // namespace

Picture Picture::Blank(Vec2Int size)
{
    return {size, Pixels(static_cast<std::size_t>(size.x) * size.y * CHANNELS)};
}

Picture Picture::LoadPng(const std::filesystem::path& file)
{
    const DecodedPng png(file);
    return {png.Size(), FlipRows<Pixels>(png.RowsFromTop(), png.Size())};
}

Vec2Int Picture::SizeOfPng(const std::filesystem::path& file)
{
    Vec2Int size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr))
        FailToRead(file);
    return size;
}

void Picture::SavePng(const std::filesystem::path& file) const
{
    if (!stbi_write_png(file.c_str(), Size.x, Size.y, CHANNELS, RowsFromTop().data(), 0))
        throw std::runtime_error("Cannot write the picture " + file.string());
}

std::vector<std::uint8_t> Picture::RowsFromTop() const
{
    return FlipRows<std::vector<std::uint8_t>>(Rgba.data(), Size);
}

Color Picture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y)
        throw std::out_of_range("The pixel lies outside the picture");
    const auto pixel = std::span(Rgba).subspan((static_cast<std::size_t>(y) * Size.x + x) * CHANNELS);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

DecodedPng::DecodedPng(const std::filesystem::path& file)
    : _pixels(stbi_load(file.c_str(), &_size.x, &_size.y, nullptr, Picture::CHANNELS), stbi_image_free)
{
    if (!_pixels)
        FailToRead(file);
}

} // namespace Engine
