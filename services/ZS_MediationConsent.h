#pragma once

#include <string>
#include <vector>

namespace services {

/// The consent setters of the ad network's three mediation partners. No mediation plug-in is linked
/// in, so each call is only recorded (as "Partner.Setter(true)"); it writes no line of its own, so the
/// adapter's "Enabled Admob Tracking" stays its only line.
class ZS_MediationConsent {
public:
    void AppLovinSetHasUserConsent(bool consent);
    void IronSourceSetConsent(bool consent);
    /// The engine maker's own ad network.
    void EngineAdsSetGDPRConsentMetaData(bool consent);

    const std::vector<std::string>& Calls() const { return calls; }

private:
    void Record(const char* call, bool consent);

    std::vector<std::string> calls;
};

}  // namespace services
