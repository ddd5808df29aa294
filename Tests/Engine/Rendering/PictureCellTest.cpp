#include "Engine/Rendering/PictureCell.h"

#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace Tests {
namespace {

using namespace Engine;

constexpr int CHANNELS = Picture::CHANNELS;

std::uint8_t& Channel(Picture& picture, int x, int y, int channel)
{
    return picture.Rgba.at((static_cast<std::size_t>(y) * picture.Size.x + x) * CHANNELS + channel);
}

Picture Painted(Vec2Int size, const std::function<int(int x, int y, int channel)>& paint)
{
    Picture picture = Picture::Blank(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (int channel = 0; channel < CHANNELS; ++channel)
                Channel(picture, x, y, channel) = static_cast<std::uint8_t>(paint(x, y, channel));
        }
    }
    return picture;
}

/// Texel by texel: the largest level holds the nearest pixel of the picture, premultiplied and rounded to the nearest,
/// and each smaller level the rounded mean of the four texels beneath each of its own.
std::vector<Picture> ReferenceLevels(Picture picture)
{
    constexpr int PADDING = PictureCell::PADDING;
    const auto padded = [&](int x, int y, int channel) {
        const int alpha = Channel(picture, std::clamp(x - PADDING, 0, picture.Size.x - 1),
                                  std::clamp(y - PADDING, 0, picture.Size.y - 1), CHANNELS - 1);
        const int value = Channel(picture, std::clamp(x - PADDING, 0, picture.Size.x - 1),
                                  std::clamp(y - PADDING, 0, picture.Size.y - 1), channel);
        return channel == CHANNELS - 1 ? alpha : static_cast<int>(std::lround(value * alpha / 255.0));
    };
    std::vector<Picture> levels{Painted(PictureCell::SizeFor(picture.Size), padded)};
    while (levels.size() < PictureCell::LEVELS) {
        Picture& larger = levels.back();
        levels.push_back(Painted(larger.Size / 2, [&](int x, int y, int channel) {
            const int sum = Channel(larger, 2 * x, 2 * y, channel) + Channel(larger, 2 * x + 1, 2 * y, channel) +
                            Channel(larger, 2 * x, 2 * y + 1, channel) + Channel(larger, 2 * x + 1, 2 * y + 1, channel);
            return (sum + 2) / 4;
        }));
    }
    return levels;
}

/// Empty when they are the same.
std::string FirstDifference(const std::vector<Picture>& levels, const std::vector<Picture>& expected)
{
    if (levels.size() != expected.size())
        return "levels: " + std::to_string(levels.size());
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Picture& picture = levels[level];
        if (picture.Size != expected[level].Size)
            return "the size of level " + std::to_string(level);
        const auto [at, _] = std::ranges::mismatch(picture.Rgba, expected[level].Rgba);
        if (at != picture.Rgba.end()) {
            const auto texel = (at - picture.Rgba.begin()) / CHANNELS;
            return "level " + std::to_string(level) + " at " + std::to_string(texel % picture.Size.x) + "," +
                   std::to_string(texel / picture.Size.x);
        }
    }
    return "";
}

TEST(PictureCellTest, ACellHoldsThePremultipliedPictureItsDrawnOutEdgesItsMeansAndWhereItIsOpaque)
{
    const auto opaqueBut = [](int alpha) {
        return Painted({9, 5}, [alpha](int x, int y, int channel) {
            if (channel == CHANNELS - 1)
                return x == 8 && y == 4 ? alpha : 255;
            return (x * 31 + y * 17 + channel * 7) % 256;
        });
    };
    const auto opaqueRows = [](std::string_view rows) {
        return Painted({3, static_cast<int>(rows.size())}, [rows](int x, int y, int channel) {
            return channel == CHANNELS - 1 && rows[static_cast<std::size_t>(y)] == '.' && x == 1 ? 128 : 255;
        });
    };
    const struct {
        const char* Name;
        Picture Source;
        bool IsOpaque;
        PictureCell::Rows OpaqueRows;
    } cases[] = {
        // Odd sizes leave padding of different widths on either side; the transparent edge still has colour.
        {"odd sizes, transparent edges",
         Painted({13, 7},
                 [](int x, int y, int channel) {
                     const bool edge = x == 0 || y == 0 || x == 12 || y == 6;
                     if (channel == CHANNELS - 1)
                         return edge ? 0 : (x * 53 + y * 31) % 256;
                     return (x * 97 + y * 57 + channel * 71) % 256;
                 }),
         false,
         {0, 0}},
        // Every colour under every alpha, the fully transparent and the opaque alike.
        {"every colour and alpha",
         Painted({256, 256},
                 [](int x, int y, int channel) { return channel == CHANNELS - 1 ? y : (x + channel * 85 * y) % 256; }),
         false,
         {255, 1}},
        // Only a picture with no pixel short of opaque hides what lies under it; the last pixel counts too.
        {"opaque", opaqueBut(255), true, {0, 5}},
        {"opaque but the last pixel", opaqueBut(254), false, {0, 4}},
        // Rows count from the bottom, and the longest run of opaque ones is kept.
        {"a cut-out lower edge", opaqueRows("..####"), false, {2, 4}},
        {"two runs", opaqueRows("#.###.##"), false, {2, 3}},
    };
    for (const auto& [name, source, isOpaque, rows] : cases) {
        const std::vector<Picture> expected = ReferenceLevels(source);
        const PictureCell made = PictureCell::Of(source);
        EXPECT_EQ(made.PictureSize, source.Size) << name;
        EXPECT_EQ(FirstDifference(made.Levels, expected), "") << name;
        EXPECT_EQ(made.IsOpaque(), isOpaque) << name;
        EXPECT_EQ(made.OpaqueRows, rows) << name;

        // The file's rows count from the top, and are read straight into the cell.
        const TemporaryFolder folder;
        source.SavePng(folder / "Source.png");
        const PictureCell loaded = PictureCell::LoadPng(folder / "Source.png");
        EXPECT_EQ(loaded.PictureSize, source.Size) << name;
        EXPECT_EQ(FirstDifference(loaded.Levels, expected), "") << name << ", from a file";
        EXPECT_EQ(loaded.IsOpaque(), isOpaque) << name << ", from a file";
        EXPECT_EQ(loaded.OpaqueRows, rows) << name << ", from a file";
    }
}

TEST(PictureCellTest, AFileThatIsNoPictureCannotBeRead)
{
    const TemporaryFolder folder;
    folder.Write("Broken.png", "not a picture");
    EXPECT_THROW(PictureCell::LoadPng(folder / "Broken.png"), std::runtime_error);
    EXPECT_THROW(PictureCell::LoadPng(folder / "Missing.png"), std::runtime_error);
}

} // namespace
} // namespace Tests
