#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorKey.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The parts of an AnimatorController. In each, the fields read from data come first; the controller derives the rest.
namespace Engine {

enum class ParameterKind { Trigger, Bool, Float };

struct AnimatorParameter {
    AnimatorKey Key;
    ParameterKind Kind;
};

struct BlendPoint {
    static void Describe(Type<BlendPoint>& type);

    float At = 0;
    AssetRef<AnimationClip> Clip;
};

struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string Name;
    AssetRef<AnimationClip> Clip;
    float Speed = 1;
    std::string Next;
    std::string BlendBy;
    std::vector<BlendPoint> Blend; ///< Once loaded, also holds a lone Clip.
    float BlendSeconds = 0;        ///< The least time in which the blend goes from one end to the other.
    Node WrittenAt;

    std::optional<std::size_t> NextState;
    std::optional<std::size_t> BlendParameter;
};

struct AnimatorTransition {
    /// A trigger counts as a bool that must be true.
    struct Condition {
        std::size_t Parameter = 0;
        bool Wanted = true;
    };

    static void Describe(Type<AnimatorTransition>& type);

    std::string From;
    std::string To;
    std::string Trigger;
    std::map<std::string, bool> When;
    float Fade = 0; ///< Seconds.
    Node WrittenAt;

    std::optional<std::size_t> FromState;
    std::size_t ToState = 0;
    std::vector<Condition> Conditions;
};

struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    std::optional<std::size_t> FindState(AnimatorKey key) const;

    float Weight = 1;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    Node WrittenAt;
};

} // namespace Engine
