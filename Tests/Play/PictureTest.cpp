/*
 * The photographer plays a named series of shots and hands its pictures to ExpectAlike, which
 * reduces them and compares them with the stored references through Likeness. A mismatch is a
 * non-fatal failure that leaves pictures behind for a person to look at; when renewing, the
 * reference is written or touched instead and nothing is compared for failure. The remaining tests
 * need no game: they check the limits of Likeness and the averaging of Reduced on pictures made in
 * memory.
 */
#include "Tests/Play/Likeness.h"

#include "Tools/Playtest/Commands/Shots.h"

#include <fmt/core.h>
#include <fmt/std.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Tests {
namespace {

using namespace Engine;

namespace fs = std::filesystem;

/// Drawn at the size of the game's screenshots, and kept at a third of it, which packs well and evens out the
/// renderer's rounding along edges.
constexpr Vec2Int SHOT_SIZE{540, 960};
// 540 by 960 becomes 180 by 320, the size that Stripes uses as well.
constexpr int REDUCTION = 3;

/// Kept in the repository, and renewed by Tools/renew-pictures.
const fs::path REFERENCES = PICTURE_REFERENCES;

/// Where a picture that has changed is left, beside its reference and a picture of the difference.
const fs::path CHANGES = PICTURE_CHANGES;

/// Renewing, a picture that no longer looks like its reference takes its place, and one that does is only touched.
bool IsRenewing()
{
    return std::getenv("RENEW_PICTURES") != nullptr;
}

void Renew(const fs::path& reference, const Picture& seen, bool isAlike)
{
    // A picture counts as alike only when its reference was loaded, so the touched file exists. A
    // missing reference goes the other way and is created.
    if (isAlike)
        fs::last_write_time(reference, fs::file_time_type::clock::now());
    else
        SaveOpaquePng(seen, reference);
}

void ExpectAlike(std::string_view name, const Picture& shot)
{
    const Picture seen = Reduced(shot, REDUCTION);
    const fs::path reference = REFERENCES / fmt::format("{}.png", name);
    const auto leftAs = [&](std::string_view kind) { return CHANGES / fmt::format("{}.{}.png", name, kind); };
    // What an earlier run left is cleared before the outcome is known, so a shot that passes now
    // has no old pictures lying about. Removing a file that is not there is no error.
    for (const char* kind : {"reference", "new", "difference"})
        fs::remove(leftAs(kind));
    const auto leave = [&](std::string_view kind, const Picture& picture) {
        fs::create_directories(CHANGES);
        SaveOpaquePng(picture, leftAs(kind));
    };

    const std::optional<Picture> expected =
        fs::exists(reference) ? std::optional(Picture::LoadPng(reference)) : std::nullopt;
    // The order of the conditions matters: the reference must be there before its size is read,
    // and the sizes must agree before Likeness goes through the two pictures together.
    if (IsRenewing())
        return Renew(reference, seen, expected && expected->Size == seen.Size && Likeness(*expected, seen).IsAlike());

    if (!expected || expected->Size != seen.Size) {
        leave("new", seen);
        ADD_FAILURE() << fmt::format("{} has no reference of its size; it is left as {}", name, leftAs("new"));
        return;
    }
    const Likeness likeness(*expected, seen);
    if (likeness.IsAlike())
        return;
    leave("reference", *expected);
    leave("new", seen);
    leave("difference", likeness.Difference());
    ADD_FAILURE() << fmt::format("{} has changed in {} pixels of {}, {} of them clearly, between ({}, {}) and ({}, {}) "
                                 "from the top left of the picture at a third of its size. It is left as {}, beside "
                                 "its reference and a picture of the difference",
                                 name, likeness.FaintlyChanged(), seen.Size.x * seen.Size.y, likeness.ClearlyChanged(),
                                 likeness.ChangedFrom().x, likeness.ChangedFrom().y, likeness.ChangedTo().x,
                                 likeness.ChangedTo().y, leftAs("new"));
}

class PictureTest : public testing::TestWithParam<std::string> {};

TEST_P(PictureTest, EachShotLooksLikeItsReference)
{
    Playtest::Photographer photographer(SHOT_SIZE, "en", ExpectAlike);
    EXPECT_EQ(photographer.Take(GetParam()), 0) << "The series did not go as it should";
}

// GoogleTest takes only letters, digits and underscores in the name of a parameter, so the hyphens
// of a series have to go.
INSTANTIATE_TEST_SUITE_P(Shots, PictureTest, testing::ValuesIn(Playtest::Photographer::SeriesNames()),
                         [](const testing::TestParamInfo<std::string>& series) {
                             std::string name = series.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

/// Stripes of every brightness, which has edges everywhere.
Picture Stripes()
{
    Picture picture = Picture::Blank({180, 320});
    // Red is the column, green the column plus 20 and blue the column plus 40. The highest value
    // is 179 + 40 = 219, so nothing wraps round in a byte.
    for (std::size_t i = 0; i < picture.Rgba.size(); ++i)
        picture.Rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i / 4 % 180 + i % 4 * 20);
    return picture;
}

TEST(LikenessTest, PassesRoundingAndRefusesWhatCanBeSeen)
{
    // Alters the green of pixels from index 1000 on, which is column 100 of row 5 (5 * 180 + 100).
    // With a step of 3 the next ones are 1003 and 1006. The first case reaches exactly the last
    // pixel, 57599.
    const auto change = [](int pixels, int by, std::size_t step = 1) {
        Picture picture = Stripes();
        for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(pixels); ++pixel) {
            std::uint8_t& green = picture.Rgba[(pixel * step + 1000) * Picture::CHANNELS + 1];
            green = static_cast<std::uint8_t>(std::clamp(green + by, 0, 255));
        }
        return picture;
    };
    const std::tuple<std::string_view, Picture, bool> cases[] = {
        {"every pixel a little darker", change(180 * 320 - 1000, -6), true},
        {"a few pixels of an edge", change(100, 30, 7), true},
        {"a surface a little brighter", change(400, 12), false},
        {"a line along the edges of panels", change(200, 12, 3), true},
        {"a small patch of another colour", change(9, 100), false},
    };
    for (const auto& [what, picture, isAlike] : cases)
        EXPECT_EQ(Likeness(Stripes(), picture).IsAlike(), isAlike) << what;

    // Pixels 1000 to 1008 are columns 100 to 108 of stored row 5. The changed area is counted from
    // the top, which makes it row 320 - 1 - 5 = 314, while At takes the stored row.
    const Likeness patch(Stripes(), change(9, 100));
    EXPECT_EQ(patch.ChangedFrom(), Vec2Int(100, 314));
    EXPECT_EQ(patch.ChangedTo(), Vec2Int(108, 314));
    EXPECT_EQ(patch.Difference().At(104, 5), (Color{1, 0, 0, 1}));
    EXPECT_EQ(patch.Difference().At(104, 6), BLACK);
}

TEST(LikenessTest, AReducedPictureAveragesEachSquare)
{
    Picture picture = Picture::Blank({7, 3});
    picture.Rgba[0] = 255;
    picture.Rgba[4] = 2;
    // The seventh column fills no square and is dropped. The first square holds 255 + 2 over nine
    // pixels, 28.6, which must round to 29 and not be cut to 28.
    const Picture reduced = Reduced(picture, 3);
    ASSERT_EQ(reduced.Size, Vec2Int(2, 1));
    EXPECT_EQ(reduced.Rgba[0], 29);
    EXPECT_EQ(reduced.Rgba[4], 0);
}

} // namespace
} // namespace Tests
