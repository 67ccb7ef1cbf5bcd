package org.bosunvale;

public final class LiteSaveTransfer {
    public static void getLiteSave() {
        TestHost.calls.add("getLiteSave");
    }
}
