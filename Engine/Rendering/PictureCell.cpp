#include "Engine/Rendering/PictureCell.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

constexpr int CHANNELS = Picture::CHANNELS;
constexpr int PADDING = PictureCell::PADDING;

// A pixel is handled as one word, two of its channels at a time, each in a 16-bit lane of its own: red and blue, then
// green and alpha shifted down. So the loops below need no byte shuffles, and compilers vectorise them everywhere.
static_assert(std::endian::native == std::endian::little, "Alpha is taken as a pixel's most significant byte");
constexpr std::uint32_t EVEN_BYTES = 0x00FF00FF;
constexpr std::uint32_t ALPHA = 0xFF000000;

std::uint32_t LoadPixel(const std::uint8_t* pixel)
{
    std::uint32_t word = 0;
    std::memcpy(&word, pixel, CHANNELS);
    return word;
}

void StorePixel(std::uint8_t* pixel, std::uint32_t word)
{
    std::memcpy(pixel, &word, CHANNELS);
}

/// channel × alpha / 255, rounded to the nearest, in both lanes at once. A lane holds at most 255 × 255 + 128 and then
/// its own high byte on top, which stays below 65,536: it never spills into the other.
std::uint32_t ScaleLanes(std::uint32_t lanes, std::uint32_t alpha)
{
    const std::uint32_t product = lanes * alpha + 0x00800080;
    return ((product + ((product >> 8) & EVEN_BYTES)) >> 8) & EVEN_BYTES;
}

/// Says whether every pixel of the row is opaque.
bool Premultiply(const std::uint8_t* row, int width, std::uint8_t* out)
{
    std::uint32_t common = ALPHA;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = LoadPixel(row + std::ptrdiff_t{x} * CHANNELS);
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t green = ScaleLanes((pixel >> 8) & 0xFF, alpha);
        StorePixel(out + std::ptrdiff_t{x} * CHANNELS,
                   ScaleLanes(pixel & EVEN_BYTES, alpha) | green << 8 | (pixel & ALPHA));
        common &= pixel;
    }
    return common == ALPHA;
}

void Repeat(const std::uint8_t* pixel, int count, std::uint8_t* out)
{
    for (int i = 0; i < count; ++i)
        std::copy_n(pixel, CHANNELS, out + std::ptrdiff_t{i} * CHANNELS);
}

/// A cell with room made for all its levels, and its largest made: the picture premultiplied in the middle, then its
/// edges drawn out over the padding, each row's ends, then whole rows below and above. Rows are read from the bottom
/// one, `stride` bytes apart: negative for rows that count from the top. The maths types' zeroing constructors may
/// throw, as far as the compiler knows, so a growing vector would copy its pictures rather than move them: the largest
/// level would be held twice.
PictureCell CellOf(Vec2Int size, const std::uint8_t* bottomRow, std::ptrdiff_t stride)
{
    PictureCell made{size, {}};
    made.Levels.reserve(PictureCell::LEVELS);
    Picture& cell = made.Levels.emplace_back(Picture::Blank(PictureCell::SizeFor(size)));
    const std::ptrdiff_t cellStride = std::ptrdiff_t{cell.Size.x} * CHANNELS;
    const auto cellRow = [&](int y) { return cell.Rgba.data() + y * cellStride; };
    const int right = PADDING + size.x;
    PictureCell::Rows opaque;
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* row = cellRow(PADDING + y);
        if (!Premultiply(bottomRow + y * stride, size.x, row + PADDING * CHANNELS))
            opaque = {y + 1, 0};
        else if (++opaque.Count > made.OpaqueRows.Count)
            made.OpaqueRows = opaque;
        Repeat(row + PADDING * CHANNELS, PADDING, row);
        Repeat(row + std::ptrdiff_t{right - 1} * CHANNELS, cell.Size.x - right, row + std::ptrdiff_t{right} * CHANNELS);
    }
    for (int y = 0; y < PADDING; ++y)
        std::copy_n(cellRow(PADDING), cellStride, cellRow(y));
    for (int y = PADDING + size.y; y < cell.Size.y; ++y)
        std::copy_n(cellRow(PADDING + size.y - 1), cellStride, cellRow(y));
    return made;
}

/// (a + b + c + d + 2) / 4 for each channel, two channels to a word: a lane holds at most 4 × 255 + 2.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    const auto halfSums = [&](int shift) {
        const auto lanes = [shift](std::uint32_t pixel) { return (pixel >> shift) & EVEN_BYTES; };
        return ((lanes(a) + lanes(b) + lanes(c) + lanes(d) + 0x00020002) >> 2) & EVEN_BYTES;
    };
    return halfSums(0) | halfSums(8) << 8;
}

Picture Halve(const Picture& picture)
{
    Picture half = Picture::Blank(picture.Size / 2);
    const std::ptrdiff_t stride = std::ptrdiff_t{picture.Size.x} * CHANNELS;
    const int width = half.Size.x;
    for (int y = 0; y < half.Size.y; ++y) {
        const std::uint8_t* lower = picture.Rgba.data() + 2 * y * stride;
        const std::uint8_t* upper = lower + stride;
        std::uint8_t* out = half.Rgba.data() + std::ptrdiff_t{y} * width * CHANNELS;
        for (int x = 0; x < width; ++x) {
            const std::ptrdiff_t left = std::ptrdiff_t{2 * x} * CHANNELS;
            StorePixel(out + std::ptrdiff_t{x} * CHANNELS,
                       Mean(LoadPixel(lower + left), LoadPixel(lower + left + CHANNELS), LoadPixel(upper + left),
                            LoadPixel(upper + left + CHANNELS)));
        }
    }
    return half;
}

void AddMipmaps(PictureCell& cell)
{
    for (int level = 1; level < PictureCell::LEVELS; ++level)
        cell.Levels.push_back(Halve(cell.Levels.back()));
}

/// Frees the decoded file as soon as the largest level is made, before the smaller ones.
PictureCell LargestLevelOf(const std::filesystem::path& file)
{
    const DecodedPng png(file);
    const Vec2Int size = png.Size();
    const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * CHANNELS;
    return CellOf(size, png.RowsFromTop() + (size.y - 1) * stride, -stride);
}

} // namespace

PictureCell PictureCell::Of(Picture picture)
{
    PictureCell cell = CellOf(picture.Size, picture.Rgba.data(), std::ptrdiff_t{picture.Size.x} * CHANNELS);
    picture = {};
    AddMipmaps(cell);
    return cell;
}

PictureCell PictureCell::LoadPng(const std::filesystem::path& file)
{
    PictureCell cell = LargestLevelOf(file);
    AddMipmaps(cell);
    return cell;
}

Vec2Int PictureCell::SizeFor(Vec2Int pictureSize)
{
    return (pictureSize + 3 * PADDING - 1) / PADDING * PADDING;
}

std::size_t PictureCell::BytesFor(Vec2Int pictureSize)
{
    return BytesOfLevels(SizeFor(pictureSize));
}

std::size_t PictureCell::BytesOfLevels(Vec2Int largestLevel)
{
    std::size_t bytes = 0;
    for (int level = 0; level < LEVELS; ++level) {
        bytes += static_cast<std::size_t>(largestLevel.x >> level) * static_cast<std::size_t>(largestLevel.y >> level) *
                 CHANNELS;
    }
    return bytes;
}

std::size_t PictureCell::DecodedBytesFor(Vec2Int pictureSize)
{
    return static_cast<std::size_t>(pictureSize.x) * static_cast<std::size_t>(pictureSize.y) * CHANNELS;
}

} // namespace Engine
