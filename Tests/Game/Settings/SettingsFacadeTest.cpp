/*
 * Checks that the settings asset is loaded once for each world, that its boosters keep their
 * order, and that a gap in it matters only to code that asks for the absent part.
 */
#include "Game/Scripts/Settings/SettingsFacade.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace Game::Scripts::Settings;
using SettingsFacadeTest = WorldTest;

TEST_F(SettingsFacadeTest, TheSettingsAreLoadedOnceAndGoWithTheirWorld)
{
    const auto settings = SettingsFacade::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(SettingsFacade::Instance(), settings);
    NewWorld();
    // The handle kept from the old world turns empty, and the next Instance call loads the asset
    // anew.
    EXPECT_FALSE(settings);
    EXPECT_TRUE(SettingsFacade::Instance());
}

TEST_F(SettingsFacadeTest, TheShippedCatalogueIsInBoosterOrder)
{
    std::vector<std::string_view> names;
    for (const auto& booster : SettingsFacade::Instance()->GetBoostersCollection().BoostersData())
        names.push_back(booster->Name());
    EXPECT_EQ(names, (std::vector<std::string_view>{"Shake", "Hammer", "Upgrade", "Sweep"}));
}

TEST_F(SettingsFacadeTest, AMissingAssetIsAnErrorOnlyForItsReaders)
{
    AddFile("Settings/Settings Facade", "{type: SettingsFacade, gameSettings: {}}");
    // An empty gameSettings entry is enough, as its fields fall back to defaults such as 15 coins.
    // The juice settings are left out altogether, so only asking for them throws.
    EXPECT_EQ(SettingsFacade::Instance()->GetGameSettings().CoinsAddByLevel(), 15);
    EXPECT_THROW(SettingsFacade::Instance()->GetJuiceSettings(), std::logic_error);
}

} // namespace
} // namespace Tests
