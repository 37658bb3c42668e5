#pragma once

#include <string>

#include "engine/assets/TypeBuilderFwd.h"

namespace services {

/// One promoted app of the cross promotion.
struct ServiceCrossProduct {
    /// The title shown under the preview.
    std::string productName;
    /// The store identifier of the promoted app.
    std::string productID;
    /// The preview film's asset path.
    std::string videoClip;
    static void Reflect(engine::TypeBuilder<ServiceCrossProduct>& type);
};

}  // namespace services
