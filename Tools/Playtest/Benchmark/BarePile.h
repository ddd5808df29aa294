#pragma once

#include <memory>

class b2World;

namespace Playtest {

/// A copy of every body and shape that the current world simulates, in Box2D alone: what a frame costs at the least.
class BarePile final {
public:
    BarePile();
    ~BarePile();

    /// One fixed step, as the engine takes it.
    void Step();

private:
    std::unique_ptr<b2World> _world;
};

} // namespace Playtest
