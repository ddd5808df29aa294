#pragma once

#include "Engine/Core/DeviceObject.h"
#include "Engine/Core/Math.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <vector>

/// Small conveniences over OpenGL ES, for the passes of the Renderer.
namespace Engine::Gl {

using Buffer = DeviceObject<glGenBuffers, glDeleteBuffers>;
using Framebuffer = DeviceObject<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = DeviceObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = DeviceObject<glGenTextures, glDeleteTextures>;
using VertexArray = DeviceObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Four values from 0 to 1, a byte each.
using Bytes = std::array<std::uint8_t, 4>;

Bytes ToBytes(Vec4 values);

/// Binds the buffer and replaces its contents.
template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage)
{
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// A place in the bound buffer, as OpenGL wants it.
const void* Offset(std::size_t bytes);

/// Feeds the members of a record in the bound buffer to consecutive shader inputs, in the order of their declaration.
class Layout {
public:
    enum class Rate { PerVertex, PerInstance };

    Layout(std::size_t recordSize, Rate rate = Rate::PerVertex, GLuint firstInput = 0, std::size_t firstRecord = 0);

    Layout& AddFloats(GLint count);
    Layout& AddBytes();

private:
    Layout& Add(GLint count, GLenum type, std::size_t size);

    GLsizei _stride;
    Rate _rate;
    GLuint _input;
    std::size_t _offset;
};

void SetEnabled(GLenum capability, bool enabled);

/// Makes the bound texture filter smoothly and not repeat.
void SetSampling(GLenum target, GLint minification);

} // namespace Engine::Gl
