/*
 * Keeps the flag in an object obtained from the World, so the getter and the setter share one
 * value.
 */
#include "Game/Scripts/Core/StaticPrefs.h"

#include "Engine/Scene/World.h"

namespace {

struct Flags {
    bool LoadingComplete = false;
};

} // namespace

bool StaticPrefs::LoadingComplete()
{
    return Engine::World::Get<Flags>().LoadingComplete;
}

void StaticPrefs::SetLoadingComplete(bool complete)
{
    Engine::World::Get<Flags>().LoadingComplete = complete;
}
