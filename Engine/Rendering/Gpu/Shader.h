#pragma once

#include "Engine/Rendering/Gpu/Gl.h"
#include "Engine/Rendering/Gpu/View.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The files "Shaders/<name>.vert" and ".frag", compiled for each set of keywords when it is first used.
/// The vertex shader is preceded by "Shaders/World.glsl". Its pass owns it.
class Shader {
public:
    /// The texture unit of the sampler uDistances.
    static constexpr GLint DISTANCE_FIELD_UNIT = 1;

    explicit Shader(std::string name) : _name(std::move(name)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Draws from now on with the view's keywords and one more, which may be empty, and gives that variant the view's
    /// and the global values. Throws std::runtime_error for a file that is missing or does not compile.
    void Use(const View& view, std::string_view keyword);

private:
    GLuint Link(const std::string& defines) const;

    std::string _name;
    std::map<std::string, GLuint> _programs; ///< By their #define lines.
};

} // namespace Engine
