/*
 * Checks in what order the UI manager shows, hides and announces views, and which elements and
 * groups it touches. A witness element placed in the tree writes each call into one shared list,
 * together with the states the manager reports at that moment. Comparing that list with the
 * expected lines covers both the order of the calls and the moment at which the current state
 * changes.
 */
#include "Game/Scripts/Core/UIManager.h"

#include "Tests/Support/WorldTest.h"

#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UIGroup.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// Logs each call with the states that it sees.
class Witness final : public UIElement {
public:
    // Static, so it outlives a test; the fixture has to clear it or calls of an earlier test would
    // remain.
    static inline std::vector<std::string> Calls;

    void Show() override { Note("show"); }
    void Hide() override { Note("hide"); }
    void AltShow() override { Note("alt show"); }
    void AltHide() override { Note("alt hide"); }

private:
    void Note(const std::string& call) const
    {
        const UIManager& ui = *UIManager::Instance;
        Calls.push_back(call + " " + Owner().Name() + " " + NameOf(ui.CurrentState()) + ">" + NameOf(ui.NextState()));
    }
};

const Registration<Witness> REGISTRATION;

class UIManagerTest : public WorldTest {
protected:
    UIManagerTest()
    {
        // Init leaves the manager in Start. Clearing the list afterwards keeps the calls it may
        // cause out of the tests.
        Ui.Init();
        Witness::Calls.clear();
    }

    // Of the two views for ActionPhase the manager uses the first, so A is hidden in that state.
    SceneObject& Root = Spawn(R"(
components:
  BendControllerRadial: {}
  UIGroup: {}
  UIManager:
    mainMenuCanvasGroup: Plain
    rootGroups: [.]
    stateViews:
      - {uIState: Start, activeElements: [A, B, Plain]}
      - {uIState: ActionPhase, activeElements: [C, B]}
      - {uIState: ActionPhase, activeElements: [A]}
      - {uIState: LoadingScreen}
children:
  A: {components: {Witness: {}}}
  B: {components: {Witness: {}}}
  C: {components: {Witness: {}}}
  Plain: {components: {UIElement: {}, UIGroup: {alpha: 0.25}}}
)");
    UIManager& Ui = Root.Get<UIManager>();
};

TEST_F(UIManagerTest, ShowsTheNewViewThenHidesTheRestThenAnnouncesIt)
{
    EXPECT_FALSE(Root.FindChild("C")->IsActive());
    EXPECT_TRUE(Root.FindChild("Plain")->IsActive());
    Ui.EnterStateEvent.Subscribe(&Ui, [&](UIState) { Witness::Calls.push_back("in " + NameOf(Ui.CurrentState())); });

    Ui.ChangeState(UIState::ActionPhase);
    // B is in the old and the new view: it is shown again but not hidden. The current state stays
    // Start until all calls are done.
    EXPECT_THAT(Witness::Calls, ElementsAre("show C Start>ActionPhase", "show B Start>ActionPhase",
                                            "hide A Start>ActionPhase", "in ActionPhase"));
    EXPECT_FALSE(Root.FindChild("Plain")->IsActive());

    Ui.ChangeState(UIState::ActionPhase);
    // Entering the same state again is not skipped; it adds the same number of entries, 4 + 4 = 8.
    EXPECT_EQ(Witness::Calls.size(), 8U);
}

TEST_F(UIManagerTest, AnEmptyViewHidesEachElementOnceAndAMissingViewChangesNothing)
{
    Ui.ChangeState(UIState::LoadingScreen);
    EXPECT_THROW(Ui.ChangeState(UIState::Lose), std::logic_error);

    EXPECT_THAT(Witness::Calls,
                ElementsAre("hide A Start>LoadingScreen", "hide B Start>LoadingScreen", "hide C Start>LoadingScreen"));
    // The failed change to Lose has not even touched the next state.
    EXPECT_EQ(Ui.NextState(), UIState::LoadingScreen);
}

TEST_F(UIManagerTest, TheAlternatePairReachesOnlyTheCurrentView)
{
    Ui.AltHideCurrentState();
    EXPECT_FALSE(Root.FindChild("Plain")->IsActive());
    Ui.AltShowCurrentState();
    EXPECT_TRUE(Root.FindChild("Plain")->IsActive());
    EXPECT_THAT(Witness::Calls, ElementsAre("alt hide A Start>Start", "alt hide B Start>Start",
                                            "alt show A Start>Start", "alt show B Start>Start"));
}

TEST_F(UIManagerTest, FindsTheFirstElementOfExactlyAType)
{
    EXPECT_EQ(Ui.ElementByType<Witness>(), Root.FindChild("A")->Find<Witness>());
    // A comes earlier and is a UIElement by inheritance, but only the exact type counts, so Plain
    // is found.
    EXPECT_EQ(Ui.ElementByType<UIElement>(), Root.FindChild("Plain")->Find<UIElement>());
    EXPECT_EQ(Ui.ElementByType<Game::Scripts::UI::TweenAnimated::TweenAnimatedUIElement>(), nullptr);
}

TEST_F(UIManagerTest, ClickabilityIsTheRootGroupsAndVisibilityTheMenus)
{
    const auto& menu = Root.FindChild("Plain")->Get<UIGroup>();
    Ui.SetUiClickability(false);
    Ui.SwitchUIVisibility();

    EXPECT_EQ(CountLogged("[UI] SetInteractable: False"), 1);
    EXPECT_FALSE(Root.Get<UIGroup>().IsInteractable());
    EXPECT_TRUE(menu.IsInteractable());
    // The menu started at 0.25, and the switch turns alpha into 1 - 0.25.
    EXPECT_FLOAT_EQ(menu.Alpha(), 0.75f);
}

} // namespace
} // namespace Tests
