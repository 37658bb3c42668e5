package com.stackrise.engine;

/**
 * The channel of an app built without a channel SDK: the player is logged in at once, no ad is
 * ever ready, and the game's exit closes the app. Everything else the game sends is dropped.
 */
public final class OfflineChannel implements ChannelSdk {
    /** The game's message codes this channel answers. */
    static final int LOGIN = 1;
    static final int EXIT = 8;
    /** The answers' types. */
    static final int LOGIN_SUCCESS = 2;

    private final Runnable closeApp;

    /** {@code closeApp} ends the app; it is called on the game's thread. */
    public OfflineChannel(Runnable closeApp) {
        this.closeApp = closeApp;
    }

    @Override
    public void receive(int code, String text) {
        if (code == LOGIN) ChannelHost.answer(LOGIN_SUCCESS, "");
        else if (code == EXIT) closeApp.run();
    }

    @Override
    public boolean interstitialReady() { return false; }

    @Override
    public boolean videoReady() { return false; }

    @Override
    public boolean bigNativeReady() { return false; }

    @Override
    public boolean hasOwnExit() { return false; }

    @Override
    public int channelValue() { return 0; }
}
