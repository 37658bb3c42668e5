package com.stackrise.engine;

/**
 * What the game's channel calls on {@link EnginePlayer#currentActivity}, by these method names and
 * signatures, passed on to the host app's channel SDK. The game calls it on its own thread.
 */
public final class ChannelHost {
    /** The game's receiver of the SDK's answers. */
    public static final String RECEIVER = "MarReceive";
    public static final String RECEIVER_METHOD = "recieveMessageFromAndroid";

    private final ChannelSdk sdk;

    public ChannelHost(ChannelSdk sdk) {
        this.sdk = sdk;
    }

    /** Installs this host as the one the game talks to. */
    public void install() {
        EnginePlayer.currentActivity = this;
    }

    /** Hands an answer {"type": type, "msg": msg} to the game's receiver. */
    public static void answer(int type, String msg) {
        EnginePlayer.SendMessage(RECEIVER, RECEIVER_METHOD, "{\"type\":" + type + ",\"msg\":" + JsonText.quote(msg) + "}");
    }

    public void ReciveMessageFromOrvel(int code, String text) {
        sdk.receive(code, text);
    }

    public boolean getIntersFlag() {
        return sdk.interstitialReady();
    }

    public boolean getVideoFlag() {
        return sdk.videoReady();
    }

    public boolean getBigNativeFlag() {
        return sdk.bigNativeReady();
    }

    public boolean isSupportExit() {
        return sdk.hasOwnExit();
    }

    public int requestChannelValue() {
        return sdk.channelValue();
    }
}
