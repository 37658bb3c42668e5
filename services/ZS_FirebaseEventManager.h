/*
 * Gives callers one set of names and logging calls for analytics, so that events are spelled alike
 * wherever they are raised. A caller picks an event constant, adds parameter constants with their
 * values, and the overload that fits the value types writes the line or drops it. The object holds
 * no data and its methods are const, so calls need no order among themselves. Campaign methods
 * take a number as text and append it to a prefix from the catalogue.
 */
#pragma once

#include "services/ZS_EventText.h"

namespace services {

/// The analytics events of the system. Not connected to an analytics service: each operation that
/// reports anything writes exactly one debug log line, "eventname: <event>" followed by one
/// "\n<name>: <value>" per pair; ints are written in decimal and a null text as nothing. The lines
/// show only while the service root keeps the debug log on. The overload follows the argument types;
/// names are free texts that nothing checks against the catalogue below.
class ZS_FirebaseEventManager {
public:
    // Event names.
    static constexpr const char* update_popup_show = "update_popup_show";
    static constexpr const char* update_update_tapped = "update_update_tapped";
    static constexpr const char* update_close_tapped = "update_close_tapped";
    static constexpr const char* level_start = "level_start";
    static constexpr const char* level_end = "level_end";
    static constexpr const char* level_play_time = "level_play_time";
    static constexpr const char* level_reset = "level_reset";
    // The same text serves as a parameter name in param_level_reset_total, so changing one does
    // not change the other.
    static constexpr const char* level_reset_total = "level_reset_total";
    static constexpr const char* level_undo = "level_undo";
    // Shares its text with param_level_undo_total in the same way.
    static constexpr const char* level_undo_total = "level_undo_total";
    static constexpr const char* level_select_next = "level_select_next";
    static constexpr const char* level_select_back = "level_select_back";
    static constexpr const char* level_skip = "level_skip";
    static constexpr const char* help_popup_show = "help_popup_show";
    static constexpr const char* rate_show = "rate_show";
    static constexpr const char* rate_notNow = "rate_notNow";
    static constexpr const char* rate_submit = "rate_submit";
    static constexpr const char* ad_video_impression = "ad_video_impression";
    // Logged by the base ad controller after the open callback and before the close callback.
    static constexpr const char* ad_video_show = "ad_video_show";
    static constexpr const char* ad_interreward_show = "ad_interreward_show";
    // Logged by the base ad controller last, once the rewarded callback has run.
    static constexpr const char* ad_video_reward = "ad_video_reward";
    static constexpr const char* ad_interreward_paid = "ad_interreward_paid";
    static constexpr const char* ad_inter_load = "ad_inter_load";
    // Logged by the ad controller when the interstitial's callback runs, together with
    // param_ad_inter_position.
    static constexpr const char* ad_inter_show = "ad_inter_show";
    static constexpr const char* ad_banner_load = "ad_banner_load";
    static constexpr const char* ad_banner_show = "ad_banner_show";
    static constexpr const char* screen_view_time = "screen_view_time";
    // LogEventEconomySpend writes its own event text and not this one; the same goes for
    // economy_earn and LogEventEconomyEarn.
    static constexpr const char* economy_spend = "economy_spend";
    static constexpr const char* economy_earn = "economy_earn";
    // A prefix, as the final underscore shows: LogEventCompleteLevelCount appends its argument, so
    // "10" gives "campaign_complete_level_10".
    static constexpr const char* campaign_complete_level_ = "campaign_complete_level_";
    // A complete name, to which nothing is appended, unlike the campaign prefixes.
    static constexpr const char* campaign_first_open = "campaign_first_open";
    // The sound and vibration settings carry their state in the event name, so on and off are
    // separate events and need no parameter.
    static constexpr const char* setting_sound_on = "setting_sound_on";
    static constexpr const char* setting_sound_off = "setting_sound_off";
    static constexpr const char* setting_vibrate_on = "setting_vibrate_on";
    static constexpr const char* setting_vibrate_off = "setting_vibrate_off";
    static constexpr const char* setting_apply_quality = "setting_apply_quality";
    static constexpr const char* shopskin_unlock = "shopskin_unlock";
    static constexpr const char* shopskin_used = "shopskin_used";
    // Equals the screen_view prefix followed by "shopskin", so an event built from that prefix can
    // produce this same name.
    static constexpr const char* screen_view_shopskin = "screen_view_shopskin";
    static constexpr const char* general_reward_unlock = "general_reward_unlock";
    static constexpr const char* general_reward_lose = "general_reward_lose";
    static constexpr const char* general_hoop_selected = "general_hoop_selected";
    static constexpr const char* cross_promotion_show = "cross_promotion_show";
    static constexpr const char* cross_promotion_click = "cross_promotion_click";
    // Parameter names.
    static constexpr const char* param_level_pass = "pass";
    // Like param_level_pass, the text leaves out the "level" part of the identifier.
    static constexpr const char* param_level_failed = "failed";
    static constexpr const char* param_coin = "coin";
    // The written text is "game_id"; the "cross" part exists only in the identifier.
    static constexpr const char* param_cross_game_id = "game_id";
    // Distinct from "level", the fixed parameter name that LogLevelEvent writes.
    static constexpr const char* param_level_name = "level_name";
    static constexpr const char* param_level_result = "level_result";
    static constexpr const char* param_level_number = "level_number";
    static constexpr const char* param_play_time = "play_time";
    static constexpr const char* param_level_reset_total = "level_reset_total";
    static constexpr const char* param_level_undo_total = "level_undo_total";
    static constexpr const char* param_quality_level = "quality_level";
    static constexpr const char* param_rate_star = "rate_star";
    static constexpr const char* param_rate_impression = "rate_impression";
    static constexpr const char* param_rate_position = "rate_position";
    static constexpr const char* param_ad_video_position = "ad_video_position";
    static constexpr const char* param_ad_video_rewardType = "ad_video_rewardType";
    // Holds the screen position given to ShowInter, for example "on_resume".
    static constexpr const char* param_ad_inter_position = "ad_inter_position";
    static constexpr const char* param_ad_inter_load_result = "ad_inter_load_result";
    static constexpr const char* param_ad_banner_position = "ad_banner_position";
    static constexpr const char* param_ad_banner_load_result = "ad_banner_load_result";
    // Used by the base ad controller for both of its video events.
    static constexpr const char* param_screen_name = "screen_name";
    static constexpr const char* param_screen_time = "screen_time";
    static constexpr const char* param_economy_spend_position = "economy_spend_position";
    static constexpr const char* param_economy_spend_type = "economy_spend_type";
    static constexpr const char* param_economy_spend_value = "economy_spend_value";
    static constexpr const char* param_economy_earn_position = "economy_earn_position";
    static constexpr const char* param_economy_earn_type = "economy_earn_type";
    static constexpr const char* param_economy_earn_value = "economy_earn_value";
    static constexpr const char* param_skin_name = "skin_name";
    static constexpr const char* param_unlock_result = "unlock_result";
    static constexpr const char* param_unlock_times = "unlock_times";
    static constexpr const char* param_reward_type = "reward_type";
    // Prefixes (a number or a name is appended) and names of their own.
    static constexpr const char* screen_view = "screen_view_";
    // The text has no "perday" although the identifier does, and the same is true of the next two
    // prefixes. Log searches must use the text: a total of 15 is written as
    // "campaign_ad_total_view_15".
    static constexpr const char* campaign_ad_total_view_perday_ = "campaign_ad_total_view_";
    static constexpr const char* campaign_ad_inter_view_perday_ = "campaign_ad_inter_view_";
    static constexpr const char* campaign_ad_video_view_perday_ = "campaign_ad_video_view_";
    static constexpr const char* adViewInter = "ad_view_inter";
    static constexpr const char* adViewPerday = "ad_view_perday";
    static constexpr const char* popupVideoNotReady = "popup_video_not_ready";
    static constexpr const char* paramNameScreen = "ad_screen";
    static constexpr const char* paramNameAdType = "ad_type";
    static constexpr const char* paramNameAdPerday = "ad_perday";
    // Same text as paramNameAdType, so the two cannot be told apart in the log.
    static constexpr const char* paramAdType = "ad_type";

    // Writes the event name alone, with no line break after it.
    void LogEvent(ZS_EventText eventType) const;
    // The arguments are views, so a text has to live only until the call returns; a temporary
    // string passed directly is fine.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue) const;
    // An int value of 12 is written as "12". A floating-point value also lands here and loses its
    // fraction, so 2.7 is written as "2"; convert it to text first to keep the fraction.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, int paramValue) const;
    // Pairs are written in argument order, and a repeated parameter name is written twice.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue,
                  ZS_EventText paramName2, ZS_EventText paramValue2) const;
    // Only the second value may be an int here. With an int first value as well, the call goes to
    // the next overload, which logs nothing, so convert the first one to text if the event must
    // appear.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue,
                  ZS_EventText paramName2, int paramValue2) const;
    /// Writes nothing.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, int paramValue, ZS_EventText paramName2,
                  int paramValue2) const;
    // Three pairs are the most that any overload writes.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue,
                  ZS_EventText paramName2, ZS_EventText paramValue2, ZS_EventText paramName3,
                  ZS_EventText paramValue3) const;
    // The int has to be the third value; it is converted and handed to the overload above.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue,
                  ZS_EventText paramName2, ZS_EventText paramValue2, ZS_EventText paramName3,
                  int paramValue3) const;
    /// Writes nothing.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue,
                  ZS_EventText paramName2, ZS_EventText paramValue2, ZS_EventText paramName3,
                  ZS_EventText paramValue3, ZS_EventText paramName4, ZS_EventText paramValue4) const;
    /// Writes nothing.
    void LogEvent(ZS_EventText eventType, ZS_EventText paramName, ZS_EventText paramValue,
                  ZS_EventText paramName2, ZS_EventText paramValue2, ZS_EventText paramName3, int paramValue3,
                  ZS_EventText paramName4, int paramValue4) const;

    /// "eventname: <eventType>\nlevel: <level>".
    void LogLevelEvent(ZS_EventText eventType, ZS_EventText level) const;
    /// "eventname: LogEventEconomySpend \nscreen: <position>\nvalue: <value>" (a space before the break).
    void LogEventEconomySpend(ZS_EventText position, int value) const;
    // Same layout as the spend event, with "LogEventEconomyEarn " as its name, including the space
    // before the break. The value is written as given, so a negative one keeps its sign.
    void LogEventEconomyEarn(ZS_EventText position, int value) const;
    /// Writes nothing.
    void LogEventCurrencySpend(ZS_EventText position, int value) const;
    /// Writes nothing.
    void LogEventCurrencyEarn(int value) const;
    /// "eventname: campaign_ad_inter_view_<viewCount>".
    void LogEventInterCountPerday(ZS_EventText viewCount) const;
    // "eventname: campaign_ad_video_view_<viewCount>". The text is appended unchecked; the ad
    // controller is what limits it to 5, 10 and so on up to 50.
    void LogEventVideoCountPerday(ZS_EventText viewCount) const;
    // "eventname: campaign_ad_total_view_<viewCount>", where the ad controller passes
    // interstitials and videos added together.
    void LogEventAdsPerday(ZS_EventText viewCount) const;
    // "eventname: campaign_complete_level_<viewCount>". A null text leaves the bare prefix as the
    // event name.
    void LogEventCompleteLevelCount(ZS_EventText viewCount) const;
};

}  // namespace services
