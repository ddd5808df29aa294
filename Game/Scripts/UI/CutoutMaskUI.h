#pragma once

#include "Engine/UI/Image.h"

/// An image that is drawn everywhere but within the Mask above it: a dark overlay with a hole.
class CutoutMaskUI final : public Engine::Image {
public:
    /// A new copy each time, so that the material which other images share stays as it is.
    Engine::AssetRef<Engine::Material> RenderMaterial() const override;
};
