package com.stackrise.engine;

/** The thread that runs the game: the GL view's thread on a device. */
public interface GameThread {
    /** Runs {@code work} on that thread, after what was handed over before it. */
    void post(Runnable work);
}
