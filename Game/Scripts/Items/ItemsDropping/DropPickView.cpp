/*
 * Shows a sprite in the HUD and switches the whole preview on or off.
 */
#include "Game/Scripts/Items/ItemsDropping/DropPickView.h"

#include "Engine/Data/Type.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace Game::Scripts::Items {

using namespace Engine;

static const Registration<DropPickView> REGISTRATION;

void DropPickView::Describe(Type<DropPickView>& type)
{
    // The key is the name that stored data uses, so its spelling must match that data.
    type.Field("fuitImage", &DropPickView::_fuitImage);
}

void DropPickView::SetFruitSprite(AssetRef<Sprite> sprite)
{
    if (_fuitImage)
        _fuitImage->SetSprite(std::move(sprite));
}

void DropPickView::SetVisible(bool visible)
{
    // Hides the owning object, not just the image.
    Owner().SetActive(visible);
}

} // namespace Game::Scripts::Items
