package com.stackrise.engine;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.StandardCopyOption;

/**
 * Unpacks the app's assets into a folder, where the game reads them as files. The folder is made
 * again for each new version of the app and is used as it stands otherwise. The files go into a
 * fresh folder that takes the old one's place only when every file is written, so an unpacking cut
 * short (the app killed, the storage full) leaves the old assets in place and starts again on the
 * next start.
 */
public final class AssetInstaller {
    /** The file in the folder naming the app version the assets come from. */
    static final String STAMP = ".version";

    private AssetInstaller() {}

    /** Makes {@code target} hold the assets of {@code version}; returns it. */
    public static File install(AssetSource source, String sourceRoot, File target, String version) throws IOException {
        if (version.equals(readStamp(target))) return target;
        File fresh = new File(target.getPath() + ".new");
        deleteTree(fresh);
        copyTree(source, sourceRoot, fresh);
        Files.write(new File(fresh, STAMP).toPath(), version.getBytes(StandardCharsets.UTF_8));
        File old = new File(target.getPath() + ".old");
        deleteTree(old);
        if (target.exists()) Files.move(target.toPath(), old.toPath(), StandardCopyOption.ATOMIC_MOVE);
        Files.move(fresh.toPath(), target.toPath(), StandardCopyOption.ATOMIC_MOVE);
        deleteTree(old);
        return target;
    }

    private static String readStamp(File folder) {
        try {
            return new String(Files.readAllBytes(new File(folder, STAMP).toPath()), StandardCharsets.UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    private static void copyTree(AssetSource source, String path, File to) throws IOException {
        String[] names = source.list(path);
        if (names.length == 0) {
            File parent = to.getParentFile();
            if (parent != null && !parent.isDirectory() && !parent.mkdirs()) throw new IOException("cannot make " + parent);
            try (InputStream in = source.open(path); OutputStream out = new FileOutputStream(to)) {
                byte[] buffer = new byte[1 << 16];
                for (int read; (read = in.read(buffer)) > 0; ) out.write(buffer, 0, read);
            }
            return;
        }
        if (!to.isDirectory() && !to.mkdirs()) throw new IOException("cannot make " + to);
        for (String name : names) copyTree(source, path.isEmpty() ? name : path + "/" + name, new File(to, name));
    }

    private static void deleteTree(File file) throws IOException {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        if (file.exists() && !file.delete()) throw new IOException("cannot delete " + file);
    }
}
