/*
 * Maps client event types to fixed text, which EventManager uses when it logs a duplicate
 * registration.
 */
#include "channel/ClientEventType.h"

namespace channel {

std::string_view ClientEventTypeName(ClientEventType type) {
    switch (type) {
        case ClientEventType::ReturnGame:
            return "ReturnGame";
        case ClientEventType::ShowBanner:
            return "ShowBanner";
        case ClientEventType::HideBanner:
            return "HideBanner";
        case ClientEventType::ShowInter:
            return "ShowInter";
        case ClientEventType::ShowVideo:
            return "ShowVideo";
        case ClientEventType::ShowBigNative:
            return "ShowBigNative";
    }
    // Reached only by a number cast to the enum without an enumerator, such as 6.
    return "Unknown";
}

}  // namespace channel
