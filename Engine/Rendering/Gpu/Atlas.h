#pragma once

#include "Engine/Rendering/Gpu/Gl.h"
#include "Engine/Rendering/Gpu/Skyline.h"
#include "Engine/Rendering/PictureCell.h"
#include "Engine/Rendering/Texture.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Where a picture lies in the atlas.
struct AtlasPlace {
    Vec2 Corner;
    Vec2 Size;
    float Page = -1;       ///< Negative for no picture.
    bool IsOpaque = false; ///< Every pixel of the picture is.
    PictureCell::Rows OpaqueRows;

    /// The atlas's coordinates of a point of the picture.
    Vec3 Locate(Vec2 uv) const { return {Corner + uv * Size, Page}; }
};

/// Every picture that is drawn, premultiplied and with mipmaps, in the pages of one array texture, so that a change of
/// picture never ends a batch.
///
/// At its first draw it is handed the pictures that the game may show, and lays them out at once, tallest first, which
/// takes fewer pages than laying them out in the order they are drawn, and makes the texture that large at once:
/// growing it holds the old and the new texture together. Other pictures find room where they can, and add a page when
/// they must. A picture keeps its place for life, except one that is not kept, such as the boot's, which lets it go
/// once it has not been drawn for a while. A page that holds no laid-out place is reused once all on it are gone.
/// The Renderer owns it.
class Atlas {
public:
    /// The texture unit to which the atlas keeps itself bound.
    static constexpr GLint UNIT = 0;

    /// Frames without a draw after which a picture that is not kept lets go of its place.
    static constexpr int UNDRAWN_FRAMES = 60;

    /// Whether a picture of this size finds room on a page.
    static bool CanHold(Vec2Int pictureSize);

    /// Keeps a place for each picture that a page can hold, on pages of their own. Later layouts are ignored. Only the
    /// pages of the pictures shown now are made at once; the others when a picture is first placed on one of them, or
    /// when the atlas is completed.
    void LayOut(std::vector<PictureToLayOut> pictures);

    /// Makes every page that is laid out.
    void Complete();

    /// Of the texture's pages as they are now, with their mipmaps.
    std::size_t TextureBytes() const;

    /// Decodes and uploads a picture when it is first asked for. Null has no place, nor has a picture that cannot be
    /// had, which is logged once.
    AtlasPlace PlaceOf(const Texture* texture);

    /// The same, for a picture whose cell has been made already.
    AtlasPlace PlaceOf(const Texture& texture, PictureCell cell);

    /// The same, for a place that is copied into a mesh: it is kept for the picture's life, drawn or not.
    AtlasPlace KeptPlaceOf(const Texture* texture);

    /// Once a frame, before it asks for places.
    void ForgetDead();

private:
    struct Page {
        Skyline Room;
        int Tenants = 0;
        bool IsLaidOut = false; ///< Holds places kept for the layout's pictures, drawn or not.
    };

    /// Where a picture's cell lies.
    struct Cell {
        int Page = 0;
        Vec2Int Corner;
    };

    /// A place kept for a picture of the layout, which fits only the picture of that size.
    struct LaidOut {
        Cell Place;
        Vec2Int PictureSize;
        bool IsKept = true;
    };

    struct Tenant {
        std::weak_ptr<void> Life;
        AtlasPlace Place;
        int Page = -1;
        bool IsKept = true;
        long LastDrawn = 0;
    };

    template <class MakeCell>
    Tenant& FindTenant(const Texture& texture, MakeCell makeCell);
    AtlasPlace Add(const Texture& texture, PictureCell cell, Tenant& tenant);
    bool IsForgotten(const Tenant& tenant) const;

    /// Adds a page to the list when none from this one on has room, but not to the texture.
    Cell FindRoom(Vec2Int cell, int firstPage = 0);

    /// Copies the pages into a larger texture, which holds both for a moment.
    void Resize(int pageCount);

    Gl::Texture _texture;
    int _texturePages = 0;
    std::vector<Page> _pages;
    std::optional<std::map<std::string, LaidOut, std::less<>>> _layout; ///< By resource path.
    std::unordered_map<const Asset*, Tenant> _tenants;
    long _frame = 0;
};

} // namespace Engine
