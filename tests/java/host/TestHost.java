package org.bosunvale;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Plays from launch to the first save. Arguments: package directory, save directory, whether the receivers exist. */
public final class TestHost {
    private static final int WIDTH = 480, HEIGHT = 320;
    /** Two bytes, three bytes and four bytes in UTF-8; the last is a surrogate pair. */
    private static final String WIDE_TEXT = "\u00e9\u5cf6\ud83e\udd9c";

    static final List<String> calls = new ArrayList<>();
    private static boolean hasReceivers;

    public static void main(String[] arguments) {
        hasReceivers = Boolean.parseBoolean(arguments[2]);
        GameRenderer.configure(arguments[0], arguments[1] + "/" + WIDE_TEXT, "de");
        GameRenderer.initialise(WIDTH, HEIGHT);
        expectCall("language code de");
        play(1);

        int[] menu = frame();
        check(Arrays.stream(menu).distinct().count() > 20, "the menu is drawn");
        GameRenderer.initialise(WIDTH, HEIGHT);
        check(Arrays.equals(menu, frame()), "a new surface shows the same frame");
        check(calls.isEmpty(), "a new surface does not launch again");

        GameRenderer.importLiteSave();
        expectCall("getLiteSave");

        tap(80, 295); // new game
        tap(260, 108); // the pirate's name
        check(GameRenderer.isKeyboardOpen(), "the name field has the keyboard");
        GameRenderer.typeText("Ann" + WIDE_TEXT);
        GameRenderer.deleteBackward();
        GameRenderer.typeText("\n");
        check(!GameRenderer.isKeyboardOpen(), "Enter closes the keyboard");
        tap(290, 220); // confirm
        play(8);
        expectCall("startGame type new");

        GameRenderer.pause();
        expectCall("savesize KB");
        GameRenderer.resume();
        play(0.5f);
        GameRenderer.importLiteSave();
        check(!calls.contains("getLiteSave"), "nothing is imported over a saved game");

        // One variant shuts down in order, the other just leaves.
        if (hasReceivers)
            GameRenderer.shutDown();
    }

    private static void play(float seconds) {
        final float step = 0.05f;
        for (float time = 0; time < seconds; time += step)
            check(GameRenderer.drawFrame(step), "the game goes on");
    }

    private static int[] frame() {
        int[] pixels = new int[WIDTH * HEIGHT];
        GameRenderer.drawFrame(0);
        GameRenderer.readPixels(pixels);
        return pixels;
    }

    private static void tap(float x, float y) {
        GameRenderer.touch(GameRenderer.BEGAN, 7, x, y);
        play(0.1f);
        GameRenderer.touch(GameRenderer.ENDED, 7, x, y);
        play(0.1f);
    }

    private static void expectCall(String start) {
        check(calls.stream().anyMatch(call -> call.startsWith(start)) == hasReceivers, start + " among " + calls);
        calls.clear();
    }

    private static void check(boolean condition, String expectation) {
        if (!condition)
            throw new AssertionError("expected: " + expectation);
    }
}
