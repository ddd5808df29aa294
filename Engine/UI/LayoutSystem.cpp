/*
 * Keeps the enabled groups ordered from the outside in and lays them out in every step. Canvases
 * are fitted first, so that the groups work with the current screen size. LayOut keeps no state,
 * which lets LayoutGroup::Rebuild use it for a list of its own.
 */
#include "Engine/UI/LayoutSystem.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

static int DepthOf(const LayoutGroup* group)
{
    int depth = 0;
    for (const Transform* parent = group->GetTransform().Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

void LayoutSystem::LayOut(const std::vector<LayoutGroup*>& groups)
{
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        (*group)->FitContent();
    // Outer groups go first because they may resize an inner one, which then arranges its children
    // in its final size.
    for (LayoutGroup* group : groups)
        group->Arrange();
}

void LayoutSystem::Add(LayoutGroup& group)
{
    const auto liesDeeper = [depth = DepthOf(&group)](const LayoutGroup* other) { return DepthOf(other) > depth; };
    _groups.insert(std::ranges::find_if(_groups, liesDeeper), &group);
}

void LayoutSystem::Remove(LayoutGroup& group)
{
    std::erase(_groups, &group);
}

void LayoutSystem::Step()
{
    for (Canvas* canvas : Canvases.Members())
        canvas->FitToScreen();
    LayOut(_groups);
}

} // namespace Engine
