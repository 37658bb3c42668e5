#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadRecord.h"
#include "services/ZS_GameConfigAsset.h"

// A scene field of type shared_ptr<ZS_GameConfigAsset> names the configuration's JSON file as
// {"asset": "Services/GameConfig"}; the document is loaded through the asset database and read into a
// fresh record by field names. Include this before the field is registered.
namespace engine {

template <>
struct FieldCodec<std::shared_ptr<services::ZS_GameConfigAsset>>
    : PlainCodec<std::shared_ptr<services::ZS_GameConfigAsset>> {
    static std::optional<std::shared_ptr<services::ZS_GameConfigAsset>> Decode(const nlohmann::json& value,
                                                                               FieldDecoder& decoder) {
        if (value.is_null()) return std::shared_ptr<services::ZS_GameConfigAsset>();
        auto document = std::static_pointer_cast<const nlohmann::json>(
            decoder.DecodeAsset(value, typeid(nlohmann::json)));
        if (!document) return std::nullopt;
        auto config = std::make_shared<services::ZS_GameConfigAsset>();
        ReadRecord(decoder.Types(), *document, *config, value.at("asset").get<std::string>() + ".json");
        return config;
    }
};

}  // namespace engine
