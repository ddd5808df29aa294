/*
 * Saves plain PNGs into a temporary folder, lays them out in an atlas and checks where they end
 * up. The tests build a world over the folder, open an offscreen view, call LayOut, and only then
 * ask for places by loaded texture. The Page and Corner of a place tell how the packing went, and
 * the upload count in WorkTally tells whether a picture had to be placed again.
 */
#include "Engine/Rendering/Gpu/Atlas.h"

#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Content.h"
#include "Engine/Platform/OffscreenView.h"
#include "Engine/Scene/World.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

// The file name is an asset's path without its extension, so the same name later serves
// Assets::Load.
void SavePicture(const std::filesystem::path& file, Vec2Int size)
{
    Picture::Blank(size).SavePng(file.string() + Texture::FILE_EXTENSION.data());
}

TEST(AtlasTest, TheLaidOutPicturesShareAsFewPagesAsTheyCanWhateverOrderTheyAreDrawnIn)
{
    // Two squares and then a tall one take two pages in the order they are drawn, and one when the tall one is first.
    TemporaryFolder content;
    SavePicture(content / "Square1", {1000, 1000});
    SavePicture(content / "Square2", {1000, 1000});
    SavePicture(content / "Tall", {400, 2000});
    // Left out of LayOut below. The three laid out leave no 1000×1000 gap on page 0, so this one
    // has to open page 1.
    SavePicture(content / "Square3", {1000, 1000});

    const World world({.Files = std::make_shared<Content>(content / "")});
    // Locals are destroyed in reverse, so the atlas goes before the context, and the folder goes
    // last.
    const OffscreenView context({16, 16});
    Atlas atlas;
    atlas.LayOut({{"Square1", {1000, 1000}}, {"Square2", {1000, 1000}}, {"Tall", {400, 2000}}});
    for (const char* name : {"Square1", "Square2", "Tall"})
        EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>(name).get()).Page, 0) << name;

    // A picture outside the layout finds room where it can.
    EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>("Square3").get()).Page, 1);
}

TEST(AtlasTest, ThePicturesShownNowTakeTheFirstPageWhateverTheirSize)
{
    // By height alone, the two tall ones would share the first page and the square would take the second.
    TemporaryFolder content;
    SavePicture(content / "Tall1", {1000, 2000});
    SavePicture(content / "Tall2", {1000, 2000});
    SavePicture(content / "Square", {1000, 1000});

    const World world({.Files = std::make_shared<Content>(content / "")});
    const OffscreenView context({16, 16});
    Atlas atlas;
    // The square comes first despite its place at the end of the list. One tall picture still fits
    // beside it, 1000 + 1000 wide, and the other moves to page 1.
    atlas.LayOut({{"Tall1", {1000, 2000}},
                  {"Tall2", {1000, 2000}},
                  {.Path = "Square", .Size = {1000, 1000}, .IsShownNow = true}});
    EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>("Square").get()).Page, 0);
    EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>("Tall1").get()).Page, 0);
    EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>("Tall2").get()).Page, 1);
}

TEST(AtlasTest, APictureThatIsNotKeptLetsGoOfItsPlaceOnceItIsNoLongerDrawn)
{
    TemporaryFolder content;
    for (const char* name : {"LaidOut", "Boot", "Kept"})
        SavePicture(content / name, {100, 100});
    const World world({.Files = std::make_shared<Content>(content / "")});
    const OffscreenView context({16, 16});
    Atlas atlas;
    atlas.LayOut({{"LaidOut", {100, 100}}, {"Boot", {100, 100}, false}});
    const auto place = [&](const char* name) { return atlas.PlaceOf(Assets::Load<Texture>(name).get()); };
    const AtlasPlace laidOut = place("LaidOut");
    const AtlasPlace boot = place("Boot");
    const AtlasPlace kept = atlas.KeptPlaceOf(Assets::Load<Texture>("Kept").get());

    // Read after all three are placed, so that their first uploads don't count.
    const int uploads = WorkTally::CountOf(WorkTally::Kind::Uploading);
    // Runs UNDRAWN_FRAMES + 1 times, with no picture asked for in between.
    for (int frame = 0; frame <= Atlas::UNDRAWN_FRAMES; ++frame)
        atlas.ForgetDead();
    EXPECT_EQ(place("LaidOut").Corner, laidOut.Corner);
    EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>("Kept").get()).Corner, kept.Corner) << "A mesh holds its place";
    EXPECT_EQ(WorkTally::CountOf(WorkTally::Kind::Uploading), uploads);

    atlas.ForgetDead();
    // The freed room is used again, so the corner matches the old one and only the upload count
    // shows that the place had been given up.
    EXPECT_EQ(place("Boot").Corner, boot.Corner);
    EXPECT_EQ(WorkTally::CountOf(WorkTally::Kind::Uploading), uploads + 1) << "Drawn again, it is placed anew";
}

} // namespace
} // namespace Tests
