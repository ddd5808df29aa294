#pragma once

#include "Engine/Core/Ref.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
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
        std::erase_if(EditListeners(), [id](const auto& listener) { return listener->Id == id; });
    }

    /// Ends every subscription of this method of this subscriber.
    template <class Method>
    void Unsubscribe(const Object* subscriber, Method method)
    {
        std::erase_if(EditListeners(), [&](const auto& listener) {
            const auto* subscribed = std::any_cast<Method>(&listener->Method);
            return listener->Subscriber.Get() == subscriber && subscribed && *subscribed == method;
        });
    }

    void Clear() { _listeners.reset(); }

    bool HasSubscribers() const { return _listeners && std::ranges::any_of(*_listeners, IsListening); }

    /// Walks the subscribers it started with, so a handler may subscribe, unsubscribe or destroy the event.
    /// An exception ends the walk and reaches the caller.
    void Raise(Args... args) const
    {
        const std::shared_ptr<const Listeners> listeners = _listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners) {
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

    using Listeners = std::vector<std::shared_ptr<Listener>>;

    static bool IsListening(const std::shared_ptr<Listener>& listener) { return bool(listener->Subscriber); }

    /// A raise shares the list instead of copying it, so it is a change during one that makes the copy.
    Listeners& EditListeners()
    {
        if (_listeners.use_count() != 1)
            _listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners());
        return *_listeners;
    }

    Subscription Add(const Object* subscriber, Handler handler, std::any method)
    {
        Listeners& listeners = EditListeners();
        std::erase_if(listeners, std::not_fn(IsListening));
        const Subscription id{++_subscriptionsMade};
        listeners.push_back(std::make_shared<Listener>(id, subscriber, std::move(handler), std::move(method)));
        return id;
    }

    std::shared_ptr<Listeners> _listeners; ///< Null until the first subscription.
    std::uint32_t _subscriptionsMade = 0;
};

} // namespace Engine
