/*
 * Soaks the game in random input, one session a seed. The monkey romps for the given minutes and
 * hands over, and an automatic player must then bring a match to an outcome. A logged error or a
 * stuck game fails the seed, but the later seeds still run.
 */
#include "Tools/Playtest/Commands/Commands.h"
#include "Tools/Playtest/Players/AutoPlayer.h"
#include "Tools/Playtest/Players/Monkey.h"
#include "Tools/Playtest/Session/Match.h"

#include "Engine/Core/Names.h"

namespace Playtest {

/// Each seed finds another save: the first are fresh or nearly so, and some are in the second pass through the levels.
static SessionOptions SaveFor(std::uint64_t seed, int levelCount)
{
    // With 20 levels the index repeats every 25 seeds: seed 1 gives 0, seed 25 gives 24 and seed
    // 26 gives 0 again. Indices 20 to 24 lie beyond the first pass.
    SessionOptions options = SessionOptions::AtLevel(static_cast<int>((seed - 1) % (levelCount + 5)), seed);
    options.Saved["Coins"] = seed % 2 == 0 ? 2000 : 0;
    return options;
}

static std::string Whereabouts()
{
    const std::optional<Match> match = Match::Current();
    return match ? "in " + match->GetLevel().Owner().Name() : "outside any level";
}

/// Gives whether the game came through.
static bool SoakOnce(const SessionOptions& options, int minutes, std::FILE* out)
{
    Session session(options);
    Monkey monkey(session, options.Seed);
    monkey.Romp(60.0 * minutes);
    monkey.HandOver();
    const bool isStuck = AutoPlayer(session).PlayMatch().Outcome == Outcome::Stuck;
    // Reported before the session closes, since the state and the level are read from the running
    // game.
    if (isStuck)
        fmt::print(stderr, "stuck in the state {}, {}\n", Engine::NameOf(session.State()), Whereabouts());
    const int errors = CloseAndReport(session);

    PrintResult(out, R"({{"seed":{},"frames":{},"errors":{},"stuck":{}}})", options.Seed, monkey.Frames(), errors,
                isStuck);
    return errors == 0 && !isStuck;
}

bool RunMonkey(Arguments arguments, std::FILE* out)
{
    const SeedRange seeds = arguments.TakeSeeds();
    const std::optional<int> minutes = arguments.TakeCount("--minutes");
    arguments.Finish();
    if (!minutes)
        throw UsageError("--minutes is missing");

    bool isSound = true;
    // Counted once and ahead of the first session, as no world may exist then.
    const int levelCount = CountLevels();
    for (std::uint64_t seed = seeds.First; seed <= seeds.Last; ++seed) {
        fmt::print(stderr, "seed {} of {}..{}\n", seed, seeds.First, seeds.Last);
        isSound &= SoakOnce(SaveFor(seed, levelCount), *minutes, out);
    }
    return isSound;
}

} // namespace Playtest
