#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace Engine {

class SimulatedShape;

/// Notes which shapes touch while Box2D steps, and tells their bodies afterwards, oldest contact first.
/// The Simulation owns it.
class Contacts final : public b2ContactListener {
public:
    /// A contact that a handler ends, by disabling either side or changing its kind, is not reported any further.
    void Report();

private:
    struct Touch {
        const b2Contact* Contact; ///< Null once it has ended, and then the shapes may be gone.
        const SimulatedShape* First;
        const SimulatedShape* Second;
        bool IsNew = true;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    std::vector<Touch> _touches;
};

} // namespace Engine
