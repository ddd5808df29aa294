/*
 * Builds a program for each set of defines a pass asks for, and keeps it until the Shader is
 * destroyed. Use joins the pass's keyword and the view's keywords into a string of defines, which
 * is both the start of the source and the key to the finished program. Link runs on the first use
 * of a key; after that, Use selects the program and sets its uniforms from the view and the global
 * values.
 */
#include "Engine/Rendering/Gpu/Shader.h"

#include "Engine/Core/WorkTally.h"
#include "Engine/Data/Content.h"
#include "Engine/Rendering/Gpu/Atlas.h"
#include "Engine/Rendering/ShaderGlobals.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

std::string ReadSource(std::string_view name, std::string_view extension)
{
    const auto file = Content::Current().FindFile(fmt::format("Shaders/{}", name), extension);
    if (!file)
        throw std::runtime_error(fmt::format("The shader {}{} is missing", name, extension));
    // Restarts the line count, so that the compiler's messages count from the top of this file and
    // not of the joined source. The directive needs a line to itself, so a source placed before it
    // must end in a line break. A file that is found but cannot be read gives an empty source.
    return "#line 1\n" + ReadFile(*file).value_or("");
}

/// Gives the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not tested here: a stage that fails to compile makes the linking fail, and
    // Link reports the messages then.
    glCompileShader(shader);
    std::array<char, 512> messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return messages.data();
}

void SetViewUniforms(GLuint program, const View& view)
{
    // A uniform that the program does not use has location -1, which OpenGL ignores, so one list
    // of values serves different shaders.
    const auto location = [&](const char* name) { return glGetUniformLocation(program, name); };
    const auto setVector = [&](const char* name, Vec3 value) { glUniform3fv(location(name), 1, &value.x); };
    const auto setColor = [&](const char* name, Color color) { setVector(name, {color.R, color.G, color.B}); };

    glUniform1i(location("uAtlas"), Atlas::UNIT);
    glUniform1i(location("uDistances"), Shader::DISTANCE_FIELD_UNIT);
    glUniformMatrix4fv(location("uViewProjection"), 1, GL_FALSE, &view.ViewProjection[0].x);
    setVector("uEye", view.Eye);
    setVector("uToLight", -glm::normalize(view.Light.Direction));
    setColor("uKey", view.Light.Key);
    setColor("uSky", view.Light.Sky);
    setColor("uGround", view.Light.Ground);
    setColor("uRim", view.Light.Rim);

    const Fog* fog = view.Haze;
    setColor("uFogColor", fog ? fog->GetColor() : BLACK);
    glUniform1f(location("uFogStart"), fog ? fog->Start() : 0);
    // One over the fog's depth: from 20 to 70 it is 0.02. The lower bound keeps an end at or
    // before the start from dividing by zero or turning negative, and no fog gives 0.
    glUniform1f(location("uFogDensity"), fog ? 1 / std::max(fog->End() - fog->Start(), 1e-3f) : 0);
}

/// The global values are the uniforms whose names start with an underscore: each a float or a vec4.
void SetGlobalUniforms(GLuint program)
{
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        if (name.front() != '_')
            continue;
        // A float takes the first component of the value, a vec4 all four.
        const Vec4 value = ShaderGlobals::Value(ShaderGlobals::Property(name.data()));
        (type == GL_FLOAT ? glUniform1fv : glUniform4fv)(glGetUniformLocation(program, name.data()), 1, &value.x);
    }
}

} // namespace

Shader::~Shader()
{
    // The map holds bare OpenGL names, which nothing else would delete.
    for (const auto& [defines, program] : _programs)
        glDeleteProgram(program);
}

void Shader::Use(const View& view, std::string_view keyword)
{
    std::string defines = keyword.empty() ? "" : fmt::format("#define {}\n", keyword);
    for (const std::string& global : view.Keywords)
        defines += fmt::format("#define {}\n", global);
    if (!_programs.contains(defines))
        _programs.emplace(defines, Link(defines));

    const GLuint program = _programs.at(defines);
    // Uniforms are set on the program in use, so this has to come first.
    glUseProgram(program);
    SetViewUniforms(program, view);
    SetGlobalUniforms(program);
}

GLuint Shader::Link(const std::string& defines) const
{
    WorkTally::Add(WorkTally::Kind::Building);
    // The version has to open the source, ahead of the defines. Fragment shaders have no default
    // precision for floats, so one is given.
    const std::string preamble = "#version 300 es\nprecision highp float;\n" + defines;
    const std::string vertex = preamble + ReadSource("World", ".glsl") + ReadSource(_name, ".vert");
    const std::string fragment = preamble + ReadSource(_name, ".frag");

    const GLuint program = glCreateProgram();
    const std::string vertexMessages = AttachStage(program, GL_VERTEX_SHADER, vertex);
    const std::string fragmentMessages = AttachStage(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        // Deleting the program also lets go of the shaders attached to it, before the exception
        // leaves.
        glDeleteProgram(program);
        throw std::runtime_error(
            fmt::format("The shader {} cannot be built: {}{}", _name, vertexMessages, fragmentMessages));
    }
    return program;
}

} // namespace Engine
