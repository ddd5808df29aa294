/*
 * Drives whole sessions through loading, the tutorial, the menu and the levels, and checks what
 * the player would see at each stop. The free functions read the running scene through global
 * lookups and mostly reduce it to plain values such as a number, a level type or a string of
 * signs, so a session has to be booted and the scene they search loaded first. The fixture builds
 * on them: some of its methods bring the game to a known state, others compare several displays
 * with one level index or tutorial stage. Two tests also look behind the picture, at the GPU
 * backlog and the work counters, to prove that loading left nothing for later frames.
 */
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/TemporaryFolder.h"

#include "Tools/Playtest/Players/AutoPlayer.h"

#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Core/GameManager.h"
#include "Game/Scripts/Core/LevelTransitionController.h"
#include "Game/Scripts/Core/LevelsContainer.h"
#include "Game/Scripts/Core/SceneTransitionController.h"
#include "Game/Scripts/Gameplay/TutorialStage.h"
#include "Game/Scripts/Juice/Splines/RoadController.h"
#include "Game/Scripts/Juice/Splines/SplineNodeRenderer.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Settings/SettingsFacade.h"
#include "Game/Scripts/UI/CutoutMaskUI.h"
#include "Game/Scripts/UI/UILevelIndicator.h"
#include "Game/Scripts/UI/UITrophyRoad.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Content.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/OffscreenView.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GpuBacklog.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ShaderGlobals.h"
#include "Engine/Splines/SplineFollower.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIGroup.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace Tests {
namespace {

using namespace Engine;
using namespace Playtest;
using Game::Scripts::Core::LevelTransitionController;
using Game::Scripts::Core::SceneTransitionController;
using Game::Scripts::Gameplay::TutorialStage;
using Game::Scripts::Juice::Splines::RoadController;
using Game::Scripts::Juice::Splines::SplineNodeRenderer;
using testing::ElementsAre;
using testing::EndsWith;

/// Long enough for the cart, the camera and the trophy road to come to rest.
constexpr double SETTLING_SECONDS = 3;

// Needs the game scene: GameManager::Instance is still null while the loading bar climbs.
const LevelsContainer& AllLevels()
{
    return GameManager::Instance->GetLevelsContainer();
}

bool IsWorldBent()
{
    // Both parts count: with the keyword on but a curvature of 0, the world is reported as flat.
    return ShaderGlobals::HasKeyword("BEND_ON") && ShaderGlobals::Value(ShaderGlobals::Property("_Curvature")).x > 0;
}

bool IsCoverDown()
{
    // Any alpha above 0 counts as down, so a cover that is still fading is down too. Waiting for
    // the opposite therefore waits for the end of the fade.
    return Find<LevelTransitionController>().Owner().Get<UIGroup>().Alpha() > 0;
}

bool Covers(const UITransform& rectangle, Vec3 screenPoint)
{
    // The point is taken into the rectangle's own space, so its position and scale need no
    // handling here. Depth is dropped before the comparison.
    return rectangle.LocalRect().Contains(Vec2(rectangle.ToLocal(screenPoint)));
}

Vec3 OnScreen(const Component& component)
{
    // Depth is set to 0, which leaves a flat screen point of the kind that Covers takes.
    return {Vec2(Camera::Main()->WorldToScreen(component.GetTransform().Position())), 0};
}

Vec3 CartPosition()
{
    return Ref(FindRunning<SplineFollower>())->GetTransform().Position();
}

/// Throws std::runtime_error when the cart stands between stops.
SplineNodeRenderer& NodeUnderCart()
{
    for (SplineNodeRenderer* node : FindAll<SplineNodeRenderer>()) {
        // The cart is compared with the node's parent, not with the node itself. The tolerance of
        // 0.1 world units absorbs rounding but not a cart that is still rolling, so let the cart
        // settle before asking.
        if (glm::distance(node->GetTransform().Parent()->Position(), CartPosition()) < 0.1f)
            return *node;
    }
    // GoogleTest turns an escaping exception into a failure, so callers can use the returned
    // reference without a check.
    throw std::runtime_error("The cart stands on no node");
}

int NumberOn(const SplineNodeRenderer& node)
{
    return std::stoi(node.Owner().FindInTree<WorldLabel>()->Text());
}

Color ColorOf(const SplineNodeRenderer& node)
{
    return node.Owner().Get<MeshRenderer>().OwnMaterial().GetColor();
}

LevelType KindOf(const SplineNodeRenderer& node)
{
    // The level type is read from the look of the pad alone, which lets a test compare what the
    // road promises with the level that starts. A pad that is neither of the two special models
    // counts as Common.
    const AssetRef<Model>& pad = node.Owner().Get<MeshRenderer>().GetModel();
    if (pad == Assets::Load<Model>("Models/Road/BossPad"))
        return LevelType::Boss;
    return pad == Assets::Load<Model>("Models/Road/BonusPad") ? LevelType::Bonus : LevelType::Common;
}

/// A sign for each look that shows, from left to right: x done, O current, . ahead.
std::string TrophyRoad()
{
    const std::map<std::string, char> signs{{"Complete", 'x'}, {"Current", 'O'}, {"Next", '.'}};
    std::string row;
    for (const UIGroup* look : Find<UITrophyRoad>().Owner().FindAllInTree<UIGroup>()) {
        // Looks that are faded out are skipped before their name is looked up. A visible group
        // with a name outside the map makes at() throw, so a new look has to be given a sign here.
        if (look->Alpha() > 0)
            row += signs.at(look->Owner().Name());
    }
    return row;
}

/// The names of the menu's bars that are still up: its logo, trophy road and play button.
std::vector<std::string> MenuInSight()
{
    std::vector<std::string> shown;
    // Walks the siblings of the trophy road, itself included, in the order of the hierarchy.
    // Callers compare that order as well as the names.
    for (const Transform* bar : Find<UITrophyRoad>().GetTransform().Parent()->Children()) {
        if (bar->Owner().IsActiveInHierarchy())
            shown.push_back(bar->Owner().Name());
    }
    return shown;
}

class MenuPlayTest : public PlayTest {
protected:
    void BootIntoMenu(const SessionOptions& options)
    {
        Boot(options);
        // A failed ASSERT leaves only this helper, not the test that called it. Callers that must
        // not go on wrap the call in ASSERT_NO_FATAL_FAILURE; the same goes for WinAndCollect.
        ASSERT_TRUE(App().WaitFor(UIState::Start));
        App().Run(SETTLING_SECONDS);
    }

    void WinAndCollect()
    {
        ASSERT_EQ(Careful().PlayMatch().Outcome, Outcome::Win);
        ASSERT_TRUE(App().TapButton("Collect"));
    }

    /// The road, the trophy road and the play button all show this level, with the way behind it gone and the way
    /// ahead still to go.
    static void ExpectMenuAt(int index)
    {
        EXPECT_TRUE(IsWorldBent());
        const SplineNodeRenderer& here = NodeUnderCart();
        // The index counts from 0 and the painted numbers from 1, so index 7 stands on the node
        // marked 8.
        EXPECT_EQ(NumberOn(here), index + 1);
        EXPECT_TRUE((Rect{{0, 0}, World::Get<Screen>().Size}.Contains(Vec2(OnScreen(here)))));

        const std::vector<SplineNodeRenderer*> nodes = FindAll<SplineNodeRenderer>();
        // The cart's node can be anywhere in the list, so the expected numbers are counted from
        // its place. With index 7 and the cart at place 2, the nodes at 0, 2 and 4 must read 6, 8
        // and 10. This relies on the list running in road order.
        const auto place = std::ranges::find(nodes, &here) - nodes.begin();
        for (int at = 0; at < std::ssize(nodes); ++at) {
            EXPECT_EQ(NumberOn(*nodes[at]), index + 1 + at - place);
            // Compares two truths: nodes up to and including the cart's must share its colour, and
            // every node ahead must differ from it.
            EXPECT_EQ(ColorOf(*nodes[at]) == ColorOf(here), at <= place) << "node " << NumberOn(*nodes[at]);
        }

        const int length = Find<UITrophyRoad>().Length();
        // The trophy road shows one row of levels at a time. With a length of 5, index 7 gives
        // done = 2 and "xxO..", and index 4 gives "xxxxO". Index 5 starts a new row, "O....",
        // which then gets one more sign.
        const int done = index % length;
        std::string row = std::string(done, 'x') + 'O' + std::string(length - done - 1, '.');
        if (done == 0)
            row += 'x'; // The trophy of the row before.
        EXPECT_EQ(TrophyRoad(), row);
        const SceneObject& play = Find<Game::Scripts::UI::UILevelIndicator>().Owner();
        // The space in front of the number keeps level 8 from matching a caption that ends in 18.
        EXPECT_THAT(play.FindAllInTree<Label>().back()->Text(), EndsWith(fmt::format(" {}", index + 1)));
    }

    /// Plays until the next stage of the tutorial is up, and returns its name.
    std::string SeeNextStage()
    {
        // May be null when no stage is up. The pointer is only compared, never followed, so it
        // does no harm if that stage is destroyed meanwhile.
        const TutorialStage* before = FindRunning<TutorialStage>();
        const auto isNextUp = [&] { return FindRunning<TutorialStage>() && FindRunning<TutorialStage>() != before; };
        // A gap without a stage does not end the wait, since the condition asks for a running
        // stage other than the last one. "none" is a regular answer, which the tutorial test
        // expects once the tutorial is over.
        if (!Careful().PlayUntil(isNextUp))
            return "none";
        // Gives the stage a second to fade in, as its alpha must be exactly 1 below.
        App().Run(1);

        const SceneObject& stage = FindRunning<TutorialStage>()->Owner();
        SCOPED_TRACE(stage.Name());
        EXPECT_EQ(stage.Get<UIGroup>().Alpha(), 1);
        const Label& hint = *Ref(stage.FindInTree<Label>());
        EXPECT_TRUE(hint.IsRunning() && !hint.Text().empty());

        const auto& shade = *Ref(stage.FindInTree<CutoutMaskUI>());
        // The opening is the rectangle of the shade's parent; the shade itself is the child that
        // darkens what lies around it.
        const auto& hole = shade.GetTransform().Parent()->Owner().Get<UITransform>();
        const SceneObject& hand = *Ref(stage.FindChild("Hand"));
        EXPECT_TRUE(shade.IsRunning() && hand.IsActiveInHierarchy());
        EXPECT_TRUE(Covers(hole, OnScreen(*Ref(CurrentMatch().HeldFruit())))) << "The fruit to drop is in the shade";
        for (const GameItem* fruit : CurrentMatch().FieldFruit())
            EXPECT_TRUE(Covers(hole, OnScreen(*fruit))) << "The crate is in the shade";
        return stage.Name();
    }
};

TEST_F(MenuPlayTest, ANewcomerGoesThroughTheLoadingAndTheCoverIntoTheFirstLevel)
{
    Boot();
    // The Ref turns false once the overlay is destroyed. The test uses this twice: the overlay
    // must still exist when the match is there, and must be gone later.
    const Ref overlay(Find<SceneTransitionController>());
    ASSERT_TRUE(App().RunUntil([] { return Match::Current().has_value(); }));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->Owner().FindInTree<Slider>()->Value(), 1);
    EXPECT_EQ(overlay->Owner().FindInTree<Label>()->Text(), "Loading: 100.00%");
    EXPECT_TRUE(IsCoverDown());

    // Both layers have to go, the loading overlay and the transition's cover, before the player
    // sees the level.
    ASSERT_TRUE(App().RunUntil([&] { return !overlay && !IsCoverDown(); }));
    EXPECT_EQ(App().State(), UIState::ActionPhase);
    EXPECT_EQ(CurrentMatch().GetLevel().Owner().Name(), AllLevels().Tutorials().front()->Owner().Name());
    EXPECT_FALSE(IsWorldBent());
    EXPECT_THAT(MenuInSight(), testing::IsEmpty());
}

TEST_F(MenuPlayTest, TheBarClimbsWhileEverythingThatCanBeShownIsMadeReadyBehindIt)
{
    // Content of its own, so that whatever this game has not parsed shows.
    SessionOptions options;
    options.Files = std::make_shared<Content>(FindContentFolder());
    Boot(options);
    const Ref bar(Find<SceneTransitionController>().Owner().FindInTree<Slider>());
    std::vector<float> shown;
    // Samples the bar once per check, up to and including the one that finds the game scene's
    // manager.
    ASSERT_TRUE(App().RunUntil([&] {
        shown.push_back(bar->Value());
        return bool(GameManager::Instance);
    }));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // What was prepared before the load began shows at once; from there the bar climbs a little every frame.
    const auto climb = std::ranges::find_if(shown, [](float value) { return value > 0; });
    ASSERT_NE(climb, shown.end());
    EXPECT_GT(std::set(climb, shown.end()).size(), 5) << "It stands still";
    std::vector<float> steps(climb, shown.end());
    // adjacent_difference keeps the first value as it is and turns the rest into differences:
    // 0.30, 0.32, 0.35 become 0.30, 0.02, 0.03. The maximum is therefore sought from the second
    // element on, where it is 0.03 here.
    std::adjacent_difference(steps.begin(), steps.end(), steps.begin());
    EXPECT_LT(*std::ranges::max_element(steps.begin() + 1, steps.end()), 0.05f) << "It jumps";

    for (const std::string& path : options.Files->List("", ".yaml"))
        EXPECT_TRUE(options.Files->IsParsed(path)) << path;
    GpuBacklog& backlog = World::Get<GpuBacklog>();
    std::set<std::string> prepared;
    // Pictures in the backlog are those made ready but not yet placed. Whatever .png is missing
    // from it must have been placed already, which is how the list below is found.
    for (const GpuBacklog::PictureToPlace& picture : backlog.TakePictures())
        prepared.insert(picture.Texture->Path());
    std::vector<std::string> shownAlready;
    std::ranges::copy_if(options.Files->List("", ".png"), std::back_inserter(shownAlready),
                         [&](const std::string& path) { return !prepared.contains(path); });
    EXPECT_THAT(shownAlready, ElementsAre("Sprites/UI/BarBack", "Sprites/UI/BarFill", "Sprites/UI/LoadingBackground",
                                          "Sprites/UI/Logo"))
        << "Only the boot's pictures keep the places they have";
    EXPECT_EQ(backlog.TakeModels().size(), options.Files->List("Models", ".yaml").size());
    // The warm-ups are compared with the shader keywords in force at that moment, so they are
    // taken only once the scene has switched bending on.
    ASSERT_TRUE(App().RunUntil([] { return ShaderGlobals::HasKeyword("BEND_ON"); }));
    const std::vector<GpuBacklog::WarmUp> warmUps = backlog.TakeWarmUps();
    using enum GpuBacklog::WarmUp::Pass;
    for (const GpuBacklog::WarmUp::Pass pass : {Meshes, PicturedMeshes, Quads, StencilQuads}) {
        EXPECT_TRUE(std::ranges::any_of(warmUps, [&](const GpuBacklog::WarmUp& warmUp) {
            return warmUp.Of == pass && warmUp.Keywords == ShaderGlobals::Keywords();
        })) << "The scene's shaders are built at its first draw";
    }

    // Laying out every translation would add any glyph the atlas lacks, so an unchanged count
    // proves that all were there.
    const int glyphs = World::Get<GlyphAtlas>().Count();
    for (const std::string& text : Localization::Translations())
        std::ignore = TextLayout::Of(text, {}, {});
    EXPECT_EQ(World::Get<GlyphAtlas>().Count(), glyphs) << "A translation needed a glyph of its own";
}

/// The work that preparing ahead takes out of the frames that first show something, counted so far.
std::map<std::string, int> WorkSoFar()
{
    using enum WorkTally::Kind;
    // These are running totals, so one reading means little; the test compares two of them.
    return {{"parsed", WorkTally::CountOf(Parsing)},
            {"decoded", WorkTally::CountOf(Decoding)},
            {"uploaded", WorkTally::CountOf(Uploading)},
            {"built", WorkTally::CountOf(Building)}};
}

TEST_F(MenuPlayTest, NothingIsParsedDecodedUploadedOrBuiltWhenTheMenuALevelOrAScreenFirstShows)
{
    // Content of its own, so that nothing has been parsed before, and sound, so that its clips are played.
    SessionOptions options = SessionOptions::AtLevel(3);
    options.Files = std::make_shared<Content>(FindContentFolder());
    options.Listens = true;
    Boot(options);
    OffscreenView view({108, 192});
    std::optional<std::map<std::string, int>> afterLoad;
    // The order within a frame matters: step, count, draw. The count is taken before the game
    // scene's first draw, so any upload or build which that draw causes shows up as a difference
    // at the end.
    App().RunFramesThrough([&](const std::function<void()>& step) {
        step();
        // The game scene shows in the frame in which it is activated.
        if (!afterLoad && GameManager::Instance)
            afterLoad = WorkSoFar();
        view.Draw();
    });

    AutoPlayer player(App());
    const auto startLevel = [&](std::string_view button) {
        const Ref<Level> before = GameManager::Instance->CurLevel();
        ASSERT_TRUE(App().TapButton(button)) << button;
        // Waits for another level object, not another level number, so that it serves Restart as
        // well as Play.
        ASSERT_TRUE(App().RunUntil([&] { return GameManager::Instance->CurLevel() != before; }));
        ASSERT_TRUE(player.EnterLevel());
        // The end time is computed once, when the lambda is made, which gives four seconds of play
        // from here.
        ASSERT_TRUE(player.PlayUntil([until = Time::Now() + 4] { return Time::Now() >= until; }));
    };
    ASSERT_TRUE(App().WaitFor(UIState::Start));
    startLevel("Play");
    Game::Scripts::Cheats::EzCheats::Instance->Win();
    ASSERT_TRUE(App().WaitFor(UIState::Finish));
    ASSERT_TRUE(App().TapButton("Collect"));
    ASSERT_TRUE(App().WaitFor(UIState::Start));
    startLevel("Play");
    startLevel("Restart");
    Game::Scripts::Cheats::EzCheats::Instance->Lose();
    ASSERT_TRUE(App().WaitFor(UIState::Lose));
    App().Run(2);

    ASSERT_TRUE(afterLoad);
    EXPECT_EQ(WorkSoFar(), *afterLoad);
}

TEST_F(MenuPlayTest, TheTutorialsStagesComeInOrderAndBeginAgainAfterARestart)
{
    Boot();
    ASSERT_TRUE(App().WaitFor(UIState::ActionPhase));
    // Braces evaluate their elements from left to right, so the two calls see the stages in order.
    // As plain function arguments their order would be unspecified.
    EXPECT_THAT((std::array{SeeNextStage(), SeeNextStage()}), ElementsAre("Drop", "Merge"));

    ASSERT_TRUE(App().TapButton("Restart"));
    ASSERT_TRUE(App().WaitFor(UIState::ActionPhase));
    // With no stage running, the next call starts from null and accepts even the first stage
    // again.
    EXPECT_EQ(FindRunning<TutorialStage>(), nullptr);
    EXPECT_THAT((std::array{SeeNextStage(), SeeNextStage(), SeeNextStage()}), ElementsAre("Drop", "Merge", "Serve"));

    ASSERT_TRUE(Careful().PlayUntil([] { return CurrentMatch().GetLevel().GetLevelType() == LevelType::Common; }));
    EXPECT_EQ(SeeNextStage(), "none");
}

TEST_F(MenuPlayTest, WinsLeadThroughTheTutorialLevelsToTheMenuAndOutlastTheGame)
{
    const TemporaryFolder folder;
    // Both boots below share this file, so the second one finds the progress that the first one
    // saved.
    const SessionOptions options{.PreferencesFile = folder / "preferences"};
    BootIntoLevel(options);
    const int tutorials = static_cast<int>(AllLevels().Tutorials().size());
    const int reward = Game::Scripts::Settings::SettingsFacade::Instance()->GetGameSettings().CoinsAddByLevel();

    for (int won = 1; won <= tutorials; ++won) {
        EXPECT_EQ(CurrentMatch().GetLevel().Owner().Name(), AllLevels().Tutorials()[won - 1]->Owner().Name());
        ASSERT_NO_FATAL_FAILURE(WinAndCollect());
        // Each tutorial win but the last leads straight into the next level; the last one leads to
        // the menu.
        ASSERT_TRUE(App().WaitFor(won < tutorials ? UIState::ActionPhase : UIState::Start));
        App().Run(SETTLING_SECONDS);
        EXPECT_EQ(Saved().Coins(), won * reward);
    }
    ExpectMenuAt(tutorials);
    const Vec3 view = Camera::Main()->GetTransform().Position();

    ASSERT_NO_FATAL_FAILURE(BootIntoMenu(options));
    ExpectMenuAt(tutorials);
    // Arriving by a win and starting afresh must leave the camera in the same spot.
    EXPECT_LT(glm::distance(Camera::Main()->GetTransform().Position(), view), 0.01f);
    EXPECT_EQ(Saved().Coins(), tutorials * reward);
    EXPECT_EQ(Saved().CompleteLevelsCount(), tutorials);
}

// The match is not what is tried here, so each level is declared won. The wins cross several renumberings, and the end
// of the level list.
TEST_F(MenuPlayTest, EachWinTakesTheCartOneNodeOnToTheLevelThatPlayStarts)
{
    // Booted only to read how many levels there are, as the list belongs to the loaded game scene.
    BootIntoLevel({});
    const int tutorials = static_cast<int>(AllLevels().Tutorials().size());
    const int levels = static_cast<int>(AllLevels().Levels().size());

    // The first run starts right after the tutorial and goes three wins beyond the length of the
    // list; the second tries an index far past it.
    for (const auto& [first, wins] : {std::pair{tutorials, levels + 3}, {1'000'000, 7}}) {
        ASSERT_NO_FATAL_FAILURE(BootIntoMenu(SessionOptions::AtLevel(first)));
        for (int index = first; index < first + wins; ++index) {
            SCOPED_TRACE(index);
            ExpectMenuAt(index);
            EXPECT_THAT(MenuInSight(), ElementsAre("Logo", "Trophies", "Play"));
            // Read before Play is tapped, while the cart's node can still be found, and compared
            // with the level that starts.
            const LevelType promised = KindOf(NodeUnderCart());
            // The row ends in O only when the current level is the last of its row, so this ties
            // bonus levels to that place, and to no other.
            EXPECT_EQ(TrophyRoad().ends_with('O'), promised == LevelType::Bonus);

            ASSERT_TRUE(App().TapButton("Play"));
            ASSERT_TRUE(App().WaitFor(UIState::ActionPhase));
            App().Run(1);
            ASSERT_EQ(Saved().LevelIndex(), index);
            EXPECT_EQ(CurrentMatch().GetLevel().GetLevelType(), promised);
            EXPECT_FALSE(IsWorldBent());
            EXPECT_FALSE(Find<RoadController>().IsRunning());
            EXPECT_THAT(MenuInSight(), testing::IsEmpty()) << "A bar of the menu covers the level";

            CurrentMatch().GetLevel().Win();
            ASSERT_TRUE(App().TapButton("Collect"));
            ASSERT_TRUE(App().WaitFor(UIState::Start));
            // One frame only: the cart must still stand on the level just won. After the settling
            // time, the next round's ExpectMenuAt checks that it has moved on by one.
            App().Step();
            EXPECT_EQ(NumberOn(NodeUnderCart()), index + 1) << "The cart sets out from the level just won";
            App().Run(SETTLING_SECONDS);
        }
    }
}

} // namespace
} // namespace Tests
