/*
 * Holds DecodedPng to the pixels that stb_image makes of the same file, and makes sure that
 * damaged files throw. Good files come from the game's content and from stb_image_write with a
 * chosen filter. The rest are put together here from chunks, where Header and Rows build on Chunk,
 * and Png adds the signature and the end. The two helpers that compare and read return an empty
 * string on success, so that a failed expectation prints what went wrong.
 */
#include "Engine/Rendering/Picture.h"

#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Platform/Application.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tests {
namespace {

using namespace Engine;

constexpr int CHANNELS = Picture::CHANNELS;

/// Empty when the file decodes to exactly the pixels that the general decoder makes of it.
std::string DifferenceFromGeneralDecoder(const std::filesystem::path& file)
{
    Vec2Int size;
    // Asking for CHANNELS makes stb convert every kind of file to the same layout. The buffer is
    // stb's and must go back through stbi_image_free.
    const std::unique_ptr<std::uint8_t, void (*)(void*)> expected(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, CHANNELS), stbi_image_free);
    if (!expected)
        return std::string("the general decoder cannot read it: ") + stbi_failure_reason();
    const DecodedPng png(file);
    // Has to come before the pixels are compared, since the comparison takes both buffers to be of
    // this size.
    if (png.Size() != size)
        return "its size";
    const std::uint8_t* pixels = png.RowsFromTop();
    const std::uint8_t* end = pixels + std::size_t(size.x) * size.y * CHANNELS;
    const auto [at, _] = std::mismatch(pixels, end, expected.get());
    if (at == end)
        return "";
    // The mismatch is a byte offset: dividing by the channels gives the pixel, which is then split
    // into column and row.
    const auto pixel = (at - pixels) / CHANNELS;
    return "the pixel at " + std::to_string(pixel % size.x) + "," + std::to_string(pixel / size.x);
}

/// Empty when reading the file throws, naming it.
std::string FailureToRead(const std::filesystem::path& file)
{
    try {
        // Only std::runtime_error counts as a proper failure. Any other exception passes through
        // and fails the test.
        const DecodedPng png(file);
    } catch (const std::runtime_error& error) {
        return std::string_view(error.what()).find(file.string()) == std::string_view::npos
                   ? std::string("a message without the file's name: ") + error.what()
                   : "";
    }
    return "no failure";
}

/// Gradients with noise on top, in every channel: something for each filter to undo, and sums that wrap around.
std::vector<std::uint8_t> Made(Vec2Int size, int channels)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::minstd_rand random(7);
    std::vector<std::uint8_t> bytes(std::size_t(size.x) * size.y * channels);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto pixel = static_cast<int>(i / channels);
        const int x = pixel % size.x;
        const int y = pixel / size.x;
        // The cast keeps the low 8 bits. At x = 36 the first term alone is 324, which wraps to 68.
        bytes[i] = static_cast<std::uint8_t>(x * 9 + y * 5 + static_cast<int>(i % channels) * 70 + random() % 40);
    }
    return bytes;
}

/// With the one filter on every row, or each row's best filter for -1.
void Write(const std::filesystem::path& file, Vec2Int size, int channels, int filter)
{
    // A global of stb_image_write, which applies to every later write as well.
    stbi_write_force_png_filter = filter;
    const int written = stbi_write_png(file.c_str(), size.x, size.y, channels, Made(size, channels).data(), 0);
    // Put back before the assertion, which returns from the function when it fails and would leave
    // the filter forced.
    stbi_write_force_png_filter = -1;
    ASSERT_TRUE(written);
}

// Files put together chunk by chunk, for the kinds and the damage that no writer makes.

std::string BigEndian(std::uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The CRC-32 that PNG uses, worked out bit by bit with the lowest bit first. It starts from all
// ones and is inverted at the end.
std::uint32_t Crc(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// The checksum covers the type and the data but not the length in front of them.
std::string Chunk(std::string_view type, std::string_view data)
{
    const std::string checked = std::string(type) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + checked + BigEndian(Crc(checked));
}

// The data is always 13 bytes: two sizes of 4, then depth, colour type and three zeros for the
// standard compression, the standard filters and no interlacing.
std::string Header(std::uint32_t width, std::uint32_t height, int depth, int colours)
{
    return Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string{char(depth), char(colours), 0, 0, 0});
}

/// The rows as one stored block, which every reader takes: up to 64 kB of them.
std::string Rows(std::string_view inflated)
{
    // Only 16 bits are kept, so longer rows would get a wrong length without any error.
    const auto length = static_cast<std::uint16_t>(inflated.size());
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : inflated) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    // A two-byte zlib header, a byte that marks the last block as stored, then the length and its
    // complement, low byte first. For 18 bytes that is 12 00 ED FF. The Adler-32 sum of the rows
    // follows the block, high byte first.
    const std::string block{'\x78', '\x01', '\x01', char(length), char(length >> 8), char(~length), char(~length >> 8)};
    return Chunk("IDAT", block + std::string(inflated) + BigEndian(high << 16 | low));
}

// The end chunk is always added, so a case that needs bytes after it or no end at all appends to
// the result or cuts it.
std::string Png(std::initializer_list<std::string> chunks)
{
    std::string file = "\x89PNG\r\n\x1A\n";
    for (const std::string& chunk : chunks)
        file += chunk;
    return file + Chunk("IEND", "");
}

/// Two rows of two pixels, each row with no filter.
const std::string RGBA_ROWS = std::string("\0", 1) + "ABCDEFGH" + std::string("\0", 1) + "IJKLMNOP";

TEST(DecodedPngTest, EveryPictureOfTheGameDecodesToTheGeneralDecodersPixels)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FindContentFolder())) {
        if (entry.path().extension() == ".png") {
            EXPECT_EQ(DifferenceFromGeneralDecoder(entry.path()), "") << entry.path();
            ++pictures;
        }
    }
    // Without this the test would pass on a folder with no pictures in it.
    EXPECT_GT(pictures, 0);
}

TEST(DecodedPngTest, RgbAndRgbaDecodeToTheGeneralDecodersPixelsUnderEveryFilter)
{
    const TemporaryFolder folder;
    for (const int channels : {3, 4}) {
        // The five filters of PNG, each forced on every row, and -1 for the writer's own choice by
        // row.
        for (const int filter : {0, 1, 2, 3, 4, -1}) {
            // A single pixel has nothing to its left or above it.
            for (const Vec2Int& size : {Vec2Int{37, 19}, Vec2Int{1, 1}}) {
                const std::string name = std::to_string(channels) + " channels, filter " + std::to_string(filter) +
                                         ", " + std::to_string(size.x) + "×" + std::to_string(size.y);
                Write(folder / "Made.png", size, channels, filter);
                EXPECT_EQ(DifferenceFromGeneralDecoder(folder / "Made.png"), "") << name;
            }
        }
    }
}

TEST(DecodedPngTest, OtherKindsOfFileStillDecodeAsTheGeneralDecoderHasThem)
{
    const std::string grey = std::string("\0", 1) + "\x10\x80\xF0";
    // Strings with zero bytes are given their length, as a plain literal would end at the first
    // zero. Every row starts with a filter byte, 0 here, so 16-bit RGBA takes 1 + 8 = 9 bytes a
    // row and 18 for two.
    const struct {
        const char* Name;
        std::string File;
    } cases[] = {
        {"a palette", Png({Header(3, 1, 8, 3), Chunk("PLTE", std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9)),
                           Rows(std::string("\0\0\1\2", 4))})},
        {"16 bits a channel", Png({Header(1, 2, 16, 6), Rows(std::string("\0ABCDEFGH\0IJKLMNOP", 18))})},
        {"grey", Png({Header(3, 1, 8, 0), Rows(grey)})},
        // The second pixel has the transparent colour.
        {"RGB with a transparent colour",
         Png({Header(2, 1, 8, 2), Chunk("tRNS", std::string("\0D\0E\0F", 6)), Rows(std::string("\0ABCDEF", 7))})},
    };
    const TemporaryFolder folder;
    for (const auto& [name, file] : cases) {
        folder.Write("Other.png", file);
        EXPECT_EQ(DifferenceFromGeneralDecoder(folder / "Other.png"), "") << name;
    }
}

TEST(DecodedPngTest, ADamagedFileCannotBeRead)
{
    const TemporaryFolder folder;
    Write(folder / "Made.png", {16, 9}, CHANNELS, -1);
    const std::string good = folder.Read("Made.png");
    // Only the checksums tell: the header's fields are still as they should be.
    std::string badChecksum = good;
    // Past the 4 letters of the type and 13 bytes of data, this is the first byte of the header's
    // checksum.
    badChecksum[good.find("IHDR") + 4 + 13] ^= 1;
    std::string damagedRows = good;
    // Past the type and the two-byte zlib header, this falls in the compressed rows, and the
    // chunk's checksum no longer fits.
    damagedRows[good.find("IDAT") + 6] ^= 1;

    // RGBA_ROWS holds two rows of 1 + 2 · 4 = 9 bytes, 18 in all, and several cases only change
    // the header around it. Three rows would need 27 bytes, one row 9, and two rows of RGB 14. The
    // cut of 12 bytes takes off exactly the empty end chunk: length, type and checksum. A filter
    // of 5 is one past the last that PNG has. The largest picture would take 2^24 · 2^24 · 4 =
    // 2^50 bytes, so its size has to be refused before any memory is asked for.
    const struct {
        const char* Name;
        std::string File;
    } cases[] = {
        {"empty", ""},
        {"cut short in the signature", good.substr(0, 4)},
        {"cut short in the header", good.substr(0, 20)},
        {"cut short in the rows", good.substr(0, good.size() / 2)},
        {"cut short before the end", good.substr(0, good.size() - 12)},
        {"a bad checksum", badChecksum},
        {"damaged rows", damagedRows},
        {"a chunk longer than the file", Png({Header(2, 2, 8, 6)}) + BigEndian(0x7FFFFFF0) + "IDATxx"},
        {"rows before the header", Png({Rows(RGBA_ROWS), Header(2, 2, 8, 6)})},
        {"no rows", Png({Header(2, 2, 8, 6)})},
        {"rows that do not inflate", Png({Header(2, 2, 8, 6), Chunk("IDAT", "not compressed")})},
        {"a row missing", Png({Header(2, 3, 8, 6), Rows(RGBA_ROWS)})},
        {"a row too many", Png({Header(2, 1, 8, 6), Rows(RGBA_ROWS)})},
        {"rows of another kind", Png({Header(2, 2, 8, 2), Rows(RGBA_ROWS)})},
        {"an unknown filter", Png({Header(2, 2, 8, 6), Rows("\5" + RGBA_ROWS.substr(1))})},
        {"no width", Png({Header(0, 2, 8, 6), Rows(RGBA_ROWS)})},
        // Their bytes would overflow, or take more memory than any picture of the game.
        {"too wide", Png({Header(0xFFFFFFFF, 1, 8, 6), Rows(RGBA_ROWS)})},
        {"too large", Png({Header(1 << 24, 1 << 24, 8, 6), Rows(RGBA_ROWS)})},
    };
    for (const auto& [name, file] : cases) {
        folder.Write("Damaged.png", file);
        EXPECT_EQ(FailureToRead(folder / "Damaged.png"), "") << name;
    }
}

} // namespace
} // namespace Tests
