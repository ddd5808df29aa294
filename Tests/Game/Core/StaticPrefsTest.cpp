/*
 * Sets the static loading flag, then starts a new world and checks that the flag has been cleared.
 */
#include "Game/Scripts/Core/StaticPrefs.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using StaticPrefsTest = WorldTest;

TEST_F(StaticPrefsTest, TheLoadingFlagDoesNotOutliveItsWorld)
{
    StaticPrefs::SetLoadingComplete(true);
    EXPECT_TRUE(StaticPrefs::LoadingComplete());
    NewWorld();
    EXPECT_FALSE(StaticPrefs::LoadingComplete());
}

} // namespace
} // namespace Tests
