#pragma once

#include <vector>

namespace Engine {

/// A named easing. Unset eases like OutQuad.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Eased progress for t in [0, 1]: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// A smooth line through keys that never overshoots them and holds its end values outside them.
/// In data: [[time, value], ...] in time order, or the name of an Ease.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };

    /// The straight line from (0, 0) to (1, 1), as between any two keys alone.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    explicit Curve(Ease ease);

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
    Ease _ease = Ease::Linear; ///< Serves when there are no keys.
};

} // namespace Engine
