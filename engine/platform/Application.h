#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ApplicationInfo.h"

namespace engine {

/// The running application: its info and the way out to other apps (open a URL). The world holds
/// one (World::Application), made from the project settings; the app sets its opener. Main thread only.
class Application {
public:
    /// Hands a URL to the platform (a browser, the store app, xdg-open); called on the main thread.
    using UrlOpener = std::function<void(const std::string& url)>;

    explicit Application(ApplicationInfo info);

    const ApplicationInfo& Info() const { return info; }

    /// Sets how URLs are opened; an empty opener restores the headless one, which only writes an
    /// info line.
    void SetUrlOpener(UrlOpener opener);

    /// Records the URL and passes it to the opener. URLs often come from remote configuration, so
    /// one without a scheme ("https:", "market:") or with control characters is refused with an
    /// error line, and neither recorded nor opened. Returns whether it was opened.
    bool OpenURL(std::string_view url);

    /// Every URL opened so far, in order.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    ApplicationInfo info;
    UrlOpener opener;
    std::vector<std::string> openedUrls;
};

}  // namespace engine
