#pragma once

#include "Engine/Core/Ref.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// Names one subscription to one Event.
enum class Subscription : std::uint32_t {};

/// A list of handlers, called in the order in which they subscribed. A subscription ends with its subscriber's life.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(const Object* subscriber, Handler handler)
    {
        return Add(subscriber, std::move(handler), {});
    }

    template <class Subscriber, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Subscriber* subscriber, Method method)
    {
        return Add(subscriber, std::bind_front(method, subscriber), method);
    }

    void Unsubscribe(Subscription id)
    {
        std::erase_if(_listeners, [id](const auto& listener) { return listener->Id == id; });
    }

    /// Ends every subscription of this method of this subscriber.
    template <class Method>
    void Unsubscribe(const Object* subscriber, Method method)
    {
        std::erase_if(_listeners, [&](const auto& listener) {
            const auto* subscribed = std::any_cast<Method>(&listener->Method);
            return listener->Subscriber.Get() == subscriber && subscribed && *subscribed == method;
        });
    }

    void Clear() { _listeners.clear(); }

    bool HasSubscribers() const { return std::any_of(_listeners.begin(), _listeners.end(), IsListening); }

    /// Walks the subscribers it started with, so a handler may subscribe, unsubscribe or destroy the event.
    /// An exception ends the walk and reaches the caller.
    void Raise(Args... args) const
    {
        for (const auto& listener : std::vector(_listeners)) {
            if (IsListening(listener))
                listener->Call(args...);
        }
    }

private:
    struct Listener {
        Subscription Id;
        Ref<const Object> Subscriber;
        Handler Call;
        std::any Method;
    };

    static bool IsListening(const std::shared_ptr<Listener>& listener) { return bool(listener->Subscriber); }

    Subscription Add(const Object* subscriber, Handler handler, std::any method)
    {
        std::erase_if(_listeners, std::not_fn(IsListening));
        const Subscription id{++_subscriptionsMade};
        _listeners.push_back(std::make_shared<Listener>(id, subscriber, std::move(handler), std::move(method)));
        return id;
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    std::uint32_t _subscriptionsMade = 0;
};

} // namespace Engine
