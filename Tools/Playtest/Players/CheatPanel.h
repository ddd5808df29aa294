#pragma once

#include "Engine/UI/Control.h"

#include <string_view>
#include <vector>

/// The controls of the game scene's cheat panel, for a finger to press.
namespace Playtest::CheatPanel {

bool IsOpen();
Engine::SceneObject& OpenButton();
Engine::SceneObject& CloseButton();
Engine::SceneObject& LevelList();

/// All on the board, shown or not, from the top down, but for its close button and its one page's hidden selector.
std::vector<Engine::Control*> Controls();

/// The control that reads this. Throws std::logic_error when there is none.
Engine::Control& Captioned(std::string_view caption);

} // namespace Playtest::CheatPanel
