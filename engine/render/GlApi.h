/*
 * Declares a table of OpenGL function pointers, so that rendering code calls through an object, as
 * in gl.BindTexture(...), instead of through linked functions. A single macro list names the entry
 * points, and the members are generated from it. Every pointer starts as null and may be called
 * only once Load has returned true. Users such as EdgeSmoothing keep a reference to the table and
 * call it even in their destructors, so the table and its context must outlive them.
 */
#pragma once

// Has to stand before the include. With the value 0 the Khronos header leaves out the function
// prototypes and still gives the types, the constants and the PFN...PROC pointer types used below.
// A direct call such as glClear(...) then fails to compile instead of bypassing the table and
// needing a GL library at link time. A source that includes the GL header earlier on its own would
// already have the prototypes.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace engine {

/// The OpenGL ES 3.0 entry points the renderer uses, looked up from the current context (so one
/// build runs on GLES devices and, as a fallback, on a desktop GL 3.3 core context). Load after the
/// context is current; the table is valid for as long as that context lives.
struct GlApi {
// Each row holds the pointer's type, the member's name and the full GL name, and X is a macro that
// receives the three. To add a function, add a row, with a backslash on every row but the last.
// Keep // comments out of the list: lines are joined before comments are removed, so one would
// swallow all the rows after it. The lookup yields a plain void*, so the compiler cannot notice a
// type that does not fit the GL name; the mistake would show only when the function is called.
#define STACKRISE_GL_FUNCTIONS(X)                                                           \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                               \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                  \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                        \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                         \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                      \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                     \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                         \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                   \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                        \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)    \
    X(PFNGLCLEARPROC, Clear, glClear)                                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                        \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                               \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                               \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                  \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                              \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                               \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                               \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)             \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                  \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                            \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                           \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                           \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                 \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                        \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                  \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                    \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)          \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                    \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                           \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                        \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                         \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                      \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)                            \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                     \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                         \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                   \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                  \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                      \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                     \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                     \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                     \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                        \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)             \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                  \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                        \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                               \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                           \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                           \
    X(PFNGLUNIFORM2FVPROC, Uniform2fv, glUniform2fv)                                        \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv, glUniform3fv)                                        \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                                        \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                      \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                        \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)             \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)

// Turns a row into a member declaration and ignores the GL name. The first row becomes:
// PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr; the semicolon is part of the macro because the
// list puts nothing between its rows.
#define STACKRISE_GL_MEMBER(type, member, name) type member = nullptr;
    // Declares all the pointers at once, in the order of the list. The helper macro is undefined
    // right after, while the list itself stays defined for whoever includes this header and can be
    // expanded again with another X, for instance to visit each member together with its GL name.
    STACKRISE_GL_FUNCTIONS(STACKRISE_GL_MEMBER)
#undef STACKRISE_GL_MEMBER

    /// True when the context is OpenGL ES (shaders then say "#version 300 es").
    bool es = true;

    /// Looks every entry point up through `lookup` (SDL_GL_GetProcAddress). False, after an error line
    /// naming the first one missing, when the context lacks any.
    bool Load(void* (*lookup)(const char*), bool isEs);
};

}  // namespace engine
