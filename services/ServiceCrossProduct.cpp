/*
 * Registers the texts that describe one promoted app by name, so that entries of a product list
 * can be read.
 */
#include "services/ServiceCrossProduct.h"

#include "engine/assets/Reflection.h"

namespace services {

void ServiceCrossProduct::Reflect(engine::TypeBuilder<ServiceCrossProduct>& type) {
    type.Field("productName", &ServiceCrossProduct::productName)
        .Field("productID", &ServiceCrossProduct::productID)
        .Field("videoClip", &ServiceCrossProduct::videoClip);
}

}  // namespace services
