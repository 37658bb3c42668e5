#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadRecord.h"
#include "engine/assets/Reflection.h"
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
        std::string source = value.at("asset").get<std::string>() + ".json";
        ReadRecord(decoder.Types(), *document, *config, source);
        ReportMissingRecords(decoder, *document, source);
        return config;
    }

private:
    // The services expect all three records; one the file leaves out keeps its defaults, and the
    // reader says so.
    static void ReportMissingRecords(FieldDecoder& decoder, const nlohmann::json& document,
                                     const std::string& source) {
        const TypeInfo* type = decoder.Types().Find(typeid(services::ZS_GameConfigAsset));
        if (!type || !document.is_object()) return;
        std::string missing;
        for (const FieldInfo& field : decoder.Types().Fields(*type))
            if (!document.contains(field.name)) missing += (missing.empty() ? "" : ", ") + field.name;
        if (!missing.empty())
            decoder.Error(fmt::format("{} lacks {}; their defaults are used", source, missing));
    }
};

}  // namespace engine
