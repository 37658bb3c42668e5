package com.stackrise.engine;

/**
 * The game's native methods, registered by the native library when it is loaded. A session is a
 * number that {@link #start} returns (0: the game did not start, after an error line in the log)
 * and every other call takes back. Every call must come from the one thread that started the
 * session (the GL view's thread), which is the game's main thread.
 */
public final class NativeGame {
    /** The native library: libstackrise.so. */
    public static final String LIBRARY = "stackrise";

    /** Phases of {@link #touch}. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;

    private NativeGame() {}

    /** Starts the game over {@link EnginePlayer#currentActivity}: assets and saved values are folders. */
    public static native long start(String assetsDir, String dataDir);
    /** Ends the session: the world goes, the saved values stay. */
    public static native void stop(long session);
    /** The view has a new GL context; false when the renderer could not be made on it. */
    public static native boolean surfaceCreated(long session);
    public static native void surfaceChanged(long session, int width, int height);
    /** One frame of the time since the last one; nothing while paused. */
    public static native void drawFrame(long session);
    public static native void pause(long session);
    public static native void resume(long session);
    /** A finger's change at a point of the view in pixels, origin top left. */
    public static native void touch(long session, int phase, int pointerId, float x, float y);
    /** The back key. */
    public static native void back(long session);
}
