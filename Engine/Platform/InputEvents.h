#pragma once

#include "Engine/Platform/Viewport.h"

union SDL_Event;

namespace Engine {

/// Reports a touch, mouse or keyboard event to the current world's InputFeed, and ignores all others.
/// A press on a side bar is not the game's.
void ReportInput(const SDL_Event& event, const Viewport& viewport);

} // namespace Engine
