package android.app;

import android.content.Context;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.View;
import android.view.Window;
import java.io.File;

public class Activity extends Context {
    protected void onCreate(Bundle savedInstanceState) {}
    protected void onPause() {}
    protected void onResume() {}
    protected void onDestroy() {}
    public boolean onKeyDown(int keyCode, KeyEvent event) { return false; }
    public Window getWindow() { return null; }
    public void setContentView(View view) {}
    public void finish() {}
    public boolean isFinishing() { return false; }
    public final void runOnUiThread(Runnable action) {}
    @Override public File getFilesDir() { return null; }
    @Override public AssetManager getAssets() { return null; }
    @Override public PackageManager getPackageManager() { return null; }
    @Override public String getPackageName() { return null; }
}
