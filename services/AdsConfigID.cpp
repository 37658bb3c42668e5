/*
 * Registers both platform identifiers by name, so that configuration documents can fill them.
 */
#include "services/AdsConfigID.h"

#include "engine/assets/Reflection.h"

namespace services {

void AdsConfigID::Reflect(engine::TypeBuilder<AdsConfigID>& type) {
    type.Field("androidID", &AdsConfigID::androidID).Field("iosID", &AdsConfigID::iosID);
}

}  // namespace services
