#pragma once

#include <string>

namespace engine {

/// Opens a URL with the system's handler through SDL (a browser, the store app on a device); for
/// Application::SetUrlOpener. A URL nothing handles gives an error line.
void OpenUrlWithSdl(const std::string& url);

}  // namespace engine
