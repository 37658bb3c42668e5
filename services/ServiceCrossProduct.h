#pragma once

#include <string>

namespace services {

/// One promoted app of the cross promotion.
struct ServiceCrossProduct {
    /// The title shown under the preview.
    std::string productName;
    /// The store identifier of the promoted app.
    std::string productID;
    /// The preview film's asset path.
    std::string videoClip;
};

}  // namespace services
