package org.bosunvale;

/** The native entries of libbosunvale.so. Call them all on one thread. */
public final class GameRenderer {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    static {
        System.loadLibrary("bosunvale");
    }

    /** Before the first initialisation. The package directory holds "assets"; the language is an ISO 639-1 code. */
    public static native void configure(String packageDirectory, String writableDirectory, String language);

    /** For every new surface: the first call launches the game, a later one reloads its textures. */
    public static native void initialise(int width, int height);

    /** Lets the time pass and draws. False once the player has left the game. */
    public static native boolean drawFrame(float seconds);

    /** The last frame as ARGB, row by row. */
    public static native void readPixels(int[] target);

    /** In pixels of the surface. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native boolean isKeyboardOpen();

    /** A line feed is the Enter key. */
    public static native void typeText(String text);

    public static native void deleteBackward();

    public static native void pause();

    public static native void resume();

    /** Calls LiteSaveTransfer.getLiteSave when there are no saved games yet. */
    public static native void importLiteSave();

    /** Frees the game; configure and initialise may follow again. */
    public static native void shutDown();
}
