/*
 * Lets an automatic player play levels and prints one JSON line a match. RunLevels reads its
 * arguments, then goes through the seeds of one level before the next, with a fresh session for
 * each match. A lost match is a normal result: only a logged error or a stuck game makes the
 * command fail.
 */
#include "Tools/Playtest/Commands/Commands.h"
#include "Tools/Playtest/Players/AutoPlayer.h"

#include "Engine/Core/Names.h"

#include <cctype>

namespace Playtest {

using namespace Engine;

// Careful becomes "careful", so the enumerators' own names serve as words in the arguments and the
// results.
template <Enumeration Enum>
static std::string WordFor(Enum value)
{
    std::string word = NameOf(value);
    word.front() = static_cast<char>(std::tolower(word.front()));
    return word;
}

static PlayerKind TakePlayer(Arguments& arguments)
{
    const std::optional<std::string> word = arguments.TakeText("--player");
    for (const PlayerKind player : {PlayerKind::Careful, PlayerKind::Careless}) {
        // An option that was left out equals no word, so it ends at the throw as well.
        if (word == WordFor(player))
            return player;
    }
    throw UsageError("--player takes careful or careless");
}

/// Gives whether the match went without a fault, and counts it if it was won.
static bool PlayOnce(int level, std::uint64_t seed, PlayerKind player, int& wins, std::FILE* out)
{
    Session session(SessionOptions::AtLevel(level, seed));
    const MatchResult result = AutoPlayer(session, AimOf(player, seed)).PlayMatch();
    const int errors = CloseAndReport(session);
    wins += result.Outcome == Outcome::Win ? 1 : 0;

    PrintResult(out, R"({{"level":{},"seed":{},"player":"{}","outcome":"{}","seconds":{:.1f},"errors":{}}})", level,
                seed, WordFor(player), WordFor(result.Outcome), result.Seconds, errors);
    return errors == 0 && result.Outcome != Outcome::Stuck;
}

bool RunLevels(Arguments arguments, std::FILE* out)
{
    const std::optional<int> only = arguments.TakeCount("--level");
    const SeedRange seeds = arguments.TakeSeeds();
    const PlayerKind player = TakePlayer(arguments);
    arguments.Finish();

    bool isSound = true;
    // With "--level 7" the loop runs once and plays 7, not its own 0.
    const int count = only ? 1 : CountLevels();
    for (int played = 0; played < count; ++played) {
        const int level = only.value_or(played);
        int wins = 0;
        // The &= does not short-circuit, so the remaining matches are still played after a
        // failure.
        for (std::uint64_t seed = seeds.First; seed <= seeds.Last; ++seed)
            isSound &= PlayOnce(level, seed, player, wins, out);
        fmt::print(stderr, "level {}: won {} of {}\n", level, wins, seeds.Last - seeds.First + 1);
    }
    return isSound;
}

} // namespace Playtest
