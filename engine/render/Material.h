#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

/// Named colour properties ("_Color", "_HighlightColor", "_RimColor", ...) and the shader that draws
/// them. One shared instance per material asset: changing it changes everything that uses it.
class Material : public Tracked {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Shader() const { return shader; }
    void SetShader(std::string value) { shader = std::move(value); }

    bool HasProperty(std::string_view property) const { return colors.find(property) != colors.end(); }
    /// Black for a property the material does not have.
    glm::vec4 GetColor(std::string_view property) const {
        auto it = colors.find(property);
        return it == colors.end() ? glm::vec4(0, 0, 0, 1) : it->second;
    }
    void SetColor(std::string_view property, glm::vec4 value) { colors[std::string(property)] = value; }
    const std::map<std::string, glm::vec4, std::less<>>& Colors() const { return colors; }

private:
    std::string name;
    std::string shader = "toon";
    std::map<std::string, glm::vec4, std::less<>> colors;
};

}  // namespace engine
