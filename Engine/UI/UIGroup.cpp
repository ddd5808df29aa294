/*
 * Keeps switches and an alpha for a whole subtree without copying them to the children: AllAllow
 * walks from the object up to the root each time it is asked.
 */
#include "Engine/UI/UIGroup.h"

#include "Engine/Data/Type.h"

namespace Engine {

static const Registration<UIGroup> REGISTRATION;

void UIGroup::Describe(Type<UIGroup>& type)
{
    type.Property("alpha", &UIGroup::SetAlpha)
        .Field("interactable", &UIGroup::_interactable)
        .Field("takesPointer", &UIGroup::_takesPointer);
}

bool UIGroup::AllAllow(const SceneObject& object, bool (UIGroup::*isOn)() const)
{
    for (const Transform* level = &object.GetTransform(); level; level = level->Parent()) {
        const UIGroup* group = level->Owner().Find<UIGroup>();
        // One enabled group that says no is enough, and a group further in cannot overrule it.
        if (group && group->IsEnabled() && !(group->*isOn)())
            return false;
    }
    return true;
}

void UIGroup::SetAlpha(float alpha)
{
    _alpha = Clamp01(alpha);
}

} // namespace Engine
