in vec3 vAdded;
in vec3 vHighlight;
#ifdef PICTURES
in vec3 vColor;
in vec4 vLightAndShade;
in vec3 vAtlasPoint;
in vec2 vPicturePoint;

uniform mediump sampler2DArray uAtlas;

// Surfaces are seen at a slant, where the nearest mipmap would blur them.
const float SHARPER = -0.5;
#endif

out vec4 outColor;

void main()
{
    vec3 result = vAdded;
#ifdef PICTURES
    vec2 fromMiddle = abs(vPicturePoint - 0.5);
    vec4 picture = texture(uAtlas, vAtlasPoint, SHARPER) * step(max(fromMiddle.x, fromMiddle.y), 0.5);
    vec3 color = vColor * (1.0 - picture.a) + picture.rgb;
    result += color * mix(vec3(1.0), color, vLightAndShade.a) * vLightAndShade.rgb;
#endif
    float highlight = clamp(2.2 - 2.2 * dot(vHighlight.xy, vHighlight.xy), 0.0, 1.0) * vHighlight.z;
    outColor = vec4(mix(result, vec3(1.0), highlight), 1.0);
}
