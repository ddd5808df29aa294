#pragma once

#include "Engine/Rendering/Gpu/AssetCache.h"
#include "Engine/Rendering/Gpu/Gl.h"
#include "Engine/Rendering/Gpu/Skyline.h"
#include "Engine/Rendering/Texture.h"

#include <optional>

namespace Engine {

/// Where a picture lies in the atlas.
struct AtlasPlace {
    Vec2 Corner;
    Vec2 Size;
    float Page = -1; ///< Negative for no picture.

    /// The atlas's coordinates of a point of the picture.
    Vec3 Locate(Vec2 uv) const { return {Corner + uv * Size, Page}; }
};

/// Every picture that has been drawn, premultiplied and with mipmaps, in the pages of one array texture, so that a
/// change of picture never ends a batch. A picture keeps its place for life; a page is reused once all on it are dead.
/// The Renderer owns it.
class Atlas {
public:
    /// The texture unit to which the atlas keeps itself bound.
    static constexpr GLint UNIT = 0;

    /// Whether a picture of this size finds room on a page.
    static bool CanHold(Vec2Int pictureSize);

    Atlas();

    /// Decodes and uploads a picture when it is first asked for. Null has no place, nor has a picture that cannot be
    /// had, which is logged once.
    AtlasPlace PlaceOf(const Texture* texture);

    void ForgetDead();

private:
    struct Page {
        Skyline Room;
        std::vector<std::weak_ptr<void>> Tenants;
    };

    AtlasPlace Add(const Texture& texture);
    void AddPage();

    Gl::Texture _texture;
    std::vector<Page> _pages;
    AssetCache<AtlasPlace> _places;
};

} // namespace Engine
