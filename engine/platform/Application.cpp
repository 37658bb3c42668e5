#include "engine/platform/Application.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// scheme ":" rest, the scheme being a letter followed by letters, digits, "+", "-" or "."; no
// control characters anywhere.
bool IsOpenableUrl(std::string_view url) {
    auto colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos || !IsAsciiLetter(url.front())) return false;
    bool schemeOk = std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
    bool printable = std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    return schemeOk && printable;
}

void LogOnly(const std::string& url) {
    Log::Info("open URL {}", url);
}

}  // namespace

Application::Application(ApplicationInfo appInfo) : info(std::move(appInfo)), opener(LogOnly) {}

void Application::SetUrlOpener(UrlOpener value) {
    opener = value ? std::move(value) : UrlOpener(LogOnly);
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("open URL refused: {:?} is not a URL with a scheme", url);
        return false;
    }
    // A copy: an opener may open another URL, which grows the list.
    std::string recorded(url);
    openedUrls.push_back(recorded);
    opener(recorded);
    return true;
}

}  // namespace engine
