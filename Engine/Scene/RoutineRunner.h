#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/System.h"

#include <map>
#include <memory>

namespace Engine::Detail {

/// Owns the started routines, and lets those that are due go on, oldest first.
class RoutineRunner final : public System {
public:
    static constexpr Phase PHASE = Phase::Routines;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    void Step() override;

private:
    struct Run {
        Ref<Component> Owner;
        Routine Body;
        double DueTime = 0;
        std::int64_t YieldFrame = 0;
    };

    /// Shares the run, so that a routine which is stopped from within itself lasts until it yields.
    void Advance(RoutineId id, std::shared_ptr<Run> run);

    /// The visitor may start and stop routines.
    template <class Visitor>
    void ForEach(Visitor visit);

    std::map<RoutineId, std::shared_ptr<Run>> _runs;
    std::uint64_t _started = 0;
};

} // namespace Engine::Detail
