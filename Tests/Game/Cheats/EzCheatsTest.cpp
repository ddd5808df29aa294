/*
 * Checks the cheat panel as a toolkit: opening and closing, tabs with their selectors, and rows
 * that are built by chained calls and report through callbacks. The tests build tabs on the
 * panel's single instance, operate the resulting widgets like a user and compare the recorded
 * callbacks in order. They also pin down that the panel works with no tab or level and goes quiet
 * once it is destroyed.
 */
#include "Game/Scripts/Cheats/EzCheats.h"

#include "Tests/Game/UI/ScreensTest.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Game::Scripts::Cheats;
using testing::ElementsAre;

class EzCheatsTest : public ScreensTest {
protected:
    EzCheatsTest() { Boot(); }

    static EzCheats& Panel() { return *EzCheats::Instance; }
};

TEST_F(EzCheatsTest, WorksWithoutATabOrALevel)
{
    EXPECT_FALSE(At("Cheats/Panel").IsActive());
    Press(At("Cheats/Open"));
    EXPECT_TRUE(At("Cheats/Panel").IsActive());
    Press(At("Cheats/Panel/Close"));
    EXPECT_FALSE(At("Cheats/Panel").IsActive());

    // Without a running level both calls must leave the game in its start state.
    Panel().Win();
    Panel().Lose();
    Run(1);
    EXPECT_EQ(State(), UIState::Start);
}

TEST_F(EzCheatsTest, TheFirstTabShowsUntilAnotherIsSelected)
{
    Ref<EzCheatsTab> first, second, duplicate;
    std::vector<int> shown;
    Panel().AddTab(&first, "First");
    // A single tab needs no selectors, so the bar stays hidden until a second one is added.
    EXPECT_FALSE(At("Cheats/Panel/Selectors").IsActive());
    Panel().AddTab(&second, "Second");
    first->Shown.Subscribe(first.Get(), [&] { shown.push_back(1); });
    second->Shown.Subscribe(second.Get(), [&] { shown.push_back(2); });

    const auto selectors = At("Cheats/Panel/Selectors").FindAllInTree<Image>();
    const auto expectVisible = [&](bool isFirst) {
        EXPECT_EQ(first->Owner().IsActive(), isFirst);
        EXPECT_NE(second->Owner().IsActive(), isFirst);
        EXPECT_EQ(selectors[0]->GetColor(), isFirst ? WHITE : BLACK);
        EXPECT_EQ(selectors[1]->GetColor(), isFirst ? BLACK : WHITE);
    };
    Panel().Open();
    expectVisible(true);
    Press(selectors[1]->Owner());
    expectVisible(false);

    // Neither failed call may disturb the selection, which is why the second tab is expected again
    // after reopening.
    EXPECT_THROW(Panel().SwitchToTab("Third"), std::out_of_range);
    EXPECT_THROW(Panel().AddTab(&duplicate, "First"), std::invalid_argument);
    Panel().Open();
    expectVisible(false);
    // Opening announces the current tab each time: 1 on the first Open, 2 on the press of the
    // selector and 2 again on the second Open.
    EXPECT_THAT(shown, ElementsAre(1, 2, 2));
}

TEST_F(EzCheatsTest, RowsReportChangesButNotTheirInitialValuesAndFallSilentWithThePanel)
{
    std::vector<std::string> heard;
    Ref<EzCheatsTab> tab;
    Ref<InputField> field;
    Ref<Dropdown> twice, missing;
    Panel()
        .AddTab(&tab, "Rows")
        .YLayout([](VerticalLayout& layout) { layout.SetSpacing(33); })
        .Button(
            "Go", [&] { heard.push_back("go"); }, BLACK)
        .Toggle("", true, [&](bool on) { heard.push_back(on ? "on" : "off"); })
        .Slider(4, [&](float value) { heard.push_back(std::to_string(static_cast<int>(value))); })
        .InputField(&field, "old", [&](const std::string& text) { heard.push_back(text); })
        .Dropdown(&twice, {"a", "b", "c", "b"}, "b", [&](int index) { heard.push_back(std::to_string(index)); })
        .Dropdown(&missing, {"a", "b"}, "z");
    const SceneObject& page = tab->Owner();
    const SceneObject& button = page.FindInTree<Button>()->Owner();
    EXPECT_EQ(page.FindAllInTree<VerticalLayout>().back()->Spacing(), 33);
    EXPECT_EQ(button.Get<Image>().GetColor(), BLACK);
    EXPECT_EQ(page.FindInTree<Slider>()->Value(), 4);
    EXPECT_EQ(field->Text(), "old");
    // "b" stands at indices 1 and 3 and the last match wins. An initial option that is not in the
    // list, like "z", falls back to index 0.
    EXPECT_EQ(twice->Value(), 3);
    EXPECT_EQ(missing->Value(), 0);

    const auto operateAll = [&](int value) {
        Press(button);
        Press(page.FindInTree<Toggle>()->Owner());
        page.FindInTree<Slider>()->SetValue(static_cast<float>(value));
        field->SetText("text" + std::to_string(value));
        twice->SetValue(value);
        missing->SetValue(value);
    };
    Panel().Open();
    operateAll(1);
    // The widgets outlive the panel and are operated once more, but their callbacks must no longer
    // fire.
    Panel().Destroy();
    Step();
    operateAll(2);
    // The starting values "on", "4", "old" and "3" are absent, so building the rows reported
    // nothing. The second operateAll adds nothing either.
    EXPECT_THAT(heard, ElementsAre("go", "off", "1", "text1", "1"));
    EXPECT_FALSE(At("Cheats/Open").Get<Button>().Clicked.HasSubscribers());
}

} // namespace
} // namespace Tests
