// Lights a soft, glossy toy. Everything that is smooth is worked out here, leaving the fragments little to do.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec4 aFinish; // Gloss, glow, whether tinted, whether it shows the material's picture.
layout(location = 4) in vec3 aAtlasPoint;
layout(location = 5) in vec2 aPicturePoint;

layout(location = 6) in mat3x4 iPlacementRows;
layout(location = 9) in vec3 iTint;
layout(location = 10) in vec4 iPictureCornerAndSize;
layout(location = 11) in vec3 iPageUnlitAndBackdrop;

uniform vec3 uToLight;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uRim;
uniform vec3 uFogColor;

out vec3 vAdded;     // Light that does not depend on the surface's colour.
out vec3 vHighlight; // The place within the highlight, whose edge is the unit circle, and its strength.
#ifdef PICTURES
out vec3 vColor;
out vec4 vLightAndShade;
out vec3 vAtlasPoint;
out vec2 vPicturePoint;
#endif

// How far the key light reaches round into the shade.
const float WRAP = 0.35;

// How much deeper a colour gets in full shade, where it would otherwise turn grey.
const float SHADE_DEPTH = 0.4;

// The half width and height of the highlight, as a tilt of the normal.
const vec2 HIGHLIGHT_SIZE = vec2(0.2, 0.125);

void main()
{
    mat3 axes = transpose(mat3(iPlacementRows));
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / squaredScale));
    vec3 position = vec4(aPosition, 1.0) * iPlacementRows;
    float inWorld = 1.0 - iPageUnlitAndBackdrop.z;
    gl_Position = uViewProjection * vec4(mix(position, Bend(position), inWorld), 1.0);

    vec3 toEye = normalize(uEye - position);
    vec3 halfway = normalize(toEye + uToLight);
    float lit = 1.0 - max(aFinish.y, iPageUnlitAndBackdrop.y);
    float gloss = aFinish.x * lit;
    float fog = FogAt(position) * inWorld;

    float sun = clamp((dot(normal, uToLight) + WRAP) / (1.0 + WRAP), 0.0, 1.0);
    vec3 light = mix(uGround, uSky, normal.y * 0.5 + 0.5) + uKey * sun;
    float shade = SHADE_DEPTH * (1.0 - sun) * (1.0 - sun) * lit;

    float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 rim = uRim * grazing * grazing * grazing * min(2.0 * gloss, 1.0);
    float sheen = 0.16 * gloss * pow(max(dot(normal, halfway), 0.0), 12.0);
    light = mix(vec3(1.0), light + rim, lit) * (1.0 - fog);
    vAdded = mix(0.6 * rim + sheen, uFogColor, fog);

    // The normal's tilt is all but linear across a curved triangle, so the highlight stays round on a coarse mesh.
    vec3 outwards = normalize(halfway - toEye * dot(halfway, toEye) + vec3(0.0, TINY, 0.0));
    vec3 across = cross(outwards, toEye);
    vHighlight.xy = vec2(dot(normal, across), dot(normal, cross(halfway, across))) / HIGHLIGHT_SIZE;
    vHighlight.z = 0.8 * smoothstep(0.3, 1.0, gloss) * (1.0 - fog) * step(0.0, dot(normal, halfway));

    vec3 color = aColor * mix(vec3(1.0), iTint, aFinish.z);
#ifdef PICTURES
    vec3 materialPoint = vec3(iPictureCornerAndSize.xy + aPicturePoint * iPictureCornerAndSize.zw,
                              iPageUnlitAndBackdrop.x);
    vAtlasPoint = mix(aAtlasPoint, materialPoint, aFinish.w);
    vPicturePoint = vAtlasPoint.z < 0.0 ? vec2(-1.0) : aPicturePoint;
    vColor = color;
    vLightAndShade = vec4(light, shade);
#else
    vAdded += color * mix(vec3(1.0), color, shade) * light;
#endif
}
