/*
 * Compares two pictures pixel by pixel and can draw where they differ. The constructor does all
 * the counting and keeps the change of each pixel; IsAlike then judges the counts, and Difference
 * paints from the stored changes over a copy of the reference. Pixel rows are stored from the
 * bottom up, whereas the changed rectangle is measured from the top, so both places that need
 * coordinates flip y.
 */
#include "Tests/Play/Likeness.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace Tests {

using namespace Engine;

namespace {

constexpr int RGB = 3;

void Paint(std::uint8_t* rgba, int red, int green, int blue)
{
    rgba[0] = static_cast<std::uint8_t>(red);
    rgba[1] = static_cast<std::uint8_t>(green);
    rgba[2] = static_cast<std::uint8_t>(blue);
    rgba[RGB] = 255;
}

} // namespace

Likeness::Likeness(const Picture& reference, const Picture& seen) : _reference(reference)
{
    // Checked first, because the loop indexes both pictures by the size of the reference.
    if (reference.Size != seen.Size)
        throw std::invalid_argument("The pictures differ in size");
    const int width = reference.Size.x;
    const int height = reference.Size.y;
    _changes.resize(static_cast<std::size_t>(width) * height);
    _from = {width, height};
    for (std::size_t pixel = 0; pixel < _changes.size(); ++pixel) {
        int change = 0;
        for (std::size_t channel = 0; channel < RGB; ++channel) {
            const std::size_t at = pixel * Picture::CHANNELS + channel;
            change = std::max(change, std::abs(reference.Rgba[at] - seen.Rgba[at]));
        }
        _changes[pixel] = change;
        // A change of exactly 8 still passes. A clear change, from 33 up, is counted in both
        // totals.
        if (change <= FAINT)
            continue;
        ++_faintlyChanged;
        _clearlyChanged += change > CLEAR;
        // In a picture 4 wide and 3 high, pixel 0 becomes (0, 2), the bottom left, and pixel 9
        // becomes (1, 0), in the top row.
        const Vec2Int fromTop(static_cast<int>(pixel) % width, height - 1 - static_cast<int>(pixel) / width);
        _from = glm::min(_from, fromTop);
        _to = glm::max(_to, fromTop);
    }
    // With `_to` still at -1, this makes the inclusive rectangle 0 pixels wide and high.
    if (_faintlyChanged == 0)
        _from = {0, 0};
}

bool Likeness::IsAlike() const
{
    // Multiplying avoids the rounding of a division. Of 57,600 pixels, 230 faint ones pass
    // (57,500) and 231 do not (57,750).
    return _faintlyChanged * FAINT_ONE_IN <= static_cast<int>(_changes.size()) && _clearlyChanged <= CLEAR_PIXELS;
}

Picture Likeness::Difference() const
{
    Picture difference = _reference;
    const int width = difference.Size.x;
    const int height = difference.Size.y;
    for (std::size_t pixel = 0; pixel < _changes.size(); ++pixel) {
        std::uint8_t* rgba = &difference.Rgba[pixel * Picture::CHANNELS];
        // Ranges from 160 for black to 223 for white, so the marks stand out. It has to be worked
        // out before Paint overwrites the pixel.
        const int faded = 160 + (rgba[0] + rgba[1] + rgba[2]) / RGB / 4;
        if (_changes[pixel] > CLEAR)
            Paint(rgba, 255, 0, 0);
        else if (_changes[pixel] > FAINT)
            Paint(rgba, 0, 64, 255);
        else
            Paint(rgba, faded, faded, faded);

        // A frame one pixel outside the changed rectangle.
        const int x = static_cast<int>(pixel) % width;
        const int y = height - 1 - static_cast<int>(pixel) / width;
        const bool isAcross = (y == _from.y - 1 || y == _to.y + 1) && x >= _from.x - 1 && x <= _to.x + 1;
        const bool isUp = (x == _from.x - 1 || x == _to.x + 1) && y >= _from.y - 1 && y <= _to.y + 1;
        // Without the count, an unchanged picture would get a black pixel at its top left, where
        // the empty rectangle's frame falls.
        if (_faintlyChanged > 0 && (isAcross || isUp))
            Paint(rgba, 0, 0, 0);
    }
    return difference;
}

void SaveOpaquePng(const Picture& picture, const std::filesystem::path& file)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.Rgba.size() / Picture::CHANNELS * RGB);
    const std::vector<std::uint8_t> rows = picture.RowsFromTop();
    for (std::size_t at = 0; at < rows.size(); at += Picture::CHANNELS)
        rgb.insert(rgb.end(), rows.begin() + static_cast<std::ptrdiff_t>(at),
                   rows.begin() + static_cast<std::ptrdiff_t>(at) + RGB);
    if (!stbi_write_png(file.c_str(), picture.Size.x, picture.Size.y, RGB, rgb.data(), 0))
        throw std::runtime_error("Cannot write the picture " + file.string());
}

Picture Reduced(const Picture& picture, int factor)
{
    Picture reduced = Picture::Blank(picture.Size / factor);
    const auto area = static_cast<std::size_t>(reduced.Size.x) * reduced.Size.y;
    std::vector<int> sums(area * Picture::CHANNELS);
    // Stops at whole squares: 10 by 7 with a factor of 3 gives 3 by 2 and reads 9 by 6, leaving
    // out the right column and the top row.
    for (int row = 0; row < reduced.Size.y * factor; ++row) {
        for (int column = 0; column < reduced.Size.x * factor; ++column) {
            const std::size_t from = (static_cast<std::size_t>(row) * picture.Size.x + column) * Picture::CHANNELS;
            const std::size_t to =
                (static_cast<std::size_t>(row / factor) * reduced.Size.x + column / factor) * Picture::CHANNELS;
            for (std::size_t channel = 0; channel < Picture::CHANNELS; ++channel)
                sums[to + channel] += picture.Rgba[from + channel];
        }
    }
    // Half the square is added to round to the nearest: for a factor of 3, a sum of 1004 gives
    // 1008 / 9 = 112, where plain division would give 111.
    std::ranges::transform(sums, reduced.Rgba.begin(), [square = factor * factor](int sum) {
        return static_cast<std::uint8_t>((sum + square / 2) / square);
    });
    return reduced;
}

} // namespace Tests
