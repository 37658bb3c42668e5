/*
 * Registers the list of promoted apps by name, so that a configuration document can fill it.
 */
#include "services/CrossPromotionConfigData.h"

#include "engine/assets/Reflection.h"

namespace services {

void CrossPromotionConfigData::Reflect(engine::TypeBuilder<CrossPromotionConfigData>& type) {
    type.Field("crossProducts", &CrossPromotionConfigData::crossProducts);
}

}  // namespace services
