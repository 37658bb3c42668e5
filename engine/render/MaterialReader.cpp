/*
 * Builds a Material from a parsed JSON document and reports what it cannot use through the
 * decoder. Only a document that is not an object gives null; a bad shader, colour or key costs
 * just itself and the rest is still read. Names entered on the decoder nest as the loops do, key
 * first and then colour property.
 */
#include <fmt/format.h>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldDecoder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderReaders.h"

namespace engine {

std::shared_ptr<Material> ReadMaterial(const nlohmann::json& document, std::string name,
                                       FieldDecoder& decoder) {
    if (!document.is_object()) {
        decoder.Error(fmt::format("expected a material object, got {}", document.type_name()));
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->SetName(std::move(name));
    for (auto& [key, value] : document.items()) {
        auto scope = decoder.Enter(key);
        if (key == "shader") {
            if (auto shader = FieldCodec<std::string>::Decode(value, decoder)) material->SetShader(*shader);
        } else if (key == "colors") {
            if (!value.is_object()) {
                decoder.Error(fmt::format("expected an object of named colours, got {}", value.type_name()));
                continue;
            }
            for (auto& [property, color] : value.items()) {
                auto colorScope = decoder.Enter(property);
                // A colour that fails to decode stays unset, so HasProperty is false for it and
                // drawing code takes its own fallback.
                if (auto rgba = FieldCodec<glm::vec4>::Decode(color, decoder))
                    material->SetColor(property, *rgba);
            }
        } else {
            decoder.Error("unknown key");
        }
    }
    return material;
}

}  // namespace engine
