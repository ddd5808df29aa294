/*
 * Packs pictures into the pages of one array texture and tells where each lies. The first request
 * for a picture decodes it, takes its reserved cell or finds room, grows the texture if needed and
 * uploads every level; later requests only note the frame. LayOut reserves cells ahead but makes
 * just the pages shown at once, and Complete makes the others. _pages therefore may run ahead of
 * _texturePages, which counts what the GPU holds. ForgetDead moves the frame count on and lets go
 * of pictures that died or went undrawn.
 */
#include "Engine/Rendering/Gpu/Atlas.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/WorkTally.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 2048; ///< The most that OpenGL ES 3.0 promises.
constexpr int LEVELS = PictureCell::LEVELS;
constexpr int PADDING = PictureCell::PADDING;

PictureCell DecodeCell(const Texture& texture)
{
    WorkTally::Add(WorkTally::Kind::Decoding);
    return texture.DecodeCell();
}

void UploadCell(const PictureCell& cell, Vec2Int corner, int page)
{
    WorkTally::Add(WorkTally::Kind::Uploading);
    glActiveTexture(GL_TEXTURE0 + Atlas::UNIT);
    for (int level = 0; level < LEVELS; ++level) {
        const Picture& levelPicture = cell.Levels.at(level);
        // Each level is half the size of the one before, so the corner is halved too: x 64 lies at
        // 32 on level 1.
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, corner.x >> level, corner.y >> level, page, levelPicture.Size.x,
                        levelPicture.Size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, levelPicture.Rgba.data());
    }
}

/// Into the bound array texture.
void CopyPages(const Gl::Texture& source, int pages)
{
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    const Gl::Framebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Name());
    for (int page = 0; page < pages; ++page) {
        for (int level = 0; level < LEVELS; ++level) {
            // OpenGL ES cannot read a texture back directly, so each layer is attached to a
            // framebuffer and copied on the GPU. With no pages yet, the source is never touched.
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, source.Name(), level, page);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, PAGE_SIZE >> level, PAGE_SIZE >> level);
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

} // namespace

bool Atlas::CanHold(Vec2Int pictureSize)
{
    const Vec2Int cell = PictureCell::SizeFor(pictureSize);
    return cell.x <= PAGE_SIZE && cell.y <= PAGE_SIZE;
}

void Atlas::LayOut(std::vector<PictureToLayOut> pictures)
{
    if (_layout)
        return;
    std::erase_if(pictures, [](const PictureToLayOut& picture) { return !CanHold(picture.Size); });
    // Those shown now first, then the tallest first.
    std::ranges::sort(pictures, std::greater{}, [](const PictureToLayOut& picture) {
        const Vec2Int cell = PictureCell::SizeFor(picture.Size);
        return std::tuple(picture.IsShownNow, cell.y, cell.x);
    });

    // On pages of its own, so that those of the pictures placed before it can be reused once they are let go.
    const int firstPage = static_cast<int>(_pages.size());
    int pagesShownNow = firstPage;
    _layout.emplace();
    for (PictureToLayOut& picture : pictures) {
        const Cell place = FindRoom(PictureCell::SizeFor(picture.Size), firstPage);
        // Keeps ForgetDead from clearing the page's room while its reserved pictures are not in
        // use, which would let others take their cells.
        _pages[place.Page].IsLaidOut = true;
        // Pages count from 0, so a picture on page 2 needs three of them.
        if (picture.IsShownNow)
            pagesShownNow = std::max(pagesShownNow, place.Page + 1);
        _layout->emplace(std::move(picture.Path), LaidOut{place, picture.Size, picture.IsKept});
    }
    // A driver clears each page as it is made, which takes long enough to hold up the first picture.
    Resize(pagesShownNow);
}

void Atlas::Complete()
{
    Resize(static_cast<int>(_pages.size()));
}

std::size_t Atlas::TextureBytes() const
{
    return static_cast<std::size_t>(_texturePages) * PictureCell::BytesOfLevels(Vec2Int(PAGE_SIZE));
}

AtlasPlace Atlas::PlaceOf(const Texture* texture)
{
    if (!texture)
        return {};
    // The decoding runs only when the picture has no entry yet.
    return FindTenant(*texture, [&] { return DecodeCell(*texture); }).Place;
}

AtlasPlace Atlas::PlaceOf(const Texture& texture, PictureCell cell)
{
    // The given cell is dropped unused if the picture already has an entry.
    return FindTenant(texture, [&] { return std::move(cell); }).Place;
}

AtlasPlace Atlas::KeptPlaceOf(const Texture* texture)
{
    if (!texture)
        return {};
    Tenant& tenant = FindTenant(*texture, [&] { return DecodeCell(*texture); });
    // Set after FindTenant, because adding the picture assigns this flag from the layout.
    tenant.IsKept = true;
    return tenant.Place;
}

void Atlas::ForgetDead()
{
    ++_frame;
    std::erase_if(_tenants, [&](const auto& entry) {
        const Tenant& tenant = entry.second;
        if (!IsForgotten(tenant))
            return false;
        // A negative page means that the picture never got a place, so no page counts it.
        if (tenant.Page >= 0)
            --_pages[tenant.Page].Tenants;
        return true;
    });
    // Room is given back a whole page at a time, once the last picture on it has gone; a single
    // kept picture holds its page.
    for (Page& page : _pages) {
        if (page.Tenants == 0 && !page.IsLaidOut)
            page.Room.Clear();
    }
}

bool Atlas::IsForgotten(const Tenant& tenant) const
{
    // Being kept protects a picture only from going undrawn, not from the end of its texture. One
    // drawn in frame 10 stays through frame 10 + UNDRAWN_FRAMES.
    return tenant.Life.expired() || (!tenant.IsKept && _frame - tenant.LastDrawn > UNDRAWN_FRAMES);
}

template <class MakeCell>
Atlas::Tenant& Atlas::FindTenant(const Texture& texture, MakeCell makeCell)
{
    auto found = _tenants.find(&texture);
    if (found == _tenants.end()) {
        // The entry goes in before the picture is decoded, so one that fails keeps its initial
        // place and is not decoded again on each request until it is forgotten.
        found = _tenants.emplace(&texture, Tenant{.Life = texture.Life()}).first;
        Tenant& tenant = found->second;
        Log::Guard([&] { tenant.Place = Add(texture, makeCell(), tenant); });
    }
    found->second.LastDrawn = _frame;
    return found->second;
}

AtlasPlace Atlas::Add(const Texture& texture, PictureCell cell, Tenant& tenant)
{
    if (!CanHold(cell.PictureSize))
        throw std::invalid_argument("The picture " + texture.Path() + " is too large for the atlas");
    const Vec2Int size = cell.PictureSize;
    const LaidOut* laidOut = nullptr;
    if (_layout) {
        if (const auto found = _layout->find(texture.Path()); found != _layout->end())
            laidOut = &found->second;
    }
    // A picture whose size differs from the one laid out may not fit the reserved cell, so it is
    // placed like an unplanned one.
    const bool isLaidOut = laidOut && laidOut->PictureSize == size;
    const Cell place = isLaidOut ? laidOut->Place : FindRoom(PictureCell::SizeFor(size));
    // The page must exist before the upload. Growing to all planned pages at once saves copying
    // the texture again for each.
    if (place.Page >= _texturePages)
        Resize(std::max(place.Page + 1, static_cast<int>(_pages.size())));

    ++_pages[place.Page].Tenants;
    tenant.Page = place.Page;
    // Without a layout, as in a world that loads nothing, every place is kept.
    tenant.IsKept = !_layout || (isLaidOut && laidOut->IsKept);
    UploadCell(cell, place.Corner, place.Page);
    const Vec2 texel(1.0f / PAGE_SIZE);
    // Leaves out the padding, in fractions of a page: a picture 512 wide spans 512 / 2048 = 0.25.
    return {Vec2(place.Corner + PADDING) * texel, Vec2(size) * texel, static_cast<float>(place.Page), cell.IsOpaque(),
            cell.OpaqueRows};
}

Atlas::Cell Atlas::FindRoom(Vec2Int cell, int firstPage)
{
    // Tries the pages in turn and adds one after the last. Callers first check CanHold, since a
    // cell larger than a page would keep this going without end.
    for (int page = firstPage;; ++page) {
        if (page == std::ssize(_pages))
            _pages.push_back({Skyline(PAGE_SIZE), 0});
        if (const std::optional<Vec2Int> corner = _pages[page].Room.Reserve(cell))
            return {page, *corner};
    }
}

void Atlas::Resize(int pageCount)
{
    if (pageCount <= _texturePages)
        return;
    Gl::Texture larger;
    glActiveTexture(GL_TEXTURE0 + UNIT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, larger.Name());
    // This storage cannot change size once made, so growing takes a new texture and a copy of the
    // old pages. The new one must be bound first, as CopyPages writes into whatever is bound.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LEVELS, GL_RGBA8, PAGE_SIZE, PAGE_SIZE, pageCount);
    Gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST);
    CopyPages(_texture, _texturePages);
    _texture = std::move(larger);
    _texturePages = pageCount;
}

} // namespace Engine
