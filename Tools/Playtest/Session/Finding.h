#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <optional>

// Finds things in the current world by what they are, so that rearranging a scene breaks no player and no test.
namespace Playtest {

/// Every T, active or not, in hierarchy order.
template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> all;
    for (const Engine::SceneObject* root : Engine::World::Current().Roots()) {
        const std::vector<T*> below = root->FindAllInTree<T>();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

/// The first T, active or not. Throws std::logic_error when there is none.
template <class T>
T& Find()
{
    const std::vector<T*> all = FindAll<T>();
    if (all.empty())
        throw std::logic_error("The scene has no " + std::string(Engine::TypeName<T>()));
    return *all.front();
}

/// The first T that is enabled on an active object, or null.
template <class T>
T* FindRunning()
{
    for (T* found : FindAll<T>()) {
        if (found->IsRunning())
            return found;
    }
    return nullptr;
}

/// Whether the object, or one above it, has this name.
bool IsAtOrBelow(const Engine::SceneObject& object, std::string_view name);

/// The middle of the object in screen pixels. Nothing while it is inactive or off the screen, or while a press there
/// would go to another piece of UI.
std::optional<Engine::Vec2> TouchPoint(const Engine::SceneObject& object);

/// The objects of the buttons that would answer a tap now, in hierarchy order.
std::vector<Engine::SceneObject*> ReachableButtons();

} // namespace Playtest
