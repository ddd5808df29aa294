/*
 * Two helpers that the commands share, one to end a session and one to count levels.
 */
#include "Tools/Playtest/Commands/Commands.h"

#include "Tools/Playtest/Session/Session.h"

#include "Game/Scripts/Core/LevelsContainer.h"

namespace Playtest {

using namespace Engine;

int CloseAndReport(Session& session)
{
    // Closing comes first, so that errors logged on the way out are counted too.
    session.Close();
    for (const std::string& error : session.Errors())
        fmt::print(stderr, "error: {}\n", error);
    return static_cast<int>(session.Errors().size());
}

int CountLevels()
{
    const World world({.Files = ShippedContent()});
    const Template<LevelsContainer> levels("Templates/Levels");
    return static_cast<int>(levels->Tutorials().size() + levels->Levels().size());
}

} // namespace Playtest
