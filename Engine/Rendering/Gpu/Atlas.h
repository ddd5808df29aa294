#pragma once

#include "Engine/Rendering/Gpu/AssetCache.h"
#include "Engine/Rendering/Gpu/Gl.h"
#include "Engine/Rendering/Gpu/Skyline.h"
#include "Engine/Rendering/Picture.h"
#include "Engine/Rendering/Texture.h"

#include <map>
#include <optional>
#include <string>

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
/// change of picture never ends a batch.
///
/// When the first picture is asked for, the atlas lays out every picture of the content, tallest first, which takes
/// fewer pages than laying them out in the order they are drawn, and makes the texture that large at once: growing it
/// holds the old and the new texture together. Other pictures find room where they can, and add a page when they must.
/// A picture keeps its place for life; a page that holds no laid-out place is reused once all on it are dead.
/// The Renderer owns it.
class Atlas {
public:
    /// The texture unit to which the atlas keeps itself bound.
    static constexpr GLint UNIT = 0;

    /// Whether a picture of this size finds room on a page.
    static bool CanHold(Vec2Int pictureSize);

    /// Decodes and uploads a picture when it is first asked for. Null has no place, nor has a picture that cannot be
    /// had, which is logged once.
    AtlasPlace PlaceOf(const Texture* texture);

    /// The same, for a picture that has been decoded already.
    AtlasPlace PlaceOf(const Texture& texture, Picture decoded);

    void ForgetDead();

private:
    struct Page {
        Skyline Room;
        std::vector<std::weak_ptr<void>> Tenants;
        bool IsLaidOut = false; ///< Holds places kept for pictures of the content, drawn or not.
    };

    /// Where a picture's cell lies.
    struct Cell {
        int Page = 0;
        Vec2Int Corner;
    };

    /// A place kept for a picture of the content, which fits only the picture of that size.
    struct LaidOut {
        Cell Place;
        Vec2Int PictureSize;
    };

    void LayOutContent();
    AtlasPlace Add(const Texture& texture, Picture picture);

    /// Adds a page to the list when none has room, but not to the texture.
    Cell FindRoom(Vec2Int cell);

    /// Copies the pages into a larger texture, which holds both for a moment.
    void Resize(int pageCount);

    Gl::Texture _texture;
    int _texturePages = 0;
    std::vector<Page> _pages;
    std::optional<std::map<std::string, LaidOut, std::less<>>> _layout; ///< By resource path; made on first use.
    AssetCache<AtlasPlace> _places;
};

} // namespace Engine
