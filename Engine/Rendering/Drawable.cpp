/*
 * Puts each enabled drawable into the world's set that DrawQueue::Gather walks, and takes out
 * disabled ones.
 */
#include "Engine/Rendering/Drawable.h"

#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

namespace Engine {

void Drawable::OnEnable()
{
    World::Get<ComponentSet<Drawable>>().Add(*this);
}

void Drawable::OnDisable()
{
    World::Get<ComponentSet<Drawable>>().Remove(*this);
}

} // namespace Engine
