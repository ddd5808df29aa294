#include "Engine/Text/DistanceField.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr int NONE = -1;
constexpr float FAR = std::numeric_limits<float>::infinity();

/// The distance transform of Felzenszwalb and Huttenlocher, which finds the nearest seed of every pixel. Along a line,
/// the squared distance to each seed is a parabola, and the nearest seeds are those of the lower envelope.
class NearestSeeds {
public:
    /// Takes each seed's own index at its pixel and NONE elsewhere, and leaves the nearest seed's index everywhere.
    static void Spread(std::vector<int>& seeds, Vec2Int size)
    {
        NearestSeeds search(size);
        for (int x = 0; x < size.x; ++x)
            search.SpreadAlong(&seeds[x], size.y, size.x, [](int) { return 0; });
        for (int y = 0; y < size.y; ++y)
            search.SpreadAlong(&seeds[y * size.x], size.x, 1, [=](int seed) { return seed / size.x - y; });
    }

private:
    struct Parabola {
        int Seed;
        float Tip;
        float Height;
        float LowestFrom;
    };

    explicit NearestSeeds(Vec2Int size) : _envelope(std::max(size.x, size.y)), _reciprocals(_envelope.size() + 1)
    {
        for (std::size_t i = 1; i < _reciprocals.size(); ++i)
            _reciprocals[i] = 1.0 / static_cast<double>(i);
    }

    /// The quotient rounded as a float division rounds it, at the cost of a multiplication. A difference of heights is
    /// a whole number far below 2^24 and a distance a small one, so that the true quotient lies much farther from any
    /// halfway point between two floats than the product with a double's reciprocal does from it.
    float Divide(float heights, int distance) const
    {
        return static_cast<float>(static_cast<double>(heights) * _reciprocals[distance]);
    }

    template <class Offset>
    void SpreadAlong(int* line, int length, int stride, Offset offsetFromLine)
    {
        Parabola* envelope = _envelope.data();
        int count = 0;
        for (int i = 0; i < length; ++i) {
            const int seed = line[i * stride];
            if (seed == NONE)
                continue;

            const auto offset = static_cast<float>(offsetFromLine(seed));
            Parabola next{seed, static_cast<float>(i), offset * offset, -FAR};
            for (; count > 0; --count) {
                const Parabola& last = envelope[count - 1];
                const float slope = Divide(next.Height - last.Height, i - static_cast<int>(last.Tip));
                next.LowestFrom = (slope + next.Tip + last.Tip) / 2;
                if (next.LowestFrom > last.LowestFrom)
                    break;
            }
            envelope[count++] = next;
        }

        // Each parabola is the lowest from its own LowestFrom, exclusive, to the next one's, inclusive.
        for (int lowest = 0, i = 0; lowest < count; ++lowest) {
            const float end = lowest + 1 < count ? envelope[lowest + 1].LowestFrom : FAR;
            for (; i < length && static_cast<float>(i) <= end; ++i)
                line[i * stride] = envelope[lowest].Seed;
        }
    }

    std::vector<Parabola> _envelope;
    std::vector<double> _reciprocals; ///< Of the distances along a line.
};

/// Whether the outline runs through a pixel, or along one of its sides.
bool IsOnOutline(const std::uint8_t* pixel, int width)
{
    return *pixel != 0 && (*pixel != 255 || pixel[-1] == 0 || pixel[1] == 0 || pixel[-width] == 0 || pixel[width] == 0);
}

/// From such a pixel's centre to the outline. Without this, curves would ripple with the pixel grid.
Vec2 StepToOutline(const std::uint8_t* pixel, int width)
{
    const auto slope = [pixel](int along, int across) {
        const auto side = [=](int step) { return pixel[step - across] + 2 * pixel[step] + pixel[step + across]; };
        return side(along) - side(-along);
    };

    const Vec2 inwards(slope(1, width), slope(width, 1));
    const float depth = static_cast<float>(*pixel) / 255 - 0.5f;
    return inwards == Vec2(0) ? inwards : glm::normalize(inwards) * -depth;
}

/// Positive inside the shape, in the coverage's pixels.
std::vector<float> SignedDistances(const GreyPicture& coverage)
{
    const int width = coverage.Size.x;
    const int area = width * coverage.Size.y;
    const std::uint8_t* pixels = coverage.Values.data();

    std::vector<int> seeds(area, NONE);
    std::vector<Vec2> outline(area);
    for (int i = 0; i < area; ++i) {
        if (IsOnOutline(pixels + i, width)) {
            seeds[i] = i;
            outline[i] = Vec2(i % width, i / width) + StepToOutline(pixels + i, width);
        }
    }
    NearestSeeds::Spread(seeds, coverage.Size);

    // Every pixel has a seed, or none has.
    std::vector<float> distances(area, -FAR);
    if (area == 0 || seeds[0] == NONE)
        return distances;
    for (int y = 0, i = 0; y < coverage.Size.y; ++y) {
        for (int x = 0; x < width; ++x, ++i)
            distances[i] = glm::distance(Vec2(x, y), outline[seeds[i]]) * (pixels[i] < 128 ? -1.0f : 1.0f);
    }
    return distances;
}

} // namespace

GreyPicture ToDistanceField(const GreyPicture& coverage, float spread)
{
    const std::vector<float> distances = SignedDistances(coverage);
    const int width = coverage.Size.x;

    GreyPicture field{coverage.Size / 2, {}};
    field.Values.reserve(distances.size() / 4);
    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            const float* block = &distances[2 * (y * width + x)];
            const float mean = (block[0] + block[1] + block[width] + block[width + 1]) / 4;
            const float level = Clamp01(0.5f + 0.5f * (mean / 2) / spread);
            field.Values.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
        }
    }
    return field;
}

} // namespace Engine
