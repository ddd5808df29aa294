// Precedes every vertex shader: the view, the fog and the bending of the world.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uFogStart;
uniform float uFogDensity;

uniform vec4 _CurveOrigin;
uniform vec4 _ReferenceDirection;
uniform vec4 _Scale;
uniform float _Curvature;
uniform float _FlatMargin;
uniform float _HorizonWaveFrequency;

// The share of the curvature by which the horizon's waves swell and ebb.
const float WAVE_HEIGHT = 0.2;

// Keeps a vector of no length from being normalised.
const float TINY = 1e-6;

float FogAt(vec3 position)
{
    return clamp((distance(position, uEye) - uFogStart) * uFogDensity, 0.0, 1.0);
}

// Lets the world fall away on all sides of the origin, beyond a flat margin.
vec3 Bend(vec3 position)
{
#ifdef BEND_ON
    vec2 ahead = normalize(_ReferenceDirection.xz + vec2(0.0, TINY));
    vec2 offset = position.xz - _CurveOrigin.xz;
    vec2 away = vec2(dot(offset, vec2(ahead.y, -ahead.x)), dot(offset, ahead)) * _Scale.xz;
    float beyond = max(length(away) - _FlatMargin, 0.0);
    float drop = _Curvature * beyond * beyond;
#ifdef HORIZON_WAVES
    drop *= 1.0 + WAVE_HEIGHT * cos(atan(away.x, abs(away.y) + TINY) * _HorizonWaveFrequency);
#endif
    position.y -= drop;
#endif
    return position;
}
