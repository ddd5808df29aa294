#include "Engine/Tasks/Cancellation.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

/// A token looks at its causes and they know nothing of it, so a long-lived one gathers no list of dependants.
struct CancellationToken::State {
    bool WasCancelled = false;
    std::vector<CancellationToken> Links;
    std::optional<Ref<SceneObject>> Watched;
};

CancellationToken CancellationToken::OnDestructionOf(SceneObject& object)
{
    return CancellationToken(std::make_shared<State>(State{.Watched = object}));
}

bool CancellationToken::IsCancelled() const
{
    if (!_state)
        return false;
    return _state->WasCancelled || (_state->Watched && !*_state->Watched) ||
           std::ranges::any_of(_state->Links, &CancellationToken::IsCancelled);
}

CancellationSource::CancellationSource() : _token(std::make_shared<CancellationToken::State>()) {}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens)
{
    CancellationSource source;
    source._token._state->Links = tokens;
    return source;
}

void CancellationSource::Cancel()
{
    _token._state->WasCancelled = true;
}

} // namespace Engine
