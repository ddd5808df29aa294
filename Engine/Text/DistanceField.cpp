#include "Engine/Text/DistanceField.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float FAR = 1e9f;

/// The squared distance transform of Felzenszwalb and Huttenlocher: each sample is the tip of a parabola, and the
/// result is their lower envelope, along the columns and then along the rows.
class DistanceTransform {
public:
    explicit DistanceTransform(Vec2Int size) : _size(size), _envelope(std::max(size.x, size.y)) {}

    void Apply(std::vector<float>& squares)
    {
        for (int x = 0; x < _size.x; ++x)
            ApplyToLine(&squares[x], _size.y, _size.x);
        for (int y = 0; y < _size.y; ++y)
            ApplyToLine(&squares[y * _size.x], _size.x, 1);
    }

private:
    struct Parabola {
        float Tip;
        float Height;
        float LowestFrom;
    };

    void ApplyToLine(float* line, int length, int stride)
    {
        Parabola* envelope = _envelope.data();
        int count = 0;
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), line[i * stride], -FAR};
            if (next.Height >= FAR)
                continue;
            for (; count > 0; --count) {
                const Parabola& last = envelope[count - 1];
                next.LowestFrom = ((next.Height - last.Height) / (next.Tip - last.Tip) + next.Tip + last.Tip) / 2;
                if (next.LowestFrom > last.LowestFrom)
                    break;
            }
            envelope[count++] = next;
        }

        for (int i = 0, lowest = 0; i < length && count > 0; ++i) {
            const auto position = static_cast<float>(i);
            while (lowest + 1 < count && envelope[lowest + 1].LowestFrom < position)
                ++lowest;
            const float offset = position - envelope[lowest].Tip;
            line[i * stride] = envelope[lowest].Height + offset * offset;
        }
    }

    Vec2Int _size;
    std::vector<Parabola> _envelope;
};

/// Positive inside the shape, in the coverage's pixels.
std::vector<float> SignedDistances(const GreyPicture& coverage)
{
    const std::size_t area = coverage.Values.size();
    std::vector<float> toShape(area);
    std::vector<float> toBackground(area);
    for (std::size_t i = 0; i < area; ++i) {
        // A partly covered pixel tells how far past its centre the outline runs.
        const std::uint8_t value = coverage.Values[i];
        const float depth = static_cast<float>(value) / 255 - 0.5f;
        toShape[i] = value == 0 ? FAR : depth < 0 ? depth * depth : 0;
        toBackground[i] = value == 255 ? FAR : depth > 0 ? depth * depth : 0;
    }

    DistanceTransform transform(coverage.Size);
    transform.Apply(toShape);
    transform.Apply(toBackground);
    for (std::size_t i = 0; i < area; ++i)
        toBackground[i] = std::sqrt(toBackground[i]) - std::sqrt(toShape[i]);
    return toBackground;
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
