#include "Engine/Rendering/Gpu/Atlas.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Picture.h"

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

Atlas::Atlas()
{
    AddPage();
}

AtlasPlace Atlas::PlaceOf(const Texture* texture)
{
    if (!texture)
        return {};
    return _places.Get(*texture, [&] {
        AtlasPlace place;
        Log::Guard([&] { place = Add(*texture); });
        return place;
    });
}

void Atlas::ForgetDead()
{
    _places.ForgetDead();
    for (Page& page : _pages) {
        std::erase_if(page.Tenants, [](const auto& life) { return life.expired(); });
        if (page.Tenants.empty())
            page.Room.Clear();
    }
}

AtlasPlace Atlas::Add(const Texture& texture)
{
    const Picture picture = texture.Decode();
    if (!CanHold(picture.Size))
        throw std::invalid_argument("The picture " + texture.Path() + " is too large for the atlas");

    const Vec2Int cell = CellSize(picture.Size);
    for (int page = 0;; ++page) {
        if (page == std::ssize(_pages))
            AddPage();
        if (const std::optional<Vec2Int> corner = _pages[page].Room.Reserve(cell)) {
            _pages[page].Tenants.push_back(texture.Life());
            UploadCell(ToCell(picture), *corner, page);
            const Vec2 texel(1.0f / PAGE_SIZE);
            return {Vec2(*corner + PADDING) * texel, Vec2(picture.Size) * texel, static_cast<float>(page)};
        }
    }
}

void Atlas::AddPage()
{
    const int pages = static_cast<int>(_pages.size());
    Gl::Texture larger;
    glActiveTexture(GL_TEXTURE0 + UNIT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, larger.Name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LEVELS, GL_RGBA8, PAGE_SIZE, PAGE_SIZE, pages + 1);
    Gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST);
    CopyPages(_texture, pages);
    _texture = std::move(larger);
    _pages.push_back({Skyline(PAGE_SIZE), {}});
}

} // namespace Engine
