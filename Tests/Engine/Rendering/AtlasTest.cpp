#include "Engine/Rendering/Gpu/Atlas.h"

#include "Tests/Support/TemporaryFolder.h"

#include "Engine/Data/Content.h"
#include "Engine/Platform/OffscreenView.h"
#include "Engine/Scene/World.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

void SavePicture(const std::filesystem::path& file, Vec2Int size)
{
    Picture::Blank(size).SavePng(file.string() + Texture::FILE_EXTENSION.data());
}

TEST(AtlasTest, TheContentsPicturesShareAsFewPagesAsTheyCanWhateverOrderTheyAreDrawnIn)
{
    // Two squares and then a tall one take two pages in the order they are drawn, and one when the tall one is first.
    TemporaryFolder content;
    SavePicture(content / "Square1", {1000, 1000});
    SavePicture(content / "Square2", {1000, 1000});
    SavePicture(content / "Tall", {400, 2000});
    TemporaryFolder elsewhere;
    SavePicture(elsewhere / "Square3", {1000, 1000});

    const World world({.Files = std::make_shared<Content>(content / "")});
    const OffscreenView context({16, 16});
    Atlas atlas;
    for (const char* name : {"Square1", "Square2", "Tall"})
        EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>(name).get()).Page, 0) << name;

    // A picture from outside the content finds room where it can.
    EXPECT_EQ(atlas.PlaceOf(Assets::Load<Texture>((elsewhere / "Square3").string()).get()).Page, 1);
}

} // namespace
} // namespace Tests
