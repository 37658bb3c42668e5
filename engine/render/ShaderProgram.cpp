/*
 * Builds a GL program from two GLSL sources and writes its uniforms. The constructor compiles both
 * stages and links them, and `program` stays 0 when a step fails, which is what Valid and the
 * destructor test. Use has to come before Set, because GL writes uniforms into the program in use.
 * Set finds each uniform by name through a map of locations that fills on first use.
 */
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// GLSL ES 3.00 also compiles as GLSL 3.30 once the version line changes; precision lines are legal there.
std::string WithVersion(const GlApi& gl, std::string_view source) {
    // GLSL wants the version directive ahead of all other code, so it is put in front here and the
    // sources carry none.
    std::string head = gl.es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    return head + std::string(source);
}

}  // namespace

ShaderProgram::ShaderProgram(const GlApi& gl, std::string name, std::string_view vertexSource,
                             std::string_view fragmentSource)
    : gl(gl), name(std::move(name)) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex stage failed, so one run logs the errors of both.
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        program = gl.CreateProgram();
        gl.AttachShader(program, vertex);
        gl.AttachShader(program, fragment);
        // Attribute bindings take effect at link time, so they have to be made before LinkProgram.
        gl.BindAttribLocation(program, Position, "aPosition");
        gl.BindAttribLocation(program, Normal, "aNormal");
        gl.BindAttribLocation(program, Color, "aColor");
        gl.BindAttribLocation(program, TexCoord, "aTexCoord");
        gl.LinkProgram(program);
        GLint linked = 0;
        gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char message[1024] = {};
            gl.GetProgramInfoLog(program, sizeof message, nullptr, message);
            Log::Error("renderer: shader '{}' does not link: {}", this->name, message);
            gl.DeleteProgram(program);
            // Zero keeps the destructor from deleting the program a second time.
            program = 0;
        }
    }
    // A shader attached to a live program is only marked here and goes with it; one left over from
    // a failed build is freed at once.
    if (vertex) gl.DeleteShader(vertex);
    if (fragment) gl.DeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program) gl.DeleteProgram(program);
}

GLuint ShaderProgram::Compile(GLenum kind, std::string_view source) {
    std::string text = WithVersion(gl, source);
    const char* data = text.c_str();
    GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &data, nullptr);
    gl.CompileShader(shader);
    GLint compiled = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char message[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("renderer: shader '{}' ({}) does not compile: {}", name,
               kind == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
    gl.DeleteShader(shader);
    return 0;
}

void ShaderProgram::Use() const {
    gl.UseProgram(program);
}

GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations.find(uniform);
    // A name the program lacks gives -1, which is kept too; GL silently ignores writes to location
    // -1.
    if (it == locations.end()) it = locations.emplace(uniform, gl.GetUniformLocation(program, uniform)).first;
    return it->second;
}

void ShaderProgram::Set(const char* uniform, float value) {
    gl.Uniform1f(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, int value) {
    gl.Uniform1i(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, const glm::vec2& value) {
    gl.Uniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec3& value) {
    gl.Uniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec4& value) {
    gl.Uniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
    // No transposition: glm stores matrices by column, as GL reads them.
    gl.UniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
