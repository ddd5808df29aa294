#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <string_view>

namespace Engine {

/// The hash of a state's or parameter's name. A name converts to it by itself.
struct AnimatorKey {
    std::uint32_t Hash = 2166136261U;

    constexpr AnimatorKey(std::string_view name)
    {
        for (const char letter : name)
            Hash = (Hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    bool operator==(const AnimatorKey&) const = default;
};

/// Runs a controller on its object, on game time, while it is enabled. It forgets its triggers and returns to its
/// default states when its object is deactivated. A name that the controller lacks is logged as an error.
///
/// In data: controller, randomStart (false; starts its default states part-way, so that a crowd is out of step).
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Null when there is none.
    const AnimatorController* Controller() const;

    /// Enters the state at its beginning, without a fade, also when it is the current one.
    void Play(AnimatorKey state, int layer = 0);

    bool IsIn(AnimatorKey state, int layer = 0) const;

    /// A trigger stays set until a transition takes it.
    void SetTrigger(AnimatorKey trigger);
    void ResetTrigger(AnimatorKey trigger);
    void SetBool(AnimatorKey parameter, bool value);
    void SetFloat(AnimatorKey parameter, float value);

    void SetLayerWeight(int layer, float weight);
};

} // namespace Engine
