#pragma once

#include "Tests/Support/WorldTest.h"

#include "Engine/Data/Type.h"
#include "Engine/UI/Image.h"

namespace Tests {

/// An image that is drawn outside its mask instead of inside.
class OutsideImage final : public Engine::Image {
public:
    Engine::AssetRef<Engine::Material> RenderMaterial() const override
    {
        const auto material = Image::RenderMaterial()->Clone();
        material->SetInt("_StencilComp", static_cast<int>(Engine::StencilComparison::NotEqual));
        return material;
    }
};

inline const Engine::Registration<OutsideImage> OUTSIDE_IMAGE_REGISTRATION;

class CanvasTest : public WorldTest {
protected:
    /// The middle of the default screen, on which a canvas unit is one pixel.
    static constexpr Engine::Vec2 MIDDLE{540, 960};

    /// Makes a canvas from the indented lines under `children:`.
    void Show(const std::string& children, int order = 0)
    {
        Root = Spawn(fmt::format("rect: fill\ncomponents: {{Canvas: {{order: {}}}}}\nchildren:{}", order, children));
    }

    /// In the canvas that was made last.
    Engine::SceneObject& At(std::string_view path) const { return *Engine::Ref(Root->FindChild(path)); }

    Engine::Ref<Engine::SceneObject> Root;
};

} // namespace Tests
