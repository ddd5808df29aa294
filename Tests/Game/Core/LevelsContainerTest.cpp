/*
 * Checks which level a saved index leads to and which colour the palette gives the wall material.
 * The fixture writes small templates as text, spawns a container from them and sets the index
 * through the saved state, where the container reads it and may write a changed one back. The rows
 * of a table share one container, so a palette row also sees what the row before it left.
 */
#include "Game/Scripts/Core/LevelsContainer.h"

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/Core/SavedStateManager.h"

#include "Engine/Data/Node.h"
#include "Engine/Rendering/Material.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using Game::Scripts::Core::SavedStateManager;

constexpr int LIMIT = std::numeric_limits<int>::max();

class LevelsContainerTest : public WorldTest {
protected:
    struct Choice {
        int Index;
        std::string Level;
        int IndexAfter;
    };

    LevelsContainerTest()
    {
        // The type in the template makes a level a tutorial, not the list it stands in: Lesson is
        // one that tests put among the common levels.
        for (const std::string name : {"T0", "T1", "Lesson"})
            AddFile(name, "components: {Level: {levelType: Tutorial}}");
        for (const std::string name : {"A", "B", "C", "D", "E"})
            AddFile(name, "components: {Level: {levelType: Common}}");
    }

    void Make(const std::string& fields, const std::string& setter = "{}")
    {
        _levels = Spawn("components:\n  SavedStateManager: {}\n  PaletteSetter: " + setter +
                        "\n  LevelsContainer: {listTutors: [T0, T1], " + fields + "}")
                      .Get<LevelsContainer>();
    }

    std::string Choose(int index)
    {
        SavedStateManager::Instance->SetLevelIndex(index);
        const Template<Level> level = _levels->GetLevelPrefab();
        return level ? level.Name() : "nothing";
    }

    void Expect(const std::vector<Choice>& choices)
    {
        for (const Choice& choice : choices) {
            SCOPED_TRACE(choice.Index);
            EXPECT_EQ(Choose(choice.Index), choice.Level);
            EXPECT_EQ(SavedStateManager::Instance->LevelIndex(), choice.IndexAfter);
        }
    }

    Ref<LevelsContainer> _levels;
};

TEST_F(LevelsContainerTest, LaterPassesSkipTheirOpeningAndTheLessons)
{
    // Two tutorials come first, so index 7 is 7 - 2 = 5, the start of the second pass through five
    // levels. The skip of 1 moves it to B and saves 8; index 10 lands on Lesson and moves on to E.
    Make("skipLevelsForLoop: 1, listLevels: [A, B, C, Lesson, E]");
    Expect({{0, "T0", 0},
            {1, "T1", 1},
            {2, "A", 2},
            {5, "Lesson", 5},
            {6, "E", 6},
            {7, "B", 8},
            {8, "B", 8},
            {10, "E", 11},
            {12, "B", 13}});
}

TEST_F(LevelsContainerTest, SteppingOverALessonWrapsToTheFirstLevel)
{
    Make("skipLevelsForLoop: 1, listLevels: [A, B, Lesson]");
    // 7 - 2 = 5 is the last place of the second pass, the lesson, so the next step goes round to
    // A.
    Expect({{7, "A", 8}});
}

TEST_F(LevelsContainerTest, TheLargestSavedIndexStillGivesALevel)
{
    // The largest index opens a pass, so the skip and then the lesson are stepped over with no
    // room left to count up.
    static_assert((LIMIT - 2) % 5 == 0);
    Make("skipLevelsForLoop: 1, listLevels: [A, Lesson, C, D, E]");
    Expect({{LIMIT, "C", LIMIT}});
}

TEST_F(LevelsContainerTest, WithoutARepeatableLevelNothingIsChosen)
{
    Make("listLevels: []");
    Expect({{1, "T1", 1}, {2, "nothing", 2}});
    Make("listLevels: [Lesson]");
    // The first pass gives even a lesson. After it no level can be found, yet the saved index has
    // moved from 3 to 18.
    Expect({{2, "Lesson", 2}, {3, "nothing", 18}});
}

TEST_F(LevelsContainerTest, OnlyTheChosenLevelIsRead)
{
    AddFile("Broken", "components: {");
    Make("listLevels: [A, Broken]");
    Expect({{2, "A", 2}, {4, "A", 4}});
}

TEST_F(LevelsContainerTest, FaultyDataIsRefusedOnLoading)
{
    const std::pair<std::string, std::string> faults[] = {
        {"skipLevelsForLoop: -1", "skipLevelsForLoop must not be negative"},
        {"paletteGroups: [{startFrom: 1}]", "every palette group needs a paletteHolder"}};
    for (const auto& [fields, complaint] : faults)
        EXPECT_THAT([&] { Make(fields); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
}

TEST_F(LevelsContainerTest, ThePaletteGoesByThePositionInThePassBeforeAnySkip)
{
    AddFile("Wall", "{type: Material, color: [0, 0, 0, 1]}");
    const auto group = [](int start) {
        return fmt::format("{{startFrom: {0}, paletteHolder: {{paletteMats: [{{color: [0.{0}, 0, 0, 1]}}]}}}}", start);
    };
    Make(fmt::format("skipLevelsForLoop: 4, listLevels: [A, B, C, D, E, A, B, C, D, E], paletteGroups: [{}, {}, {}]",
                     group(1), group(4), group(8)),
         "{setMats: [Wall]}");

    // Places count from 1: index 5 is place 4 and takes the group from 4, index 4 is place 3 and
    // takes 0.1. Index 12 opens the second pass, so it takes 0.1 although the skip of 4 leads to
    // the level at place 5. The tutorials at 1 and 0 leave the wall as it was.
    const std::pair<int, float> reds[] = {{1, 0},    {2, 0.1f},  {5, 0.4f},  {4, 0.1f}, {9, 0.8f},
                                          {8, 0.4f}, {11, 0.8f}, {12, 0.1f}, {0, 0.1f}};
    for (const auto& [index, red] : reds) {
        Choose(index);
        EXPECT_FLOAT_EQ(Assets::Load<Material>("Wall")->GetColor().R, red) << "at index " << index;
    }
}

} // namespace
} // namespace Tests
