/*
 * Turns analytics calls into text and sends it to the debug log. The reporting methods end in
 * WriteEvent, which builds the whole text before making one log call. Overloads that take an int
 * as their last value convert it and pass it on to the matching text overload, so the format is
 * decided in one place. Overloads with an empty body accept their arguments and report nothing.
 */
#include "services/ZS_FirebaseEventManager.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace services {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// The pairs are only views, so their texts must live until this returns; they are copied into the
// line before then.
void WriteEvent(std::string_view eventType, std::initializer_list<Pair> pairs = {}) {
    std::string line = "eventname: ";
    line += eventType;
    for (const auto& [name, value] : pairs) {
        // The break goes before each pair, so the text has no trailing one: ad_inter_show with
        // ad_inter_position = on_resume gives two rows in a single log entry.
        line += '\n';
        line += name;
        line += ": ";
        line += value;
    }
    engine::Log::Info(line);
}

// Joins the two texts with no separator, so the prefix must bring its own underscore:
// "campaign_ad_inter_view_" and "5" give "campaign_ad_inter_view_5".
void WriteCampaign(std::string_view prefix, ZS_EventText viewCount) {
    WriteEvent(std::string(prefix) + std::string(viewCount.View()));
}

}  // namespace

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType) const {
    WriteEvent(eventType.View());
}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType, ZS_EventText paramName,
                                       ZS_EventText paramValue) const {
    WriteEvent(eventType.View(), {{paramName.View(), paramValue.View()}});
}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType, ZS_EventText paramName, int paramValue) const {
    // The converted string picks the text overload, so this does not call itself. The temporary
    // outlives the call, which matters because ZS_EventText keeps only a view.
    LogEvent(eventType, paramName, std::to_string(paramValue));
}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType, ZS_EventText paramName,
                                       ZS_EventText paramValue, ZS_EventText paramName2,
                                       ZS_EventText paramValue2) const {
    WriteEvent(eventType.View(),
               {{paramName.View(), paramValue.View()}, {paramName2.View(), paramValue2.View()}});
}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType, ZS_EventText paramName,
                                       ZS_EventText paramValue, ZS_EventText paramName2,
                                       int paramValue2) const {
    LogEvent(eventType, paramName, paramValue, paramName2, std::to_string(paramValue2));
}

// Chosen when both values are ints, and then nothing is logged; a text first value with an int
// second value is logged.
void ZS_FirebaseEventManager::LogEvent(ZS_EventText, ZS_EventText, int, ZS_EventText, int) const {}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType, ZS_EventText paramName,
                                       ZS_EventText paramValue, ZS_EventText paramName2,
                                       ZS_EventText paramValue2, ZS_EventText paramName3,
                                       ZS_EventText paramValue3) const {
    WriteEvent(eventType.View(), {{paramName.View(), paramValue.View()},
                                  {paramName2.View(), paramValue2.View()},
                                  {paramName3.View(), paramValue3.View()}});
}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText eventType, ZS_EventText paramName,
                                       ZS_EventText paramValue, ZS_EventText paramName2,
                                       ZS_EventText paramValue2, ZS_EventText paramName3,
                                       int paramValue3) const {
    LogEvent(eventType, paramName, paramValue, paramName2, paramValue2, paramName3,
             std::to_string(paramValue3));
}

// Four pairs are accepted but not written; three is the largest number that reaches the log.
void ZS_FirebaseEventManager::LogEvent(ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText,
                                       ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText) const {}

void ZS_FirebaseEventManager::LogEvent(ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText, ZS_EventText,
                                       ZS_EventText, int, ZS_EventText, int) const {}

void ZS_FirebaseEventManager::LogLevelEvent(ZS_EventText eventType, ZS_EventText level) const {
    WriteEvent(eventType.View(), {{"level", level.View()}});
}

void ZS_FirebaseEventManager::LogEventEconomySpend(ZS_EventText position, int value) const {
    // The event text is a literal with a trailing space, not the economy_spend constant, so a
    // search of the log must look for this name.
    WriteEvent("LogEventEconomySpend ", {{"screen", position.View()}, {"value", std::to_string(value)}});
}

void ZS_FirebaseEventManager::LogEventEconomyEarn(ZS_EventText position, int value) const {
    WriteEvent("LogEventEconomyEarn ", {{"screen", position.View()}, {"value", std::to_string(value)}});
}

void ZS_FirebaseEventManager::LogEventCurrencySpend(ZS_EventText, int) const {}

void ZS_FirebaseEventManager::LogEventCurrencyEarn(int) const {}

// The count becomes part of the event name instead of a parameter, so each milestone is an event
// of its own.
void ZS_FirebaseEventManager::LogEventInterCountPerday(ZS_EventText viewCount) const {
    WriteCampaign(campaign_ad_inter_view_perday_, viewCount);
}

void ZS_FirebaseEventManager::LogEventVideoCountPerday(ZS_EventText viewCount) const {
    WriteCampaign(campaign_ad_video_view_perday_, viewCount);
}

// Takes the sum already worked out by the caller; nothing is added here.
void ZS_FirebaseEventManager::LogEventAdsPerday(ZS_EventText viewCount) const {
    WriteCampaign(campaign_ad_total_view_perday_, viewCount);
}

void ZS_FirebaseEventManager::LogEventCompleteLevelCount(ZS_EventText viewCount) const {
    WriteCampaign(campaign_complete_level_, viewCount);
}

}  // namespace services
