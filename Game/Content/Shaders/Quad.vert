layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aPicturePoint; // In the atlas, or with a negative page in the distance field or nowhere.
layout(location = 2) in vec4 aTint;         // Premultiplied.
layout(location = 3) in vec2 aEdgeAndOnTop; // The edge is negative unless the quad shows the distance field.

out vec2 vPicturePoint;
out vec4 vTint;
flat out vec2 vPageAndEdge;

void main()
{
    gl_Position = uViewProjection * vec4(Bend(aPosition), 1.0);

    // Just behind the near plane a quad passes every depth test, and needs no draw call of its own.
    if (aEdgeAndOnTop.y > 0.5)
        gl_Position.z = -0.999 * gl_Position.w;

    vPicturePoint = aPicturePoint.xy;
    vTint = aTint * (1.0 - FogAt(aPosition));
    vPageAndEdge = vec2(aPicturePoint.z, aEdgeAndOnTop.x);
}
