#pragma once

#include "Engine/Core/Event.h"

#include <functional>
#include <type_traits>

/// Raising what nobody may be listening to: an event without subscribers, or an empty callback.
namespace Game::Scripts::Common::Extensions::inline ActionExtensions {

template <class... Args>
    requires(sizeof...(Args) <= 1)
void SafeInvoke(const Engine::Event<Args...>& event, std::type_identity_t<Args>... args)
{
    event.Raise(args...);
}

template <class... Args>
    requires(sizeof...(Args) == 2 || sizeof...(Args) == 3)
void SaveInvoke(const Engine::Event<Args...>& event, std::type_identity_t<Args>... args)
{
    event.Raise(args...);
}

/// Takes a copy, so that the callback may replace or clear the field it came from.
template <class... Args>
void SafeInvoke(std::function<void(Args...)> callback, std::type_identity_t<Args>... args)
{
    if (callback)
        callback(args...);
}

} // namespace Game::Scripts::Common::Extensions::inline ActionExtensions
