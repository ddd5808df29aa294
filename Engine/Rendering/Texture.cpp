/*
 * Gives a texture its size and pixels in one of two ways. A file's size is read on loading and its
 * pixels only in DecodeCell, while a distance field is made in memory, starts at zero and is
 * filled block by block through Write.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Data/Content.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/PictureCell.h"

#include <stdexcept>

namespace Engine {
namespace {

const Registration<Texture> TEXTURE_REGISTRATION;
const Registration<Sprite> SPRITE_REGISTRATION;

std::filesystem::path FileOf(const Texture& texture)
{
    const auto file = Content::Current().FindFile(texture.Path(), Texture::FILE_EXTENSION);
    if (!file)
        throw std::invalid_argument("there is no picture '" + texture.Path() + "'");
    return *file;
}

} // namespace

AssetRef<Texture> Texture::CreateDistanceField(Vec2Int size)
{
    auto field = std::make_shared<Texture>();
    field->_size = size;
    field->_distances.resize(static_cast<std::size_t>(size.x) * size.y);
    return field;
}

void Texture::Write(Vec2Int corner, Vec2Int size, std::span<const std::uint8_t> values)
{
    // A clamp changes nothing only when its argument is in range. In a field 64 wide, a block at x
    // 60 may be 4 wide but not 5.
    const bool fits =
        glm::clamp(corner, Vec2Int(0), _size) == corner && glm::clamp(size, {0, 0}, _size - corner) == size;
    if (!IsDistanceField() || !fits || std::ssize(values) != std::ptrdiff_t{size.x} * size.y)
        throw std::invalid_argument("The block does not fit the distance field");

    // The block's rows are packed, the field's are _size.x apart: in a field 64 wide, row 1 of a
    // block at (2, 3) starts at 4 * 64 + 2 = 258.
    for (std::ptrdiff_t row = 0; row < size.y; ++row)
        std::copy_n(values.begin() + row * size.x, size.x, _distances.begin() + (corner.y + row) * _size.x + corner.x);
    ++_revision;
}

PictureCell Texture::DecodeCell() const
{
    return PictureCell::LoadPng(FileOf(*this));
}

void Texture::OnLoad()
{
    _size = Picture::SizeOfPng(FileOf(*this));
}

void Sprite::Describe(Type<Sprite>& type)
{
    type.Field("border", &Sprite::_border);
}

} // namespace Engine
