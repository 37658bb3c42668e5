/*
 * Groups the promoted apps into one configuration record; the list stays empty until a document
 * fills it.
 */
#pragma once

#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "services/ServiceCrossProduct.h"

namespace services {

struct CrossPromotionConfigData {
    std::vector<ServiceCrossProduct> crossProducts;
    static void Reflect(engine::TypeBuilder<CrossPromotionConfigData>& type);
};

}  // namespace services
