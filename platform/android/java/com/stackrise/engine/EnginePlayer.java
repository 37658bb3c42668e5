package com.stackrise.engine;

/**
 * The engine's player class on Android: it holds the host activity, which the native side reads,
 * and carries text messages from Java to methods of named scene objects.
 */
public final class EnginePlayer {
    /**
     * What answers the channel's calls for the host activity (a {@link ChannelHost}); the activity
     * installs it when it is created, before the game starts.
     */
    public static Object currentActivity;

    private EnginePlayer() {}

    /**
     * Hands {@code message} to the method {@code methodName} of the scene object {@code objectName}.
     * Safe from any thread: the message is queued and delivered on the game's main thread at the
     * start of a later frame.
     */
    public static native void SendMessage(String objectName, String methodName, String message);
}
