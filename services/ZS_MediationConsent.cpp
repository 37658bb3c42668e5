/*
 * Turns each consent setter into one line of text, kept in call order with repeats included.
 */
#include "services/ZS_MediationConsent.h"

#include <fmt/format.h>

namespace services {

void ZS_MediationConsent::AppLovinSetHasUserConsent(bool consent) {
    Record("AppLovin.SetHasUserConsent", consent);
}

void ZS_MediationConsent::IronSourceSetConsent(bool consent) {
    Record("IronSource.SetConsent", consent);
}

void ZS_MediationConsent::EngineAdsSetGDPRConsentMetaData(bool consent) {
    Record("EngineAds.SetGDPRConsentMetaData", consent);
}

void ZS_MediationConsent::Record(const char* call, bool consent) {
    // A bool is formatted as a word, so AppLovin's setter called with true adds
    // "AppLovin.SetHasUserConsent(true)".
    calls.push_back(fmt::format("{}({})", call, consent));
}

}  // namespace services
