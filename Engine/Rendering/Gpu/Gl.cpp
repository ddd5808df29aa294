/*
 * Turns values into the forms OpenGL takes and sets its state. Layout writes one input per call
 * into the bound vertex array, reading from the bound array buffer, so both must be bound first.
 * Its calls follow the order of the record's members, since each moves the offset on by its own
 * size.
 */
#include "Engine/Rendering/Gpu/Gl.h"

#include <bit>

namespace Engine::Gl {

Bytes ToBytes(Vec4 values)
{
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {toByte(values.x), toByte(values.y), toByte(values.z), toByte(values.w)};
}

const void* Offset(std::size_t bytes)
{
    return std::bit_cast<const void*>(bytes);
}

Layout::Layout(std::size_t recordSize, Rate rate, GLuint firstInput, std::size_t firstRecord)
    : _stride(static_cast<GLsizei>(recordSize)), _rate(rate), _input(firstInput), _offset(firstRecord * recordSize)
{
}

Layout& Layout::AddFloats(GLint count)
{
    return Add(count, GL_FLOAT, count * sizeof(float));
}

Layout& Layout::AddBytes()
{
    return Add(4, GL_UNSIGNED_BYTE, sizeof(Bytes));
}

Layout& Layout::Add(GLint count, GLenum type, std::size_t size)
{
    glEnableVertexAttribArray(_input);
    // Bytes are normalized, so that 255 reaches the shader as 1; floats arrive unchanged.
    glVertexAttribPointer(_input, count, type, type != GL_FLOAT, _stride, Offset(_offset));
    glVertexAttribDivisor(_input, _rate == Rate::PerInstance ? 1 : 0);
    ++_input;
    _offset += size;
    return *this;
}

void SetEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void SetSampling(GLenum target, GLint minification)
{
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Engine::Gl
