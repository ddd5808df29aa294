#pragma once

#include "Engine/Data/TypeInfo.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/System.h"

#include <map>
#include <vector>

namespace Engine::Detail {

/// Calls methods by name once their time has come, earliest first. A call made by a call waits for the next frame.
class DelayedCalls final : public System {
public:
    static constexpr Phase PHASE = Phase::DelayedCalls;

    void Add(Component& target, std::string_view method, float seconds);
    void Cancel(const Component& target);

    void Step() override;

private:
    struct Call {
        Ref<Component> Target;
        BoundMethod Method;
    };

    std::multimap<double, Call> _callsByTime;
    std::vector<Call> _due; ///< This frame's, of which one may cancel another.
};

} // namespace Engine::Detail
