/*
 * Draws the aiming line anew each frame. A ray cast downwards gives the line its length, while a
 * column of masks, made once at creation, slides down over it and jumps back to the start.
 */
#include "Game/Scripts/Items/ItemsDropping/DropAimView.h"

#include "Engine/Core/Time.h"
#include "Engine/Data/Type.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<DropAimView> REGISTRATION;

void DropAimView::Describe(Type<DropAimView>& type)
{
    type.Field("spriteRenderer", &DropAimView::_spriteRenderer)
        .Field("maskPrototype", &DropAimView::_maskPrototype)
        .Field("maskRoot", &DropAimView::_maskRoot)
        .Field("masksCount", &DropAimView::_masksCount)
        .Field("masksMoveSpeed", &DropAimView::_masksMoveSpeed)
        .Field("masksOffset", &DropAimView::_masksOffset)
        .Field("bottomPos", &DropAimView::_bottomPos);
}

void DropAimView::SetColor(Color color)
{
    _spriteRenderer->SetColor(color);
}

void DropAimView::OnCreate()
{
    // Spreads the masks about the root: four masks 0.5 apart sit at 1, 0.5, 0 and -0.5.
    float y = _masksOffset * static_cast<float>(_masksCount) * 0.5f;
    for (int index = 0; index < _masksCount; ++index, y -= _masksOffset) {
        SceneObject& mask = _maskPrototype.Instantiate(&*_maskRoot);
        mask.SetActive(true);
        mask.GetTransform().SetLocalPosition({0, y, 0});
        _masks.emplace_back(mask.GetTransform());
    }
}

void DropAimView::Update()
{
    StretchLine();
    ScrollMasks();
}

void DropAimView::StretchLine()
{
    const std::optional<RayHit> hit = Physics::CastRay({GetTransform().Position(), Axis::DOWN});
    // With nothing below, the line keeps its last length.
    if (!hit)
        return;

    _spriteRenderer->SetSize({_spriteRenderer->Size().x, hit->Distance});
    Transform& line = _spriteRenderer->GetTransform();
    // The line is placed by its middle, so it moves down by half its length: a hit 6 units away
    // gives a height of 6 and a local y of -3.
    line.SetLocalPosition({line.LocalPosition().x, -hit->Distance / 2, line.LocalPosition().z});
}

void DropAimView::ScrollMasks()
{
    const float y = _maskRoot->LocalPosition().y - _masksMoveSpeed * Time::Delta();
    // The jump back to 0 goes unseen only if _bottomPos is a negative whole multiple of
    // _masksOffset, as each mask then lands where another one was.
    _maskRoot->SetLocalPosition({0, y < _bottomPos ? 0 : y, 0});
}

} // namespace Game::Scripts::Items
