#pragma once
// Internal to the renderer: the OpenGL 3.3 core functions it uses (OpenGL ES 3.0 has them all), loaded from
// the driver through SDL_GL_GetProcAddress once a context exists. Nothing links libGL, so the same code runs
// wherever SDL gives a context. Include only from .cpp files of engine/render.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#define ROOMRUN_GL_FUNCTIONS(X) \
    X(ActiveTexture)            \
    X(AttachShader)             \
    X(BindBuffer)               \
    X(BindFramebuffer)          \
    X(BindRenderbuffer)         \
    X(BindTexture)              \
    X(BindVertexArray)          \
    X(BlendFuncSeparate)        \
    X(BufferData)               \
    X(BufferSubData)            \
    X(CheckFramebufferStatus)   \
    X(Clear)                    \
    X(ClearColor)               \
    X(CompileShader)            \
    X(CreateProgram)            \
    X(CreateShader)             \
    X(CullFace)                 \
    X(DeleteBuffers)            \
    X(DeleteFramebuffers)       \
    X(DeleteProgram)            \
    X(DeleteRenderbuffers)      \
    X(DeleteShader)             \
    X(DeleteTextures)           \
    X(DeleteVertexArrays)       \
    X(DepthFunc)                \
    X(DepthMask)                \
    X(Disable)                  \
    X(DrawArrays)               \
    X(DrawElements)             \
    X(Enable)                   \
    X(EnableVertexAttribArray)  \
    X(FramebufferRenderbuffer)  \
    X(FramebufferTexture2D)     \
    X(FrontFace)                \
    X(GenBuffers)               \
    X(GenFramebuffers)          \
    X(GenRenderbuffers)         \
    X(GenTextures)              \
    X(GenVertexArrays)          \
    X(GenerateMipmap)           \
    X(GetProgramInfoLog)        \
    X(GetProgramiv)             \
    X(GetShaderInfoLog)         \
    X(GetShaderiv)              \
    X(GetString)                \
    X(GetUniformLocation)       \
    X(LinkProgram)              \
    X(PixelStorei)              \
    X(ReadBuffer)               \
    X(ReadPixels)               \
    X(RenderbufferStorage)      \
    X(Scissor)                  \
    X(ShaderSource)             \
    X(TexImage2D)               \
    X(TexParameteri)            \
    X(Uniform1i)                \
    X(Uniform3f)                \
    X(Uniform3fv)               \
    X(Uniform4f)                \
    X(Uniform4fv)               \
    X(UniformMatrix4fv)         \
    X(UseProgram)               \
    X(VertexAttribPointer)      \
    X(Viewport)

namespace engine {

// The loaded entry points, called as gl.Clear(...). The prototypes of SDL_opengl.h give their types only.
struct GlApi {
#define ROOMRUN_GL_POINTER(name) decltype(&::gl##name) name = nullptr;
    ROOMRUN_GL_FUNCTIONS(ROOMRUN_GL_POINTER)
#undef ROOMRUN_GL_POINTER

    // Loads every entry point from the current context; false (naming the first missing one) on failure.
    bool Load(const char** missing);
};

extern GlApi gl;

}  // namespace engine
