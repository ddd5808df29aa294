in vec2 vPicturePoint;
in vec4 vTint;
flat in vec2 vPageAndEdge;

uniform mediump sampler2DArray uAtlas;
uniform mediump sampler2D uDistances;

out vec4 outColor;

// Keeps a picture at the larger mipmap until it is shown at nearly half its size.
const float SHARPER = -0.4;

void main()
{
    vec4 picture = texture(uAtlas, vec3(vPicturePoint, vPageAndEdge.x), SHARPER);
    float depthInside = texture(uDistances, vPicturePoint).r * 0.5 + 0.5 - vPageAndEdge.y;
    float perPixel = max(length(vec2(dFdx(depthInside), dFdy(depthInside))), 1e-4);
    float coverage = vPageAndEdge.y < 0.0 ? 1.0 : clamp(depthInside / perPixel + 0.5, 0.0, 1.0);
    vec4 shape = vPageAndEdge.x < 0.0 ? vec4(coverage) : picture;
#ifdef WRITES_STENCIL
    if (shape.a <= 0.5)
        discard;
#endif
    outColor = shape * vTint;
}
