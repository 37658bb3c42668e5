package com.stackrise.engine;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.pm.PackageManager;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.util.Log;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import android.view.WindowManager;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The app's one activity: a full-screen OpenGL ES 3 view that the native game draws in. Everything
 * that needs the platform's classes is here; the rest (the loop, touches, the channel, unpacking
 * the assets) is plain Java beside it.
 */
public class EngineActivity extends Activity {
    private static final String TAG = "stackrise";

    private GLSurfaceView view;
    private EngineLoop loop;

    @Override
    protected void onCreate(Bundle saved) {
        super.onCreate(saved);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
        File assets;
        try {
            assets = AssetInstaller.install(new PackedAssets(), "game", new File(getFilesDir(), "assets"), appVersion());
        } catch (IOException e) {
            Log.e(TAG, "the assets cannot be unpacked", e);
            finish();
            return;
        }
        new ChannelHost(channelSdk()).install();
        System.loadLibrary(NativeGame.LIBRARY);

        view = new GLSurfaceView(this);
        view.setEGLContextClientVersion(3);
        view.setPreserveEGLContextOnPause(true);
        loop = new EngineLoop(view::queueEvent, assets.getPath(), new File(getFilesDir(), "data").getPath());
        view.setRenderer(new GLSurfaceView.Renderer() {
            @Override
            public void onSurfaceCreated(GL10 unused, EGLConfig config) {
                loop.surfaceCreated();
            }

            @Override
            public void onSurfaceChanged(GL10 unused, int width, int height) {
                loop.surfaceChanged(width, height);
            }

            @Override
            public void onDrawFrame(GL10 unused) {
                loop.drawFrame();
            }
        });
        view.setOnTouchListener(this::onViewTouch);
        view.setSystemUiVisibility(View.SYSTEM_UI_FLAG_FULLSCREEN | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION
                | View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY);
        setContentView(view);
    }

    /** The host app's channel SDK; without one the game plays offline. */
    protected ChannelSdk channelSdk() {
        return new OfflineChannel(() -> runOnUiThread(this::confirmExit));
    }

    private void confirmExit() {
        new AlertDialog.Builder(this)
                .setMessage("退出/Exit")
                .setPositiveButton(android.R.string.ok, (dialog, which) -> finish())
                .setNegativeButton(android.R.string.cancel, null)
                .show();
    }

    private boolean onViewTouch(View v, MotionEvent event) {
        int count = event.getPointerCount();
        int[] ids = new int[count];
        float[] xs = new float[count];
        float[] ys = new float[count];
        for (int i = 0; i < count; i++) {
            ids[i] = event.getPointerId(i);
            xs[i] = event.getX(i);
            ys[i] = event.getY(i);
        }
        MotionTouches.forward(loop, event.getActionMasked(), event.getActionIndex(), ids, xs, ys);
        return true;
    }

    @Override
    public boolean onKeyDown(int keyCode, KeyEvent event) {
        if (keyCode == KeyEvent.KEYCODE_BACK && loop != null) {
            if (event.getRepeatCount() == 0) loop.back();
            return true;
        }
        return super.onKeyDown(keyCode, event);
    }

    @Override
    protected void onPause() {
        super.onPause();
        if (loop == null) return;
        // Handed over first: the view's thread runs what it was handed even while it stops drawing,
        // but not once the view is gone, so a closing app ends its game here.
        loop.pause();
        if (isFinishing()) loop.stop();
        view.onPause();
    }

    @Override
    protected void onResume() {
        super.onResume();
        if (loop == null) return;
        loop.resume();
        view.onResume();
    }

    private String appVersion() {
        try {
            return getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime + "";
        } catch (PackageManager.NameNotFoundException e) {
            return "unknown";
        }
    }

    /** The assets packed in the APK. */
    private final class PackedAssets implements AssetSource {
        @Override
        public String[] list(String path) throws IOException {
            String[] names = getAssets().list(path);
            return names == null ? new String[0] : names;
        }

        @Override
        public InputStream open(String path) throws IOException {
            return getAssets().open(path);
        }
    }
}
