package com.stackrise.engine;

/**
 * Drives the native game from the host activity and its GL view. The view's renderer calls the
 * surface and frame methods on the game's thread; the activity calls pause, resume, touch, back
 * and stop on its own thread, and they are handed over to the game's thread in order, so that
 * every native call comes from that one thread.
 *
 * <p>The game starts with the first surface, on the game's thread. Calls before that, or after a
 * start that failed, do nothing.
 */
public final class EngineLoop {
    private final GameThread gameThread;
    private final String assetsDir;
    private final String dataDir;
    /** Only touched on the game's thread. */
    private long session;
    private boolean startFailed;

    public EngineLoop(GameThread gameThread, String assetsDir, String dataDir) {
        this.gameThread = gameThread;
        this.assetsDir = assetsDir;
        this.dataDir = dataDir;
    }

    /** The session number, 0 before the start or when it failed. Game thread only. */
    public long session() {
        return session;
    }

    /**
     * Game thread: the view has a new GL context (the first one starts the game). Returns whether
     * the game draws on it; without drawing it still runs.
     */
    public boolean surfaceCreated() {
        if (session == 0 && !startFailed) {
            session = NativeGame.start(assetsDir, dataDir);
            startFailed = session == 0;
        }
        return session != 0 && NativeGame.surfaceCreated(session);
    }

    /** Game thread. */
    public void surfaceChanged(int width, int height) {
        if (session != 0) NativeGame.surfaceChanged(session, width, height);
    }

    /** Game thread. */
    public void drawFrame() {
        if (session != 0) NativeGame.drawFrame(session);
    }

    public void pause() {
        gameThread.post(() -> {
            if (session != 0) NativeGame.pause(session);
        });
    }

    public void resume() {
        gameThread.post(() -> {
            if (session != 0) NativeGame.resume(session);
        });
    }

    /** A finger's change in view pixels, origin top left; {@code phase} is a NativeGame TOUCH_ value. */
    public void touch(int phase, int pointerId, float x, float y) {
        gameThread.post(() -> {
            if (session != 0) NativeGame.touch(session, phase, pointerId, x, y);
        });
    }

    public void back() {
        gameThread.post(() -> {
            if (session != 0) NativeGame.back(session);
        });
    }

    /** Ends the game; the saved values stay (they are written at the end of every frame). */
    public void stop() {
        gameThread.post(() -> {
            if (session != 0) NativeGame.stop(session);
            session = 0;
        });
    }
}
