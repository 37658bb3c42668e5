/*
 * Holds the numbers that SDKInterfaceAndroid passes as the message type to the activity. The
 * native side tells requests apart by these values alone, so an existing number must not be
 * changed or reused unless both sides change together. The sequence has gaps, such as 2, 6 and 7,
 * so a constant's position does not give its value.
 */
#pragma once

namespace channel {

/// Codes of the messages sent to the native side ("ReciveMessageFromOrvel").
class SendAndroid {
public:
    static constexpr int InitSDK = 0;
    static constexpr int Login = 1;
    static constexpr int ShowInterVideo = 3;
    static constexpr int BannerAD = 4;
    static constexpr int ShowRewardedVideo = 5;
    static constexpr int Exit = 8;
    static constexpr int ShowSplash = 11;
    static constexpr int queryGameData = 12;
    // Sent by SDKInterfaceAndroid::Openforum, despite the different name.
    static constexpr int OpenMoment = 13;
    static constexpr int HideBanner = 14;
    static constexpr int getBigNativeFlag = 15;
    static constexpr int hideBigNative = 16;
    static constexpr int checkBigNative = 17;
    static constexpr int OpenMoreGame = 18;
    static constexpr int showBigNative = 19;
    static constexpr int UmCustomEvent = 20;
    static constexpr int UmCustomEvents = 21;
    static constexpr int switchAccount = 22;
    static constexpr int onLogout = 23;
    static constexpr int UmRegisterEvent = 24;
    static constexpr int setGameArchive = 25;
    static constexpr int getGameArchive = 26;
    static constexpr int showNativeInters = 27;
    static constexpr int setVibrator = 28;
    static constexpr int requestChannelValue = 29;
    static constexpr int getBlockedWords = 30;
    static constexpr int ClearGameArchive = 31;
};

}  // namespace channel
