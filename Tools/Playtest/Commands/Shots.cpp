/*
 * Takes the named pictures of the game, one series after another. A series is a level to start
 * from and a script; Photographer::Take looks it up, prepares a save for it, opens a session and
 * runs the script on a Shoot. The script brings the game to a moment, with an automatic player or
 * direct taps, and Shoot::Take then lets some time pass and captures the screen. RunShots picks
 * the series, stores the pictures and adds up the errors.
 */
#include "Tools/Playtest/Commands/Shots.h"

#include "Tools/Playtest/Commands/Commands.h"
#include "Tools/Playtest/Players/AutoPlayer.h"
#include "Tools/Playtest/Session/Finding.h"
#include "Tools/Playtest/Session/Match.h"

#include "Game/Scripts/Boosters/UIBoosterButton.h"
#include "Game/Scripts/Cheats/EzCheats.h"
#include "Game/Scripts/Gameplay/BoosterData.h"
#include "Game/Scripts/Gameplay/TutorialStage.h"
#include "Game/Scripts/Items/ItemsEffects/ItemEffectCombo.h"
#include "Game/Scripts/Level/LevelComponents.h"
#include "Game/Scripts/UI/Boosters/NonPlayableObjectAlert.h"
#include "Game/Scripts/UI/Boosters/UIGameBoosters.h"

#include "Engine/Core/Names.h"
#include "Engine/Data/Content.h"
#include "Engine/Input/Input.h"

#include <algorithm>
#include <numbers>

namespace Playtest {

using namespace Engine;
using namespace Game::Scripts;
using Boosters::BoosterType;

namespace {

// Saved indices of levels that suit a picture.
constexpr int SHORT_LEVEL = 3;
// TimeOut needs a level that ends by its clock, since it stops playing and waits.
constexpr int TIMED_LEVEL = 6;
constexpr int ROAD_LEVEL = 12; ///< Has a bonus stop behind it and a boss ahead.
constexpr int HARD_LEVEL = 26;
// On the second time round, the sunny first levels have every booster unlocked.
constexpr int BUSY_LEVEL = 27;
constexpr int CROWDED_LEVEL = 29;

// How much of the crate's face the fruit covers, in square units.
constexpr float FAIR_PILE = 11;
// Demanded before a booster is used, so that its effect has plenty of fruit to work on.
constexpr float RICH_PILE = 15.5f;

/// One session in front of the camera.
struct Shoot {
    Session& Game;
    AutoPlayer Player;
    AutoPlayer Careless; ///< Heaps the fruit up while most of the queue is still waiting.
    std::function<void(std::string_view name)> Snap;

    // The wait comes before the picture, and it adds to the time already passed since the last
    // step of the script.
    void Take(std::string_view name, double afterSeconds = 0)
    {
        Game.Run(afterSeconds);
        Snap(name);
    }
};

struct Series {
    std::string Name;
    // The saved index, counted from 0. It also decides how many coins the save holds.
    int Level = 0;
    std::function<void(Shoot&)> Script;
    std::string StandIn;    ///< When given, the text of a level that is played in that one's place.
    int CoinsPerLevel = 15; ///< What the player has kept of each win so far.
};

/// A crowd that wants every kind and is never served, so that whatever is put in the crate stays there.
constexpr std::string_view SHOWCASE = R"(
extends: Levels/Common
components:
  LevelInstaller:
    itemsSettings: {{extends: Settings/Match/Items, pickingItemHeight: -1}}
    charactersSettings:
      randomCharactersSettings:
        - {{getherableItems: [Apple, Pear, Peach], itemsAmount: 3, charactersAmount: 4}}
        - {{getherableItems: [Grapes, Melon], itemsAmount: 2, charactersAmount: 3}}
        - {{getherableItems: [Dekopon], itemsAmount: 1, charactersAmount: 3, characterType: Incognito}}
{}
children:
  Queue: {{components: {{CharactersLocation: {{linesCount: 7, rowsCount: 3}}}}}}
  Items: {{children: {{{}}}}}
)";

/// With a fruit of each kind, the largest falling first.
std::string Showcase()
{
    // Used in turn from the largest fruit on, so that neighbours in the fall come down at
    // different places.
    constexpr std::array COLUMNS{-1.5, 1.6, 0.2, -2.0, 2.1};
    std::string customers;
    std::string pile;
    // Relies on the kinds having consecutive values from Cherry to Watemelon, in order of size.
    for (int kind = static_cast<int>(ItemId::Cherry); kind <= static_cast<int>(ItemId::Watemelon); ++kind) {
        const std::string name = NameOf(static_cast<ItemId>(kind));
        customers += fmt::format("        - {{getherableItems: [{}], itemsAmount: 1, charactersAmount: 1}}\n", name);
        // The largest has place 0 and starts at x -1.5, height 1.5; the next has place 1 and
        // starts at 1.6, 2.7. Place 5 is back at x -1.5, at height 7.5.
        const int place = static_cast<int>(ItemId::Watemelon) - kind;
        pile += fmt::format("{0}: {{extends: Templates/Fruit/{0}, position: [{1}, {2}, 0]}}, ", name,
                            COLUMNS[place % COLUMNS.size()], 1.5 + 1.2 * place);
    }
    // Formatting also turns the doubled braces of the text into single ones. The customers fill
    // the first gap, at the indentation of the list they join, and the pile fills the second.
    return fmt::format(SHOWCASE, customers, pile);
}

// Scripts wrap their steps in this, so that a moment that never comes ends the script there, and
// no picture is taken under a name that does not fit it.
void Expect(bool happened, std::string_view what)
{
    if (!happened)
        throw std::runtime_error(fmt::format("never got to {}", what));
}

// Counts each fruit as an ellipse: one that is 2 wide and 2 high adds about 3.14, not 4. It may be
// asked only during a match, as Match::Current() is empty outside a level.
float PileArea()
{
    float area = 0;
    for (const GameItem* fruit : Match::Current()->FieldFruit())
        area += std::numbers::pi_v<float> / 4 * fruit->ItemSize().x * fruit->ItemSize().y;
    return area;
}

bool HasLevelEnded()
{
    return Match::Current()->GetLevel().HasEnded();
}

template <class Effect>
bool IsShowing()
{
    return FindRunning<Effect>() != nullptr;
}

/// Until a quiet moment with a fair pile, some way in. A level that never has one is caught before its queue runs out.
void PlayIntoLevel(Shoot& shoot)
{
    Expect(shoot.Careless.EnterLevel(), "the level");
    // The earliest time is fixed here, when the level has just been entered, and not at each
    // check.
    const auto isUnderWay = [earliest = Time::UtcNow() + std::chrono::seconds(12)] {
        const std::vector<GameCharacter*> customers = Match::Current()->Customers();
        // True once two thirds of the customers are filled: with 9 of them, 6 are enough, since 18
        // >= 18. Multiplying avoids the rounding of an integer division. An empty list also
        // counts, as 0 >= 0.
        if (3 * std::ranges::count_if(customers, &GameCharacter::IsFilled) >= 2 * std::ssize(customers))
            return true;
        return Time::UtcNow() >= earliest && PileArea() >= FAIR_PILE && !IsShowing<Items::ItemEffect>();
    };
    Expect(shoot.Careless.PlayUntil(isUnderWay), "the middle of the level");
}

/// Until a pile that is still rich once it has settled.
void PlayToRichPile(Shoot& shoot)
{
    Expect(shoot.Careless.EnterLevel(), "the level");
    // Fruit may merge while it settles and so cover less. The pile is therefore measured again
    // after two seconds, and play goes on if it has shrunk below the mark.
    do {
        Expect(shoot.Careless.PlayUntil([] { return PileArea() >= RICH_PILE; }), "a rich pile");
        shoot.Game.Run(2);
    } while (PileArea() < RICH_PILE);
}

/// Fruit that is still falling does not count.
bool IsPiledAbove(float height)
{
    return std::ranges::any_of(Match::Current()->FieldFruit(), [height](const GameItem* fruit) {
        return fruit->GetTransform().Position().y > height &&
               fruit->IsOnFieldSince(Time::UtcNow() - std::chrono::seconds(2));
    });
}

void Opening(Shoot& shoot)
{
    shoot.Take("opening-loading", 1);
    Expect(shoot.Game.WaitFor(UIState::ActionPhase), "the first level");
    shoot.Take("opening-level", 0.4);

    const Component* shown = nullptr;
    // True once for each stage: the exchange remembers the stage just found and compares it with
    // the one before. While no stage is running, the remembered one stays. The loop below ends
    // when three seconds bring no new stage.
    const auto showsNextStage = [&] {
        const Component* stage = FindRunning<Gameplay::TutorialStage>();
        return stage && std::exchange(shown, stage) != stage;
    };
    // One drop for each stage, once it has been read.
    for (int stage = 1; shoot.Game.RunUntil(showsNextStage, 3); ++stage) {
        shoot.Take(fmt::format("opening-tutorial-{}", stage), 1);
        shoot.Game.Run(1);
        // The drops alternate between the sides: stage 1 at -1, stage 2 at 1.
        Expect(shoot.Player.DropAt(stage % 2 == 0 ? 1 : -1), "a fruit to drop");
    }
}

void Menu(Shoot& shoot)
{
    Expect(shoot.Game.WaitFor(UIState::Start), "the menu");
    shoot.Take("menu", 2);
    Expect(shoot.Game.TapButton("Play"), "the play button");
    shoot.Take("menu-cover", 0.3);
    Expect(shoot.Game.WaitFor(UIState::ActionPhase), "the level");
    // Without a wait, this shows the very moment at which the action phase begins.
    shoot.Take("menu-cover-closed");
}

void Play(Shoot& shoot)
{
    // All the moments below come from one session, so each search goes on from the pile that the
    // last one left.
    PlayToRichPile(shoot);

    const Vec2 screen = World::Get<Screen>().Size;
    InputFeed& input = World::Get<InputFeed>();
    input.FingerDown(0, screen * Vec2(0.5f, 0.55f));
    // A step between the press and the move lets the game see them in separate frames, as it would
    // with a real finger.
    shoot.Game.Step();
    input.FingerMove(0, screen * Vec2(0.4f, 0.55f));
    shoot.Take("play-aim", 0.3);
    input.FingerUp(0);

    shoot.Game.Run(3);
    Expect(shoot.Player.PlayUntil(IsShowing<Items::ItemEffect>), "a merge");
    shoot.Take("play-merge", 0.12);
    Expect(shoot.Player.PlayUntil(IsShowing<Items::ItemEffectCombo>), "a combo");
    shoot.Take("play-combo", 0.18);
    const auto isServing = [] {
        return std::ranges::any_of(Match::Current()->Customers(), &GameCharacter::IsGoingToFinish);
    };
    Expect(shoot.Player.PlayUntil(isServing), "a customer");
    shoot.Take("play-serving", 0.3);
    // The waits add up, so this is 1.5 seconds after a customer was first seen leaving.
    shoot.Take("play-carrying", 1.2);
}

void Settings(Shoot& shoot)
{
    PlayIntoLevel(shoot);
    Expect(shoot.Game.TapButton("Settings"), "the settings");
    shoot.Take("settings", 1);
}

void TapBooster(Shoot& shoot, BoosterType type)
{
    Expect(shoot.Game.Tap(UI::Boosters::UIGameBoosters::Instance->ButtonForType(type).Owner()), "a booster");
}

/// Each booster has a session to itself, since it leaves little of the pile for the next.
Series Booster(BoosterType type, const std::string& name, double effectSeconds)
{
    // Captured by copy, because the script runs long after this function's arguments are gone.
    const auto use = [=](Shoot& shoot) {
        PlayToRichPile(shoot);
        TapBooster(shoot, type);
        // A booster that is still selected after the tap waits for a fruit to be chosen. The
        // others have already begun, so for them the time to the picture counts from the tap on
        // the button.
        if (UI::Boosters::UIGameBoosters::Instance->SelectedBooster == type) {
            shoot.Take(name + "-hint", 0.8);
            const auto fromMiddle = [](const GameItem* fruit) {
                return glm::distance(fruit->GetTransform().Position(), Vec3(0, 3, 0));
            };
            // Takes the fruit nearest to the point (0, 3, 0). The minimum needs at least one
            // fruit, which the rich pile ensures.
            Expect(shoot.Game.Tap(std::ranges::min(Match::Current()->FieldFruit(), {}, fromMiddle)->Owner()),
                   "a fruit");
        }
        shoot.Take(name, effectSeconds);
    };
    return {name, CROWDED_LEVEL, use};
}

void Refusals(Shoot& shoot)
{
    PlayIntoLevel(shoot);
    TapBooster(shoot, BoosterType::Booster_2);
    shoot.Take("boosters-refused-price", 0.15);

    // A tap seldom meets a fruit that is out of reach, so the alert is called up directly.
    const auto& hammer = UI::Boosters::UIGameBoosters::Instance->DataForType(BoosterType::Booster_2);
    Find<UI::Boosters::NonPlayableObjectAlert>().Show(hammer->AlertText());
    shoot.Take("boosters-refused-fruit", 0.5);
}

void AllFruit(Shoot& shoot)
{
    Expect(shoot.Player.EnterLevel(), "the level");
    // Nothing is dropped here; the five seconds are for the showcase's own fruit to fall and
    // settle.
    shoot.Take("fruit", 5);
}

void Win(Shoot& shoot)
{
    // The end is only sought if the level was entered. The steps after it follow the game's own
    // order, from the win screen through the reward back to the menu.
    Expect(shoot.Player.EnterLevel() && shoot.Player.PlayUntil(HasLevelEnded), "the end");
    shoot.Take("win-confetti", 0.7);
    Expect(shoot.Game.WaitFor(UIState::Finish), "the win screen");
    shoot.Take("win", 2);
    Expect(shoot.Game.TapButton("Collect"), "the reward");
    shoot.Take("win-coins", 0.7);
    Expect(shoot.Game.WaitFor(UIState::Start), "the menu");
    shoot.Take("win-road", 2);
}

void Overflow(Shoot& shoot)
{
    Expect(shoot.Careless.EnterLevel(), "the level");
    // The height of the level's finish line, read once. Fruit that rests above it means a full
    // crate.
    const float line = Match::Current()->Get<Levels::LevelComponents>().LevelFinish()->Position().y;
    Expect(shoot.Careless.PlayUntil([=] { return IsPiledAbove(line); }), "a full crate");
    shoot.Take("lose-filled", 0.25);
    Expect(shoot.Careless.PlayUntil(HasLevelEnded) && shoot.Game.WaitFor(UIState::Lose), "the lose screen");
    shoot.Take("lose", 1);
}

void TimeOut(Shoot& shoot)
{
    // A bound on the wait, so that a clock that never runs out fails the series and does not hang
    // it.
    constexpr double LONGEST_CLOCK_SECONDS = 600;
    PlayIntoLevel(shoot);
    // From here on only the session runs and no player acts, so the level can end by its clock.
    Expect(shoot.Game.RunUntil(HasLevelEnded, LONGEST_CLOCK_SECONDS), "the end of the time");
    shoot.Take("lose-time-clock", 0.3);
    Expect(shoot.Game.WaitFor(UIState::Lose), "the lose screen");
    shoot.Take("lose-time", 1);
}

void CheatPanel(Shoot& shoot)
{
    Expect(shoot.Player.EnterLevel(), "the level");
    Cheats::EzCheats::Instance->Open();
    shoot.Take("cheats", 0.5);
}

std::vector<Series> AllSeries()
{
    std::vector<Series> all{
        {"opening", 0, Opening},
        {"menu", ROAD_LEVEL, Menu},
        {"play", BUSY_LEVEL, Play},
        {"settings", SHORT_LEVEL, Settings},
        Booster(BoosterType::Booster_1, "boosters-shake", 0.35),
        Booster(BoosterType::Booster_2, "boosters-hammer", 0.74),
        Booster(BoosterType::Booster_3, "boosters-grow", 0.18),
        Booster(BoosterType::Booster_4, "boosters-sweep", 0.4),
        {.Name = "boosters-refused", .Level = BUSY_LEVEL, .Script = Refusals, .CoinsPerLevel = 1},
        {"fruit", ROAD_LEVEL, AllFruit, Showcase()},
        {"win", SHORT_LEVEL, Win},
        {"lose", HARD_LEVEL, Overflow, Showcase()},
        {"lose-time", TIMED_LEVEL, TimeOut},
        {"cheats", SHORT_LEVEL, CheatPanel},
    };
    // Names count from 1 and saved indices from 0, so index 6 becomes "level-07". Counting needs
    // that no world exists, which therefore holds for this whole function.
    for (int level = 0, count = CountLevels(); level < count; ++level) {
        const std::string name = fmt::format("level-{:02}", level + 1);
        all.push_back({name, level, [name](Shoot& shoot) {
                           PlayIntoLevel(shoot);
                           shoot.Take(name);
                       }});
    }
    return all;
}

} // namespace

Photographer::Photographer(Vec2Int size, std::string language, Keeper keep)
    : _size(size), _language(std::move(language)), _keep(std::move(keep))
{
}

std::vector<std::string> Photographer::SeriesNames()
{
    std::vector<std::string> names;
    for (const Series& series : AllSeries())
        names.push_back(series.Name);
    return names;
}

int Photographer::Take(std::string_view name)
{
    // Must come before the session is made, because listing the series opens a world of its own to
    // count the levels.
    const std::vector<Series> all = AllSeries();
    const auto series = std::ranges::find(all, name, &Series::Name);
    if (series == all.end())
        throw std::out_of_range(fmt::format("There is no series of shots called {}", name));

    SessionOptions options = SessionOptions::AtLevel(series->Level);
    // Level 12 at the usual 15 gives 180 coins. The series of refusals, at level 27 with 1 a
    // level, has 27 where it would otherwise have 405.
    options.Saved["Coins"] = series->CoinsPerLevel * series->Level;
    options.Language = _language;
    options.ScreenSize = FitScreen(_size);
    if (!series->StandIn.empty())
        options.ReplaceLevel(series->Level, series->StandIn);
    Session session(options);
    const auto snap = [&](std::string_view shot) {
        if (!_view)
            _view.emplace(_size);
        _keep(shot, _view->Capture());
    };
    // The careless aim has a fixed seed, so that a series heaps up the same pile on every run.
    Shoot shoot{session, AutoPlayer(session), AutoPlayer(session, AimOf(PlayerKind::Careless, 1)), snap};
    Log::Guard([&] { series->Script(shoot); });
    return CloseAndReport(session);
}

bool RunShots(Arguments arguments, std::FILE* out)
{
    const Vec2Int size = arguments.TakeSize("--size").value_or(Vec2Int(540, 960));
    const std::string language = arguments.TakeText("--language").value_or("en");
    const std::string only = arguments.TakeText("--only").value_or("");
    const std::filesystem::path folder = arguments.TakeOperand("DIR");
    arguments.Finish();
    // Checked before any session opens, so that a mistyped language is reported at once as a
    // mistake in the words.
    if (!ShippedContent()->HasData("Languages/" + language))
        throw UsageError("the game does not speak " + language);

    std::vector<std::string> chosen = Photographer::SeriesNames();
    // The name is matched as a prefix: "lose" keeps both lose and lose-time, and "boosters" keeps
    // all five of its series.
    std::erase_if(chosen, [&](const std::string& series) { return !series.starts_with(only); });
    if (chosen.empty())
        throw UsageError("no series is called " + only);

    Photographer photographer(size, language, [&](std::string_view name, const Picture& picture) {
        // Made when the first picture arrives, and harmless to repeat for the later ones.
        std::filesystem::create_directories(folder);
        picture.SavePng(folder / fmt::format("{}.png", name));
        PrintResult(out, R"({{"shot":"{}.png"}})", name);
    });
    int errors = 0;
    for (const std::string& series : chosen) {
        fmt::print(stderr, "{}\n", series);
        // Errors are added up and the loop goes on, so one bad series does not cost the pictures
        // of the rest.
        errors += photographer.Take(series);
    }
    return errors == 0;
}

} // namespace Playtest
