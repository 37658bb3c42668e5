package com.stackrise.engine;

import java.io.IOException;
import java.io.InputStream;

/** A read-only tree of files, such as the assets packed in the app. Paths use "/" and no leading one. */
public interface AssetSource {
    /** The names in the folder {@code path} ("" is the top); empty for a file. */
    String[] list(String path) throws IOException;
    InputStream open(String path) throws IOException;
}
