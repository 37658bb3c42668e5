/*
 * Wraps a list of ServiceCrossProduct entries that starts out empty.
 */
#pragma once

#include <vector>

#include "services/ServiceCrossProduct.h"

namespace services {

struct CrossPromotionConfigData {
    std::vector<ServiceCrossProduct> crossProducts;
};

}  // namespace services
