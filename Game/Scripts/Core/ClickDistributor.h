#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Game::Scripts::Core {

/// Lets something that covers a button, such as a tutorial's tap zone, find it and press it by index.
class ClickDistributor final : public Engine::Component {
public:
    static void Describe(Engine::Type<ClickDistributor>& type);

    /// Does nothing for an index outside the list.
    void PropagateEventTo(int index, const Engine::PointerEvent& event, Engine::PointerAction action) const;

    /// The button's world position; zero for an index outside the list.
    Engine::Vec3 PositionOfTarget(int index) const;

private:
    Engine::Button* ButtonAt(int index) const;

    std::vector<Engine::Ref<Engine::Button>> _distributeForButtons;
};

} // namespace Game::Scripts::Core
