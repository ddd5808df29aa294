#include "Engine/Rendering/PictureCell.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int CHANNELS = Picture::CHANNELS;
constexpr int PADDING = PictureCell::PADDING;

const std::uint8_t* Row(const Picture& picture, int y)
{
    return picture.Rgba.data() + std::ptrdiff_t{y} * picture.Size.x * CHANNELS;
}

Picture Padded(const Picture& picture)
{
    Picture cell = Picture::Blank(PictureCell::SizeFor(picture.Size));
    std::uint8_t* out = cell.Rgba.data();
    for (int y = 0; y < cell.Size.y; ++y) {
        const std::uint8_t* row = Row(picture, std::clamp(y - PADDING, 0, picture.Size.y - 1));
        for (int x = 0; x < cell.Size.x; ++x) {
            const std::uint8_t* pixel = row + std::ptrdiff_t{std::clamp(x - PADDING, 0, picture.Size.x - 1)} * CHANNELS;
            for (int channel = 0; channel < 3; ++channel)
                *out++ = (pixel[channel] * pixel[3] + 127) / 255;
            *out++ = pixel[3];
        }
    }
    return cell;
}

Picture Halve(const Picture& picture)
{
    Picture half = Picture::Blank(picture.Size / 2);
    std::uint8_t* out = half.Rgba.data();
    for (int y = 0; y < half.Size.y; ++y) {
        const std::uint8_t* lower = Row(picture, 2 * y);
        const std::uint8_t* upper = Row(picture, 2 * y + 1);
        for (int x = 0; x < half.Size.x; ++x) {
            for (int i = 2 * x * CHANNELS; i < (2 * x + 1) * CHANNELS; ++i)
                *out++ = (lower[i] + lower[i + CHANNELS] + upper[i] + upper[i + CHANNELS] + 2) / 4;
        }
    }
    return half;
}

} // namespace

PictureCell PictureCell::Of(Picture picture)
{
    PictureCell cell{picture.Size, {}};
    cell.Levels.push_back(Padded(std::exchange(picture, {})));
    for (int level = 1; level < LEVELS; ++level)
        cell.Levels.push_back(Halve(cell.Levels.back()));
    return cell;
}

Vec2Int PictureCell::SizeFor(Vec2Int pictureSize)
{
    return (pictureSize + 3 * PADDING - 1) / PADDING * PADDING;
}

std::size_t PictureCell::BytesFor(Vec2Int pictureSize)
{
    const auto area = [](Vec2Int size) { return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y); };
    // Each level is a quarter of the one before.
    return (area(SizeFor(pictureSize)) * 4 / 3 + area(pictureSize)) * CHANNELS;
}

} // namespace Engine
