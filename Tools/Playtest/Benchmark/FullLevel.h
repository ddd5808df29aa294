#pragma once

#include "Tools/Playtest/Session/Session.h"

namespace Playtest {

/// The shipped game in a level that stays full: twenty customers wait, and a pile of eight kinds of fruit is at rest.
/// Nothing in it merges, is wanted or overflows, but the game goes on looking for all three in every frame.
class FullLevel final {
public:
    static constexpr int CUSTOMERS = 20;

    /// Throws std::runtime_error when the level does not come to that.
    explicit FullLevel(int fruitCount);

    Session& GetSession() { return _session; }

private:
    Session _session;
};

} // namespace Playtest
