#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/GlApi.h"

namespace engine {

/// A linked vertex + fragment program. Sources are written in GLSL ES 3.00 without a version line;
/// the right one for the context is put in front. Attributes are bound by name to fixed locations
/// (see Attribute). Lives as long as its context; not copyable.
class ShaderProgram {
public:
    enum Attribute : unsigned { Position = 0, Normal = 1, Color = 2, TexCoord = 3 };

    ShaderProgram(const GlApi& gl, std::string name, std::string_view vertexSource,
                  std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// False after a compile or link error (logged once with the driver's message).
    bool Valid() const { return program != 0; }
    void Use() const;

    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLuint Compile(GLenum kind, std::string_view source);
    GLint Location(const char* uniform);

    const GlApi& gl;
    std::string name;
    GLuint program = 0;
    std::unordered_map<std::string, GLint> locations;
};

}  // namespace engine
