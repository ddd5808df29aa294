#include "Engine/Rendering/Picture.h"

#include <libdeflate.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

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

[[noreturn]] void FailToRead(const std::filesystem::path& file, const char* reason)
{
    throw std::runtime_error("Cannot read the picture " + file.string() + ": " + reason);
}

[[noreturn]] void FailToRead(const std::filesystem::path& file)
{
    FailToRead(file, stbi_failure_reason());
}

std::uint32_t BigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

constexpr std::uint32_t ChunkType(const char (&name)[5])
{
    return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 |
           std::uint32_t(name[3]);
}

constexpr std::array<std::uint8_t, 8> SIGNATURE{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::uint32_t HEADER = ChunkType("IHDR");
constexpr std::uint32_t ROWS = ChunkType("IDAT");
constexpr std::uint32_t END = ChunkType("IEND");
/// Those that change the pixels, or that the general decoder gives a meaning of its own: their files go to it.
constexpr std::array OTHERS{ChunkType("PLTE"), ChunkType("tRNS"), ChunkType("CgBI")};
/// Set in the type of a chunk that a reader may skip.
constexpr std::uint32_t SKIPPABLE = 0x20000000;

/// The most bytes that a chunk may hold.
constexpr std::uint32_t LARGEST_LENGTH = 0x7FFFFFFF;
/// A side as long as the general decoder takes, and no more pixels than a signed int counts the bytes of.
constexpr std::uint32_t LONGEST_SIDE = 1 << 24;
constexpr std::uint64_t MOST_BYTES = std::numeric_limits<int>::max();

constexpr int RGB = 2;
constexpr int RGBA = 6;

/// The part of a PNG file that this reader handles.
struct CommonPng {
    Vec2Int Size;
    int Channels = 0;
    std::size_t CompressedBytes = 0; ///< Gathered at the start of the file's bytes.
};

/// Checks the chunks and gathers the compressed rows, in place. Nothing for a file of another kind, which the general
/// decoder reads again from the start.
std::optional<CommonPng> ReadChunks(const std::filesystem::path& file, std::uint8_t* bytes, std::size_t size)
{
    if (size < SIGNATURE.size() || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes))
        FailToRead(file, "not a PNG file");
    CommonPng png;
    std::size_t at = SIGNATURE.size();
    for (bool ended = false; !ended;) {
        if (size - at < 12)
            FailToRead(file, "the file is cut short");
        const std::uint32_t length = BigEndian(bytes + at);
        const std::uint32_t type = BigEndian(bytes + at + 4);
        if (length > LARGEST_LENGTH || length > size - at - 12)
            FailToRead(file, "the file is cut short");
        const std::uint8_t* data = bytes + at + 8;
        if (libdeflate_crc32(0, bytes + at + 4, length + 4) != BigEndian(data + length))
            FailToRead(file, "a chunk is damaged");
        if (at == SIGNATURE.size()) {
            if (type != HEADER || length != 13)
                FailToRead(file, "the header is missing");
            const std::uint32_t width = BigEndian(data);
            const std::uint32_t height = BigEndian(data + 4);
            const int depth = data[8];
            const int colours = data[9];
            if (width == 0 || height == 0)
                FailToRead(file, "the picture is empty");
            if (width > LONGEST_SIDE || height > LONGEST_SIDE ||
                std::uint64_t{width} * height * Picture::CHANNELS > MOST_BYTES)
                FailToRead(file, "the picture is too large");
            if (data[10] != 0 || data[11] != 0 || data[12] > 1)
                FailToRead(file, "the header is damaged");
            if (depth != 8 || (colours != RGB && colours != RGBA) || data[12] != 0)
                return std::nullopt;
            png.Size = {static_cast<int>(width), static_cast<int>(height)};
            png.Channels = colours == RGB ? 3 : 4;
        } else if (type == HEADER) {
            FailToRead(file, "the header comes twice");
        } else if (type == ROWS) {
            // The gathered rows end before the chunk's own data begins.
            std::memmove(bytes + png.CompressedBytes, data, length);
            png.CompressedBytes += length;
        } else if (type == END) {
            ended = true;
        } else if ((type & SKIPPABLE) == 0 || std::ranges::find(OTHERS, type) != OTHERS.end()) {
            return std::nullopt;
        }
        at += std::size_t{12} + length;
    }
    if (png.CompressedBytes == 0)
        FailToRead(file, "the file holds no rows");
    return png;
}

/// A byte of a row, or a difference of two, in as many bits as a pixel's channels need for the compiler to handle them
/// together in one register.
using Lane = std::int16_t;

Lane Distance(Lane difference)
{
    return difference < 0 ? static_cast<Lane>(-difference) : difference;
}

/// The one of the left, upper and upper left bytes nearest to left + up - upLeft, with ties going to them in that
/// order.
Lane Paeth(Lane left, Lane up, Lane upLeft)
{
    const auto fromLeft = static_cast<Lane>(up - upLeft);
    const auto fromUp = static_cast<Lane>(left - upLeft);
    const Lane toLeft = Distance(fromLeft);
    const Lane toUp = Distance(fromUp);
    const Lane toUpLeft = Distance(static_cast<Lane>(fromLeft + fromUp));
    const Lane nearer = toUp <= toUpLeft ? up : upLeft;
    return toLeft <= toUp && toLeft <= toUpLeft ? left : nearer;
}

/// Each byte of a row from the one a pixel to its left, as `predict(left, up, upLeft)`, all zero left of the row. The
/// pixel to the left is kept in registers rather than read back from the row just written, which would put a store
/// and a load in the chain from each pixel to the next.
template <int CHANNELS, class Predict>
void UnfilterFromLeft(const std::uint8_t* __restrict in, const std::uint8_t* __restrict above,
                      std::uint8_t* __restrict out, std::size_t bytes, Predict predict)
{
    std::array<Lane, CHANNELS> left{};
    std::array<Lane, CHANNELS> upLeft{};
    for (std::size_t i = 0; i < bytes; i += CHANNELS) {
        for (std::size_t c = 0; c < CHANNELS; ++c) {
            const Lane up = above[i + c];
            left[c] = static_cast<Lane>((in[i + c] + predict(left[c], up, upLeft[c])) & 0xFF);
            out[i + c] = static_cast<std::uint8_t>(left[c]);
            upLeft[c] = up;
        }
    }
}

/// One row's bytes as they were before the file's filter, from those above it. False for a filter that no file has.
template <int CHANNELS>
bool Unfilter(int filter, const std::uint8_t* __restrict in, const std::uint8_t* __restrict above,
              std::uint8_t* __restrict out, std::size_t bytes)
{
    switch (filter) {
    case 0:
        std::memcpy(out, in, bytes);
        return true;
    case 1:
        UnfilterFromLeft<CHANNELS>(in, above, out, bytes, [](Lane left, Lane, Lane) { return left; });
        return true;
    case 2:
        for (std::size_t i = 0; i < bytes; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        return true;
    case 3:
        UnfilterFromLeft<CHANNELS>(in, above, out, bytes,
                                   [](Lane left, Lane up, Lane) { return static_cast<Lane>((left + up) / 2); });
        return true;
    case 4:
        UnfilterFromLeft<CHANNELS>(in, above, out, bytes, Paeth);
        return true;
    default:
        return false;
    }
}

/// Inflates the rows at the end of the block, then unfilters them one by one to its start: each row's pixels end
/// before the next row's inflated bytes begin, however many bytes a pixel has there.
template <int CHANNELS>
void Unfilter(const std::filesystem::path& file, Vec2Int size, std::uint8_t* block, std::size_t blockBytes)
{
    const std::size_t rowBytes = std::size_t(size.x) * CHANNELS;
    const std::size_t inflatedStride = rowBytes + 1;
    const std::uint8_t* inflated = block + blockBytes - inflatedStride * size.y;
    const std::size_t stride = std::size_t(size.x) * Picture::CHANNELS;
    // The row above and this one, as the file has them.
    std::vector<std::uint8_t> rows(2 * rowBytes);
    std::uint8_t* above = rows.data();
    std::uint8_t* row = above + rowBytes;
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* filtered = inflated + y * inflatedStride;
        if (!Unfilter<CHANNELS>(filtered[0], filtered + 1, above, row, rowBytes))
            FailToRead(file, "a row has an unknown filter");
        std::uint8_t* pixels = block + y * stride;
        if constexpr (CHANNELS == Picture::CHANNELS) {
            std::memcpy(pixels, row, rowBytes);
        } else {
            for (int x = 0; x < size.x; ++x) {
                std::copy_n(row + std::ptrdiff_t{x} * CHANNELS, CHANNELS,
                            pixels + std::ptrdiff_t{x} * Picture::CHANNELS);
                pixels[std::ptrdiff_t{x} * Picture::CHANNELS + CHANNELS] = 255;
            }
        }
        std::swap(above, row);
    }
}

/// The pixels of a file that this reader handles, in a block that may be larger; nothing for any other.
Pages::Block ReadCommonPng(const std::filesystem::path& file, Vec2Int& size)
{
    std::optional<Pages::Block> read = Pages::ReadFile(file);
    if (!read)
        FailToRead(file, "cannot read the file");
    Pages::Block bytes = std::move(*read);
    const auto png = ReadChunks(file, bytes.get(), bytes.get_deleter().Bytes);
    if (!png)
        return nullptr;
    size = png->Size;
    const std::size_t inflatedBytes = std::size_t(size.y) * (std::size_t(size.x) * png->Channels + 1);
    const std::size_t blockBytes = std::max(inflatedBytes, std::size_t(size.x) * size.y * Picture::CHANNELS);
    Pages::Block block = Pages::MapBlock(blockBytes);
    {
        const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        if (!inflater)
            throw std::bad_alloc();
        const libdeflate_result result =
            libdeflate_zlib_decompress(inflater.get(), bytes.get(), png->CompressedBytes,
                                       block.get() + blockBytes - inflatedBytes, inflatedBytes, nullptr);
        if (result == LIBDEFLATE_SHORT_OUTPUT)
            FailToRead(file, "rows are missing");
        if (result == LIBDEFLATE_INSUFFICIENT_SPACE)
            FailToRead(file, "there are more rows than the picture has");
        if (result != LIBDEFLATE_SUCCESS)
            FailToRead(file, "the rows are damaged");
    }
    bytes.reset();
    if (png->Channels == 3)
        Unfilter<3>(file, size, block.get(), blockBytes);
    else
        Unfilter<4>(file, size, block.get(), blockBytes);
    return block;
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

void DecodedPng::Free::operator()(std::uint8_t* pixels) const
{
    if (MappedBytes > 0)
        Pages::Unmap(pixels, MappedBytes);
    else
        stbi_image_free(pixels);
}

DecodedPng::DecodedPng(const std::filesystem::path& file) : _pixels(nullptr, Free{})
{
    if (auto pixels = ReadCommonPng(file, _size)) {
        const std::size_t bytes = pixels.get_deleter().Bytes;
        _pixels = {pixels.release(), Free{bytes}};
        return;
    }
    _pixels = {stbi_load(file.c_str(), &_size.x, &_size.y, nullptr, Picture::CHANNELS), Free{}};
    if (!_pixels)
        FailToRead(file);
}

} // namespace Engine
