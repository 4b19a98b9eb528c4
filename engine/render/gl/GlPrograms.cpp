/*
 * Builds the GL programs that pictures are drawn with and sets the uniforms of custom ones. One
 * vertex shader, compiled by create, is shared by the standard, stencil and custom programs; each
 * adds its own fragment body behind a common prelude. The first two are built at once, while
 * custom ones are built when first drawn and kept in a map under their GL handle. create must run
 * before custom, and the methods here other than forget call GL, so they need its context current.
 */
#include "engine/render/gl/GlPrograms.h"

#include <string_view>
#include <vector>

#include "engine/io/Log.h"

namespace eng {

namespace {

// Maps the view rectangle, corner in xy and size in zw, onto clip space: with a view starting at
// 100 and 200 wide, x = 150 gives 50 / 200 * 2 - 1 = -0.5.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_view;
uniform float u_flipY;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec2 ndc = (a_position - u_view.xy) / u_view.zw * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, ndc.y * u_flipY, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// GLSL ES wants #version before anything else, so the raw string opens right on it, and a body
// appended to this must bring neither that line nor these declarations.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
)";

constexpr const char* kStandardBody = R"(
void main() {
    fragColor = texture(u_texture, v_uv) * v_color;
}
)";

// Stencils discard what lies at or below the threshold. Kept apart from the standard program, since a
// shader that may discard is slower for every picture.
constexpr const char* kStencilBody = R"(
uniform float u_alphaThreshold;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    if (c.a <= u_alphaThreshold) discard;
    fragColor = c;
}
)";

std::string fragmentSource(std::string_view body) {
    std::string source(kFragmentPrelude);
    source.append(body);
    return source;
}

// Returns 0 on failure, with the driver's log in error and the shader object already deleted.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(std::size_t(std::max(length, 1)));
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    error = log.data();
    glDeleteShader(shader);
    return 0;
}

// Uses up the fragment shader whether or not linking succeeds; the vertex shader stays the
// caller's, since further programs are linked with it.
GLuint link(GLuint vertex, GLuint fragment, std::string& error) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader deleted while attached lives on until it is detached or the program goes, so
    // detaching first frees it here.
    glDetachShader(program, fragment);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    std::vector<char> log(1024);
    glGetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
    error = log.data();
    glDeleteProgram(program);
    return 0;
}

// A uniform the linked program does not use gets -1, as u_alphaThreshold does in the standard
// program.
GlProgram describe(GLuint handle) {
    GlProgram p;
    p.handle = handle;
    p.view = glGetUniformLocation(handle, "u_view");
    p.flipY = glGetUniformLocation(handle, "u_flipY");
    p.texture = glGetUniformLocation(handle, "u_texture");
    p.alphaThreshold = glGetUniformLocation(handle, "u_alphaThreshold");
    p.texelSize = glGetUniformLocation(handle, "u_texelSize");
    return p;
}

}  // namespace

GlProgram GlPrograms::build(std::string_view body, const char* what) {
    std::string error;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource(body), error);
    GLuint program = vertexShader_ && fragment ? link(vertexShader_, fragment, error) : 0;
    if (!program) Log::error("render", "the %s shader does not build: %s", what, error);
    return describe(program);
}

void GlPrograms::create() {
    std::string error;
    vertexShader_ = compile(GL_VERTEX_SHADER, kVertexSource, error);
    if (!vertexShader_) Log::error("render", "the vertex shader does not build: %s", error);
    standard_ = build(kStandardBody, "standard");
    stencil_ = build(kStencilBody, "stencil");
}

void GlPrograms::destroy() {
    for (auto& [handle, program] : custom_) glDeleteProgram(handle);
    glDeleteProgram(standard_.handle);
    glDeleteProgram(stencil_.handle);
    glDeleteShader(vertexShader_);
    forget();
}

// Makes no GL calls: in a new context the old numbers may name other objects, and deleting them
// would hit those.
void GlPrograms::forget() {
    custom_.clear();
    standard_ = {};
    stencil_ = {};
    vertexShader_ = 0;
}

const GlProgram& GlPrograms::custom(Shader& shader, unsigned context) {
    if (shader.gpuContext == context && shader.gpuHandle) {
        if (auto found = custom_.find(shader.gpuHandle); found != custom_.end()) return found->second;
    }
    std::string error;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource(shader.source()), error);
    GLuint program = fragment ? link(vertexShader_, fragment, error) : 0;
    if (!program) {
        Log::error("render", "a sprite's shader does not build, drawn plain: %s", error);
        // From here on drawTriangles drops this shader, so it is not compiled again for every
        // draw.
        shader.gpuFailed = true;
        return standard_;
    }
    shader.gpuHandle = program;
    shader.gpuContext = context;
    GlProgram described = describe(program);
    // Looked up once for the names set by now; applyUniforms asks GL for those added later.
    for (const auto& [name, value] : shader.uniforms())
        described.uniforms[name] = glGetUniformLocation(program, name.c_str());
    return custom_[program] = described;
}

// Sets values on whichever program is in use, so flush calls glUseProgram with this one first.
void GlPrograms::applyUniforms(const GlProgram& program, const Shader& shader) const {
    for (const auto& [name, value] : shader.uniforms()) {
        auto found = program.uniforms.find(name);
        const GLint location =
            found != program.uniforms.end() ? found->second : glGetUniformLocation(program.handle, name.c_str());
        if (location < 0) continue;
        switch (value.count) {
            case 1:
                glUniform1f(location, value.x);
                break;
            case 2:
                glUniform2f(location, value.x, value.y);
                break;
            default:
                glUniform4f(location, value.x, value.y, value.z, value.w);
                break;
        }
    }
}

}  // namespace eng
