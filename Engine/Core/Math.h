#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

// Axes are left-handed: x right, y up, z forward. Angles are in degrees. GLM is built to zero its types by default.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 DOWN{0, -1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
} // namespace Axis

/// An sRGB colour with straight alpha, each channel 0 to 1. In data: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

struct Bounds {
    Vec3 Min;
    Vec3 Max;

    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction; ///< Of length 1.
};

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: t outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

/// The vector's direction, or zero when it is too short to have one.
Vec3 UnitOrZero(Vec3 vector);

/// Normalised linear interpolation, the short way round.
Quat Lerp(Quat from, Quat to, float t);

/// Turns about z, then x, then y. A positive x looks down, a positive y turns forward towards right.
Quat FromEuler(Vec3 degrees);

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The signed shortest turn, in (-180, 180].
float AngleBetween(float fromDegrees, float toDegrees);

} // namespace Engine
