#pragma once
// The renderer's shader programs: the standard one and those of sprites' own fragment shaders.

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace eng {

struct GlProgram {
    GLuint handle = 0;
    GLint view = -1, flipY = -1, texture = -1, alphaThreshold = -1, texelSize = -1;
    std::map<std::string, GLint> uniforms;
};

class GlPrograms {
public:
    void create();
    void destroy();
    /// The context died with every program in it.
    void forget();
    [[nodiscard]] const GlProgram& standard() const { return standard_; }
    /// Draws stencils: discards fragments at or below its alpha threshold.
    [[nodiscard]] const GlProgram& stencil() const { return stencil_; }
    /// The program of a shader, compiled on first use; the standard one if it does not compile.
    const GlProgram& custom(Shader& shader, unsigned context);
    void applyUniforms(const GlProgram& program, const Shader& shader) const;

private:
    GlProgram build(std::string_view body, const char* what);
    GlProgram standard_, stencil_;
    std::map<GLuint, GlProgram> custom_;
    GLuint vertexShader_ = 0;
};

}  // namespace eng
