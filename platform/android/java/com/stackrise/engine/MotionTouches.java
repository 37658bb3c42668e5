package com.stackrise.engine;

/**
 * Turns a touch screen's motion events into the game's finger changes. The action codes are the
 * platform's MotionEvent action values (masked); a cancelled gesture lets go of every finger.
 */
public final class MotionTouches {
    public static final int ACTION_DOWN = 0;
    public static final int ACTION_UP = 1;
    public static final int ACTION_MOVE = 2;
    public static final int ACTION_CANCEL = 3;
    public static final int ACTION_POINTER_DOWN = 5;
    public static final int ACTION_POINTER_UP = 6;

    private MotionTouches() {}

    /**
     * One motion event: {@code action} with the pointer at {@code actionIndex} changing, and every
     * pointer's id and position (view pixels, origin top left). Other actions (hover, scroll) are
     * not touches and are left out.
     */
    public static void forward(EngineLoop loop, int action, int actionIndex, int[] ids, float[] xs, float[] ys) {
        switch (action) {
            case ACTION_DOWN:
            case ACTION_POINTER_DOWN:
                loop.touch(NativeGame.TOUCH_DOWN, ids[actionIndex], xs[actionIndex], ys[actionIndex]);
                break;
            case ACTION_UP:
            case ACTION_POINTER_UP:
                loop.touch(NativeGame.TOUCH_UP, ids[actionIndex], xs[actionIndex], ys[actionIndex]);
                break;
            case ACTION_MOVE:
                for (int i = 0; i < ids.length; i++) loop.touch(NativeGame.TOUCH_MOVE, ids[i], xs[i], ys[i]);
                break;
            case ACTION_CANCEL:
                for (int i = 0; i < ids.length; i++) loop.touch(NativeGame.TOUCH_UP, ids[i], xs[i], ys[i]);
                break;
            default:
                break;
        }
    }
}
