package com.stackrise.engine;

/**
 * The channel's SDK as the host app provides it: it receives the game's numbered messages and
 * answers through {@link EnginePlayer#SendMessage} to the game's receiver, from any thread.
 */
public interface ChannelSdk {
    void receive(int code, String text);
    boolean interstitialReady();
    boolean videoReady();
    boolean bigNativeReady();
    boolean hasOwnExit();
    int channelValue();
}
