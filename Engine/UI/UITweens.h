#pragma once

#include "Engine/Scene/UITransform.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIGroup.h"

namespace Engine::Tweens {

inline Tween Fade(UIGroup& group, float alpha, float duration)
{
    return To(group, &UIGroup::Alpha, &UIGroup::SetAlpha, alpha, duration);
}

/// For anything with a colour: a graphic, a label in the scene, a material.
template <class Target>
Tween Tint(Target& target, Color color, float duration)
{
    return To(target, &Target::GetColor, &Target::SetColor, color, duration);
}

inline Tween MoveAnchored(UITransform& transform, Vec3 position, float duration)
{
    return To(transform, &UITransform::AnchoredPoint, &UITransform::SetAnchoredPoint, position, duration);
}

} // namespace Engine::Tweens
