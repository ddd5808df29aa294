/*
 * Raises an event through a pointer that may be null, which does nothing.
 */
#pragma once

#include "Engine/Data/BoundEvent.h"

namespace Game::Scripts::Common::Extensions::inline BoundEventExtensions {

inline void SafeInvoke(const Engine::BoundEvent* event)
{
    if (event)
        event->Raise();
}

} // namespace Game::Scripts::Common::Extensions::inline BoundEventExtensions
