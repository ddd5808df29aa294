/*
 * Writes a level as YAML text, puts it in the place of a shipped one and plays it until its pile
 * lies still. The fruit is then handed to the filling tracker, and after three more seconds the
 * counts of fruit and customers must be what was asked for. The session is built from the finished
 * options, so the text is made before the game starts.
 */
#include "Tools/Playtest/Benchmark/FullLevel.h"

#include "Tools/Playtest/Players/AutoPlayer.h"
#include "Tools/Playtest/Session/Match.h"

#include "Game/Scripts/Level/ILevelFillingTracker.h"

#include "Engine/Core/Names.h"
#include "Engine/Physics/Body.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;

/// The level that this one stands in for. Every booster is unlocked by then.
static constexpr int LEVEL_INDEX = 12;

static constexpr int INCOGNITO_CUSTOMERS = 4;

// A fmt pattern: doubled braces come out single, and the three {} take the ordinary customers, the
// Incognito ones and the fruit lines. KindOf gives none of the items wanted here, so the pile
// serves nobody.
static constexpr std::string_view LEVEL = R"(
extends: Levels/Common
components:
  LevelInstaller:
    mergingSettings: {{mergeSettings: []}}
    fillingSettings: {{trackingTimeMS: 1000000000}}
    charactersSettings:
      randomCharactersSettings:
        - {{getherableItems: [Pineapple, Melon, Watemelon], itemsAmount: 2, charactersAmount: {}}}
        - {{getherableItems: [Melon], itemsAmount: 1, charactersAmount: {}, characterType: Incognito}}
children:
  Queue: {{components: {{CharactersLocation: {{linesCount: 7, rowsCount: 3}}}}}}
  Items:
    children:
{})";

/// Sixty fruit of this mix fill the crate to its line.
static ItemId KindOf(int fruit)
{
    using enum ItemId;
    constexpr std::array LARGE{Peach, Pear, Apple, Persimmon, Persimmon, Dekopon, Dekopon, Dekopon};
    constexpr std::array SMALL{Cherry, Strawberry, Cherry, Grapes, Cherry, Strawberry, Cherry};
    // The first 8 of every 60 are large and the other 52 go round the small ones: fruit 8 is
    // SMALL[1], a Strawberry, and fruit 60 is a Peach again.
    const std::size_t place = fruit % 60;
    return place < LARGE.size() ? LARGE[place] : SMALL[place % SMALL.size()];
}

/// Fruit in staggered rows of six, from which it pushes apart and falls into a pile.
static std::string LevelText(int fruitCount)
{
    std::string pile;
    for (int fruit = 0; fruit < fruitCount; ++fruit) {
        const int row = fruit / 6;
        // Fruit 8 is in row 1, column 2: x is -2.2 + 1.6 + 0.4 = -0.2, and y is 1.8.
        const float x = -2.2f + 0.8f * static_cast<float>(fruit % 6) + 0.4f * static_cast<float>(row % 2);
        pile += fmt::format("      Fruit{}: {{extends: Templates/Fruit/{}, position: [{}, {}, 0]}}\n", fruit,
                            NameOf(KindOf(fruit)), x, 1 + 0.8f * static_cast<float>(row));
    }
    return fmt::format(LEVEL, FullLevel::CUSTOMERS - INCOGNITO_CUSTOMERS, INCOGNITO_CUSTOMERS, pile);
}

static SessionOptions OptionsFor(int fruitCount)
{
    SessionOptions options = SessionOptions::AtLevel(LEVEL_INDEX);
    options.ReplaceLevel(LEVEL_INDEX, LevelText(fruitCount));
    return options;
}

static bool IsAtRest(const GameItem* fruit)
{
    constexpr float CREEP = 0.05f; ///< Units a second.
    return glm::length(fruit->Rigidbody()->Velocity()) < CREEP;
}

FullLevel::FullLevel(int fruitCount) : _session(OptionsFor(fruitCount))
{
    // An empty field counts as settled too, so the number of fruit is compared below as well.
    const auto isSettled = [] { return std::ranges::all_of(Match::Current()->FieldFruit(), IsAtRest); };
    if (!AutoPlayer(_session).EnterLevel() || !_session.RunUntil(isSettled, 60))
        throw std::runtime_error("The full level never came to rest");

    // Unlike dropped fruit, a level's own is not watched for overflowing.
    for (GameItem* fruit : Match::Current()->FieldFruit())
        Match::Current()->Get<Game::Scripts::Levels::ILevelFillingTracker>().TrackItem(*fruit);
    // A fruit that merges or is served in this time is missing from the count below.
    _session.Run(3);

    const Match match = *Match::Current();
    if (std::ssize(match.FieldFruit()) != fruitCount || std::ssize(match.Customers()) != CUSTOMERS)
        throw std::runtime_error("The full level did not stay full");
}

} // namespace Playtest
