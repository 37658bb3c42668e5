#pragma once

namespace channel {

/// Types of the replies the native side sends to "MarReceive".
class FromAndroid {
public:
    static constexpr int InitSDKSuccessful = 0;
    static constexpr int InitSDKFail = 1;
    static constexpr int LoginSuccess = 2;
    static constexpr int LoginFail = 3;
    static constexpr int Exit = 4;
    static constexpr int onResult = 7;
    static constexpr int onResourceResult = 8;
    static constexpr int LogOut = 9;
    static constexpr int onSwitchAccount = 10;
    static constexpr int GameArchive = 12;
    static constexpr int OnSelectResult = 13;
};

}  // namespace channel
