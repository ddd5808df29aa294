#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AnimationKey {
    static AnimationKey FromData(const Node& node);

    float Time = 0;
    Vec4 Value;
    std::optional<Ease> Easing; ///< Of the way to this key, in place of the track's.
    bool IsSwitch = false;      ///< A bool, which jumps.
};

/// The keys of one property in an AnimationClip.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    /// Holds the end values outside the keys.
    Vec4 ValueAt(float time) const;

    std::string Target;
    std::string Field;
    Ease Easing = Ease::Linear;
    std::vector<AnimationKey> Keys; ///< At least one, in time order.
    Node WrittenAt;
};

} // namespace Engine
