#pragma once

#include "Engine/Data/Template.h"

namespace Game::Scripts::Cheats {

/// The templates of the panel's rows. Each holds the control it is named after, on its root or below.
struct EzCheatsPrefabs {
    static void Describe(Engine::Type<EzCheatsPrefabs>& type);

    Engine::ObjectTemplate YLayout;
    Engine::ObjectTemplate XLayout;
    Engine::ObjectTemplate Button; ///< With an image and a label.
    Engine::ObjectTemplate Label;
    Engine::ObjectTemplate InputField;
    Engine::ObjectTemplate Toggle; ///< With a label.
    Engine::ObjectTemplate Slider;
    Engine::ObjectTemplate Dropdown;
};

} // namespace Game::Scripts::Cheats
