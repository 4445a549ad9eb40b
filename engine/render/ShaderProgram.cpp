/*
 * Compiles and links a vertex and fragment shader pair into one GL program held in program_. Build
 * makes the program, Uniform then reads locations from it, and the destructor frees it, so both GL
 * function pointers and a current context must be there first.
 */
#include "engine/render/internal/ShaderProgram.h"

#include <fmt/format.h>

#include "engine/render/internal/GlApi.h"

namespace engine {

namespace {
// GL reads the three strings as one text, so the prelude's #version line comes first. Returns 0,
// with nothing left allocated, when the driver rejects the source; the log is cut at 2047
// characters.
GLuint Compile(GLenum stage, const char* prelude, const char* defines, const char* source, std::string& log) {
    const GLuint shader = gl.CreateShader(stage);
    const char* const parts[] = {prelude, defines, source};
    gl.ShaderSource(shader, 3, parts, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char text[2048] = {};
    gl.GetShaderInfoLog(shader, sizeof(text), nullptr, text);
    log = text;
    gl.DeleteShader(shader);
    return 0;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ && gl.DeleteProgram) gl.DeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, const char* prelude, const char* defines,
                          const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string log;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, prelude, defines, vertexSource, log);
    if (!vertex) {
        error = fmt::format("the {} vertex shader does not compile: {}", name, log);
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prelude, defines, fragmentSource, log);
    if (!fragment) {
        gl.DeleteShader(vertex);
        error = fmt::format("the {} fragment shader does not compile: {}", name, log);
        return false;
    }
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vertex);
    gl.AttachShader(program_, fragment);
    gl.LinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char text[2048] = {};
    gl.GetProgramInfoLog(program_, sizeof(text), nullptr, text);
    error = fmt::format("the {} shaders do not link: {}", name, text);
    gl.DeleteProgram(program_);
    program_ = 0;
    return false;
}

// Gives −1 for a name the linked program does not use, such as uTexture when built without
// TEXTURED; GL ignores values set at −1.
int ShaderProgram::Uniform(const char* name) const {
    return gl.GetUniformLocation(program_, name);
}

}  // namespace engine
