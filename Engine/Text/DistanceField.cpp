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

    explicit NearestSeeds(Vec2Int size) : _envelope(std::max(size.x, size.y)) {}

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
                next.LowestFrom = ((next.Height - last.Height) / (next.Tip - last.Tip) + next.Tip + last.Tip) / 2;
                if (next.LowestFrom > last.LowestFrom)
                    break;
            }
            envelope[count++] = next;
        }

        for (int i = 0, lowest = 0; i < length && count > 0; ++i) {
            while (lowest + 1 < count && envelope[lowest + 1].LowestFrom < static_cast<float>(i))
                ++lowest;
            line[i * stride] = envelope[lowest].Seed;
        }
    }

    std::vector<Parabola> _envelope;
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

    std::vector<float> distances(area, -FAR);
    for (int i = 0; i < area && seeds[i] != NONE; ++i)
        distances[i] = glm::distance(Vec2(i % width, i / width), outline[seeds[i]]) * (pixels[i] < 128 ? -1.0f : 1.0f);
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
