/*
 * Reads a record in two steps, decoding the whole document into setters before any of them touches
 * the record.
 */
#include "engine/assets/ReadRecord.h"

#include "engine/assets/FieldDecoder.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace engine {

bool ReadRecordOf(const Reflection& types, std::type_index type, void* record, const nlohmann::json& document,
                  std::string_view source, AssetDatabase* assets) {
    const TypeInfo* info = types.Find(type);
    if (!info) {
        Log::Error("{}: the record's type is not registered", source);
        return false;
    }
    FieldDecoder decoder(types, std::string(source), assets);
    std::vector<FieldSetter> setters;
    {
        auto scope = decoder.Enter(info->name);
        setters = decoder.DecodeFields(*info, document);
    }
    // A record has no object tree, so the links are empty. Setters of the good fields run even
    // when others failed, so a false result can come with a changed record.
    for (const FieldSetter& set : setters) set(record, FieldLinks{});
    return decoder.ErrorCount() == 0;
}

}  // namespace engine
