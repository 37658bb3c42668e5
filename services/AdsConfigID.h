#pragma once

#include <string>

#include "engine/assets/TypeBuilderFwd.h"

namespace services {

/// One ad unit's identifiers. Only the Android identifier is ever used, on every platform.
struct AdsConfigID {
    std::string androidID;
    std::string iosID;

    const std::string& GetID() const { return androidID; }
    void SetID(std::string id) { androidID = std::move(id); }
    static void Reflect(engine::TypeBuilder<AdsConfigID>& type);
};

}  // namespace services
