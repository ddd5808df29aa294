#include "Engine/Rendering/Gpu/Atlas.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Content.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 2048; ///< The most that OpenGL ES 3.0 promises.
constexpr int LEVELS = 4;
constexpr int CHANNELS = Picture::CHANNELS;

/// One texel of the smallest mipmap. Cells are padded by this and aligned to it, so that neighbours never bleed.
constexpr int PADDING = 1 << (LEVELS - 1);

Vec2Int CellSize(Vec2Int pictureSize)
{
    return (pictureSize + 3 * PADDING - 1) / PADDING * PADDING;
}

const std::uint8_t* Row(const Picture& picture, int y)
{
    return picture.Rgba.data() + std::ptrdiff_t{y} * picture.Size.x * CHANNELS;
}

/// The picture with premultiplied alpha, and its edges drawn out over the padding.
Picture ToCell(const Picture& picture)
{
    Picture cell = Picture::Blank(CellSize(picture.Size));
    std::uint8_t* out = cell.Rgba.data();
    for (int y = 0; y < cell.Size.y; ++y) {
        const std::uint8_t* row = Row(picture, std::clamp(y - PADDING, 0, picture.Size.y - 1));
        for (int x = 0; x < cell.Size.x; ++x) {
            const std::uint8_t* pixel = row + std::ptrdiff_t{std::clamp(x - PADDING, 0, picture.Size.x - 1)} * CHANNELS;
            for (int channel = 0; channel < 3; ++channel)
                *out++ = (pixel[channel] * pixel[3] + 127) / 255;
            *out++ = pixel[3];
        }
    }
    return cell;
}

Picture Halve(const Picture& picture)
{
    Picture half = Picture::Blank(picture.Size / 2);
    std::uint8_t* out = half.Rgba.data();
    for (int y = 0; y < half.Size.y; ++y) {
        const std::uint8_t* lower = Row(picture, 2 * y);
        const std::uint8_t* upper = Row(picture, 2 * y + 1);
        for (int x = 0; x < half.Size.x; ++x) {
            for (int i = 2 * x * CHANNELS; i < (2 * x + 1) * CHANNELS; ++i)
                *out++ = (lower[i] + lower[i + CHANNELS] + upper[i] + upper[i + CHANNELS] + 2) / 4;
        }
    }
    return half;
}

struct DecodedCell {
    Vec2Int PictureSize;
    Picture Cell;
};

/// Takes the decoded picture, so that it is freed as soon as its cell is made: for a large one, that is a good part
/// of the peak.
DecodedCell MakeCell(const Texture& texture, Picture picture)
{
    if (!Atlas::CanHold(picture.Size))
        throw std::invalid_argument("The picture " + texture.Path() + " is too large for the atlas");
    return {picture.Size, ToCell(picture)};
}

void UploadCell(Picture cell, Vec2Int corner, int page)
{
    glActiveTexture(GL_TEXTURE0 + Atlas::UNIT);
    for (int level = 0; level < LEVELS; ++level) {
        if (level > 0)
            cell = Halve(cell);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, corner.x >> level, corner.y >> level, page, cell.Size.x,
                        cell.Size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, cell.Rgba.data());
    }
}

struct ContentPicture {
    std::string Path;
    Vec2Int Size;
};

/// Every picture of the content that a page can hold, tallest first.
std::vector<ContentPicture> ListPictures(const Content& content)
{
    std::vector<ContentPicture> pictures;
    for (std::string& path : content.List("", Texture::FILE_EXTENSION)) {
        Log::Guard([&] {
            const Vec2Int size = Picture::SizeOfPng(content.FindFile(path, Texture::FILE_EXTENSION).value());
            if (Atlas::CanHold(size))
                pictures.push_back({std::move(path), size});
        });
    }
    std::ranges::sort(pictures, std::greater{}, [](const ContentPicture& picture) {
        const Vec2Int cell = CellSize(picture.Size);
        return std::pair(cell.y, cell.x);
    });
    return pictures;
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
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, source.Name(), level, page);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, PAGE_SIZE >> level, PAGE_SIZE >> level);
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

} // namespace

bool Atlas::CanHold(Vec2Int pictureSize)
{
    const Vec2Int cell = CellSize(pictureSize);
    return cell.x <= PAGE_SIZE && cell.y <= PAGE_SIZE;
}

AtlasPlace Atlas::PlaceOf(const Texture* texture)
{
    if (!texture)
        return {};
    if (!_layout)
        LayOutContent();
    return _places.Get(*texture, [&] {
        AtlasPlace place;
        Log::Guard([&] { place = Add(*texture, texture->Decode()); });
        return place;
    });
}

AtlasPlace Atlas::PlaceOf(const Texture& texture, Picture decoded)
{
    if (!_layout)
        LayOutContent();
    return _places.Get(texture, [&] {
        AtlasPlace place;
        Log::Guard([&] { place = Add(texture, std::move(decoded)); });
        return place;
    });
}

void Atlas::ForgetDead()
{
    _places.ForgetDead();
    for (Page& page : _pages) {
        std::erase_if(page.Tenants, [](const auto& life) { return life.expired(); });
        if (page.Tenants.empty() && !page.IsLaidOut)
            page.Room.Clear();
    }
}

void Atlas::LayOutContent()
{
    _layout.emplace();
    for (ContentPicture& picture : ListPictures(Content::Current())) {
        const Cell place = FindRoom(CellSize(picture.Size));
        _pages[place.Page].IsLaidOut = true;
        _layout->emplace(std::move(picture.Path), LaidOut{place, picture.Size});
    }
    Resize(static_cast<int>(_pages.size()));
}

AtlasPlace Atlas::Add(const Texture& texture, Picture picture)
{
    auto [size, cellPicture] = MakeCell(texture, std::move(picture));
    const auto laidOut = _layout->find(texture.Path());
    const bool fitsLayout = laidOut != _layout->end() && laidOut->second.PictureSize == size;
    const Cell cell = fitsLayout ? laidOut->second.Place : FindRoom(CellSize(size));
    if (cell.Page >= _texturePages)
        Resize(cell.Page + 1);

    _pages[cell.Page].Tenants.push_back(texture.Life());
    UploadCell(std::move(cellPicture), cell.Corner, cell.Page);
    const Vec2 texel(1.0f / PAGE_SIZE);
    return {Vec2(cell.Corner + PADDING) * texel, Vec2(size) * texel, static_cast<float>(cell.Page)};
}

Atlas::Cell Atlas::FindRoom(Vec2Int cell)
{
    for (int page = 0;; ++page) {
        if (page == std::ssize(_pages))
            _pages.push_back({Skyline(PAGE_SIZE), {}});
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
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LEVELS, GL_RGBA8, PAGE_SIZE, PAGE_SIZE, pageCount);
    Gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST);
    CopyPages(_texture, _texturePages);
    _texture = std::move(larger);
    _texturePages = pageCount;
}

} // namespace Engine
