/*
 * Connects the buttons of the services tab to SDK requests and logs what comes back. A request
 * with an answer first puts a handler into its slot of the channel interface and then calls the
 * facade; the answer arrives later through PerchCallback, which fires that slot. The two analytics
 * buttons have no slot, and the channel value is returned directly by its call.
 */
#include "channel/OtherPanel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "channel/ClickListener.h"
#include "channel/PerchInterface.h"
#include "channel/SDKManager.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace channel {

namespace {

// Set, get and clear share this version, so all three address the same archive.
constexpr const char* archiveVersion = "1";

// Looked up at each press rather than kept, so the panel holds no reference to the manager.
SDKManager& Sdk(engine::Component& panel) {
    return SDKManager::Instance(panel.GetWorld());
}

const char* Written(bool value) {
    return value ? "True" : "False";
}

// The native side answers an archive request with a JSON object holding the archive in "gameArchive".
void LogArchive(const std::string& msg) {
    engine::Log::Info("游戏数据" + msg);
    engine::Log::Info("Game data" + msg);
    // Parsing without exceptions gives a discarded value for malformed text. That value is not an
    // object, so the test below covers bad JSON and a wrong shape alike.
    nlohmann::json answer = nlohmann::json::parse(msg, nullptr, false);
    if (!answer.is_object() || !answer.contains("gameArchive")) {
        engine::Log::Error(
            "存档数据无法读取/archived data unreadable: not a JSON object with \"gameArchive\"");
        return;
    }
    const nlohmann::json& archive = answer["gameArchive"];
    // A string is taken by value to log it without quotes and escapes. Other values are printed
    // compactly; the replace handler substitutes invalid UTF-8, on which dump would otherwise
    // throw.
    std::string text = archive.is_string()
                           ? archive.get<std::string>()
                           : archive.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Log::Info("存档数据" + text);
    engine::Log::Info("archived data" + text);
}

}  // namespace

void OtherPanel::Start() {
    AddClickListener(getQueryGameDateURL, *this, [](OtherPanel& p) {
        // The slot is filled before the request goes out, so even a reply delivered during the
        // call finds its handler. The same order holds for the archive and blocked-words buttons.
        PerchInterface::Instance().OnResourceResult = [](const std::string& msg) {
            engine::Log::Info("url地址：" + msg);
            engine::Log::Info("URL address:：" + msg);
        };
        Sdk(p).QueryGameDate("1.0.1");
    });
    AddClickListener(setGameArchive, *this, [](OtherPanel& p) {
        // The three archive buttons use one slot, so each installs the same handler and a late
        // answer to one of them is still read correctly after another was pressed.
        PerchInterface::Instance().OnGameArchiveResult = LogArchive;
        Sdk(p).setGameArchive(archiveVersion, "存档的游戏数据/Game data to be archived");
    });
    AddClickListener(getGameArchive, *this, [](OtherPanel& p) {
        PerchInterface::Instance().OnGameArchiveResult = LogArchive;
        Sdk(p).getGameArchive(archiveVersion);
    });
    AddClickListener(clearGameArchive, *this, [](OtherPanel& p) {
        PerchInterface::Instance().OnGameArchiveResult = LogArchive;
        Sdk(p).ClearGameArchive(archiveVersion);
    });
    AddClickListener(UmCustomEvent, *this, [](OtherPanel& p) { Sdk(p).UmCustomEvent("CustomEvent"); });
    AddClickListener(UmCustomEvents, *this, [](OtherPanel& p) { Sdk(p).UmCustomEvents("Coin", "100"); });
    AddClickListener(getBlockedWords, *this, [](OtherPanel& p) {
        // Captures nothing, so it can stay in the slot after the panel is destroyed. The first
        // flag tells whether the query worked, the second what it found.
        PerchInterface::Instance().OnBlockedWordsResult = [](bool reqSuccess, bool isContain) {
            engine::Log::Info("查询是否成功：{}      是否包括敏感词：{}", Written(reqSuccess),
                              Written(isContain));
            engine::Log::Info("Query results：{}      Include sensitive words：{}", Written(reqSuccess),
                              Written(isContain));
        };
        Sdk(p).getBlockedWords("sb");
    });
    AddClickListener(requestChannelValue, *this, [](OtherPanel& p) {
        // The game does not act on the value; the test screen shows it.
        engine::Log::Info("渠道号/Channel value: {}", Sdk(p).requestChannelValue());
    });
}

void OtherPanel::Reflect(engine::TypeBuilder<OtherPanel>& type) {
    type.Field("getQueryGameDateURL", &OtherPanel::getQueryGameDateURL)
        .Field("setGameArchive", &OtherPanel::setGameArchive)
        .Field("getGameArchive", &OtherPanel::getGameArchive)
        .Field("clearGameArchive", &OtherPanel::clearGameArchive)
        .Field("UmCustomEvent", &OtherPanel::UmCustomEvent)
        .Field("UmCustomEvents", &OtherPanel::UmCustomEvents)
        .Field("getBlockedWords", &OtherPanel::getBlockedWords)
        .Field("requestChannelValue", &OtherPanel::requestChannelValue);
}

}  // namespace channel
