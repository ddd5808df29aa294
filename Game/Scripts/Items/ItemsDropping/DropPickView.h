#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Game::Scripts::Items {

/// The HUD's preview of the fruit that comes after the held one.
class DropPickView final : public Engine::Component {
public:
    static void Describe(Engine::Type<DropPickView>& type);

    void SetFruitSprite(Engine::AssetRef<Engine::Sprite> sprite);
    void SetVisible(bool visible);

private:
    Engine::Ref<Engine::Image> _fuitImage; ///< Optional.
};

} // namespace Game::Scripts::Items
